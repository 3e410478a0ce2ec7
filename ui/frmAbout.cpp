/*
 * Builds the About window and fills it from the edition data. The constructor sets the window's
 * fixed properties and hooks the Load event to FillTexts. Design creates the icon, the labels, the
 * two links, the separator lines and the OK button, and keeps plain pointers to the controls the
 * form owns. Because the texts are set on Load and not in Design, every caption comes from the
 * edition that was passed in. The public accessors load the window before they return a control,
 * so a host may reach any control without loading the window first.
 */
#include "ui/frmAbout.h"

#include "model/Edition.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Line.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/ProgramIcon.h"
#include "ui/URLLink.h"

frmAbout::frmAbout(const Edition& arEdition)
    : Form(QStringLiteral("frmAbout")), mrEdition(arEdition) {
    SetCaption(QStringLiteral("About Quorvent"));
    SetBorderStyle(plat::vbFixedDialog);
    SetStartUpPosition(plat::vbStartUpOwner);
    SetClientSize(5655, 6165);
    // The captions and the help link are filled when the window loads, from the same edition the
    // links got their defaults from.
    Events().Load = [this] { FillTexts(); };
}

// Each link refers to a label owned by the form, so both links are released here, in the
// destructor body, before the form's own controls go.
frmAbout::~frmAbout() {
    mpLink1.reset();
    mpHelp.reset();
}

void frmAbout::Design() {
    mpIcon = &Add(std::make_unique<plat::PictureBox>(QStringLiteral("picIcon")));
    mpIcon->Move(240, 240, 540, 540);
    mpIcon->SetBorderStyle(0);
    mpIcon->SetPicture(plat::ProgramIcon(32));

    // Adds a named label to the form, places it at left, top, width and height, and returns the
    // form-owned label by reference.
    auto label = [this](const char* asName, float l, float t, float w, float h) -> plat::Label& {
        plat::Label& lbl = Add(std::make_unique<plat::Label>(QString::fromLatin1(asName)));
        lbl.Move(l, t, w, h);
        return lbl;
    };
    mpTitle = &label("lblTitle", 1020, 240, 3885, 315);
    mpTitle->SetFontBold(true);
    mpVersion = &label("lblVersion", 1020, 615, 3885, 225);
    plat::Label& link1 = label("URLLink1", 960, 840, 3255, 255);
    // Until its text or address is set, the link shows the maker's name and opens the maker's
    // site.
    mpLink1 = std::make_unique<URLLink>(link1, mrEdition.sMakerName, mrEdition.sMakerURL);
    mpDescription = &label("lblDescription", 1005, 1170, 3765, 555);
    // The contact lines take the height their lines need, however many there are: the
    // label keeps its width and grows downwards (the help link below has room).
    mpDescription->SetWordWrap(true);
    mpDescription->SetAutoSize(true);
    // This link also starts with the maker's defaults; FillTexts later gives it its own caption
    // and the help-site address, and makes it visible.
    plat::Label& help = label("qvnthelp", 960, 2760, 3375, 375);
    mpHelp = std::make_unique<URLLink>(help, mrEdition.sMakerName, mrEdition.sMakerURL);

    // A grey line with a white line one step below and to the right draws a single etched
    // separator; in these OLE colours 0x00808080 is grey and 0x00FFFFFF is white.
    plat::Line& grey = Add(std::make_unique<plat::Line>(QStringLiteral("Line1")));
    grey.SetEnds(225, 3870, 5450, 3870);
    grey.SetBorderColor(0x00808080);
    plat::Line& white = Add(std::make_unique<plat::Line>(QStringLiteral("Line1")));
    white.SetEnds(240, 3885, 5450, 3885);
    white.SetBorderColor(0x00FFFFFF);

    mpDisclaimer = &label("lblDisclaimer", 1020, 4005, 2955, 1590);
    mpDisclaimer->SetWordWrap(true);

    mpOK = &Add(std::make_unique<plat::CommandButton>(QStringLiteral("cmdOK")));
    mpOK->SetCaption(QStringLiteral("OK"));
    mpOK->Move(4245, 4065, 1260, 345);
    // Being both default and cancel, OK answers Enter and Esc alike, and its click unloads the
    // window.
    mpOK->SetDefault(true);
    mpOK->SetCancel(true);
    mpOK->Events().Click = [this](int) { Unload(); };
}

void frmAbout::FillTexts() {
    // For major 2, minor 1 and revision 0 the caption reads "Version 2.1.0".
    mpVersion->SetCaption(QStringLiteral("Version %1.%2.%3")
                              .arg(mrEdition.iVersionMajor)
                              .arg(mrEdition.iVersionMinor)
                              .arg(mrEdition.iVersionRevision));
    mpTitle->SetCaption(mrEdition.sProgramName);
    mpDisclaimer->SetCaption(mrEdition.sDisclaimer);
    mpDescription->SetCaption(mrEdition.sContactLines);
    mpHelp->lblURL().SetVisible(true);
    mpHelp->SetText(QStringLiteral("Quorvent Help Site"));
    mpHelp->SetURL(mrEdition.sHelpSiteURL);
}

// Each generated accessor loads the window, which runs Design on first use, and then dereferences
// the stored pointer.
#define QV_ABOUT_ACCESSOR(Type, Name, Member)                                                      \
    Type& frmAbout::Name() {                                                                       \
        Load();                                                                                    \
        return *Member;                                                                            \
    }
QV_ABOUT_ACCESSOR(plat::Label, lblTitle, mpTitle)
QV_ABOUT_ACCESSOR(plat::Label, lblVersion, mpVersion)
QV_ABOUT_ACCESSOR(plat::Label, lblDescription, mpDescription)
QV_ABOUT_ACCESSOR(plat::Label, lblDisclaimer, mpDisclaimer)
QV_ABOUT_ACCESSOR(plat::CommandButton, cmdOK, mpOK)
QV_ABOUT_ACCESSOR(plat::PictureBox, picIcon, mpIcon)
QV_ABOUT_ACCESSOR(URLLink, URLLink1, mpLink1)
QV_ABOUT_ACCESSOR(URLLink, qvnthelp, mpHelp)
#undef QV_ABOUT_ACCESSOR
