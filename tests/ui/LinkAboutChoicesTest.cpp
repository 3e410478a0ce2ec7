/*
 * Tests a hyperlink label, the About window and the remembering of list choices by context. A
 * shell hook takes the place of the desktop: it records each address it is given and answers with
 * bOpens, so a test can make the desktop fail. A DialogQueue answers the expected message box and
 * keeps its last prompt. The About tests close a modal window from a timer, because showing it
 * modally blocks until it is closed. Each remembered choice is stored under a key built from the
 * list's tag and the selected indexes of its context lists.
 */
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/Shell.h"
#include "programs/residential/ResidentialEdition.h"
#include "support/DialogQueue.h"
#include "support/QtPrinters.h"
#include "ui/CPropList.h"
#include "ui/CSmartSelect.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/URLLink.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <QUrl>

namespace {

// --- Hyperlink label

class Link : public ::testing::Test {
protected:
    // The hook captures this, so it must be removed before the fixture goes away.
    Link() {
        host.Load();
        label = &host.Add(std::make_unique<plat::Label>("lblURL"));
        link = std::make_unique<URLLink>(*label, "Ostrowand", "https://www.ostrowand.com/");
        plat::SetShellHook([this](const QString& s) {
            opened << s;
            return bOpens;
        });
    }
    // The hook is cleared first, so nothing that runs during teardown writes into the destroyed
    // list; the link goes before the host that owns its label.
    ~Link() override {
        plat::SetShellHook({});
        link.reset();
        host.Unload();
    }
    plat::Form host{"frmHost"};
    plat::Label* label = nullptr;
    std::unique_ptr<URLLink> link;
    QStringList opened;
    bool bOpens = true;
};

// Only the left button opens anything. The GoToURL handler can cancel the opening or change the
// address, and a changed address is used for that one opening only.
TEST_F(Link, ClicksByButtonAndByTheHostsAnswer) {
    struct Case {
        const char* name;
        int button;
        bool cancel;
        const char* changeTo;
        QStringList opened;
    };
    const Case cases[] = {
        {"left", plat::vbLeftButton, false, nullptr, {"https://www.ostrowand.com/"}},
        {"right", plat::vbRightButton, false, nullptr, {}},
        {"middle", plat::vbMiddleButton, false, nullptr, {}},
        {"cancelled", plat::vbLeftButton, true, nullptr, {}},
        {"changed", plat::vbLeftButton, false, "https://example.org/x", {"https://example.org/x"}},
    };
    for (const Case& c : cases) {
        opened.clear();
        // The handler is set again on each pass and reads the current case by reference.
        link->GoToURL = [&c](QString& u, bool& cancel) {
            cancel = c.cancel;
            if (c.changeTo)
                u = c.changeTo;
        };
        link->UserMouseDown(c.button);
        EXPECT_EQ(opened, c.opened) << c.name;
        // A changed address is never stored back into the link.
        EXPECT_EQ(link->URL(), "https://www.ostrowand.com/") << c.name;
    }
}

// A programmed click opens the address without raising GoToURL, and it works even while the label
// is hidden.
TEST_F(Link, ProgrammedClickOpensWithoutTheEvent) {
    bool bRaised = false;
    link->GoToURL = [&](QString&, bool&) { bRaised = true; };
    label->SetVisible(false);
    link->SetURL("https://www.ostrowand.com/videos/");
    link->ProgrammedClick();
    EXPECT_FALSE(bRaised);
    EXPECT_EQ(opened, QStringList{"https://www.ostrowand.com/videos/"});
}

// A failed opening says in plain words which file (in which folder) or which address, and
// why; a file that is there goes to the desktop as a file address. For a click and for code
// alike.
TEST_F(Link, AFailedOpeningSaysWhichFileAndWhy) {
    // Two real files are written, one of them readable only after its owner may read it again,
    // while the third path is never created.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sManual = dir.filePath("Manual for Residential 4.0.pdf");
    const QString sMissing = dir.filePath("Manual for Commercial 4.0.pdf");
    const QString sLocked = dir.filePath("Locked manual.pdf");
    for (const QString& sPath : {sManual, sLocked}) {
        QFile f(sPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    QFile::setPermissions(sLocked, QFileDevice::WriteOwner);
    // Whoever may read every file (the administrator) has no unreadable file to try.
    const bool bCanLock = !QFileInfo(sLocked).isReadable();

    struct Case {
        const char* name;
        QString sURL;
        bool bDesktopOpens;
        QString sMessage; // empty: opened, nothing told
        QStringList opened;
    };
    // In "no program for it" and "no browser" the desktop was asked and refused, so the attempt is
    // recorded. A missing, unreadable or non-web address fails before the desktop is asked. A
    // local file reaches the desktop as a file address.
    const Case cases[] = {
        {"opened", sManual, true, "", {QUrl::fromLocalFile(sManual).toString()}},
        {"missing file",
         sMissing,
         true,
         "Cannot open 'Manual for Commercial 4.0.pdf': there is no file of that name in the "
         "folder '" +
             dir.path() + "'.",
         {}},
        {"no program for it",
         sManual,
         false,
         "Cannot open 'Manual for Residential 4.0.pdf' in the folder '" + dir.path() +
             "': no program on this computer is set up to open .pdf files.",
         {QUrl::fromLocalFile(sManual).toString()}},
        {"unreadable",
         sLocked,
         true,
         "Cannot open 'Locked manual.pdf' in the folder '" + dir.path() +
             "': you are not allowed to read that file.",
         {}},
        {"no browser",
         "https://help.ostrowand.com/",
         false,
         "Cannot open the web address 'https://help.ostrowand.com/': no web browser could be "
         "started.",
         {"https://help.ostrowand.com/"}},
        {"not an address",
         "ftp://ostrowand.com/manual.pdf",
         true,
         "Cannot open 'ftp://ostrowand.com/manual.pdf': it is neither a web address nor a file.",
         {}},
    };
    for (const Case& c : cases) {
        if (QString(c.name) == "unreadable" && !bCanLock)
            continue;
        // Each case runs for a programmed click and for a left click, and both must give the same
        // result.
        for (const bool bClick : {false, true}) {
            opened.clear();
            bOpens = c.bDesktopOpens;
            // A fresh queue is made for each run; it answers OK only when a message is expected,
            // so a message that is not expected shows up as a wrong prompt.
            DialogQueue dialogs;
            if (!c.sMessage.isEmpty())
                dialogs.ExpectMsgBox(plat::vbOK);
            link->SetURL(c.sURL);
            if (bClick)
                link->UserMouseDown(plat::vbLeftButton);
            else
                link->ProgrammedClick();
            EXPECT_EQ(opened, c.opened) << c.name;
            EXPECT_EQ(dialogs.sLastPrompt(), c.sMessage) << c.name << (bClick ? " click" : "");
            // The message is worded in plain terms and never carries the word "Error".
            EXPECT_FALSE(dialogs.sLastPrompt().contains("Error")) << c.name;
        }
    }
}

// The tool tip stays empty until it is switched on, and then follows each new address. A longer
// text makes the label wider and marks Text as changed.
TEST_F(Link, ToolTipTextAndStoredProperties) {
    EXPECT_EQ(link->Text(), "Ostrowand");
    EXPECT_EQ(label->ToolTipText(), "");
    link->SetShowToolTip(true);
    EXPECT_EQ(label->ToolTipText(), "https://www.ostrowand.com/");
    link->SetURL("https://help.ostrowand.com/");
    EXPECT_EQ(label->ToolTipText(), "https://help.ostrowand.com/");
    const float fShort = label->Width();
    link->SetText("Quorvent Help Site, with more words");
    EXPECT_GT(label->Width(), fShort);
    EXPECT_TRUE(link->bChanged("Text"));
    const QVariantMap bag = link->WriteProperties();
    EXPECT_EQ(bag.value("URL").toString(), "https://help.ostrowand.com/");
    EXPECT_TRUE(bag.value("ShowToolTip").toBool());

    // Defaults are not written; absent values read back as the defaults.
    link->ReadProperties({});
    EXPECT_EQ(link->Text(), "Ostrowand");
    EXPECT_EQ(link->URL(), "https://www.ostrowand.com/");
    EXPECT_FALSE(link->ShowToolTip());
    EXPECT_TRUE(link->WriteProperties().isEmpty());
}

// --- About window

TEST(About, TextsAndEnterOrEscClose) {
    const Edition& e = ResidentialEdition();
    // Return and Escape each get a fresh window, because closing unloads it.
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        frmAbout about(e);
        about.Load();
        EXPECT_EQ(about.Caption(), "About Quorvent");
        EXPECT_EQ(about.lblVersion().Caption(), "Version 4.0.70");
        EXPECT_EQ(about.lblTitle().Caption(), "Quorvent Residential 4");
        EXPECT_EQ(about.lblDisclaimer().Caption(),
                  "This program is provided as is, without warranty of any kind, express or "
                  "implied.You are responsible for checking its results before you rely on them.");
        EXPECT_TRUE(about.lblDescription().Caption().contains("\r\n"));
        EXPECT_EQ(about.qvnthelp().Text(), "Quorvent Help Site");
        EXPECT_EQ(about.qvnthelp().URL(), e.sHelpSiteURL);
        EXPECT_EQ(about.URLLink1().Text(), "Ostrowand");
        EXPECT_EQ(about.URLLink1().URL(), e.sMakerURL);
        // OK is both the default and the cancel button, so either key closes the window.
        EXPECT_TRUE(about.cmdOK().Default());
        EXPECT_TRUE(about.cmdOK().Cancel());
        // The modal Show blocks, so the key is sent from a 10 ms timer once a modal widget is
        // visible. After 300 ticks, about 3 s, the timer gives up and unloads the window so that
        // Show returns. The timer deletes itself in either case.
        auto* poll = new QTimer;
        poll->setInterval(10);
        int iTicks = 0;
        QObject::connect(poll, &QTimer::timeout, [poll, key, &about, &iTicks] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
                poll->stop();
                poll->deleteLater();
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                              : about.cmdOK().Widget();
                QTest::keyClick(target, static_cast<Qt::Key>(key));
            } else if (++iTicks > 300) {
                poll->stop();
                poll->deleteLater();
                ADD_FAILURE() << "the About window did not come up";
                about.Unload();
            }
        });
        poll->start();
        about.Show(plat::vbModal);
        // Once Show returns, the key must have closed and unloaded the window.
        EXPECT_FALSE(about.IsLoaded()) << key;
    }
}

