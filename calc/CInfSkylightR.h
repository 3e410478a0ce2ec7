#pragma once
// The residential skylight catalogue: the skylight panel's choices, a U table and a
// cooling table of its own. A skylight faces a direction of its own, which may be
// horizontal, and slopes at one of four angles.

#include "calc/IDesignSource.h"
#include "model/IPropList.h"

#include <cstdint>
#include <QString>
#include <span>

class CItem;

class CInfSkylightR {
public:
    // The design conditions are read at every FetchU; the source must outlive the catalogue.
    explicit CInfSkylightR(const IDesignSource& arDesign);

    // Fills the skylight panel list by its tag:
    // - "LstSkylightType", "LstSkylightFrame", "LstSkylightTreatment": adds the fixed
    //   choices; not cleared first.
    // - "LstSkylightAngle": cleared, then only "Horizontal" for direction 5 (horizontal),
    //   else all four angles; selects id 1 and fits the list's height to its entries.
    // Any other tag: nothing.
    void PopulatePropsList(IPropList& arList, std::int32_t alDir) const;

    // A skylight's U and HTM (BTUH per square foot). U from the U table (unchanged when
    // the type and frame have no record); HTM = base + solar + STD x cond from the cooling
    // record of the glass group (1 for types below 3, else 2), treatment, direction group
    // and angle; when no cooling record matches, base and solar count 0 and cond is what
    // the HTM output held on entry. Needs the job's design conditions: without them it
    // throws plat::ObjectMissingError and writes nothing.
    void FetchU(std::uint8_t ayType, std::uint8_t ayFrame, std::uint8_t ayTreatment,
                std::uint8_t ayDir, std::uint8_t ayAngle, float& afUBkt, float& afHTMBkt) const;

    // Report line from iProps (0 type, 1 frame, 2 treatment, 3 angle):
    // "- " type "; Treatment: " treatment "; " angle "; " frame.
    QString sDesc(std::span<const std::int32_t> aiProps) const;
    QString sDesc(const CItem& arItem) const;

    QString sType(std::int32_t alID) const;
    QString sTreatment(std::int32_t alID) const;
    QString sAngle(std::int32_t alID) const;
    QString sFrame(std::int32_t alID) const;

private:
    void LookupU(std::uint8_t ayType, std::uint8_t ayFrame, float& afUBkt) const;
    void LookupUc(std::uint8_t ayGlassGroup, std::uint8_t ayTreatment, std::uint8_t ayDirGroup,
                  std::uint8_t ayAngle, float& afBaseBkt, float& afSolarBkt,
                  float& afCondBkt) const;

    const IDesignSource& mrDesign;
};
