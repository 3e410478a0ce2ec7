#pragma once
// What the residential results frame shows, decided from the job alone: the selected
// component's and the building's loss and gain, the load categories, or the text that
// says why results are not available. No window is needed, so every case tests headless.

#include "ui/IResultsPresenter.h"

#include <cstdint>
#include <QString>
#include <vector>

class ResultsPresenter : public IResultsPresenter {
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

    // IResultsPresenter: Labels.
    std::optional<ResultsLabels> Present(const CAppWide& arStore,
                                         const std::vector<CResultsRow>& arTable,
                                         const CItem* apSelected) const override {
        return Labels(arStore, arTable, apSelected);
    }
};
