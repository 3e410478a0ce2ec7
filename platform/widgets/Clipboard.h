#pragma once
// The text a paste puts into an edit field. The paste keys (Ctrl+V, Shift+Insert) and the
// edit menu's Paste take the clipboard's text; a middle click takes the mouse selection's
// (on systems that have one). A key-press handler that sees the paste code (22) asks here
// what is being pasted.

#include <QString>

namespace plat {

// What the paste under way puts in: the mouse selection's text while a middle-click paste
// runs its key press, else the clipboard's text.
QString sPasteText();
// Puts text on the clipboard.
void SetClipboardText(const QString& asText);

// While one lives, sPasteText() answers the mouse selection's text: a middle-click paste
// runs its key press inside one.
class SelectionPaste {
public:
    SelectionPaste();
    ~SelectionPaste();
    SelectionPaste(const SelectionPaste&) = delete;
    SelectionPaste& operator=(const SelectionPaste&) = delete;

private:
    bool mbWas;
};

} // namespace plat