// Every contact line shows whole, and the window opens in the middle of its owner.
TEST(About, ContactLinesFitAndTheWindowCentresOnItsOwner) {
    plat::Form owner(QStringLiteral("owner"));
    owner.Load();
    // The owner stands at 1500, 1200 and is 9000 by 7500 twips.
    owner.Move(1500, 1200, 9000, 7500);
    owner.Show();
    frmAbout about(ResidentialEdition());
    about.Load();
    const plat::Label& lines = about.lblDescription();
    // The contact text splits on CRLF into three lines. With one twip of slack, the label must be
    // tall enough for three lines of "Hg", and it must end above the help link.
    const int iLines = static_cast<int>(lines.Caption().split("\r\n").size());
    ASSERT_EQ(iLines, 3);
    EXPECT_GE(lines.Height(), iLines * about.TextHeight("Hg") - 1);
    EXPECT_LE(lines.Top() + lines.Height(), about.qvnthelp().lblURL().Top());
    about.Show(plat::vbModeless, &owner);
    // The centres may differ by up to two pixels of 15 twips each.
    const float fPixel = 15;
    EXPECT_NEAR(about.Left() + about.Width() / 2, owner.Left() + owner.Width() / 2, 2 * fPixel);
    EXPECT_NEAR(about.Top() + about.Height() / 2, owner.Top() + owner.Height() / 2, 2 * fPixel);
    about.Unload();
}

