/*
 * Recomputes one row of the Lights or Misc worksheet panel, and the panel's totals, directly on
 * the panel's controls. Each operation looks the controls up again by Tag and by the row number in
 * DataField, gathers every row's texts and selections into a CPanelRowsC panel, and writes back
 * only the changed row's loads and the totals. After each successful computation, Remember takes a
 * snapshot of the entry controls and the caption texts. When CPanelRowsC refuses a result, Refuse
 * shows a warning and restores the snapshot for that row. The mbBusy and mbFilling flags keep the
 * change events that these writes raise from starting another computation.
 */
#include "commercial/panels/CLiveRowsC.h"

#include "commercial/calc/CPanelRowsC.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Container.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListControl.h"
#include "platform/widgets/TextBox.h"
#include "ui/IItemScreen.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace {

// Each tag table ends with nullptr, which is where bTagIn stops. Entry tags name the controls that
// are remembered and put back; caption tags name the labels whose texts show whether the panel was
// written by someone else.
constexpr const char* kLightsEntryTags[] = {"LightsType", "LightsWattsPer", "LightsBulbs",
                                            "LightsFixtures", nullptr};
constexpr const char* kLightsCaptionTags[] = {"LightsBTUHRowTotal", "LightsTotalBTUH", nullptr};
constexpr const char* kMiscEntryTags[] = {"MiscQuantity", "MiscItem", "MiscOtherSensible",
                                          "MiscOtherLatent", nullptr};
constexpr const char* kMiscCaptionTags[] = {"MiscLoad", "MiscTotals", nullptr};

// Every control of the panel, each container's own before those of the frames and
// picture boxes inside it, in the order they were placed.
void Collect(const plat::Container& arPanel, std::vector<plat::Control*>& arOut) {
    // A container's direct children go in first and the nested containers' children after them: a
    // panel holding label A, frame F (with B inside) and label C gives A, F, C, B.
    for (plat::Control* p : arPanel.Children())
        arOut.push_back(p);
    for (plat::Control* p : arPanel.Children()) {
        // A container is itself in the list from the first loop and is also searched here.
        if (const auto* inner = dynamic_cast<const plat::Container*>(p))
            Collect(*inner, arOut);
    }
}

bool bTagIn(const plat::Control& arCtl, const char* const* apTags) {
    for (const char* const* p = apTags; *p; ++p) {
        if (arCtl.Tag() == QLatin1String(*p))
            return true;
    }
    return false;
}

// The panel's controls of one tag, in placing order; a row of -1 takes every row.
std::vector<plat::Control*> Find(const plat::Container& arPanel, const char* asTag, int aiRow) {
    // The tree is collected again on every call, so controls added or removed since the last call
    // are found or dropped.
    std::vector<plat::Control*> all;
    Collect(arPanel, all);
    std::vector<plat::Control*> found;
    for (plat::Control* p : all) {
        // Controls without a valid row give -1 from iRowOf, so a row search of 0 to 2 skips them,
        // while -1 takes them too.
        if (p->Tag() == QLatin1String(asTag) && (aiRow < 0 || CLiveRowsC::iRowOf(*p) == aiRow))
            found.push_back(p);
    }
    return found;
}

plat::Control* pNth(const std::vector<plat::Control*>& arFound, size_t aiNth) {
    // An index past the end gives nullptr, which the helpers below treat as no control: an empty
    // text, no selection, nothing written.
    return aiNth < arFound.size() ? arFound[aiNth] : nullptr;
}

// The last n of the controls found: a panel's totals are placed after the caption that
// carries their tag ("Total BTUH", "  Totals (BTUH)  "), which must keep its text.
std::vector<plat::Control*> Last(std::vector<plat::Control*> aFound, size_t aiCount) {
    // Three found with a count of 2 drops the first and keeps the last two; with the count or
    // fewer found, all of them are kept.
    if (aFound.size() > aiCount)
        aFound.erase(aFound.begin(), aFound.end() - static_cast<std::ptrdiff_t>(aiCount));
    return aFound;
}

// What the user reads in a control: a box's or list's text, a label's caption.
QString sTextOf(const plat::Control* apCtl) {
    // Any other kind of control reads as an empty string.
    if (const auto* box = dynamic_cast<const plat::TextBox*>(apCtl))
        return box->Text();
    if (const auto* combo = dynamic_cast<const plat::ComboBox*>(apCtl))
        return combo->Text();
    if (const auto* label = dynamic_cast<const plat::Label*>(apCtl))
        return label->Caption();
    return QString();
}

void SetCaption(plat::Control* apCtl, const QString& asText) {
    if (auto* label = dynamic_cast<plat::Label*>(apCtl))
        label->SetCaption(asText);
    else if (auto* box = dynamic_cast<plat::TextBox*>(apCtl))
        box->SetText(asText);
}

// The item data of the selected entry; none when nothing is selected.
std::optional<int32_t> lSelectedData(const plat::Control* apCtl) {
    const auto* list = dynamic_cast<const plat::ListControl*>(apCtl);
    if (!list || list->ListIndex() < 0 || list->ListIndex() >= list->ListCount())
        return std::nullopt;
    return list->ItemData(list->ListIndex());
}

