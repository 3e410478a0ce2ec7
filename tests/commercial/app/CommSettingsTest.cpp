// The commercial settings under "QuorventComm4": the heading lines and the tonnage check
// mark restored, "Allow Printer Choice" never restored, the heading dialog writing lines
// 2 to 4 only, and no slogan, page limit or teacher value read or written.

#include "app/CHeadingDialog.h"
#include "app/CSettings.h"
#include "app/frmHeading.h"
#include "model/CModel.h"
#include "platform/core/Settings.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/TextBox.h"
#include "programs/commercial/CommercialEdition.h"
#include "ui/CRunTimeUI.h"
#include "ui/frmMain.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kSection = QStringLiteral("HeadingLines");

class CommSettings : public ::testing::Test {
protected:
    // Deleting the whole section before each test gives every test the first-run state, so no
    // stored value from an earlier test or run can decide a check mark or a heading line.
    CommSettings() { plat::DeleteSetting(App(), kSection); }
    // The dialog is reset before the settings because it was built on a reference to *mpSettings
    // and must not outlive it; the main window is unloaded last.
    ~CommSettings() override {
        mpDialog.reset();
        mpSettings.reset();
        mMain.Unload();
    }
    // Every key the tests put or read goes under this application name and kSection, which is what
    // CSettings is expected to use; the first test pins the name to "QuorventComm4".
    static QString App() { return CommercialEdition().sAppName; }
    static QString Stored(const char* asKey) { return plat::GetSetting(App(), kSection, asKey); }
    static void Put(const char* asKey, const QString& asValue) {
        plat::SaveSetting(App(), kSection, asKey, asValue);
    }
    bool Checked(const char* asMenu) { return mMain.MenuItem(asMenu).Checked(); }
    // A fresh start: the main window's menus as designed, then the restore.
    void Restart() {
        // Unloading and reloading the main window puts every menu check mark back as designed, so
        // a mark left by the previous case cannot pass for a restored one.
        mMain.Unload();
        mMain.Load();
        // The old dialog holds a reference to the old CSettings, so it is dropped before that
        // object is replaced and rebuilt on the new one.
        mpDialog.reset();
        mpSettings = std::make_unique<CSettings>(CommercialEdition());
        mpDialog = std::make_unique<CHeadingDialog>(*mpSettings, mUI, mModel);
        // The restore must run before RestoreCheckMarks, which copies the restored values onto the
        // menus; in the other order the menus would show defaults.
        Settings().RestoreFromRegistry();
        mMain.RestoreCheckMarks(Settings());
    }
    // The dialog's rows as shown: "Line n:  text" for each visible row.
    QStringList Rows() {
        QStringList rows;
        // All five rows are probed and hidden ones skipped, so the count itself is checked: four
        // rows when H1 is empty, five when it is stored.
        for (int i = 0; i <= 4; ++i) {
            if (Dialog().pRowBox(i)->Visible())
                rows << Dialog().pRowLabel(i)->Caption() + Dialog().pRowBox(i)->Text();
        }
        return rows;
    }

    CSettings& Settings() { return *mpSettings; }
    CHeadingDialog& Dialog() { return *mpDialog; }

    plat::ScreenOverride mScreen{15, 1400, 1000};
    // Members are built in declaration order, so mMain exists before mUI takes it and mpSettings
    // before mpDialog dereferences it.
    frmMain mMain{CommercialEdition()};
    CRunTimeUI mUI{mMain, CommercialEdition()};
    CModel mModel{CommercialEdition()};
    std::unique_ptr<CSettings> mpSettings = std::make_unique<CSettings>(CommercialEdition());
    std::unique_ptr<CHeadingDialog> mpDialog =
        std::make_unique<CHeadingDialog>(*mpSettings, mUI, mModel);
};

TEST_F(CommSettings, FirstRunStartsEmptyWithTonnageAndWithoutPrinterChoice) {
    Restart();
    EXPECT_EQ(Settings().sAppName(), "QuorventComm4");
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(Settings().sHeading(i), "") << i;
    EXPECT_TRUE(Checked("mnubShowTonnage"));
    EXPECT_FALSE(Checked("mnubPrinterChoice"));
    // Opening the dialog fills its rows from the settings; the Cancel press at the end closes it
    // again.
    Dialog().EV_StoreHeading();
    // Row 0 numbered 1 (grey), row 1 hidden, rows 2 to 4 numbered 2 to 4.
    EXPECT_EQ(Rows(), (QStringList{"Line 1:  ", "Line 2:  ", "Line 3:  ", "Line 4:  "}));
    EXPECT_FALSE(Dialog().pRowBox(0)->Enabled());
    EXPECT_FALSE(Dialog().pRowBox(1)->Visible());
    EXPECT_TRUE(Dialog().pRowBox(2)->Enabled());
    Dialog().pCancel()->Press();
}

