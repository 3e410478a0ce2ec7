#pragma once
// The live arithmetic of the Lights and Misc panels' worksheet rows: while the user types
// or picks, the row just changed and the panel's totals are recomputed from the texts on
// the panel, before anything is stored. These functions work on the panel's texts and
// selections as plain values; the controller reads them from the row controls (found by
// tag, the row from DataField), calls one of these and writes the texts back.
//
// A number that cannot be held in 32 bits (a row load, a row product or a panel total)
// changes nothing: the function answers false, and the caller shows sTooBig() and puts
// the edited control back to its last accepted text or selection, so the row never shows
// or stores a load that does not match its inputs.

#include <array>
#include <cstdint>
#include <optional>
#include <QString>

class CResMisc;

class CPanelRowsC {
public:
    // The warning shown when a row cannot be computed.
    static QString sTooBig();

    struct LightsRow {
        // Item data of the selected "LightsType" entry (0 blank, 1 incandescent,
        // 2 fluorescent); none when no entry is selected, which gives factor 0.
        std::optional<int32_t> lType;
        QString sWatts;    // "LightsWattsPer" text
        QString sBulbs;    // "LightsBulbs" text
        QString sFixtures; // "LightsFixtures" text
        QString sLoad;     // "LightsBTUHRowTotal" caption
    };
    struct LightsPanel {
        std::array<LightsRow, 3> rows;
        QString sTotal; // "LightsTotalBTUH" caption
    };
    // The row's load (factor x watts x bulbs x fixtures, in double, halves to even) into
    // its label, blank when 0; then the total of the three labels as shown, blank when 0.
    // True: the caller marks the panel as changed. False: too big, nothing changed.
    // A row outside 0 to 2 throws plat::SubscriptError.
    static bool bCalcLightRow(LightsPanel& arPanel, int aiRow);

    struct MiscRow {
        QString sQuantity; // "MiscQuantity" text
        // Item data (equipment id) of the selected "MiscItem" entry; none when no entry
        // is selected, and then the row's labels keep their texts.
        std::optional<int32_t> lItem;
        QString sSensible; // the row's two "MiscLoad" captions
        QString sLatent;
    };
    struct MiscPanel {
        std::array<MiscRow, 3> rows;
        QString sOtherSensible; // "MiscOtherSensible" text
        QString sOtherLatent;   // "MiscOtherLatent" text
        QString sTotalSensible; // the two "MiscTotals" captions
        QString sTotalLatent;
    };
    // With an entry selected, the row's sensible and latent loads (quantity as typed x the
    // unit's gains, read back through 15 significant digits, halves to even) into its
    // labels, "0 " when 0; then both totals (the three rows as shown plus the other
    // loads), blank when 0. The panel is not marked as changed here. False: too big,
    // nothing changed. A row outside 0 to 2 throws plat::SubscriptError.
    static bool bCalcMiscRow(MiscPanel& arPanel, int aiRow, const CResMisc& arCatalogue);
};
