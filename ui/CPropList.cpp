/*
 * Joins a list box, held through a CChoiceBox, and a caption label, held through a QPointer, into
 * one property list; every use goes through rListBox or rCaptionLabel, so a control its window has
 * unloaded throws instead of being reached. Position, width and visibility are read from the
 * caption, which the list always follows. The list's height is a row count times the host's text
 * height, cut to an optional limit, and the last row count is kept so a new limit can size it
 * again. Selection by id falls back to entry 0.
 */
#include "ui/CPropList.h"

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "ui/IPropListHost.h"

#include <algorithm>
#include <vector>

CPropList::CPropList(IPropListHost& arHost)
    : mrHost(arHost), mList(arHost.rLoadListBox()), mpCaption(&arHost.rLoadCaptionLabel()) {
    rCaptionLabel().SetHeight(mrHost.fLabelHeight());
}

plat::ListBox& CPropList::rListBox() const {
    return static_cast<plat::ListBox&>(mList.rBox());
}

plat::Label& CPropList::rCaptionLabel() const {
    if (mpCaption.isNull())
        throw plat::ObjectMissingError(
            QStringLiteral("The list's caption was unloaded with its window"));
    return *mpCaption;
}

std::int32_t CPropList::lBottom() const {
    // Summed in double and rounded to whole twips; e.g. top 1200.4 and height 600.3 give 1801.
    return plat::lCLng(static_cast<double>(rListBox().Top()) +
                       static_cast<double>(rListBox().Height()));
}

QString CPropList::sCaption() const {
    return rCaptionLabel().Caption();
}

void CPropList::sCaption(const QString& asRHS) {
    rCaptionLabel().SetCaption(asRHS);
}

void CPropList::rContainer(plat::Container* arRHS) {
    rCaptionLabel().SetContainer(arRHS);
    rListBox().SetContainer(arRHS);
}

std::int32_t CPropList::lCount() const {
    return rListBox().ListCount();
}

std::int32_t CPropList::lHeight() const {
    return plat::lCLng(static_cast<double>(rCaptionLabel().Height()) +
                       static_cast<double>(rListBox().Height()));
}

std::int32_t CPropList::lLeft() const {
    return plat::lCLng(rCaptionLabel().Left());
}

std::int32_t CPropList::lTop() const {
    return plat::lCLng(rCaptionLabel().Top());
}

std::int32_t CPropList::lWidth() const {
    return plat::lCLng(rCaptionLabel().Width());
}

std::int32_t CPropList::lSelectedID() {
    if (rListBox().ListIndex() < 0) {
        if (rListBox().ListCount() == 0) {
            plat::MsgBox(QStringLiteral("Error - There are no items in list"), plat::vbOKOnly);
            return 0;
        }
        rListBox().SetListIndex(0);
    }
    // The click raised above may have refilled or emptied the list.
    const int index = rListBox().ListIndex();
    return index >= 0 && index < rListBox().ListCount() ? rListBox().ItemData(index) : 0;
}

std::int32_t CPropList::lSelectedIndex() const {
    return rListBox().ListIndex();
}

void CPropList::lSelectedIndex(std::int32_t alRHS) {
    rListBox().SetListIndex(alRHS);
}

QString CPropList::sSelectedText() const {
    return rListBox().Text();
}

QString CPropList::sTag() const {
    return mList.sTag();
}

void CPropList::sTag(const QString& asRHS) {
    rListBox().SetTag(asRHS);
    rCaptionLabel().SetTag(asRHS);
}

bool CPropList::bVisible() const {
    return rCaptionLabel().Visible();
}

void CPropList::bVisible(bool abRHS) {
    rCaptionLabel().SetVisible(abRHS);
    rListBox().SetVisible(abRHS);
}

void CPropList::Clear() {
    mList.Clear();
}

void CPropList::AddItem(const QString& asText, std::int32_t alID) {
    mList.AddItem(asText, alID);
}