// --- Remembered choices

class Choices : public ::testing::Test {
protected:
    // Both lists get six entries with item data 10 to 15. Their tags become the first part of each
    // key, and the selector is set up before use.
    Choices() {
        main.Load();
        for (auto* p : {&type, &insul}) {
            *p = std::make_unique<CPropList>(main);
            for (int i = 0; i < 6; ++i)
                (*p)->AddItem(QStringLiteral("entry %1").arg(i), static_cast<int16_t>(10 + i));
        }
        type->sTag("LstWallType");
        insul->sTag("LstWallInsul");
        smart.Constructor();
    }
    // The lists are destroyed while the main window they were built on is still loaded.
    ~Choices() override {
        type.reset();
        insul.reset();
        main.Unload();
    }
    frmMain main{ResidentialEdition()};
    std::unique_ptr<CPropList> type;
    std::unique_ptr<CPropList> insul;
    CSmartSelect smart;
};

// A key is the tag followed by " * " and the selected index of each context list, or " * Start"
// when there is none: with the type list at index 3, the insulation key is "LstWallInsul * 3".
TEST_F(Choices, KeysByContext) {
    type->lSelectedIndex(3);
    EXPECT_EQ(CSmartSelect::sKey(*type, nullptr, nullptr), "LstWallType * Start");
    EXPECT_EQ(CSmartSelect::sKey(*insul, type.get(), nullptr), "LstWallInsul * 3");
    EXPECT_EQ(CSmartSelect::sKey(*insul, type.get(), type.get()), "LstWallInsul * 3 * 3");
}