TEST_F(CommSettings, StoredValuesComeBackExceptThePrinterChoice) {
    struct Case {
        const char* sST;
        const char* sSPrinter;
        bool bTons;
    };
    // Only "False" and "0" clear the tonnage mark; "True", "abc", "" and "-1" all leave it
    // checked, while the printer choice stays unchecked whatever is stored, "True" and "1"
    // included.
    const Case cases[] = {
        {"False", "True", false}, {"True", "True", true}, {"abc", "False", true},
        {"0", "1", false},        {"", "True", true},     {"-1", "", true},
    };
    for (const Case& c : cases) {
        // Both keys are written before Restart because the settings are only read during the
        // restore.
        Put("ST", c.sST);
        Put("SPrinter", c.sSPrinter);
        Restart();
        EXPECT_EQ(Checked("mnubShowTonnage"), c.bTons) << c.sST;
        EXPECT_FALSE(Checked("mnubPrinterChoice")) << c.sSPrinter;
    }
    // Turning a check mark over stores it at once; the printer choice is written too.
    Settings().SaveMnuPrinterChoice("True");
    Settings().SaveMnuShowTons("False");
    EXPECT_EQ(Stored("SPrinter"), "True");
    EXPECT_EQ(Stored("ST"), "False");
}

TEST_F(CommSettings, HeadingLinesZeroToFourAndNothingOfTheSlogan) {
    // Each key is seeded with "old " plus its own name, so a value read back shows which key it
    // came from.
    for (const char* key : {"H0", "H1", "H2", "H3", "H4", "H5", "MP", "STeach"})
        Put(key, QStringLiteral("old ") + key);
    Restart();
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(Settings().sHeading(i), QStringLiteral("old H%1").arg(i));
    EXPECT_EQ(Settings().sKept("H5"), "") << "no slogan line is read";
    EXPECT_EQ(Settings().sKept("MP"), "") << "no page limit is read";
    // Neither write may reach the store: MP and STeach still hold their seeded values afterwards.
    Settings().PutKept("MP", "9");
    Settings().PutKept("STeach", "False");
    EXPECT_EQ(Stored("MP"), "old MP");
    EXPECT_EQ(Stored("STeach"), "old STeach");
}

TEST_F(CommSettings, OKTakesRowsTwoToFourAsTypedAndWritesOnlyThem) {
    // Storing H1 makes row 1 visible, so the dialog shows five rows here against four in the first
    // test.
    Put("H0", "Cool Air Ltd");
    Put("H1", "Branch");
    Restart();
    Dialog().EV_StoreHeading();
    EXPECT_EQ(Rows(), (QStringList{"Line 1:  Cool Air Ltd", "Line 2:  Branch",
                                   "Line 3:  ", "Line 4:  ", "Line 5:  "}));
    EXPECT_FALSE(Dialog().pRowBox(1)->Enabled());
    // Row 0 is not taken on OK, so this text never reaches H0, which keeps "Cool Air Ltd".
    Dialog().pRowBox(0)->SetText("typed into a company line");
    // The leading and trailing spaces survive both in memory and in the store; lines are not
    // trimmed.
    Dialog().pRowBox(2)->SetText("  12 Elm St ");
    Dialog().pRowBox(3)->SetText("Dayton");
    Dialog().pRowBox(4)->SetText("");
    Dialog().pOK()->Press();
    // OK unloads the heading form as well as saving.
    EXPECT_FALSE(Dialog().rHeadingForm().IsLoaded());
    EXPECT_EQ(Settings().sHeading(0), "Cool Air Ltd");
    EXPECT_EQ(Settings().sHeading(2), "  12 Elm St ");
    EXPECT_EQ(Stored("H0"), "Cool Air Ltd");
    EXPECT_EQ(Stored("H1"), "Branch");
    EXPECT_EQ(Stored("H2"), "  12 Elm St ");
    EXPECT_EQ(Stored("H3"), "Dayton");
    EXPECT_EQ(Stored("H4"), "");
    // H5 is never written, so it still reads back empty after the section was deleted.
    EXPECT_EQ(Stored("H5"), "");

    // Cancel keeps the lines in memory and the stored ones; reopening shows them.
    Dialog().EV_StoreHeading();
    // This edit is thrown away by Cancel, and the reopened dialog shows "Dayton" again from the
    // settings.
    Dialog().pRowBox(3)->SetText("Not kept");
    Dialog().pCancel()->Press();
    EXPECT_EQ(Settings().sHeading(3), "Dayton");
    EXPECT_EQ(Stored("H3"), "Dayton");
    Dialog().EV_StoreHeading();
    EXPECT_EQ(Dialog().pRowBox(3)->Text(), "Dayton");
    Dialog().pCancel()->Press();
}

} // namespace
