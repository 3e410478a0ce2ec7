#include "platform/widgets/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace plat {

namespace {
bool gbFromSelection = false;
} // namespace

QString sPasteText() {
    QClipboard* pClipboard = QGuiApplication::clipboard();
    if (!pClipboard)
        return QString();
    if (gbFromSelection && pClipboard->supportsSelection())
        return pClipboard->text(QClipboard::Selection);
    return pClipboard->text(QClipboard::Clipboard);
}

void SetClipboardText(const QString& asText) {
    if (QClipboard* pClipboard = QGuiApplication::clipboard())
        pClipboard->setText(asText, QClipboard::Clipboard);
}

SelectionPaste::SelectionPaste() : mbWas(gbFromSelection) {
    gbFromSelection = true;
}

SelectionPaste::~SelectionPaste() {
    gbFromSelection = mbWas;
}

} // namespace plat