// A list the user can only pick from: what it holds is its selection, not a text.
bool bPickOnly(const plat::Control& arCtl) {
    // A drop-down-list combo is pick-only and an editable combo holds text; any other list control
    // counts as pick-only.
    if (const auto* combo = dynamic_cast<const plat::ComboBox*>(&arCtl))
        return combo->Style() == plat::vbComboDropdownList;
    return dynamic_cast<const plat::ListControl*>(&arCtl) != nullptr;
}

// Captions keep the order Collect gives, so two calls compare element by element.
std::vector<QString> Captions(const plat::Container& arPanel, const char* const* apTags) {
    std::vector<plat::Control*> all;
    Collect(arPanel, all);
    std::vector<QString> captions;
    for (const plat::Control* p : all) {
        if (bTagIn(*p, apTags))
            captions.push_back(sTextOf(p));
    }
    return captions;
}

// Sets the flag for the lifetime of the scope and clears it on every return path. Because callers
// return early while the flag is set, scopes never nest.
class BusyScope {
public:
    explicit BusyScope(bool& arBusy) : mrBusy(arBusy) { mrBusy = true; }
    ~BusyScope() { mrBusy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& mrBusy;
};

} // namespace

CLiveRowsC::CLiveRowsC(const CResMisc& arMisc, IEditSignals& arSignals)
    : mrMisc(arMisc), mrSignals(arSignals) {}

void CLiveRowsC::SetLightsPanel(plat::Container* apPanel) {
    mpLights = apPanel;
    // A new panel drops the old snapshot; with bValid false, a refusal before the next Remember
    // puts nothing back.
    mLightsAccepted = Accepted{};
}

void CLiveRowsC::SetMiscPanel(plat::Container* apPanel) {
    mpMisc = apPanel;
    mMiscAccepted = Accepted{};
}

int CLiveRowsC::iRowOf(const plat::Control& arCtl) {
    bool bOk = false;
    // " 1 " gives 1; "3", "" or "x" gives -1.
    const int iRow = arCtl.DataField().trimmed().toInt(&bOk);
    return bOk && iRow >= 0 && iRow <= 2 ? iRow : -1;
}

void CLiveRowsC::CalcLightRow(int aiRow) {
    // mbBusy stops the change events raised by SetCaption or Refuse from re-entering; mbFilling
    // stops computation while a component is being written in.
    if (mbBusy || mbFilling || !mpLights || aiRow < 0 || aiRow > 2)
        return;
    const BusyScope busy(mbBusy);
    const plat::Container& rPanel = *mpLights;
    CPanelRowsC::LightsPanel panel;
    // All three rows and the current total are handed over, although only aiRow is recomputed.
    for (int r = 0; r < 3; ++r) {
        CPanelRowsC::LightsRow& row = panel.rows[static_cast<size_t>(r)];
        // The selection is nullopt when the type list has none selected or is missing.
        row.lType = lSelectedData(pNth(Find(rPanel, "LightsType", r), 0));
        row.sWatts = sTextOf(pNth(Find(rPanel, "LightsWattsPer", r), 0));
        row.sBulbs = sTextOf(pNth(Find(rPanel, "LightsBulbs", r), 0));
        row.sFixtures = sTextOf(pNth(Find(rPanel, "LightsFixtures", r), 0));
        row.sLoad = sTextOf(pNth(Find(rPanel, "LightsBTUHRowTotal", r), 0));
    }
    // Only the last control with the total tag is used, so the earlier "Total BTUH" caption with
    // the same tag keeps its text.
    plat::Control* pTotal = pNth(Last(Find(rPanel, "LightsTotalBTUH", -1), 1), 0);
    panel.sTotal = sTextOf(pTotal);

    static constexpr PanelKind kLights{kLightsEntryTags, kLightsCaptionTags};
    if (!CPanelRowsC::bCalcLightRow(panel, aiRow)) {
        Refuse(*mpLights, kLights, mLightsAccepted, aiRow);
        return;
    }
    // Only the changed row's load and the total are written; the other rows' labels stay as they
    // are.
    SetCaption(pNth(Find(rPanel, "LightsBTUHRowTotal", aiRow), 0),
               panel.rows[static_cast<size_t>(aiRow)].sLoad);
    SetCaption(pTotal, panel.sTotal);
    Remember(*mpLights, kLights, mLightsAccepted);
    // Only the Lights path marks the panel changed; Misc leaves that to its callers.
    mrSignals.AdjustRedACD(true);
}

