#pragma once
// The job list window: the jobs of one folder in a list with three sort options above it,
// the selected job's comment below it, a column of command buttons on the right and a
// hint line near the top. It holds no logic: every event goes to the CStartupMgr that
// runs it. Load is the default button (Enter) and Exit the cancel button (Esc); the close
// box is Exit.

#include "platform/widgets/Form.h"

class CStartupMgr;

namespace plat {
class CommandButton;
class Frame;
class Image;
class Label;
class ListBox;
class OptionButton;
class PictureBox;
} // namespace plat

class frmStartup : public plat::Form {
public:
    frmStartup();
    ~frmStartup() override;

    // The job list the events go to (none: they do nothing).
    void SetManager(CStartupMgr* apManager) { mpManager = apManager; }

    // Buttons of the array cmd, by index.
    enum : int { kLoad = 0, kExit = 1, kDelete = 2, kMove = 3, kView = 4 };

    // The controls, loading the window on first use.
    plat::Image& imgQVNT();
    plat::Label& lblTitle();
    plat::ControlArray<plat::Label>& lbl();
    plat::PictureBox& picNSL();
    plat::ControlArray<plat::OptionButton>& optSortBy();
    plat::ListBox& lstJobs();
    plat::ListBox& lstName();
    plat::ListBox& lstStreet();
    plat::ListBox& lstModified();
    plat::Frame& fraDetails();
    plat::Label& lblComment();
    plat::ControlArray<plat::CommandButton>& cmd();

protected:
    void Design() override;

private:
    void Route();

    CStartupMgr* mpManager = nullptr;
    plat::Image* mpLogo = nullptr;
    plat::Label* mpTitle = nullptr;
    plat::ControlArray<plat::Label>* mpLbl = nullptr;
    plat::PictureBox* mpNSL = nullptr;
    plat::ControlArray<plat::OptionButton>* mpSortBy = nullptr;
    plat::ListBox* mpJobs = nullptr;
    plat::ListBox* mpName = nullptr;
    plat::ListBox* mpStreet = nullptr;
    plat::ListBox* mpModified = nullptr;
    plat::Frame* mpDetails = nullptr;
    plat::Label* mpComment = nullptr;
    plat::ControlArray<plat::CommandButton>* mpCmd = nullptr;
};
