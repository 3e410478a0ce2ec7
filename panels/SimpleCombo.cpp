/*
 * Fills fixed lists from id-tagged entries and sizes simple combos by the main window's text
 * height.
 */
#include "panels/SimpleCombo.h"

#include "platform/widgets/ComboBox.h"
#include "ui/frmMain.h"

namespace SimpleCombo {

void Fill(plat::ListControl& arList, std::initializer_list<Entry> aEntries) {
    for (const Entry& e : aEntries) {
        // NewIndex is the row just added; its id goes there.
        arList.AddItem(e.sText, arList.ListCount());
        arList.SetItemData(arList.NewIndex(), e.lId);
    }
}

void FitRows(plat::ComboBox& arCombo, const frmMain& arMain) {
    arCombo.SetHeight(arMain.TextHeight(QStringLiteral("HH")) *
                      static_cast<float>(arCombo.ListCount() + 2));
}

} // namespace SimpleCombo
