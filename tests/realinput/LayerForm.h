#pragma once
// A window of the platform layer with a control of each kind the program's windows use,
// placed in twips, each watched by the event log under its name. Journeys of the
// platform's own rules drive it with real input.

#include "EventLog.h"

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/OptionButton.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Timer.h"
#include "platform/widgets/TreeView.h"

namespace realinput {

class LayerForm : public plat::Form {
public:
    explicit LayerForm(EventLog& aLog) : Form(QStringLiteral("frmLayer")), mLog(aLog) {
        SetCaption(QStringLiteral("Platform journeys"));
        SetClientSize(9000, 5700);
    }

    plat::TextBox* txtA = nullptr;
    plat::TextBox* txtNum = nullptr; // digits and Backspace only
    plat::ListBox* lstA = nullptr;
    plat::ComboBox* cmbList = nullptr;
    plat::ComboBox* cmbEdit = nullptr;
    plat::TabStrip* tabs = nullptr;
    plat::ControlArray<plat::OptionButton>* optSort = nullptr;
    plat::TreeView* tvw = nullptr;
    plat::PictureBox* picA = nullptr;
    plat::Label* lblOver = nullptr; // placed over picA, added after it
    plat::Label* lblClick = nullptr;
    plat::Label* lblHover = nullptr; // transparent, over lstA, added after it
    plat::ScrollBar* hsb = nullptr;
    plat::CommandButton* cmdOK = nullptr;
    plat::CommandButton* cmdCancel = nullptr;

protected:
    void Design() override;

private:
    EventLog& mLog;
};

} // namespace realinput
