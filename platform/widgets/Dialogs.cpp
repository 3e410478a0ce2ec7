#include "platform/widgets/Dialogs.h"

#include "platform/widgets/DesktopKeyGuard.h"
#include "platform/widgets/ListControl.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpacerItem>

namespace plat {

namespace {
QString gsTitle;
MsgBoxHook gMsgBoxHook;
InputBoxHook gInputBoxHook;

QMessageBox::StandardButton toQt(int aiResult) {
    switch (aiResult) {
    case vbOK:
        return QMessageBox::Ok;
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    case vbNo:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

int fromQt(int aiButton) {
    switch (aiButton) {
    case QMessageBox::Ok:
        return vbOK;
    case QMessageBox::Cancel:
        return vbCancel;
    case QMessageBox::Abort:
        return vbAbort;
    case QMessageBox::Retry:
        return vbRetry;
    case QMessageBox::Ignore:
        return vbIgnore;
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    }
    return vbCancel;
}
} // namespace

int iTitleWidth(const QString& asTitle) {
    // Window managers draw titles a little larger than the window font, in bold; the
    // frame holds an icon on the left and up to three buttons on the right.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    constexpr int kFrameParts = 4 * 24 + 32;
    return QFontMetrics(font).horizontalAdvance(asTitle) + kFrameParts;
}

namespace {
// The width a box's title needs as the window manager shows it: an empty title shows the
// application's name.
int iShownTitleWidth(const QString& asTitle) {
    return iTitleWidth(asTitle.isEmpty() ? QApplication::applicationDisplayName() : asTitle);
}
} // namespace

void SetAppTitle(const QString& asTitle) {
    gsTitle = asTitle;
}
QString sAppTitle() {
    return gsTitle;
}

void SetDialogHooks(MsgBoxHook aMsgBox, InputBoxHook aInputBox) {
    gMsgBoxHook = std::move(aMsgBox);
    gInputBoxHook = std::move(aInputBox);
}

int MsgBox(const QString& asPrompt, int aiStyle, const QString& asTitle) {
    return MsgBoxOver(nullptr, asPrompt, aiStyle, asTitle);
}

int MsgBoxOver(QWidget* apOwner, const QString& asPrompt, int aiStyle, const QString& asTitle) {
    // The windows behind the box show what the program holds.
    ListControl::FollowAllNow();
    const QString title = asTitle.isEmpty() ? gsTitle : asTitle;
    if (gMsgBoxHook)
        return gMsgBoxHook(MsgBoxCall{asPrompt, aiStyle, title});

    static const int kButtons[6][3] = {{vbOK, 0, 0},
                                       {vbOK, vbCancel, 0},
                                       {vbAbort, vbRetry, vbIgnore},
                                       {vbYes, vbNo, vbCancel},
                                       {vbYes, vbNo, 0},
                                       {vbRetry, vbCancel, 0}};
    const int set = std::clamp(aiStyle & 7, 0, 5);
    QMessageBox box(apOwner ? apOwner : QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(asPrompt);
    switch (aiStyle & 0x70) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    int count = 0;
    for (int b : kButtons[set])
        if (b) {
            box.addButton(toQt(b));
            ++count;
        }
    const int defaultIndex = std::min((aiStyle & 0x300) >> 8, count - 1);
    box.setDefaultButton(toQt(kButtons[set][defaultIndex]));
    // Esc answers Cancel where there is one, and OK on a box with OK alone.
    if (set == 0)
        box.setEscapeButton(QMessageBox::Ok);
    else if (set == 1 || set == 3 || set == 5)
        box.setEscapeButton(QMessageBox::Cancel);
    // A message box is as wide as its title needs: a box sized by a short prompt alone
    // would have the window manager cut the program's name in its title.
    if (auto* layout = qobject_cast<QGridLayout*>(box.layout()))
        layout->addItem(
            new QSpacerItem(iShownTitleWidth(title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            layout->rowCount(), 0, 1, layout->columnCount());
    const DesktopKeyGuard guard(&box);
    box.exec();
    return fromQt(box.standardButton(box.clickedButton()));
}

QString InputBox(const QString& asPrompt, const QString& asTitle, const QString& asDefault) {
    ListControl::FollowAllNow();
    const QString title = asTitle.isEmpty() ? gsTitle : asTitle;
    if (gInputBoxHook)
        return gInputBoxHook(InputBoxCall{asPrompt, title, asDefault});
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(asPrompt);
    dialog.setTextValue(asDefault);
    // As wide as its title needs, as a message box is. The dialog makes its layout when
    // first asked its size, and sizes itself by it.
    dialog.sizeHint();
    if (auto* layout = qobject_cast<QBoxLayout*>(dialog.layout()))
        layout->addSpacerItem(
            new QSpacerItem(iShownTitleWidth(title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    const DesktopKeyGuard guard(&dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

} // namespace plat
