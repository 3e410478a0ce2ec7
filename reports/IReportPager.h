#pragma once
// What an output device asks of the report generator at a page break: the reserve kept
// free above the bottom margin (read at every LPrint) and the header of the new page
// (called from inside MakeNewPage, with the page already counted and the position at
// the new page's top margin).

#include <cstdint>

class IReportPager {
public:
    virtual ~IReportPager() = default;
    virtual int32_t lBottomAdjust() const = 0;
    virtual void DoNewPage() = 0;
};
