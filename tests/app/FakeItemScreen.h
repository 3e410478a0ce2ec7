#pragma once
// A screen half that records what the controller asks of the panels and answers reads
// from what the test entered: "shown" lists each item written to the screen as its type
// code with "T" for a template; the read runs the test's entry function.

#include "model/CItem.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextBox.h"
#include "ui/IItemScreen.h"
#include "ui/PanelHandlers.h"

#include <functional>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class FakeItemScreen : public IItemScreen {
public:
    explicit FakeItemScreen(IEditSignals& arSignals) : mrSignals(arSignals) {}

    QStringList shown;
    int iReads = 0;
    int iUseThisSet = 0;
    int iDrawn = 0;
    QStringList lstClicks;
    // What the user typed, applied to the item at the next read.
    std::function<void(CItem&)> enter;
    // The selected texts of the property lists, by tag; a missing tag answers "<tag>".
    QMap<QString, QString> selectedTexts;
    // Runs while the panel is being filled (its writes raise change events).
    std::function<void()> whileFilling;
    // The tags of the controls the panel does not show.
    QStringList hiddenTags;

    void XferMyDataToScreen(CItem& arItem) override {
        mrSignals.bACDRedEnabled(false);
        mrSignals.bEqualsRedEnabled(false);
        shown << QString::number(arItem.iType()) + (arItem.bIsDefault() ? "T" : "");
        if (whileFilling)
            whileFilling();
        mrSignals.bACDRedEnabled(true);
        mrSignals.bEqualsRedEnabled(true);
    }
    void UpdateMeFromScreen(CItem& arItem) override {
        ++iReads;
        if (enter)
            enter(arItem);
    }
    void DrawFrame(CItem&) override { ++iDrawn; }
    void EV_LstClick(CItem&, plat::Control&) override { lstClicks << "click"; }
    void SetTheFocus(CItem&) override {}
    QString sSelectedText(CItem&, const QString& asListTag) override {
        return selectedTexts.value(asListTag, "<" + asListTag + ">");
    }
    void UseThisSet() override { ++iUseThisSet; }
    bool bShown(CItem&, const QString& asTag) override { return !hiddenTags.contains(asTag); }

    // The panel events the controller handed on, as "event tag".
    QStringList hooks;
    // Tags of right-aligned boxes that are no edit of the panel.
    QSet<QString> notEdits;

    // Records the panel events of the tags, which the controller passes on through its
    // table, in the hooks above (a box in notEdits marks no edit).
    void HearPanelEvents(PanelHandlers& arHandlers, const QStringList& asTags) {
        for (const QString& sTag : asTags) {
            arHandlers.OnBoxChange(
                sTag,
                [this](CItem* apInView, plat::TextBox& arBox) {
                    hooks << "text " + arBox.Tag() + (apInView ? "" : " (nothing in view)");
                },
                notEdits.contains(sTag) ? PanelHandlers::EditMark::ByHandler
                                        : PanelHandlers::EditMark::ByController);
            arHandlers.OnWidgetChange(
                sTag, [this](plat::TextBox& arBox) { hooks << "widget " + arBox.Tag(); });
            arHandlers.OnWidgetLeave(
                sTag, [this](plat::TextBox& arBox) { hooks << "widget left " + arBox.Tag(); });
            arHandlers.OnComboLeave(
                sTag, [this](plat::ComboBox& arBox) { hooks << "combo left " + arBox.Tag(); });
            arHandlers.OnClick(sTag, [this](plat::CommandButton& arButton) {
                hooks << "button " + arButton.Tag();
            });
            arHandlers.OnDblClick(
                sTag, [this](plat::Label& arLabel) { hooks << "label " + arLabel.Tag(); });
        }
    }

private:
    IEditSignals& mrSignals;
};
