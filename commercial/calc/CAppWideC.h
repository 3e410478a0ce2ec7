#pragma once
// The commercial building store: the shared store with the commercial program's own
// bookkeeping. It also caches the job's Time of Peak Load component, stamps the Job with
// the day it enters the store, keys the templates by type code and "K" ("0K" to "14K"),
// and answers the building weight, the ventilation airflow and the floor area.
// CModel makes it through its store maker:
//     CModel model(CommercialEdition(), CAppWideC::Maker());

#include "commercial/calc/CommItemProps.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CModel.h"

#include <cstdint>
#include <functional>
#include <QDate>
#include <QString>

class CAppWideC : public CAppWide {
public:
    explicit CAppWideC(CModel& arModel);

    // The store maker to hand to CModel's constructor.
    static CModel::StoreMaker Maker();

    QString sDefaultObjKey(int32_t aiType) const override;

    // Design Conditions, Infiltration and Time of Peak Load become the cached ones; the
    // Job sets sBuildingLUID and its creation date sProps(9) := today, as a short date
    // ("M/d/yyyy"). A duplicate id leaves the stored component as it is.
    void AddToBldg(const rItem& arItem) override;
    // Also releases the cached Time of Peak Load when a Time component leaves.
    void RemoveFromBldg(const CItem& arItem) override;
    // Empties the store and the three caches; the templates stay. (The validation
    // findings of the old job live in the message store, which the controller clears.)
    void ClearBldg() override;

    // Hands out the cached Time of Peak Load (no object when none) and tells whether
    // there is one.
    bool bGetTime(rItem& arItemBkt) const;

    // The building weight letter "H", "M" or "L" from the floors and walls, in store
    // order: a wood floor (construction 1) counts "G" and any other floor "B", each
    // twice; a wall counts its ETD group letter "A" to "G" once. A wall whose letter is
    // blank or outside "A" to "G" counts for nothing. The mean (sum + 0.5) / count,
    // rounded half to even (0 with nothing counted), gives "H" up to 2, "M" for 3 and 4
    // and "L" from 5.
    QString sGetBldgWeight() const;
    // The fresh air of every People/Vent component, in CFM. Summed in 64 bits; a total
    // beyond 32 bits throws plat::OverflowError.
    int32_t lGetVentCFM() const;

    // The sums behind the building weight and the ventilation air, taken one component
    // at a time, so that a walk over the store doing other work takes them on its way.
    struct BldgSums {
        // (Inline: a building pass adds every component.)
        void Add(const CItem& arItem) {
            switch (arItem.iType()) {
            case ctFloor:
                // Twice the offset of "G" for wood, of "B" for anything else.
                llWeightSum += arItem.iProps(CommItemProps::Floor::iConstr) ==
                                       CommItemProps::Floor::iConstrWood
                                   ? 12
                                   : 2;
                llWeightCount += 2;
                break;
            case ctWall:
                AddWall(arItem);
                break;
            case ctPeople:
                llVentCFM += arItem.iProps(CommItemProps::People::iFreshAirCFM);
                break;
            default:
                break;
            }
        }
        // As sGetBldgWeight and lGetVentCFM give them for the components added.
        QString sWeight() const;
        int32_t lVentCFM() const;

        int64_t llWeightSum = 0;
        int64_t llWeightCount = 0;
        int64_t llVentCFM = 0;

    private:
        void AddWall(const CItem& arWall);
    };
    // The floor components' areas summed in single precision in store order.
    float fGetFloorArea() const;
    // The Job's creation date (sProps(9) read as a short date); invalid without a Job or
    // with a text that is no date.
    QDate DateHouseCreated() const;

    // The clock of the creation stamp; tests fix it.
    void SetToday(std::function<QDate()> aToday) { mToday = std::move(aToday); }
    // The short date form of the creation stamp.
    static QString sShortDate(const QDate& aDate);

private:
    rItem mrTime;
    std::function<QDate()> mToday;
};
