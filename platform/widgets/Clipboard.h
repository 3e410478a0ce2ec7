#pragma once
// The text a paste puts into an edit field. The paste keys (Ctrl+V, Shift+Insert) and the
// edit menu's Paste take the clipboard's text; a middle click takes the mouse selection's
// (on systems that have one); a drop and an input method's committed text take their own.
// A key-press handler that sees the paste code (22) asks here what is being pasted.

#include <QString>

namespace plat {

// What the paste under way puts in: the text of the innermost PasteOf alive, else the
// clipboard's text.
QString sPasteText();
// Puts text on the clipboard.
void SetClipboardText(const QString& asText);

// While one lives, sPasteText() answers its text: a paste from elsewhere than the
// clipboard (a drop, an input method) runs its key press inside one.
class PasteOf {
public:
    explicit PasteOf(const QString& asText);
    ~PasteOf();
    PasteOf(const PasteOf&) = delete;
    PasteOf& operator=(const PasteOf&) = delete;

private:
    const QString* mpWas;
    QString msText;
};

// A middle-click paste: sPasteText() answers the mouse selection's text while it lives.
class SelectionPaste : public PasteOf {
public:
    SelectionPaste();
};

} // namespace plat
