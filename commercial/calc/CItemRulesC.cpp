/*
 * Builds the template the next new component of the same kind starts from. CopyToTemplate fills
 * the template from the component first, and then the switch resets the values of that type that
 * belong to one component only. Types the switch does not name keep the copy unchanged.
 */
#include "commercial/calc/CItemRulesC.h"

#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "model/Enums.h"

namespace cip = CommItemProps;

void CItemRulesC::UpdateDefaultObjToMe(const CItem& arFrom, CItem& arTemplate) const {
    CopyToTemplate(arFrom, arTemplate);
    // The bound on iIPropsCount keeps the clear inside the template's whole-number slots: asking
    // for 0 to 8 when there are 6 slots clears 0 to 5. A last index below the first clears
    // nothing.
    const auto clearIProps = [&](int16_t aiFirst, int16_t aiLast) {
        for (int16_t i = aiFirst; i <= aiLast && i < arTemplate.iIPropsCount(); ++i)
            arTemplate.SetiProps(i, 0);
    };
    switch (arFrom.iType()) {
    case ctDoor:
        arTemplate.SetiProps(cip::Door::iQuantity, 1);
        arTemplate.SetiProps(cip::Door::iOpenings, 0);
        break;
    case ctDuct:
        // Rows times slots per row, minus one, is the last slot of the row block, which starts at
        // slot 0.
        clearIProps(0, cip::Duct::iRows * cip::Duct::iSlotsPerRow - 1);
        break;
    case ctInfilt:
        arTemplate.SetiProps(cip::Infilt::iExhaust, 0);
        arTemplate.SetiProps(cip::Infilt::iVolume, 0);
        break;
    case ctJob:
        // The next job starts in the same city and state; the date stays.
        for (int16_t i : {cip::sName, cip::Job::sStreetNumber, cip::Job::sAddress2, cip::Job::sZip,
                          cip::Job::sPhone, cip::Job::sComment, cip::Job::sStreetName})
            arTemplate.SetsProps(i, QString());
        break;
    case ctLights:
        clearIProps(0, cip::Lights::iRows * cip::Lights::iSlotsPerRow - 1);
        break;
    case ctMisc:
        // Count minus one reaches every whole-number slot. With no slots the last index is -1, so
        // nothing is cleared.
        clearIProps(0, static_cast<int16_t>(arTemplate.iIPropsCount() - 1));
        break;
    case ctPeople:
        arTemplate.SetiProps(cip::People::iQuantity, 0);
        arTemplate.SetiProps(cip::People::iFreshAirCFM, 0);
        break;
    case ctTime:
        arTemplate.SetsProps(cip::sName, arFrom.sProps(cip::sName));
        break;
    case ctWall:
        arTemplate.SetiProps(cip::Wall::iDirection, dirN);
        // The next wall starts with this wall's height.
        CopyHeight(arFrom, arTemplate);
        break;
    default:
        break;
    }
}
