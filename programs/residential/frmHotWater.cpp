/*
 * A modal dialog that asks for a baseboard's BTUH per linear foot and a safety factor percentage.
 * Ask loads the form, so the Load handler resets mbOK and the default texts. Ask then gives both
 * lists their input kind and range and shows the form modally. The OK click converts both texts
 * with lClng and hands them to CResReports before unloading. Every key typed into either list
 * first goes through the injected filter, then through the range rule set in Ask.
 */
#include "programs/residential/frmHotWater.h"

#include "programs/residential/CResReports.h"

#include "platform/core/Numbers.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "ui/EntryRule.h"

#include <memory>

namespace {
// The ASCII code of the Esc key.
constexpr int kKeyEsc = 27;
constexpr int kInputWhole = 10;                    // the key filter's unsigned whole-number kind
constexpr plat::OleColor kPaleYellow = 0x00C0FFFF; // RGB(255, 255, 192)
} // namespace

frmHotWater::frmHotWater(CResReports& arReports, KeyFilter aFilter)
    : Form(QStringLiteral("frmHotWater")), mrReports(arReports), mfnFilter(std::move(aFilter)) {
    SetCaption(QStringLiteral("Quorvent Baseboard Sizing Report"));
    SetBorderStyle(plat::vbFixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetClientSize(5640, 2655);
    // Key preview lets the form's KeyPress handler see keys typed in its controls, so the Esc
    // handler below catches Esc in either list.
    SetKeyPreview(true);
    SetStartUpPosition(plat::vbStartUpScreen);
    Events().Load = [this] {
        // Reset on every load, so an OK given in an earlier showing cannot let this showing be
        // closed from the control menu.
        mbOK = false;
        cmbSafety->SetText(QStringLiteral("20"));
        cmbBTUHPFt->SetText(QStringLiteral("600"));
    };
    Events().QueryUnload = [this](int& aiCancel, int aiUnloadMode) {
        // Only OK closes the dialog; a program-wide end still may.
        if (!mbOK && aiUnloadMode == plat::vbFormControlMenu) {
            aiCancel = 1;
        }
    };
    Events().KeyPress = [](int& aiKeyAscii) {
        if (aiKeyAscii == kKeyEsc) {
            // Setting the key to zero swallows it, so Esc does nothing at all.
            aiKeyAscii = 0;
        }
    };
}

void frmHotWater::Ask(plat::Form* apOwner) {
    Load();
    // The help context ID carries the input kind that the key filter reads.
    cmbSafety->SetHelpContextID(kInputWhole);
    cmbBTUHPFt->SetHelpContextID(kInputWhole);
    // Each is kept as a 32-bit whole number: a key that would take it past is refused.
    EntryRule::SetRange(*cmbSafety, EntryRange::Whole32(QStringLiteral("The safety factor")));
    EntryRule::SetRange(*cmbBTUHPFt,
                        EntryRange::Whole32(QStringLiteral("The BTUH per linear foot")));
    CenterOnScreen();
    Show(plat::vbModal, apOwner);
}

void frmHotWater::Design() {
    lblHW0 = &Add(std::make_unique<plat::Label>(QStringLiteral("lblHW")));
    lblHW0->SetCaption(QStringLiteral(
        "Enter the number of BTUH per linear foot of baseboard or select from list."));
    lblHW0->SetBackColor(kPaleYellow);
    lblHW0->Move(615, 165, 3060, 480);

    cmbBTUHPFt = &Add(std::make_unique<plat::ComboBox>(QStringLiteral("cmbBTUHPFt")));
    cmbBTUHPFt->Move(615, 645, 3060, 315);
    for (const char* item : {"580", "590", "600", "610", "620"}) {
        cmbBTUHPFt->AddItem(QString::fromLatin1(item));
    }

    lblHW1 = &Add(std::make_unique<plat::Label>(QStringLiteral("lblHW")));
    lblHW1->SetCaption(QStringLiteral(
        "Enter the safety factor percentage you would like to use or select from list."));
    lblHW1->SetBackColor(kPaleYellow);
    lblHW1->Move(615, 1305, 3060, 480);

    cmbSafety = &Add(std::make_unique<plat::ComboBox>(QStringLiteral("cmbSafety")));
    cmbSafety->Move(615, 1785, 3060, 315);
    for (const char* item : {"0", "10", "15", "20", "25", "30", "35", "40"}) {
        cmbSafety->AddItem(QString::fromLatin1(item));
    }

    cmdOK = &Add(std::make_unique<plat::CommandButton>(QStringLiteral("cmdOK")));
    cmdOK->SetCaption(QStringLiteral("OK"));
    cmdOK->Move(4020, 1785, 1215, 360);
    cmdOK->SetDefault(true);

    cmbBTUHPFt->SetTabIndex(0);
    cmbSafety->SetTabIndex(1);
    cmdOK->SetTabIndex(2);

    for (plat::ComboBox* list : {cmbBTUHPFt, cmbSafety}) {
        // The list pointer is captured by value, so each handler passes its own list to the
        // filter. When no filter was given, keys pass through unfiltered.
        list->Events().KeyPress = [this, list](int, int& aiKeyAscii) {
            if (mfnFilter) {
                mfnFilter(aiKeyAscii, *list);
            }
        };
    }
    cmdOK->Events().Click = [this](int) {
        // Both values are handed over before the form unloads, while the controls still exist.
        mrReports.SetiBbBTUH(plat::lClng(cmbBTUHPFt->Text()));
        mrReports.SetiBbSafety(plat::lClng(cmbSafety->Text()));
        mbOK = true;
        Unload();
    };
}
