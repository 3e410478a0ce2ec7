#pragma once
// What the results frame shows, decided by the program from the job alone: the selected
// component's and the building's loss and gain, the load categories, or the text that
// says why results are not available. The frame (CResults) writes the labels; each
// program gives the frame its presenter.

#include <array>
#include <optional>
#include <QString>
#include <vector>

class CAppWide;
class CItem;
struct CResultsRow;

struct ResultsLabels {
    // The not-available text covers the category values while it shows.
    bool bMessageVisible = false;
    QString sMessage;
    // The current-component line and the building line; empty while the message shows.
    QString sCurName, sCurLoss, sCurGain;
    QString sBldgLoss, sBldgGain;
    // Written only when results are available: per row of the results table its name,
    // gain and loss. Otherwise the category labels keep what they show.
    bool bCategoriesFilled = false;
    std::vector<std::array<QString, 3>> aCategories;
};

class IResultsPresenter {
public:
    virtual ~IResultsPresenter() = default;
    // The frame's texts, or none: the frame keeps what it shows. apSelected is the
    // component of the tree's selected node (null when none is selected).
    virtual std::optional<ResultsLabels> Present(const CAppWide& arStore,
                                                 const std::vector<CResultsRow>& arTable,
                                                 const CItem* apSelected) const = 0;
};

// No presenter: the frame's labels keep what they show (a frame made for a test).
class CNoResultsPresenter : public IResultsPresenter {
public:
    // The one shared null presenter.
    static const CNoResultsPresenter& rShared();
    std::optional<ResultsLabels> Present(const CAppWide&, const std::vector<CResultsRow>&,
                                         const CItem*) const override {
        return std::nullopt;
    }
};
