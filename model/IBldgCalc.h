#pragma once
// The whole-job calculation as the controller and the job commands see it, whichever
// program's loads stand behind it: calculate every load of the open job, check every
// component (findings and node images), and zero the results when a new job starts.
// Each program's calculation object implements it; the controller holds one, installed
// at start-up, and does nothing of these while none is installed.

class IBldgCalc {
public:
    virtual ~IBldgCalc() = default;

    // Recomputes every load and sum of the open job. A sum beyond 32 bits throws
    // plat::OverflowError.
    virtual void CalcBldgHLHG() = 0;
    // Validates the job's components and refreshes their node images.
    virtual void ErrorCheckBldg() = 0;
    // Zeroes every result of the job.
    virtual void ClearBldgHLHG() = 0;

protected:
    IBldgCalc() = default;
    IBldgCalc(const IBldgCalc&) = default;
    IBldgCalc& operator=(const IBldgCalc&) = default;
};
