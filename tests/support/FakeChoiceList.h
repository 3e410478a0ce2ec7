#pragma once
// A choice list without a window for the catalogue tests: entries kept by the platform's
// own list rules (plat::ListItems: insertion positions, sorted lists in case-insensitive
// order), a tag, a selection, and a Click handler raised when a position is selected, with
// the platform lists' guard (a selection made inside the list's own Click raises nothing).

#include "model/IChoiceList.h"
#include "platform/core/Errors.h"
#include "platform/core/ListItems.h"

#include <cstdint>
#include <functional>
#include <QString>
#include <utility>

class FakeChoiceList : public IChoiceList {
public:
    explicit FakeChoiceList(QString asTag = QString(), bool abSorted = false)
        : msTag(std::move(asTag)), mbSorted(abSorted) {}

    QString sTag() const override { return msTag; }
    void Clear() override {
        mItems.Clear();
        miListIndex = -1;
    }
    void AddItem(const QString& asText, std::int32_t alID) override {
        InsertItem(asText, -1, alID);
    }
    void InsertItem(const QString& asText, int aiPosition, std::int32_t alID) override {
        const int at = mItems.Add(asText, aiPosition, mbSorted);
        mItems.SetItemData(at, alID);
        if (miListIndex >= at)
            ++miListIndex;
    }
    int iListCount() const override { return mItems.Count(); }
    int iListIndex() const override { return miListIndex; }
    // -1 to ListCount - 1, anything else the platform's error 380; raises Click.
    void SetListIndex(int aiIndex) override {
        if (aiIndex < -1 || aiIndex >= mItems.Count())
            throw plat::QvError(380, QStringLiteral("Invalid property value"));
        miListIndex = aiIndex;
        if (mbInClick || !Click)
            return;
        mbInClick = true;
        Click();
        mbInClick = false;
    }

    // The test's side, named as on the platform's lists.
    void SetTag(const QString& asTag) { msTag = asTag; }
    void SetSorted(bool abSorted) {
        mbSorted = abSorted;
        if (mbSorted)
            mItems.Sort();
    }
    int ListCount() const { return mItems.Count(); }
    int ListIndex() const { return miListIndex; }
    QString List(int aiIndex) const { return mItems.Text(aiIndex); }
    std::int32_t ItemData(int aiIndex) const { return mItems.ItemData(aiIndex); }
    // The selected entry's text, "" with none selected.
    QString Text() const { return miListIndex >= 0 ? mItems.Text(miListIndex) : QString(); }

    std::function<void()> Click;

private:
    QString msTag;
    bool mbSorted;
    plat::ListItems mItems;
    int miListIndex = -1;
    bool mbInClick = false;
};
