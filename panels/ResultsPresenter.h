#pragma once
// What the residential results frame shows, decided from the job alone: the selected
// component's and the building's loss and gain, the load categories, or the text that
// says why results are not available. No window is needed, so every case tests headless.

#include <array>
#include <cstdint>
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

class ResultsPresenter {
public:
    // The four not-available texts: no Design Conditions and no Infiltration component,
    // no Design Conditions, no Infiltration, a component in error.
    static const QString& sTextA();
    static const QString& sTextB();
    static const QString& sTextC();
    static const QString& sTextD();

    // True at the first component of the job with an error (not a warning).
    static bool bThereIsAnError(const CAppWide& arStore);

    // The frame's texts. apSelected is the component of the tree's selected node (null
    // when none is selected): its line stays empty when there is none or when it is the
    // Design Conditions. asNotCalculated, when not empty, says why the last calculation
    // could not finish; it shows instead of any load once both components are there.
    static ResultsLabels Labels(const CAppWide& arStore, const std::vector<CResultsRow>& arTable,
                                const CItem* apSelected,
                                const QString& asNotCalculated = QString());

    // A load with thousands separators and one trailing blank, "0 " for zero; a gain
    // (latent plus sensible) is summed without overflow.
    static QString sLoad(int64_t allValue);
};
