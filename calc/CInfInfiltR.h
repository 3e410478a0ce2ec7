#pragma once
// The residential infiltration catalogue: the three construction tightness choices of
// the Infiltration panel with their report texts, and the outside-air flow of the house
// in winter and summer from the job's Infiltration component and the building volume.

#include "model/IPropList.h"

#include <array>
#include <cstdint>
#include <functional>
#include <QString>

class CItem;
class CModel;

class CInfInfiltR {
public:
    // The building volume in ft3; by default CGeometryR::lGetVolBldg of the model. The
    // building calculation hands in one that is computed once per calculation.
    using VolumeFn = std::function<int32_t()>;

    explicit CInfInfiltR(const CModel& arModel, VolumeFn aVolume = {});

    // Adds the three tightness texts with ids 1, 2, 3 to the list tagged
    // "LstInfiltTightness" (not cleared first); any other list: nothing.
    void PopulatePropsList(IPropList& arList) const;

    // Winter and summer airflow in CFM: air changes x building volume / 60 + the
    // constant fresh-air flow, each formed in double and stored as a single. The air
    // changes are read through CItem::fVal, so automatic mode refreshes them first.
    // Without an Infiltration component both are 0.
    void FetchInfiltCFM(float& afWinterBkt, float& afSummerBkt) const;

    // Report line: "- Tightness: " tightness "; Winter ACH: " winter "; Summer ACH: "
    // summer, the rates with up to two decimals and one trailing blank.
    QString sDesc(CItem& arInfilt) const;

    // List text and report text of a tightness id; "" outside 1 to 3.
    QString sTightness(int32_t alID) const;
    QString sTightnessReport(int32_t alID) const;

private:
    const CModel& mrModel;
    VolumeFn mVolume;
};
