#pragma once
// Compares a program's job with the same job as a fresh program loads it from its saved
// file: every component's numbers and findings, its node's image and that the component
// still finds its own node, and the results table. Both programs' edit-and-reload tests
// use it, so a remembered node or index that went stale shows the same way in each.

#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

struct SameJobRules {
    // The types whose node image the validation sets (others are set by the controller
    // when it places them, so a load without a controller leaves them as they are).
    std::function<bool(int)> bImageFromValidation;
    // Whether the components' texts are compared too.
    bool bTexts = false;
};

inline void ExpectSameJob(CModel& arRun, const plat::TreeNodes& arTree, CModel& arFresh,
                          const SameJobRules& arRules) {
    CAppWide& run = arRun.rAppWide();
    CAppWide& fresh = arFresh.rAppWide();
    ASSERT_EQ(fresh.rBldg().Count(), run.rBldg().Count());
    for (const auto& r : run.rBldg()) {
        const std::shared_ptr<CItem> f = fresh.rGetItemByKey(r->sLUID());
        ASSERT_TRUE(f) << r->sLUID().toStdString();
        SCOPED_TRACE(r->sLUID().toStdString() + " type " + std::to_string(r->iType()));
        for (int16_t i = 0; i < r->iLValCount(); ++i)
            EXPECT_EQ(f->lVal(i), r->lVal(i)) << "lVal " << i;
        for (int16_t i = 0; i < r->iFValCount(); ++i)
            EXPECT_EQ(f->fValStored(i), r->fValStored(i)) << "fVal " << i;
        for (int16_t i = 0; arRules.bTexts && i < r->iSPropsCount(); ++i) {
            EXPECT_EQ(f->sProps(i), r->sProps(i)) << "sProps " << i;
        }
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(f->yErrorState(slot), r->yErrorState(slot)) << "finding " << slot;
        if (arRules.bImageFromValidation(r->iType())) {
            EXPECT_EQ(f->rMyNode().Image(), r->rMyNode().Image());
        }
        EXPECT_EQ(&r->rMyNode(), arTree.Find(r->sLUID()));
    }
    const auto& rows = arRun.rClassWides().ResultsTable;
    const auto& freshRows = arFresh.rClassWides().ResultsTable;
    ASSERT_EQ(freshRows.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(freshRows[i].lLoss, rows[i].lLoss) << "row " << i;
        EXPECT_EQ(freshRows[i].lLatent, rows[i].lLatent) << "row " << i;
        EXPECT_EQ(freshRows[i].lSensible, rows[i].lSensible) << "row " << i;
    }
}
