#pragma once
// The general help window: a fixed page of questions and answers on a sheet of paper
// that scrolls in a view, with links to the manual and the help page at the top. Its
// controls are made here; CHelp fills and lays them out.

#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Form.h"

namespace plat {
class CommandButton;
class Label;
class PictureBox;
class ScrollBar;
} // namespace plat

class frmHelpGen : public plat::Form {
public:
    frmHelpGen();

    plat::CommandButton* cmdClose() const { return mpCmdClose; }
    plat::Label* URLManual() const { return mpURLManual; }
    plat::Label* URLLink1() const { return mpURLLink1; }
    plat::PictureBox* picView() const { return mpPicView; }
    plat::PictureBox* picPaper() const { return mpPicPaper; }
    plat::ScrollBar* HScrollView() const { return mpHScroll; }
    plat::ScrollBar* VScrollView() const { return mpVScroll; }
    plat::ControlArray<plat::Label>* lblHelp() const { return mpLblHelp; }

protected:
    void Design() override;

private:
    plat::CommandButton* mpCmdClose = nullptr;
    plat::Label* mpURLManual = nullptr;
    plat::Label* mpURLLink1 = nullptr;
    plat::PictureBox* mpPicView = nullptr;
    plat::PictureBox* mpPicPaper = nullptr;
    plat::ScrollBar* mpHScroll = nullptr;
    plat::ScrollBar* mpVScroll = nullptr;
    plat::ControlArray<plat::Label>* mpLblHelp = nullptr;
};
