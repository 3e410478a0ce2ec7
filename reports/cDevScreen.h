#pragma once
// The output device of the report preview: all pages on one paper, one under the other,
// page n from 792 x (n - 1) to 792 x n, its margins moving down 792 points with every new
// page. With a page limit, at most that many pages are drawn; at the limit two lines say
// so and nothing more is drawn (bOutOfSpace). Without one every page is drawn.

#include "reports/CReportDevice.h"
#include "reports/IPreviewHost.h"

#include <functional>
#include <QString>

class cDevScreen : public CReportDevice {
public:
    // afnMaxPages gives the maximum preview pages setting as stored, read at every break;
    // an empty function sets no limit.
    cDevScreen(IReportPager& arPager, IPreviewHost& arHost, std::function<QString()> afnMaxPages);

    // Lays the preview window out; page 1, margins 54 and 702, the column table.
    void Constructor();
    bool bOutOfSpace() const { return mbOutOfSpace; }
    void SetCaption(const QString& asStr);
    // A blank paper one page high, page 1, the position at 54; bOutOfSpace stays.
    void StartAgain();
    // How much of the current page lies above CurY, in percent (0 to 99).
    int32_t PageUsed() const;

    void MakeNewPage() override;

    // The limit as a whole number of at least 1 ("2.5" gives 2, no number gives 1); 0
    // without a limit.
    int32_t iMaxPages() const;

protected:
    bool bDrawingStopped() const override { return mbOutOfSpace; }

private:
    IPreviewHost& mrHost;
    std::function<QString()> mfnMaxPages;
    bool mbOutOfSpace = false;
};
