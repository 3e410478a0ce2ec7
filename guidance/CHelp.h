#pragma once
// The general help window's keeper: opens frmHelpGen beside the main window, fills it with
// its page and links, styles and stacks the labels on the paper, and fits view, paper and
// scroll bars to the window at every resize. One CHelp lives for the whole run; the
// window is modeless and is filled afresh each time it is opened after being closed.

#include "guidance/frmHelpGen.h"
#include "guidance/HelpPage.h"
#include "guidance/IHelpHost.h"

#include <functional>
#include <memory>
#include <QString>
#include <vector>

namespace plat {
class Label;
}

class CHelp {
public:
    // The page's labels (label 0, the main heading, first; they must outlive the keeper),
    // the manual's path (beside the program) and the help page's address; an empty
    // address hides that link.
    CHelp(IHelpHost& arHost, const std::vector<HelpPageLabel>& arPage, const QString& asManualPath,
          const QString& asFaqURL);
    ~CHelp();
    CHelp(const CHelp&) = delete;
    CHelp& operator=(const CHelp&) = delete;

    // The "General Help" command: loads, fills and shows the window when it is not
    // loaded; otherwise only brings it forward (page and scroll position kept).
    void Open();

    // Fills and shows the window (when it loads).
    void Display();
    // Makes labels 1 to 8 with their captions and tags.
    void LoadText();
    // The three label styles.
    void SetH1(plat::Label& arLabel);
    void SetH2(plat::Label& arLabel);
    void SetText(plat::Label& arLabel);
    // Stacks the labels on the paper.
    void PositionLabels();
    // Lays out view, paper and bars for the window's current size.
    void SizeControls();
    // The window unloads: nothing is kept.
    void UnLoadHelp();

    frmHelpGen& Window() { return mForm; }
    IHyperlink* pManualLink() const { return mpManual.get(); }
    IHyperlink* pFaqLink() const { return mpFaq.get(); }

    // Measures a label's caption in its font: the widest line and all lines, twips.
    // The window's view measures by default; tests put in fixed measures.
    using Measure = std::function<void(const plat::Label&, float& afWidth, float& afHeight)>;
    void SetMeasure(Measure aMeasure) { mMeasure = std::move(aMeasure); }

private:
    void FitLabelHeight(plat::Label& arLabel);
    void Style(plat::Label& arLabel, bool abBold, bool abUnderline, bool abCentred);
    void MeasureWithView(const plat::Label& arLabel, float& afWidth, float& afHeight) const;
    void ScrollTo(bool abVertical, int aiValue);

    IHelpHost& mHost;
    const std::vector<HelpPageLabel>& mrPage;
    QString msManualPath;
    QString msFaqURL;
    frmHelpGen mForm;
    std::unique_ptr<IHyperlink> mpManual;
    std::unique_ptr<IHyperlink> mpFaq;
    Measure mMeasure;
};
