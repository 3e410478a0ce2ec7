#pragma once
// The airflow question: one air handler for the house with one airflow, or one per zone
// with an airflow per zone. Each list offers values around a suggestion of 400 CFM per
// ton of cooling load. The window has no close box and ignores close requests and Esc:
// OK, the default button that holds the focus, is the only way out, so the answers are
// always stored, each at least 10 CFM. CCFMMgr shows it and keeps the answers.

#include "platform/widgets/Form.h"

class CCFMMgr;
class CCleaner;
class CModel;

namespace plat {
class ComboBox;
class CommandButton;
class Label;
class OptionButton;
} // namespace plat

class frmCFMQuest : public plat::Form {
public:
    frmCFMQuest(CCFMMgr& arMgr, CModel& arModel, const CCleaner& arCleaner);

    // Lays the window out for the manager's current mode: every earlier answer is
    // discarded, the house list or one row per zone of the job (in tree order) is made and
    // filled with the suggestions.
    void BuildDialog();

    // The controls, loading the window on first use.
    plat::Label& lblHouseOrZone();
    plat::OptionButton& optHouse();
    plat::OptionButton& optZone();
    plat::Label& lblCFMHouse();
    plat::ComboBox& cmbHouse();
    plat::Label& lblCFMZone();
    plat::ControlArray<plat::Label>& lblZone();
    plat::ControlArray<plat::ComboBox>& cmbZone();
    plat::CommandButton& cmdOK();

protected:
    void Design() override;

private:
    void FillCFMCombo(plat::ComboBox& arCombo);
    void OptionClicked();
    void OKClicked();

    CCFMMgr& mrMgr;
    CModel& mrModel;
    const CCleaner& mrCleaner;
    plat::Label* mpLblHouseOrZone = nullptr;
    plat::OptionButton* mpOptHouse = nullptr;
    plat::OptionButton* mpOptZone = nullptr;
    plat::Label* mpLblCFMHouse = nullptr;
    plat::ComboBox* mpCmbHouse = nullptr;
    plat::Label* mpLblCFMZone = nullptr;
    plat::ControlArray<plat::Label>* mpLblZone = nullptr;
    plat::ControlArray<plat::ComboBox>* mpCmbZone = nullptr;
    plat::CommandButton* mpCmdOK = nullptr;
    bool mbBuilding = false;
};
