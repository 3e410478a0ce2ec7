#pragma once
// The kinds of report the generator builds, and the places where a kind's own blocks
// plug into it.

#include <cstdint>
#include <functional>

class CReporter;
class IReportDevice;

enum class ReportKind : int32_t {
    ByRoom = 0,      // detail levels 1 to 6
    ByComponent = 1, // sorting 1 to 3
    CFM = 2,         // room airflow
    Radiator = 3,    // hot-water baseboard
    Duct = 4,        // duct sizing
};

struct ReportKindHooks {
    // The report's body, drawn after the page frame's blocks on the current device.
    std::function<void(CReporter&, IReportDevice&)> fnBody;
    // Asked on the preview only, before the body (the airflow or the baseboard values),
    // while the preview window is shown without waiting; print and PDF reuse the answer.
    std::function<void(CReporter&)> fnQuestion;
    // The column header of every later page (and of the duct report's first page). The
    // load reports have the load-table header unless this replaces it.
    std::function<void(CReporter&, IReportDevice&)> fnColumnHeader;
};
