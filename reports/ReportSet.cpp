/*
 * Builds the availability conditions and looks up report kinds and their names in a program's set.
 */
#include "reports/ReportSet.h"

#include "reports/CReporter.h"

#include <algorithm>

ReportRequirement ReportRequirement::Component(const QString& asName,
                                               std::function<bool(const CReporter&)> afnPresent) {
    // The caller supplies the presence test, and only the first "Report Not Available" line
    // depends on the name.
    return {std::move(afnPresent), "the " + asName + " component",
            QStringLiteral("is added to the job.")};
}

ReportRequirement ReportRequirement::NoErrors() {
    // The error state is read from the host each time the condition is tested, not when the
    // requirement is built.
    return {[](const CReporter& arReporter) { return !arReporter.rHost().bThereIsAnError(); },
            QStringLiteral("the error conditions are cleared."),
            QStringLiteral("Look in the Tree for the red circle.")};
}

const ReportKindSpec* ReportSet::pKind(int32_t alKind) const {
    // Searches in order and returns the first kind with that number, so a later duplicate is never
    // found.
    const auto it = std::find_if(kinds.begin(), kinds.end(),
                                 [alKind](const ReportKindSpec& k) { return k.lKind == alKind; });
    return it == kinds.end() ? nullptr : &*it;
}

ReportKindSpec* ReportSet::pKind(int32_t alKind) {
    // Reuses the const lookup; removing const is sound here because this overload is only called
    // on a non-const set.
    return const_cast<ReportKindSpec*>(std::as_const(*this).pKind(alKind));
}

// A kind without sub-kinds ignores aiSubKind. For example, with names {"A", "B"}, sub-kind 2 gives
// "B", while 0 or 3 gives "". An unknown kind also gives "".
QString ReportSet::sName(int32_t alKind, int32_t aiSubKind) const {
    const ReportKindSpec* kind = pKind(alKind);
    if (!kind) {
        return QString();
    }
    if (kind->asSubKindNames.empty()) {
        return kind->sName;
    }
    const auto count = static_cast<int32_t>(kind->asSubKindNames.size());
    return aiSubKind >= 1 && aiSubKind <= count
               ? kind->asSubKindNames[static_cast<size_t>(aiSubKind - 1)]
               : QString();
}