// With nothing saved, the first entry is chosen. A saved index 5 is past the end of a three-entry
// list, so the first entry is chosen again.
TEST_F(Choices, NothingRememberedOrPastTheEndGivesTheFirstEntry) {
    insul->lSelectedIndex(5);
    smart.MakeSelectionNew(*insul);
    EXPECT_EQ(insul->lSelectedIndex(), 0);
    insul->lSelectedIndex(5);
    smart.SaveSelectionsNew(*insul);
    insul->Clear();
    for (int i = 0; i < 3; ++i)
        insul->AddItem(QStringLiteral("short %1").arg(i), static_cast<int16_t>(i));
    smart.MakeSelectionNew(*insul);
    EXPECT_EQ(insul->lSelectedIndex(), 0);
    // An empty list is left without a selection.
    insul->Clear();
    // An empty list is left without a selection (-1).
    smart.MakeSelectionNew(*insul);
    EXPECT_EQ(insul->lSelectedIndex(), -1);
}

// Type indexes 0 and 3 give two keys, each keeping its own insulation choice (2 and 5), so the
// store ends with exactly two entries.
TEST_F(Choices, EachContextKeepsItsOwnChoice) {
    type->lSelectedIndex(0);
    insul->lSelectedIndex(2);
    smart.SaveSelectionsNew(*insul, type.get());
    type->lSelectedIndex(3);
    insul->lSelectedIndex(5);
    smart.SaveSelectionsNew(*insul, type.get());
    type->lSelectedIndex(0);
    smart.MakeSelectionNew(*insul, type.get());
    EXPECT_EQ(insul->lSelectedIndex(), 2);
    type->lSelectedIndex(3);
    smart.MakeSelectionNew(*insul, type.get());
    EXPECT_EQ(insul->lSelectedIndex(), 5);
    EXPECT_EQ(smart.rSelections().Count(), 2);
}

} // namespace