void CLiveRowsC::CalcMiscRow(int aiRow) {
    if (mbBusy || mbFilling || !mpMisc || aiRow < 0 || aiRow > 2)
        return;
    const BusyScope busy(mbBusy);
    const plat::Container& rPanel = *mpMisc;
    CPanelRowsC::MiscPanel panel;
    // The load controls found while reading are kept, so the same two controls are written
    // afterwards.
    std::array<std::vector<plat::Control*>, 3> loads;
    for (int r = 0; r < 3; ++r) {
        CPanelRowsC::MiscRow& row = panel.rows[static_cast<size_t>(r)];
        row.sQuantity = sTextOf(pNth(Find(rPanel, "MiscQuantity", r), 0));
        row.lItem = lSelectedData(pNth(Find(rPanel, "MiscItem", r), 0));
        loads[static_cast<size_t>(r)] = Find(rPanel, "MiscLoad", r);
        // A row's first MiscLoad control holds the sensible load and its second the latent one, in
        // the order they were placed.
        row.sSensible = sTextOf(pNth(loads[static_cast<size_t>(r)], 0));
        row.sLatent = sTextOf(pNth(loads[static_cast<size_t>(r)], 1));
    }
    // The panel-wide entries belong to no row, so the first control with the tag in any row is
    // used.
    panel.sOtherSensible = sTextOf(pNth(Find(rPanel, "MiscOtherSensible", -1), 0));
    panel.sOtherLatent = sTextOf(pNth(Find(rPanel, "MiscOtherLatent", -1), 0));
    // The last two MiscTotals controls are the sensible and latent totals, which skips the caption
    // placed before them.
    const std::vector<plat::Control*> totals = Last(Find(rPanel, "MiscTotals", -1), 2);
    panel.sTotalSensible = sTextOf(pNth(totals, 0));
    panel.sTotalLatent = sTextOf(pNth(totals, 1));

    static constexpr PanelKind kMisc{kMiscEntryTags, kMiscCaptionTags};
    if (!CPanelRowsC::bCalcMiscRow(panel, aiRow, mrMisc)) {
        Refuse(*mpMisc, kMisc, mMiscAccepted, aiRow);
        return;
    }
    const CPanelRowsC::MiscRow& row = panel.rows[static_cast<size_t>(aiRow)];
    SetCaption(pNth(loads[static_cast<size_t>(aiRow)], 0), row.sSensible);
    SetCaption(pNth(loads[static_cast<size_t>(aiRow)], 1), row.sLatent);
    SetCaption(pNth(totals, 0), panel.sTotalSensible);
    SetCaption(pNth(totals, 1), panel.sTotalLatent);
    Remember(*mpMisc, kMisc, mMiscAccepted);
}

void CLiveRowsC::AcceptLightsPanel() {
    if (mpLights)
        Remember(*mpLights, {kLightsEntryTags, kLightsCaptionTags}, mLightsAccepted);
}

void CLiveRowsC::AcceptMiscPanel() {
    if (mpMisc)
        Remember(*mpMisc, {kMiscEntryTags, kMiscCaptionTags}, mMiscAccepted);
}

void CLiveRowsC::Remember(plat::Container& arPanel, const PanelKind& arKind, Accepted& arTo) {
    std::vector<plat::Control*> all;
    Collect(arPanel, all);
    Accepted accepted;
    // The snapshot is built locally and moved in only at the end, so arTo never holds a partly
    // built one.
    accepted.bValid = true;
    for (plat::Control* p : all) {
        if (!bTagIn(*p, arKind.apEntryTags))
            continue;
        Entry e;
        e.pCtl = p;
        e.iRow = iRowOf(*p);
        // Pick-only lists keep their selected index and all other entries keep their text, so a
        // restore sets what the user actually changed.
        e.bSelection = bPickOnly(*p);
        if (e.bSelection)
            e.iListIndex = static_cast<const plat::ListControl*>(p)->ListIndex();
        else
            e.sText = sTextOf(p);
        accepted.entries.push_back(std::move(e));
    }
    accepted.asCaptions = Captions(arPanel, arKind.apCaptionTags);
    arTo = std::move(accepted);
}

void CLiveRowsC::Refuse(plat::Container& arPanel, const PanelKind& arKind,
                        const Accepted& arAccepted, int aiRow) {
    // The warning is shown even when nothing can be put back.
    plat::MsgBox(CPanelRowsC::sTooBig(), plat::vbExclamation | plat::vbOKOnly);
    // Labels written by someone else since (a component shown on the panel) mean the
    // accepted entries belong to another state of the panel: nothing is put back then.
    if (!arAccepted.bValid || Captions(arPanel, arKind.apCaptionTags) != arAccepted.asCaptions)
        return;
    for (const Entry& e : arAccepted.entries) {
        // A destroyed control leaves a null QPointer and is skipped; panel-wide entries (row -1)
        // are restored with any row, other rows' entries never.
        if (!e.pCtl || (e.iRow != aiRow && e.iRow != -1))
            continue;
        if (e.bSelection) {
            auto* list = static_cast<plat::ListControl*>(e.pCtl.data());
            // A saved index at or past the current count is skipped: a saved 2 with only 2 entries
            // stays unrestored. A saved -1 does clear a selection.
            if (list->ListIndex() != e.iListIndex && e.iListIndex < list->ListCount())
                list->SetListIndex(e.iListIndex);
        } else if (sTextOf(e.pCtl) != e.sText) {
            if (auto* box = dynamic_cast<plat::TextBox*>(e.pCtl.data()))
                box->SetText(e.sText);
            else if (auto* combo = dynamic_cast<plat::ComboBox*>(e.pCtl.data()))
                combo->SetText(e.sText);
        }
    }
}
