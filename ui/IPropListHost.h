#pragma once
// The window that holds property lists: it hands out the next element of its list-box
// and caption-label control arrays and measures text in its own font. The main window
// hosts the panels' lists; the duct sizing tool hosts its own.

#include <QString>

namespace plat {
class Label;
class ListBox;
} // namespace plat

class IPropListHost {
public:
    virtual ~IPropListHost() = default;

    // A new element of the window's list-box array (unsorted), hidden.
    virtual plat::ListBox& rLoadListBox() = 0;
    // A new element of the window's caption-label array, hidden.
    virtual plat::Label& rLoadCaptionLabel() = 0;
    // The height of the text in the window's current font, in twips.
    virtual float fTextHeight(const QString& asText) const = 0;
    // The height of one caption label, in twips (the layout grid's label height).
    virtual float fLabelHeight() const = 0;
};
