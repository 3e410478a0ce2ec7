#include "platform/widgets/ListControl.h"

#include "platform/core/Errors.h"

namespace plat {

namespace {
constexpr int errInvalidPropertyValue = 380;
}

ListControl::ListControl(const QString& asName, QWidget* apWidget) : Control(asName, apWidget) {
    SetBackColor(vbWindowBackground);
    SetForeColor(vbWindowText);
}

void ListControl::SetList(int aiIndex, const QString& asText) {
    mItems.SetText(aiIndex, asText);
    MirrorSetText(aiIndex, asText);
    if (aiIndex == miListIndex)
        SelectionChanged();
}

void ListControl::AddItem(const QString& asText, int aiIndex) {
    const int position = mItems.Add(asText, aiIndex, mbSorted);
    miNewIndex = position;
    if (miListIndex >= position)
        ++miListIndex;
    MirrorInsert(position, asText);
    MirrorSelection();
}

void ListControl::RemoveItem(int aiIndex) {
    mItems.Remove(aiIndex);
    MirrorRemove(aiIndex);
    if (aiIndex == miListIndex) {
        miListIndex = -1;
        SelectionChanged();
    } else if (aiIndex < miListIndex) {
        --miListIndex;
    }
    MirrorSelection();
}

void ListControl::Clear() {
    mItems.Clear();
    miListIndex = -1;
    miNewIndex = -1;
    MirrorReload();
    Cleared();
    MirrorSelection();
}

void ListControl::SetListIndex(int aiIndex) {
    if (aiIndex < -1 || aiIndex >= mItems.Count())
        throw QvError(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
    miListIndex = aiIndex;
    if (aiIndex < 0)
        SelectionClearedByCode();
    SelectionChanged();
    MirrorSelection();
    if (mbInClick)
        return;
    mbInClick = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mbInClick};
    RaiseFromCode(&ControlEvents::Click);
}

void ListControl::UserPicked(int aiIndex) {
    if (aiIndex < -1 || aiIndex >= mItems.Count())
        return;
    miListIndex = aiIndex;
    SelectionChanged();
    MirrorSelection();
    if (mbInClick)
        return;
    mbInClick = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mbInClick};
    RaiseFromUser(&ControlEvents::Click);
}

void ListControl::SetSorted(bool abSorted) {
    mbSorted = abSorted;
    if (!mbSorted || mItems.Count() == 0)
        return;
    const QString selected = miListIndex >= 0 ? mItems.Text(miListIndex) : QString();
    mItems.Sort();
    if (miListIndex >= 0)
        miListIndex = mItems.Find(selected);
    MirrorReload();
    MirrorSelection();
}

void ListControl::CopyDesignFrom(const Control& aSource) {
    Control::CopyDesignFrom(aSource);
    SetSorted(static_cast<const ListControl&>(aSource).mbSorted);
}

} // namespace plat
