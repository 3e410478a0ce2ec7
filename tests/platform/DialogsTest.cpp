/*
 * Checks three things. Queued answers are handed to message and input boxes in order, and each
 * box's title, style and prompt are recorded. Dispatch catches a handler's thrown error, shows it,
 * and reports false. With the hooks cleared, real boxes are at least as wide as their titles need.
 */
#include "platform/widgets/Dialogs.h"
#include "platform/core/Errors.h"
#include "platform/widgets/Dispatch.h"
#include "support/DialogQueue.h"
#include "support/QtPrinters.h"

#include <functional>
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

using namespace plat;

TEST(Dialogs, QueuedAnswersAreGivenInOrderAndRecorded) {
    DialogQueue q;
    SetAppTitle("Quorvent Residential 4");
    q.ExpectMsgBox(vbYes);
    q.ExpectMsgBox(vbCancel);
    q.ExpectInputBox("1200");
    EXPECT_EQ(MsgBox("Delete this wall?", vbYesNo | vbQuestion), vbYes);
    EXPECT_EQ(MsgBox("Retry?", vbRetryCancel, "Floppy"), vbCancel);
    EXPECT_EQ(InputBox("New CFM", "Duct"), QString("1200"));
    // The input box is recorded in Asked, not Shown, so the three calls leave two entries in
    // Shown. The first takes the title set by SetAppTitle, since its MsgBox passes none.
    ASSERT_EQ(q.Shown().size(), 2u);
    EXPECT_EQ(q.Shown()[0].sTitle, QString("Quorvent Residential 4"));
    EXPECT_EQ(q.Shown()[0].iStyle, vbYesNo | vbQuestion);
    EXPECT_EQ(q.Shown()[1].sTitle, QString("Floppy"));
    EXPECT_EQ(q.Asked()[0].sPrompt, QString("New CFM"));
}

TEST(Dispatch, AFaultInAHandlerIsShownAndTheProgramGoesOn) {
    DialogQueue q;
    q.ExpectMsgBox(vbOK);
    bool ran = false;
    // The vbOK queued above answers the box that shows the error. A later handler that throws
    // nothing still runs and returns true.
    EXPECT_FALSE(Dispatch([] { throw OverflowError(); }));
    EXPECT_TRUE(q.sLastPrompt().contains("Overflow"));
    EXPECT_TRUE(Dispatch([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

// A real box (no hook) with a short prompt is still as wide as its title needs, so the
// window manager shows the title whole: the message box and the input box alike.
TEST(Dialogs, ABoxIsAsWideAsItsTitle) {
    const struct {
        const char* sBox;
        QString sTitle;
        std::function<void()> show;
    } cases[] = {
        {"message box", QStringLiteral("Quorvent Commercial 4"),
         [] {
             EXPECT_EQ(MsgBox("This number is too big!", vbOKOnly | vbExclamation,
                              QStringLiteral("Quorvent Commercial 4")),
                       vbOK);
         }},
        {"input box", QStringLiteral("Maximum Pages on Screen"),
         [] {
             EXPECT_EQ(InputBox("Enter the number of pages\r\nto show on screen for the Reports:",
                                QStringLiteral("Maximum Pages on Screen"), "3"),
                       QString("3"));
         }},
    };
    plat::SetDialogHooks({}, {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sBox);
        int iWidth = 0;
        // A zero-delay timer fires once the box's own event loop runs, so the width is read while
        // the box is up. Accepting the input box unchanged returns its default "3".
        QTimer::singleShot(0, [&] {
            QWidget* pBox = QApplication::activeModalWidget();
            ASSERT_NE(pBox, nullptr);
            iWidth = pBox->width();
            if (auto* pMessage = qobject_cast<QMessageBox*>(pBox))
                pMessage->button(QMessageBox::Ok)->click();
            else
                QMetaObject::invokeMethod(pBox, "accept", Qt::QueuedConnection);
        });
        c.show();
        QFont bold = QApplication::font();
        bold.setBold(true);
        // For example, a bold title 150 pixels wide needs a box at least 246 wide (150 + 96).
        EXPECT_GE(iWidth, QFontMetrics(bold).horizontalAdvance(c.sTitle) + 4 * 24);
        EXPECT_GE(iWidth, iTitleWidth(c.sTitle));
    }
    InstallStrictDialogHooks();
}
