#pragma once
// What a program runs once a job is read and its components placed, in the order the
// program chose: what it takes from the job (JobRead), the whole-job calculation, the
// validation before or after the first node is selected and clicked, the tree scrolled
// to its left edge and shown again. The tree's bulk change ends before the first click.
// The steps never make the file damaged: loads too large to calculate (a step threw
// plat::OverflowError, or the host's loads could not be calculated) are said as such,
// with what the host names to check, and any other failure by what it was. The
// controller runs it from its CJobHost::JobPlaced, and so does the host of the program
// without a window, so both follow a load alike.

#include <functional>

class CJobHost;
class CModel;

struct JobFollowUp {
    // Validate the job before its first node is clicked (else after that click).
    bool bChecksBeforeFirstClick = false;

    // Runs the steps through the host over the model's tree and prompts; arEndBulk ends
    // the tree's bulk change.
    void Run(CJobHost& arHost, CModel& arModel, const std::function<void()>& arEndBulk) const;
};
