#include "ui/CPropList.h"

#include "platform/core/Numbers.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "ui/IPropListHost.h"

#include <algorithm>
#include <vector>

CPropList::CPropList(IPropListHost& arHost)
    : mrHost(arHost), mpList(&arHost.rLoadListBox()), mpCaption(&arHost.rLoadCaptionLabel()) {
    mpCaption->SetHeight(mrHost.fLabelHeight());
}

std::int32_t CPropList::lBottom() const {
    return plat::lCLng(static_cast<double>(mpList->Top()) + static_cast<double>(mpList->Height()));
}

QString CPropList::sCaption() const {
    return mpCaption->Caption();
}

void CPropList::sCaption(const QString& asRHS) {
    mpCaption->SetCaption(asRHS);
}

void CPropList::rContainer(plat::Container* arRHS) {
    mpCaption->SetContainer(arRHS);
    mpList->SetContainer(arRHS);
}

std::int32_t CPropList::lCount() const {
    return mpList->ListCount();
}

std::int32_t CPropList::lHeight() const {
    return plat::lCLng(static_cast<double>(mpCaption->Height()) +
                       static_cast<double>(mpList->Height()));
}

std::int32_t CPropList::lLeft() const {
    return plat::lCLng(mpCaption->Left());
}

std::int32_t CPropList::lTop() const {
    return plat::lCLng(mpCaption->Top());
}

std::int32_t CPropList::lWidth() const {
    return plat::lCLng(mpCaption->Width());
}

std::int32_t CPropList::lSelectedID() {
    if (mpList->ListIndex() < 0) {
        if (mpList->ListCount() == 0) {
            plat::MsgBox(QStringLiteral("Error - There are no items in list"), plat::vbOKOnly);
            return 0;
        }
        mpList->SetListIndex(0);
    }
    // The click raised above may have refilled or emptied the list.
    const int index = mpList->ListIndex();
    return index >= 0 && index < mpList->ListCount() ? mpList->ItemData(index) : 0;
}

std::int32_t CPropList::lSelectedIndex() const {
    return mpList->ListIndex();
}

void CPropList::lSelectedIndex(std::int32_t alRHS) {
    mpList->SetListIndex(alRHS);
}

QString CPropList::sSelectedText() const {
    return mpList->Text();
}

QString CPropList::sTag() const {
    return mpList->Tag();
}

void CPropList::sTag(const QString& asRHS) {
    mpList->SetTag(asRHS);
    mpCaption->SetTag(asRHS);
}

bool CPropList::bVisible() const {
    return mpCaption->Visible();
}

void CPropList::bVisible(bool abRHS) {
    mpCaption->SetVisible(abRHS);
    mpList->SetVisible(abRHS);
}

void CPropList::Clear() {
    mpList->Clear();
}

void CPropList::AddItem(const QString& asText, std::int16_t aiID) {
    mpList->AddItem(asText);
    mpList->SetItemData(mpList->NewIndex(), aiID);
}

void CPropList::SelectThisID(std::int32_t alID) {
    const int count = mpList->ListCount();
    if (count == 0) {
        plat::MsgBox("Error in PropList " + sTag() + ", no items!", plat::vbOKOnly);
        return;
    }
    int found = 0;
    for (int i = 0; i < count; ++i) {
        if (mpList->ItemData(i) == alID) {
            found = i;
            break;
        }
    }
    mpList->SetListIndex(found);
}

void CPropList::SetHeight(std::int16_t aiLines) {
    const int lines = aiLines == kNotGiven ? std::max(mpList->ListCount() + 1, 3) : aiLines;
    mpList->SetHeight(
        static_cast<float>(static_cast<double>(mrHost.fTextHeight(QStringLiteral("HH"))) * lines));
}

void CPropList::SetLabelHeight(float afHeight) {
    mpCaption->SetHeight(afHeight);
}

void CPropList::SetListTabsByPixel(std::int32_t alFirst, std::int32_t alSecond,
                                   std::int32_t alThird) {
    std::vector<int> stops{alFirst};
    if (alSecond > 0)
        stops.push_back(alSecond);
    if (alThird > 0) {
        stops.resize(3, 0);
        stops[2] = alThird;
    }
    mpList->SetTabStops(stops);
}

void CPropList::Move(float afLeft, float afTop, float afWidth, float afHeight) {
    const float top = afTop == kNotGiven ? mpCaption->Top() : afTop;
    const float width = afWidth == kNotGiven ? mpCaption->Width() : afWidth;
    const float height = afHeight == kNotGiven ? mpList->Height() + mpCaption->Height() : afHeight;
    const float captionHeight = mpCaption->Height();
    mpCaption->SetLeft(afLeft);
    mpCaption->SetTop(top);
    mpCaption->SetWidth(width);
    mpList->SetLeft(afLeft);
    mpList->SetTop(top + captionHeight);
    mpList->SetWidth(width);
    mpList->SetHeight(height - captionHeight);
}
