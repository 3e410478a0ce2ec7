/*
 * Loads and lays out captioned simple combos in a panel frame. LoadCaptioned makes the label and
 * the combo, fills the entries with their ids and sizes the combo, and PlaceCaptioned then
 * positions both on the panel grid.
 */
#include "ui/SimpleCombo.h"

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "ui/CRunTimeUI.h"
#include "ui/frmMain.h"
#include "ui/PanelContext.h"
#include "ui/PanelGrid.h"

namespace SimpleCombo {

void Fill(plat::ListControl& arList, std::initializer_list<Entry> aEntries) {
    for (const Entry& e : aEntries) {
        // Inserting at ListCount appends the entry; NewIndex names the entry just added, which
        // takes the id.
        arList.AddItem(e.sText, arList.ListCount());
        arList.SetItemData(arList.NewIndex(), e.lId);
    }
}

void FitRows(plat::ComboBox& arCombo, const frmMain& arMain) {
    // Three entries give five times the height of "HH" in the main window's font.
    arCombo.SetHeight(arMain.TextHeight(QStringLiteral("HH")) *
                      static_cast<float>(arCombo.ListCount() + 2));
}

void LoadCaptioned(PanelContext& arCtx, const QString& asTag, const QString& asCaption,
                   std::initializer_list<Entry> aEntries, int aiInputKind, plat::Label*& arLabel,
                   plat::ComboBox*& arCombo) {
    arLabel = &arCtx.rRunTimeUI.rLoadLbl(&arCtx.rFrame, asTag);
    arLabel->SetCaption(asCaption);
    arCombo = &arCtx.rRunTimeUI.rLoadListCmb(&arCtx.rFrame, asTag);
    Fill(*arCombo, aEntries);
    FitRows(*arCombo, arCtx.rMain);
    if (aiInputKind != 0)
        arCombo->SetHelpContextID(aiInputKind);
}

void PlaceCaptioned(const PanelContext& arCtx, plat::Label& arLabel, plat::ComboBox& arCombo,
                    int32_t alLeft, int32_t alTop, int32_t alWidth, int32_t alLabelLines) {
    using namespace PanelGrid;
    const plat::Frame& f = arCtx.rFrame;
    // With two label lines and an H of 195 twips, the caption is 390 high, and the combo's top
    // sits 390 below the caption's top.
    const int32_t lLabelHeight = alLabelLines * arCtx.H;
    arLabel.Move(X(f, alLeft), Y(f, alTop), X(f, alWidth), lLabelHeight);
    arCombo.Move(X(f, alLeft), Y(f, alTop) + lLabelHeight, X(f, alWidth));
}

} // namespace SimpleCombo
