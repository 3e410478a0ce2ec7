/*
 * Implements IChoiceList over a platform list control held through a QPointer. Every operation
 * goes through rBox, which throws plat::ObjectMissingError once the control has been destroyed, so
 * nothing reaches a dead control.
 */
#include "ui/CChoiceBox.h"

#include "platform/core/Errors.h"
#include "platform/widgets/ListControl.h"

CChoiceBox::CChoiceBox(plat::ListControl& arBox) : mpBox(&arBox) {}

bool CChoiceBox::bAlive() const {
    return !mpBox.isNull();
}

plat::ListControl& CChoiceBox::rBox() const {
    if (mpBox.isNull())
        throw plat::ObjectMissingError(QStringLiteral("The list was unloaded with its window"));
    return *mpBox;
}

QString CChoiceBox::sTag() const {
    return rBox().Tag();
}

void CChoiceBox::Clear() {
    rBox().Clear();
}

// The id goes on the row that NewIndex reports for the text just added, not on a computed
// position.
void CChoiceBox::AddItem(const QString& asText, std::int32_t alID) {
    plat::ListControl& box = rBox();
    box.AddItem(asText);
    box.SetItemData(box.NewIndex(), alID);
}

void CChoiceBox::InsertItem(const QString& asText, int aiPosition, std::int32_t alID) {
    plat::ListControl& box = rBox();
    box.AddItem(asText, aiPosition);
    box.SetItemData(box.NewIndex(), alID);
}

int CChoiceBox::iListCount() const {
    return rBox().ListCount();
}

int CChoiceBox::iListIndex() const {
    return rBox().ListIndex();
}

void CChoiceBox::SetListIndex(int aiIndex) {
    rBox().SetListIndex(aiIndex);
}
