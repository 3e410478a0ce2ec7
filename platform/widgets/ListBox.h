#pragma once
// A list box: single selection, sorted or in the order added, item data per entry, and
// tab stops so that entries holding tab characters show in columns. The list rules are
// ListControl's. Rows are one line of the list's font high, so a list sized to n text
// heights shows n rows.

#include "platform/widgets/ListControl.h"

#include <vector>

class QListWidget;

namespace plat {

class ListBox : public ListControl {
public:
    explicit ListBox(const QString& asName = QStringLiteral("List"));

    // The selected entry's text, "" when none.
    QString Text() const { return ListIndex() >= 0 ? List(ListIndex()) : QString(); }
    // Single selection: Selected(i) is true for the selected entry only; writing True
    // selects the entry (as ListIndex does), writing False on it selects nothing.
    bool Selected(int aiIndex) const;
    void SetSelected(int aiIndex, bool abSelected);
    // The first visible entry.
    int TopIndex() const;
    void SetTopIndex(int aiIndex);

    // Tab stops as the list box's set-tab-stops message takes them: positions in quarters
    // of the average character width of the list's font, in increasing order. With none,
    // a tab moves to the next multiple of 32 quarters (8 average characters).
    void SetTabStops(const std::vector<int>& aStops);
    const std::vector<int>& TabStops() const { return mTabStops; }
    // The tab stops in pixels as drawn with the list's current font.
    std::vector<int> TabStopPixels() const;

    // Pixels the entry's text takes in its row as drawn, its margins included.
    int EntryWidthPixels(int aiIndex) const;
    int WidestEntryPixels() const;
    // The list's width in pixels that shows every entry whole: the widest entry, the
    // border and, when the rows overflow the list's height, the vertical scroll bar.
    int WidthForEntriesPixels() const;
    // Whether the entries need more rows than the list's height shows.
    bool bRowsOverflow() const;

protected:
    std::unique_ptr<Control> NewOfSameKind() const override;
    void CopyDesignFrom(const Control& aSource) override;

    void MirrorInsert(int aiPosition, const QString& asText) override;
    void MirrorRemove(int aiPosition) override;
    void MirrorSetText(int aiPosition, const QString& asText) override;
    void MirrorReload() override;
    void MirrorSelection() override;
    bool bMirrorsRefillAtOnce() const override { return true; }
    // Keeps the rows whose text stays, so that a refill with the same entries leaves the
    // widget's rows, and their layout, as they are.
    void MirrorAll() override;

private:
    QListWidget* ListWidget() const;

    std::vector<int> mTabStops;
};

} // namespace plat
