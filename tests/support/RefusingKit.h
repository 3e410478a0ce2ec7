#pragma once
// A program's kit (TKit) whose job files go over disk steps a test can refuse
// (FailingSteps): the whole program, with a full disk or a folder refused where the test
// says.

#include "support/FailingSteps.h"

#include <memory>

template <class TKit> class RefusingKit : public TKit {
public:
    using TKit::TKit;
    std::unique_ptr<CDataMgr> MakeDataMgr(CModel& arModel, CJobHost& arHost,
                                          CCollection<CSelection>& arSelections) const override {
        return std::make_unique<FailingDataMgr>(arModel, arHost, arSelections,
                                                this->rEngine().JobFormat());
    }
};
