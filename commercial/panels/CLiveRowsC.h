#pragma once
// The commercial controller's live worksheet rows: CalcLightRow and CalcMiscRow recompute
// the row just changed on the Lights or Misc panel, and the panel's totals, on the panel
// itself, before anything is stored in the component. The commercial screen half owns one
// of these and forwards the panels' events to it; the arithmetic is CPanelRowsC's.
//
// The row controls are found in the panel (the panel's frame, searched with every frame or
// picture box inside it) by their Tag and by the row number each one carries as text in
// DataField (blanks around it ignored). A tag carried by two controls of a row or of the
// panel ("MiscLoad", "MiscTotals") names the sensible one first and the latent one second,
// in the order they were placed in the panel; the panel's totals are the last controls of
// their tag, so a caption placed before them with the same tag keeps its text.
//
// A number that cannot be held in 32 bits (a Lights or Misc row load, a panel total) is
// refused with "This number is too big!": the labels and totals keep what they showed, and
// the row's entries go back to what they held when the panel last computed or was accepted
// (AcceptLightsPanel, AcceptMiscPanel), so the panel never shows, and Add or Change never
// stores, a load that does not match its entries. While entries are put back, the change
// events they raise compute nothing.

#include <cstdint>
#include <QPointer>
#include <QString>
#include <vector>

class CResMisc;
class IEditSignals;

namespace plat {
class Container;
class Control;
} // namespace plat

class CLiveRowsC {
public:
    // The equipment catalogue gives a Misc row's gains; the edit signals turn Add or
    // Change red after a Lights row (AdjustRedACD(true)).
    CLiveRowsC(const CResMisc& arMisc, IEditSignals& arSignals);
    CLiveRowsC(const CLiveRowsC&) = delete;
    CLiveRowsC& operator=(const CLiveRowsC&) = delete;

    // The panels, once built (they live for the run); null while a panel does not exist,
    // and then its operation does nothing. Setting a panel forgets what was accepted.
    void SetLightsPanel(plat::Container* apPanel);
    void SetMiscPanel(plat::Container* apPanel);

    // The row a row control carries in DataField, trimmed: 0 to 2, or -1 for none.
    static int iRowOf(const plat::Control& arCtl);

    // Recomputes a Lights row (0 to 2) and the panel's total, then marks the panel as
    // changed. A row outside 0 to 2 does nothing.
    void CalcLightRow(int aiRow);
    // Recomputes a Misc row's two loads (when its item list has an entry selected) and
    // the panel's two totals; the panel is not marked as changed (its callers do it).
    void CalcMiscRow(int aiRow);

    // The panel as it now stands becomes what a refused entry goes back to. A computed
    // row does this by itself; the screen half calls it after writing a component into
    // the panel.
    void AcceptLightsPanel();
    void AcceptMiscPanel();

    // While the screen half writes a component into a panel, a row's entries are partly
    // the component's and partly what the panel held before: the rows compute and refuse
    // nothing then (a refusal would put the earlier entries back over the component's).
    // Once every entry is written the screen half ends the filling and computes the rows.
    void BeginFilling() { mbFilling = true; }
    void EndFilling() { mbFilling = false; }

private:
    // One entry control and what it held when accepted: the selection of a pick-only
    // list, the text of a box or an editable list.
    struct Entry {
        QPointer<plat::Control> pCtl;
        bool bSelection = false;
        int iListIndex = -1;
        QString sText;
        int iRow = -1;
    };
    // What a panel held when it was last accepted: its entries, and its labels' captions,
    // which tell whether someone else has written the panel since.
    struct Accepted {
        bool bValid = false;
        std::vector<Entry> entries;
        std::vector<QString> asCaptions;
    };
    struct PanelKind {
        const char* const* apEntryTags;
        const char* const* apCaptionTags;
    };

    static void Remember(plat::Container& arPanel, const PanelKind& arKind, Accepted& arTo);
    // Shows the warning and puts the row's entries (and the panel-wide ones) back.
    void Refuse(plat::Container& arPanel, const PanelKind& arKind, const Accepted& arAccepted,
                int aiRow);

    const CResMisc& mrMisc;
    IEditSignals& mrSignals;
    plat::Container* mpLights = nullptr;
    plat::Container* mpMisc = nullptr;
    Accepted mLightsAccepted;
    Accepted mMiscAccepted;
    // True while an operation runs: the events of the entries it puts back compute nothing.
    bool mbBusy = false;
    // True while a component is written into a panel.
    bool mbFilling = false;
};
