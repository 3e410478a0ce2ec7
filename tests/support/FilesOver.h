#pragma once
// The job files over a test's own disk steps (TSteps, a CFileSteps), which they carry
// along: the steps are made first and gone last, so the job files may use them to the end.

#include "model/CDataMgr.h"
#include "model/JobFileFormat.h"

#include <utility>

template <class TSteps> class FilesOver : public TSteps, public CDataMgr {
public:
    FilesOver(CModel& arModel, CJobHost& arHost, CCollection<CSelection>& arSelections,
              JobFileFormat aFormat)
        : CDataMgr(arModel, arHost, arSelections, std::move(aFormat), static_cast<TSteps&>(*this)) {
    }
};
