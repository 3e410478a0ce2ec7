#pragma once
// A property list: a caption label above a list box whose entries each carry a text
// and a numeric choice id (kept as the entry's item data). Every construction choice of
// the residential panels is one; code reads and sets the choice by its id, so a shown
// text can change without touching stored components. The two controls belong to the
// host window's control arrays and stay loaded there after the object goes away; the
// object holds them in guards, so once the window unloads them any use throws
// plat::ObjectMissingError instead of reaching a destroyed control.

#include "model/IPropList.h"
#include "ui/CChoiceBox.h"

#include <cstdint>
#include <QPointer>
#include <QString>

class IPropListHost;

namespace plat {
class Container;
class Label;
class ListBox;
} // namespace plat

class CPropList : public IPropList {
public:
    // Loads the next list box and caption label of the host and gives the label the
    // host's label height. Both stay hidden until bVisible is set.
    explicit CPropList(IPropListHost& arHost);

    // Where the next control below may start: list top + list height, whole twips.
    std::int32_t lBottom() const;
    QString sCaption() const;
    void sCaption(const QString& asRHS) override;
    // Moves both controls into a frame or picture box.
    void rContainer(plat::Container* arRHS);
    std::int32_t lCount() const;
    // Caption height + list height.
    std::int32_t lHeight() const;
    // The caption label's position and width: the property list's own.
    std::int32_t lLeft() const;
    std::int32_t lTop() const;
    std::int32_t lWidth() const;

    // The id of the selected entry. With entries and no selection it first selects the
    // first entry (raising the list's click); an empty list shows "Error - There are no
    // items in list" and gives 0.
    std::int32_t lSelectedID() override;
    // Zero-based index of the selected entry, -1 for none. Writing selects, which raises
    // the list's click like a user's pick; an index outside the list is an error.
    std::int32_t lSelectedIndex() const;
    void lSelectedIndex(std::int32_t alRHS);
    // The selected entry's text, "" when none.
    QString sSelectedText() const;

    // Tag of both controls; read from the list box.
    QString sTag() const override;
    void sTag(const QString& asRHS);
    // Shows or hides both controls; read from the caption label.
    bool bVisible() const;
    void bVisible(bool abRHS);

    void Clear() override;
    void AddItem(const QString& asText, std::int32_t alID) override;
    void InsertItem(const QString& asText, int aiPosition, std::int32_t alID) override;
    int iListCount() const override;
    int iListIndex() const override;
    void SetListIndex(int aiIndex) override;
    // Selects the first entry with the id, entry 0 when none has it (raising the click).
    // An empty list shows "Error in PropList <tag>, no items!" and selects nothing.
    void SelectThisID(std::int32_t alID) override;
    // List height := lines x the host's text height of "HH"; kNotGiven fits the entries:
    // the larger of entries + 1 and 3.
    // With a limit set (SetMaxListHeight) the list is never taller than the limit and shows
    // the rows it lacks through its scroll bar.
    void SetHeight(std::int16_t aiLines) override;
    // The most twips the list box may take down, or kNoLimit; the rows last asked for by
    // SetHeight are sized again within it.
    static constexpr float kNoLimit = -1.0f;
    void SetMaxListHeight(float afTwips);
    void SetLabelHeight(float afHeight);
    // Up to three tab stops, in quarters of the list font's average character width, so
    // that entry texts holding tabs line up. A second or third stop not above 0 is left
    // out, except that a third stop with no second one keeps 0 in second place.
    void SetListTabsByPixel(std::int32_t alFirst, std::int32_t alSecond, std::int32_t alThird);
    // Places caption and list together, all in twips; height is the total of both. Top,
    // width and height may be kNotGiven: then the current top, width and total height stay.
    void Move(float afLeft, float afTop = kNotGiven, float afWidth = kNotGiven,
              float afHeight = kNotGiven);

    // The two controls, for layout code and tests; plat::ObjectMissingError once the
    // window unloaded them.
    plat::ListBox& rListBox() const;
    plat::Label& rCaptionLabel() const;

private:
    IPropListHost& mrHost;
    CChoiceBox mList; // the list box, guarded
    QPointer<plat::Label> mpCaption;
    int miLines = 0; // the rows last asked for by SetHeight, 0 before the first
    float mfMaxListHeight = kNoLimit;
};
