/*
 * Builds the general help window's controls, measured in twips: a Close button, two link labels
 * across the top, and a view box holding a pale yellow paper sheet taller than itself, with scroll
 * bars on the view's bottom and right edges. Design keeps a raw pointer to each control that the
 * form now owns, for the accessors to hand out.
 */
#include "guidance/frmHelpGen.h"

#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/Wheel.h"

frmHelpGen::frmHelpGen() : Form(QStringLiteral("frmHelpGen")) {
    SetCaption(QString());
    SetClientSize(6504, 8000);
}

void frmHelpGen::Design() {
    auto& close = Add(std::make_unique<plat::CommandButton>(QStringLiteral("cmdClose")));
    close.SetCaption(QStringLiteral("Close"));
    close.Move(315, 30, 1290, 360);
    mpCmdClose = &close;

    auto& manual = Add(std::make_unique<plat::Label>(QStringLiteral("URLManual")));
    manual.Move(1680, 120, 2175, 255);
    mpURLManual = &manual;
    auto& faq = Add(std::make_unique<plat::Label>(QStringLiteral("URLLink1")));
    faq.Move(4200, 120, 3495, 255);
    mpURLLink1 = &faq;

    auto& view = Add(std::make_unique<plat::PictureBox>(QStringLiteral("picView")));
    view.SetBorderStyle(0);
    view.Move(315, 450, 5760, 6000);
    mpPicView = &view;

    auto& paper = Add(std::make_unique<plat::PictureBox>(QStringLiteral("picPaper")));
    paper.SetContainer(&view);
    paper.SetBorderStyle(0);
    paper.SetBackColor(plat::RGB(255, 255, 192));
    // The paper is as wide as the view but 15840 twips tall against the view's 6000, so at this
    // size only the vertical direction overflows.
    paper.Move(0, 0, 5760, 15840);
    mpPicPaper = &paper;

    auto& hbar =
        Add(std::make_unique<plat::ScrollBar>(QStringLiteral("HScrollView"), plat::vbHorizontal));
    hbar.SetContainer(&view);
    // The bars meet without overlapping: 5625 + 375 = 6000 and 5385 + 375 = 5760 put them on the
    // view's bottom and right edges, and the horizontal bar ends at 5385, where the vertical one
    // starts.
    hbar.Move(0, 5625, 5385, 375);
    mpHScroll = &hbar;
    auto& vbar =
        Add(std::make_unique<plat::ScrollBar>(QStringLiteral("VScrollView"), plat::vbVertical));
    vbar.SetContainer(&view);
    vbar.Move(5385, 0, 375, 6000);
    mpVScroll = &vbar;
    // The wheel over the help text scrolls it, whatever has the focus.
    plat::SetWheelBar(view, vbar);

    auto label = std::make_unique<plat::Label>(QStringLiteral("lblHelp"));
    label->SetContainer(&paper);
    label->SetBackStyle(plat::vbTransparent);
    label->SetCaption(QStringLiteral("General Help"));
    label->SetTag(QStringLiteral("1"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    label->SetFont(font);
    label->Move(100, 100, 5184, 255);
    // AddArray makes this label the first element of a control array, and lblHelp() hands out that
    // array rather than the label.
    mpLblHelp = &AddArray(std::move(label));
}
