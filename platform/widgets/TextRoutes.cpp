#include "platform/widgets/TextRoutes.h"

#include "platform/widgets/Clipboard.h"
#include "platform/widgets/DesktopKeyGuard.h"
#include "platform/widgets/KeyCodes.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>

namespace plat::textroutes {

namespace {

// The edit field of a watched widget: the one-line field itself, the field of an editable
// combo box (which takes the focus, and an input method's text, for it), or the text area
// of which it is the viewport (or the area itself). Null for any other widget.
QWidget* EditFieldOf(QWidget* apWatched) {
    if (qobject_cast<QLineEdit*>(apWatched) || qobject_cast<QPlainTextEdit*>(apWatched))
        return apWatched;
    if (auto* pCombo = qobject_cast<QComboBox*>(apWatched))
        return pCombo->lineEdit();
    auto* pArea = apWatched ? qobject_cast<QPlainTextEdit*>(apWatched->parentWidget()) : nullptr;
    return pArea && pArea->viewport() == apWatched ? pArea : nullptr;
}

bool bReadOnly(const QWidget* apField) {
    if (const auto* pLine = qobject_cast<const QLineEdit*>(apField))
        return pLine->isReadOnly();
    const auto* pArea = qobject_cast<const QPlainTextEdit*>(apField);
    return !pArea || pArea->isReadOnly();
}

QString sFieldText(const QWidget* apField) {
    if (const auto* pLine = qobject_cast<const QLineEdit*>(apField))
        return pLine->text();
    const auto* pArea = qobject_cast<const QPlainTextEdit*>(apField);
    return pArea ? pArea->toPlainText() : QString();
}

// A middle click released over an edit field pastes the mouse selection, on a system that
// has one.
bool bStopsMiddleClick(QWidget* apWatched, const QMouseEvent& arEvent, const RunKeyPress& aRun) {
    const QClipboard* pClipboard = QGuiApplication::clipboard();
    if (arEvent.button() != Qt::MiddleButton || !pClipboard || !pClipboard->supportsSelection() ||
        !apWatched->rect().contains(arEvent.position().toPoint()))
        return false;
    const SelectionPaste fromSelection;
    return aRun(vbAsciiPaste) != vbAsciiPaste;
}

// Set while a drop goes to the field as a copy (below): that drop is the field's own.
bool gbDroppingCopy = false;

// Whether the drag started in the field itself (a comment's text moved within it).
bool bFromField(const QWidget* apField, const QDropEvent& arEvent) {
    const auto* pSource = qobject_cast<const QWidget*>(arEvent.source());
    return pSource && (pSource == apField || apField->isAncestorOf(pSource));
}

// The field's own drop of text dragged from elsewhere, answered as a copy whatever the
// source proposed: the field is handed the drop with a copy alone offered.
void DropAsCopy(QWidget* apWatched, QDropEvent& arEvent) {
    QDropEvent copy(arEvent.position(), Qt::CopyAction, arEvent.mimeData(), arEvent.buttons(),
                    arEvent.modifiers());
    gbDroppingCopy = true;
    QCoreApplication::sendEvent(apWatched, &copy);
    gbDroppingCopy = false;
    if (copy.isAccepted()) {
        arEvent.setDropAction(Qt::CopyAction);
        arEvent.accept();
    } else {
        arEvent.ignore();
    }
}

// A drop pastes its text where it is dropped: a one-line field's caret goes there for the
// paste (the field's own drop places it again when KeyPress keeps the paste). A drop from
// elsewhere is a copy, whether the handler or the field took it: the text stays where it
// was dragged from (a source told of a move deletes it).
bool bStopsDrop(QWidget* apWatched, QWidget* apField, QDropEvent& arEvent,
                const RunKeyPress& aRun) {
    const QMimeData* pData = arEvent.mimeData();
    if (gbDroppingCopy || !pData || !pData->hasText())
        return false;
    auto* pLine = qobject_cast<QLineEdit*>(apField);
    const int iCaret = pLine ? pLine->cursorPosition() : 0;
    const int iStart = pLine ? pLine->selectionStart() : -1;
    const int iLength = pLine ? static_cast<int>(pLine->selectedText().size()) : 0;
    if (pLine)
        pLine->setCursorPosition(pLine->cursorPositionAt(arEvent.position().toPoint()));
    const QString sBefore = sFieldText(apField);
    const QPointer<QWidget> field(apField);
    {
        const PasteOf dropped(pData->text());
        if (aRun(vbAsciiPaste) == vbAsciiPaste) {
            if (pLine && field) {
                if (iLength > 0)
                    pLine->setSelection(iStart, iLength);
                else
                    pLine->setCursorPosition(iCaret);
            }
            if (!field || bFromField(apField, arEvent))
                return false;
            DropAsCopy(apWatched, arEvent);
            return true;
        }
    }
    if (field && sFieldText(apField) != sBefore) {
        arEvent.setDropAction(Qt::CopyAction);
        arEvent.accept();
    } else {
        arEvent.ignore();
    }
    return true;
}

// An input method's committed text: one character goes as the key that types it, more as a
// paste. What KeyPress stops is taken out of the event; the text being composed goes on.
void FilterCommit(QInputMethodEvent& arEvent, const RunKeyPress& aRun) {
    const QString sCommit = arEvent.commitString();
    if (sCommit.isEmpty())
        return;
    if (sCommit.size() == 1 && sCommit.at(0).isPrint()) {
        const int iTyped = sCommit.at(0).unicode();
        const int iLeft = aRun(iTyped);
        if (iLeft == iTyped)
            return;
        arEvent.setCommitString(iLeft >= 0x20 && iLeft != vbAsciiCommand
                                    ? QString(QChar(static_cast<char16_t>(iLeft)))
                                    : QString());
        return;
    }
    const PasteOf committed(sCommit);
    if (aRun(vbAsciiPaste) != vbAsciiPaste)
        arEvent.setCommitString(QString());
}

} // namespace

bool bTypesText(const QString& asText) {
    return !asText.isEmpty() && asText.at(0).isPrint();
}

int iKeyAscii(int aiQtKey, const QString& asText, int aiShift) {
    const int iMods = aiShift & (vbShiftMask | vbCtrlMask | vbAltMask | vbMetaMask);
    const bool bCommand = (iMods & (vbCtrlMask | vbAltMask | vbMetaMask)) != 0;
    switch (aiQtKey) {
    case Qt::Key_Backspace:
        // With Ctrl, Alt, Super or Hyper the field would delete a word or undo, or the key
        // is the desktop's: a command.
        return bCommand ? vbAsciiCommand : vbAsciiBack;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With Super or Hyper it is the desktop's: no new line, no move to the next box.
        return (iMods & vbMetaMask) ? vbAsciiCommand : vbAsciiReturn;
    case Qt::Key_Escape:
        return vbAsciiEscape;
    default:
        break;
    }
    // The clipboard keys come as the Ctrl letters of copy, paste and cut, so a handler sees
    // every copy, cut and paste the same way.
    if (aiQtKey == Qt::Key_Insert && iMods == vbCtrlMask)
        return vbAsciiCopy;
    if (aiQtKey == Qt::Key_Insert && iMods == vbShiftMask)
        return vbAsciiPaste;
    if (aiQtKey == Qt::Key_Delete && iMods == vbShiftMask)
        return vbAsciiCut;
    // Ctrl with a letter is a control character (Ctrl+C 3, Ctrl+V 22, Ctrl+Z 26). Ctrl+H and
    // Ctrl+M would read as Backspace and Enter: they are commands of their own.
    if ((iMods & vbCtrlMask) && !(iMods & (vbAltMask | vbMetaMask)) && aiQtKey >= Qt::Key_A &&
        aiQtKey <= Qt::Key_Z) {
        const int iCode = aiQtKey - Qt::Key_A + 1;
        return iCode == vbAsciiBack || iCode == vbAsciiReturn ? vbAsciiCommand : iCode;
    }
    // Any other key with Ctrl, Alt, Super or Hyper that the field would act on: one that
    // carries a character (Alt+A and Super+5 would type it) or deletes (Ctrl+Delete deletes
    // a word).
    if (bCommand)
        return !asText.isEmpty() || aiQtKey == Qt::Key_Delete ? vbAsciiCommand : 0;
    return bTypesText(asText) ? asText.at(0).unicode() : 0;
}

int iQtKeyForAscii(int aiAscii) {
    if (aiAscii == vbAsciiBack)
        return Qt::Key_Backspace;
    if (aiAscii == vbAsciiReturn)
        return Qt::Key_Return;
    if (aiAscii >= 'a' && aiAscii <= 'z')
        return Qt::Key_A + (aiAscii - 'a');
    if (aiAscii >= 0x20 && aiAscii < 0x7F)
        return aiAscii; // Qt's keys for printable ASCII are their upper-case codes
    return Qt::Key_unknown;
}

bool bStopped(QWidget* apWatched, QEvent* apEvent, const RunKeyPress& aRun) {
    QWidget* pField = EditFieldOf(apWatched);
    if (!pField || bReadOnly(pField))
        return false;
    // A combo box's own frame and button take no paste; its field is watched for that.
    if (pField != apWatched && apEvent->type() != QEvent::InputMethod &&
        qobject_cast<QComboBox*>(apWatched))
        return false;
    switch (apEvent->type()) {
    case QEvent::MouseButtonRelease:
        return bStopsMiddleClick(apWatched, *static_cast<QMouseEvent*>(apEvent), aRun);
    case QEvent::Drop:
        return bStopsDrop(apWatched, pField, *static_cast<QDropEvent*>(apEvent), aRun);
    case QEvent::InputMethod:
        FilterCommit(*static_cast<QInputMethodEvent*>(apEvent), aRun);
        return false;
    default:
        return false;
    }
}

void ExecEditMenu(QMenu* apMenu, QWidget* apField, const QPoint& aGlobalAt,
                  const RunKeyPress& aRun) {
    struct Routed {
        const char* sName;
        QKeySequence::StandardKey keys;
        int iAscii;
        const char* sSlot;
    };
    static constexpr Routed kRouted[] = {
        {"edit-paste", QKeySequence::Paste, vbAsciiPaste, "paste"},
        {"edit-undo", QKeySequence::Undo, vbAsciiUndo, "undo"},
        {"edit-redo", QKeySequence::Redo, vbAsciiRedo, "redo"},
    };
    const QPointer<QWidget> field(apField);
    for (const Routed& routed : kRouted) {
        QAction* pAction = apMenu->findChild<QAction*>(QString::fromLatin1(routed.sName));
        const QString sKeys =
            QLatin1Char('\t') + QKeySequence(routed.keys).toString(QKeySequence::NativeText);
        for (QAction* pAny : apMenu->actions()) {
            if (!pAction && pAny->text().endsWith(sKeys))
                pAction = pAny;
        }
        if (!pAction)
            continue;
        QObject::disconnect(pAction, &QAction::triggered, nullptr, nullptr);
        QObject::connect(pAction, &QAction::triggered, apMenu, [routed, field, aRun] {
            if (aRun(routed.iAscii) == routed.iAscii && field)
                QMetaObject::invokeMethod(field.data(), routed.sSlot);
        });
    }
    // The menu is the field's child: it goes with the field if its form closes meanwhile.
    const QPointer<QMenu> guard(apMenu);
    {
        // A key held with Super or Hyper picks no entry: none reaches the box that way.
        const DesktopKeyGuard desktopKeys(apMenu);
        apMenu->exec(aGlobalAt);
    }
    delete guard.data();
}

} // namespace plat::textroutes
