/*
 * Builds the job list window and passes its events to the CStartupMgr set through SetManager.
 * Design places the logo, title, hint line, sort options, the visible list and its three hidden
 * sort lists, the comment frame and five command buttons, and then Route ties up the events. Each
 * handler does nothing while no manager is set. Each accessor loads the form first, so Design has
 * filled the member pointer it returns.
 */
#include "app/frmStartup.h"

#include "app/CStartupMgr.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/OptionButton.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/ProgramIcon.h"

namespace {
constexpr plat::OleColor kPaleYellow = 0x00C0FFFF;
} // namespace

frmStartup::frmStartup() : Form(QStringLiteral("frmStartup")) {
    SetBorderStyle(plat::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetClientSize(8535, 6495);
    // Only the close box (the control menu) counts as Exit; an unload for any other reason goes on
    // without asking the manager.
    Events().QueryUnload = [this](int&, int aiMode) {
        // The close box is Exit.
        if (aiMode == plat::vbFormControlMenu && mpManager)
            mpManager->ExitRequested();
    };
    // Moving over the window itself or over the list shows the list's hint, while moving over a
    // button shows that button's own hint.
    Events().MouseMove = [this](int, int, float, float) {
        if (mpManager)
            mpManager->DisplayListMsg();
    };
}

frmStartup::~frmStartup() = default;

void frmStartup::Design() {
    mpLogo = &Add(std::make_unique<plat::Image>(QStringLiteral("imgQVNT")));
    mpLogo->Move(105, 90, 5370, 780);
    mpLogo->SetPicture(plat::ProgramIcon(48));

    mpTitle = &Add(std::make_unique<plat::Label>(QStringLiteral("lblTitle")));
    mpTitle->Move(3405, 945, 1500, 255);
    mpTitle->SetFontName(QStringLiteral("MS Sans Serif"));
    mpTitle->SetFontSize(9.75f);
    mpTitle->SetFontBold(true);
    mpTitle->SetAutoSize(true);

    auto hint = std::make_unique<plat::Label>(QStringLiteral("lbl"));
    hint->Move(75, 1335, 7035, 495);
    hint->SetBackStyle(plat::vbOpaque);
    hint->SetBackColor(kPaleYellow);
    hint->SetForeColor(plat::vbBlue);
    hint->SetWordWrap(true);
    // The hint line is a control array whose only element is its design element.
    mpLbl = &AddArray(std::move(hint));

    mpNSL = &Add(std::make_unique<plat::PictureBox>(QStringLiteral("picNSL")));
    mpNSL->Move(90, 1845, 7035, 315);
    mpNSL->SetBorderStyle(0);
    // The three sort options are put inside picNSL, so their lefts of 0, 2430 and 4875 are placed
    // within that box.
    auto option = std::make_unique<plat::OptionButton>(QStringLiteral("optSortBy"));
    option->SetContainer(mpNSL);
    mpSortBy = &AddArray(std::move(option));
    const char* asSorts[] = {"Name", "Street", "Last Modified"};
    const float afLefts[] = {0, 2430, 4875};
    for (int i = 0; i < 3; ++i) {
        // Index 0 (Name) takes the array's design element, and Street and Last Modified are loaded
        // after it, so an option's index is the one EV_SortBy receives.
        plat::OptionButton& opt = i == 0 ? mpSortBy->Design() : mpSortBy->Load();
        opt.Move(afLefts[i], 0, 2420, 255);
        opt.SetCaption(QString::fromLatin1(asSorts[i]));
        opt.SetVisible(true);
    }
    (*mpSortBy)(2).SetValue(true);

    mpJobs = &Add(std::make_unique<plat::ListBox>(QStringLiteral("lstJobs")));
    mpJobs->Move(75, 2160, 7035, 2985);
    // The three sort indexes are made hidden, and CStartupMgr keeps the row numbers in them as
    // item data.
    auto hiddenList = [this](const char* asName) {
        auto list = std::make_unique<plat::ListBox>(QString::fromLatin1(asName));
        list->SetVisible(false);
        return &Add(std::move(list));
    };
    mpName = hiddenList("lstName");
    mpStreet = hiddenList("lstStreet");
    mpModified = hiddenList("lstModified");

    mpDetails = &Add(std::make_unique<plat::Frame>(QStringLiteral("fraDetails")));
    mpDetails->Move(75, 5160, 7050, 1290);
    mpDetails->SetCaption(QStringLiteral("Comment"));
    // The comment label is placed inside the Comment frame, under its caption.
    auto comment = std::make_unique<plat::Label>(QStringLiteral("lblComment"));
    comment->SetContainer(mpDetails);
    comment->Move(120, 225, 6810, 990);
    comment->SetForeColor(plat::vbBlue);
    comment->SetWordWrap(true);
    mpComment = &Add(std::move(comment));

    mpCmd = &AddArray(std::make_unique<plat::CommandButton>(QStringLiteral("cmd")));
    // Index, top and caption; the view and move captions are set per view.
    struct ButtonDesign {
        int iIndex;
        float fTop;
        const char* sCaption;
    };
    // kLoad, index 0, takes the design element, and the other four buttons are loaded in the
    // table's order; Move and View start with no caption because it is set per view.
    const ButtonDesign aButtons[] = {{kLoad, 1800, "Load"},
                                     {kExit, 4230, "Exit"},
                                     {kDelete, 3615, "Delete"},
                                     {kMove, 2407, ""},
                                     {kView, 3014, ""}};
    for (const ButtonDesign& d : aButtons) {
        plat::CommandButton& b = d.iIndex == 0 ? mpCmd->Design() : mpCmd->Load();
        b.Move(7230, d.fTop, 1215, 570);
        b.SetCaption(QString::fromLatin1(d.sCaption));
        b.SetVisible(true);
        b.SetFontBold(false);
    }
    // Load alone is bold and is the default button, so Enter presses it; Exit, as the cancel
    // button, answers to Esc.
    plat::CommandButton& load = (*mpCmd)(kLoad);
    load.SetFontName(QStringLiteral("MS Sans Serif"));
    load.SetFontSize(8.25f);
    load.SetFontBold(true);
    load.SetDefault(true);
    (*mpCmd)(kExit).SetCancel(true);
    // Events are tied only after every control exists, because Route reads mpCmd, mpJobs and
    // mpSortBy.
    Route();
}

void frmStartup::Route() {
    mpCmd->Events().Click = [this](int aiIndex) {
        if (!mpManager)
            return;
        // Load, Delete and Move get the visible list's current index, which CStartupMgr turns into
        // a job row. View gets its own caption instead, and an index outside the five buttons does
        // nothing.
        const int iRow = mpJobs->ListIndex();
        switch (aiIndex) {
        case kLoad:
            mpManager->EV_LoadClick(iRow);
            break;
        case kExit:
            mpManager->EV_Exit();
            break;
        case kDelete:
            mpManager->EV_Delete(iRow);
            break;
        case kMove:
            mpManager->EV_Move(iRow);
            break;
        case kView:
            mpManager->EV_View((*mpCmd)(kView).Caption());
            break;
        default:
            break;
        }
    };
    mpCmd->Events().MouseMove = [this](int aiIndex, int, int, float, float) {
        if (mpManager)
            mpManager->DisplayButtonMsg(aiIndex);
    };
    mpJobs->Events().Click = [this](int) {
        if (mpManager)
            mpManager->EV_ListClick();
    };
    // A double click loads only while the Load button is enabled, so it cannot do what the button
    // itself would not allow.
    mpJobs->Events().DblClick = [this](int) {
        // A double click is Load, while Load may be pressed.
        if (mpManager && (*mpCmd)(kLoad).Enabled())
            mpManager->EV_LoadClick(mpJobs->ListIndex());
    };
    mpJobs->Events().MouseMove = [this](int, int, int, float, float) {
        if (mpManager)
            mpManager->DisplayListMsg();
    };
    mpSortBy->Events().Click = [this](int aiIndex) {
        if (!mpManager)
            return;
        mpManager->EV_SortBy(aiIndex);
        // Focus goes back to the list only while the window is shown.
        if (Visible())
            mpJobs->SetFocus();
    };
}

#define QV_STARTUP_ACCESSOR(Type, Name, Member)                                                    \
    Type& frmStartup::Name() {                                                                     \
        Load();                                                                                    \
        return *Member;                                                                            \
    }
// Each line makes one accessor that loads the form and then returns the control its member points
// to.
QV_STARTUP_ACCESSOR(plat::Image, imgQVNT, mpLogo)
QV_STARTUP_ACCESSOR(plat::Label, lblTitle, mpTitle)
QV_STARTUP_ACCESSOR(plat::ControlArray<plat::Label>, lbl, mpLbl)
QV_STARTUP_ACCESSOR(plat::PictureBox, picNSL, mpNSL)
QV_STARTUP_ACCESSOR(plat::ControlArray<plat::OptionButton>, optSortBy, mpSortBy)
QV_STARTUP_ACCESSOR(plat::ListBox, lstJobs, mpJobs)
QV_STARTUP_ACCESSOR(plat::ListBox, lstName, mpName)
QV_STARTUP_ACCESSOR(plat::ListBox, lstStreet, mpStreet)
QV_STARTUP_ACCESSOR(plat::ListBox, lstModified, mpModified)
QV_STARTUP_ACCESSOR(plat::Frame, fraDetails, mpDetails)
QV_STARTUP_ACCESSOR(plat::Label, lblComment, mpComment)
QV_STARTUP_ACCESSOR(plat::ControlArray<plat::CommandButton>, cmd, mpCmd)
#undef QV_STARTUP_ACCESSOR
