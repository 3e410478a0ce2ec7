#pragma once
// The residential fireplace catalogue: the three fireplace qualities of the Fireplace
// panel and the air changes per hour each adds to the whole house, turned into an
// airflow with the building volume.

#include "model/IPropList.h"

#include <cstdint>
#include <functional>
#include <QString>

class CItem;
class CModel;

class CInfFireplaceR {
public:
    // The building volume in ft3; by default CGeometryR::lGetVolBldg of the model.
    using VolumeFn = std::function<int32_t()>;

    explicit CInfFireplaceR(const CModel& arModel, VolumeFn aVolume = {});

    // Clears the list (whatever its tag) and adds the three qualities with ids 1, 2, 3.
    void PopulatePropsList(IPropList& arList) const;

    // For quality 1, 2 or 3 the airflow first becomes its air changes per hour (0.1,
    // 0.2, 0.6); any other quality keeps what the caller passed in. The airflow then
    // becomes that value x building volume / 60 (double, stored as a single): the
    // whole house, not the fireplace's room.
    void FetchFireplaceCFM(int32_t alQuality, float& afCFMBkt) const;

    // Report line: "- " and the quality text.
    QString sDesc(const CItem& arFireplace) const;

    // The text of a quality id; "" outside 1 to 3.
    QString sQuality(int32_t alID) const;

private:
    const CModel& mrModel;
    VolumeFn mVolume;
};