void CPropList::InsertItem(const QString& asText, int aiPosition, std::int32_t alID) {
    mList.InsertItem(asText, aiPosition, alID);
}

int CPropList::iListCount() const {
    return mList.iListCount();
}

int CPropList::iListIndex() const {
    return mList.iListIndex();
}

void CPropList::SetListIndex(int aiIndex) {
    mList.SetListIndex(aiIndex);
}

void CPropList::SelectThisID(std::int32_t alID) {
    // Ids 4, 7, 9: id 7 selects entry 1, id 8 selects entry 0; with a repeated id the first entry
    // holding it wins.
    const int count = rListBox().ListCount();
    if (count == 0) {
        plat::MsgBox("Error in PropList " + sTag() + ", no items!", plat::vbOKOnly);
        return;
    }
    int found = 0;
    for (int i = 0; i < count; ++i) {
        if (rListBox().ItemData(i) == alID) {
            found = i;
            break;
        }
    }
    rListBox().SetListIndex(found);
}

void CPropList::SetHeight(std::int16_t aiLines) {
    // The list first: once its window unloaded it, the window is not asked either.
    plat::ListBox& list = rListBox();
    // kNotGiven with five entries gives max(6, 3) = 6 rows, with none gives 3; the row count is
    // kept for SetMaxListHeight.
    miLines = aiLines == kNotGiven ? std::max(list.ListCount() + 1, 3) : aiLines;
    float fHeight =
        static_cast<float>(static_cast<double>(mrHost.fTextHeight(QStringLiteral("HH"))) * miLines);
    // A negative limit means none; e.g. 6 rows at 195 twips give 1170, cut to 900 under a limit of
    // 900.
    if (mfMaxListHeight >= 0)
        fHeight = std::min(fHeight, mfMaxListHeight);
    list.SetHeight(fHeight);
}

void CPropList::SetMaxListHeight(float afTwips) {
    // Any negative value counts as no limit; before the first SetHeight only the limit is kept,
    // and the next SetHeight applies it.
    mfMaxListHeight = afTwips < 0 ? kNoLimit : afTwips;
    if (miLines > 0)
        SetHeight(static_cast<std::int16_t>(miLines));
}

void CPropList::SetLabelHeight(float afHeight) {
    rCaptionLabel().SetHeight(afHeight);
}

void CPropList::SetListTabsByPixel(std::int32_t alFirst, std::int32_t alSecond,
                                   std::int32_t alThird) {
    // E.g. (10, 20, 0) gives {10, 20}, (10, 0, 30) gives {10, 0, 30} and (10, 0, 0) gives {10}.
    std::vector<int> stops{alFirst};
    if (alSecond > 0)
        stops.push_back(alSecond);
    if (alThird > 0) {
        stops.resize(3, 0);
        stops[2] = alThird;
    }
    rListBox().SetTabStops(stops);
}

void CPropList::Move(float afLeft, float afTop, float afWidth, float afHeight) {
    const float top = afTop == kNotGiven ? rCaptionLabel().Top() : afTop;
    const float width = afWidth == kNotGiven ? rCaptionLabel().Width() : afWidth;
    const float height =
        afHeight == kNotGiven ? rListBox().Height() + rCaptionLabel().Height() : afHeight;
    // The caption's height is read before the moves so the list starts right below it and takes
    // the rest of the total; e.g. total 2000 with a 240-twip caption leaves the list 1760 tall,
    // 240 below the top.
    const float captionHeight = rCaptionLabel().Height();
    rCaptionLabel().SetLeft(afLeft);
    rCaptionLabel().SetTop(top);
    rCaptionLabel().SetWidth(width);
    rListBox().SetLeft(afLeft);
    rListBox().SetTop(top + captionHeight);
    rListBox().SetWidth(width);
    rListBox().SetHeight(height - captionHeight);
}
