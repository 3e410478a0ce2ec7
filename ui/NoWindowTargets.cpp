/*
 * Each rShared returns a function-local static object, made on its first call and then shared for
 * the rest of the run. The two free functions answer that no dialog is open and end nothing.
 */
#include "ui/NoWindowTargets.h"

CNoController& CNoController::rShared() {
    static CNoController none;
    return none;
}

CNoReports& CNoReports::rShared() {
    static CNoReports none;
    return none;
}

CNoMenuSettings& CNoMenuSettings::rShared() {
    static CNoMenuSettings none;
    return none;
}

CNoResultsView& CNoResultsView::rShared() {
    static CNoResultsView none;
    return none;
}

CNoWindowLayout& CNoWindowLayout::rShared() {
    static CNoWindowLayout none;
    return none;
}

CNoKeyFilter& CNoKeyFilter::rShared() {
    static CNoKeyFilter none;
    return none;
}

CNoPointerTag& CNoPointerTag::rShared() {
    static CNoPointerTag none;
    return none;
}

CNoItems& CNoItems::rShared() {
    static CNoItems none;
    return none;
}

bool bNoDialogOpen() {
    return false;
}

void NoProgramEnd() {}
