/*
 * Decides what text a paste inserts. A stack of PasteOf scopes, linked through each scope's saved
 * previous pointer, overrides the clipboard, and the innermost live scope wins. sPasteText falls
 * back to the clipboard when no scope is open. PasteOf objects must be destroyed in reverse order
 * of creation for the restore to be correct.
 */
#include "platform/widgets/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace plat {

namespace {
// The text of the innermost paste from elsewhere than the clipboard; null when none runs.
const QString* gpPasting = nullptr;

QString sSelectionText() {
    QClipboard* pClipboard = QGuiApplication::clipboard();
    if (pClipboard && pClipboard->supportsSelection())
        return pClipboard->text(QClipboard::Selection);
    // Where there is no mouse selection, a middle-click paste takes the clipboard's text instead.
    return pClipboard ? pClipboard->text(QClipboard::Clipboard) : QString();
}
} // namespace

QString sPasteText() {
    if (gpPasting)
        return *gpPasting;
    QClipboard* pClipboard = QGuiApplication::clipboard();
    return pClipboard ? pClipboard->text(QClipboard::Clipboard) : QString();
}

void SetClipboardText(const QString& asText) {
    if (QClipboard* pClipboard = QGuiApplication::clipboard())
        pClipboard->setText(asText, QClipboard::Clipboard);
}

// Remembers the enclosing paste's text pointer, so the destructor restores it when this scope
// ends.
PasteOf::PasteOf(const QString& asText) : mpWas(gpPasting), msText(asText) {
    gpPasting = &msText;
}

PasteOf::~PasteOf() {
    gpPasting = mpWas;
}

SelectionPaste::SelectionPaste() : PasteOf(sSelectionText()) {}

} // namespace plat
