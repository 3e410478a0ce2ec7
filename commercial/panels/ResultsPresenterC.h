#pragma once
// What the commercial results frame shows, decided from the job alone. Results need the
// Design Conditions and the Time of Peak Load components (not the Infiltration); one text
// says so whichever of the two is missing, another that a component is in error. Else the
// selected component's line is named by its type, and the building line and the fourteen
// category rows are filled from what the building calculation stored. No window is
// needed, so every case tests headless; the commercial kit installs it into CResults.

#include "ui/IResultsPresenter.h"

#include <QString>
#include <vector>

class ResultsPresenterC : public IResultsPresenter {
public:
    // The not-available texts: a missing Design Conditions or Time of Peak Load component
    // (two leading line breaks), a component in error (four).
    static const QString& sTextMissing();
    static const QString& sTextError();

    // The component line's name cell for a component of that type: empty for the Design
    // Conditions, the Job and the Time of Peak Load (whose line stays empty); the
    // Infiltration row's name and a blank for Infiltration; "People" and two blanks for
    // People/Vent; else the component's name and two blanks.
    static QString sComponentName(const CItem& arItem, const std::vector<CResultsRow>& arTable);

    // IResultsPresenter. apSelected null (no node selected) leaves the component line
    // empty.
    std::optional<ResultsLabels> Present(const CAppWide& arStore,
                                         const std::vector<CResultsRow>& arTable,
                                         const CItem* apSelected) const override;
};
