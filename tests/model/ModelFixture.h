#pragma once
// A residential component model with a component tree and settings, as the program's
// start-up builds it (the residential program without a window and without its
// calculation), for tests that need no window.

#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CLUID.h"
#include "model/CModel.h"
#include "platform/core/Settings.h"
#include "platform/core/TreeNodes.h"
#include "support/HeadlessResidential.h"

#include <gtest/gtest.h>
#include <memory>

class ModelFixture : public ::testing::Test {
protected:
    CAppWide& Store() { return mModel.rAppWide(); }
    const EditionTypeCodes& Codes() const { return mModel.rCodes(); }

    // A new component in the store and in the tree, as the last child of the parent
    // (a root node when there is none).
    std::shared_ptr<CItem> Add(int aiType, const QString& asName,
                               const std::shared_ptr<CItem>& arParent = nullptr) {
        auto r = mModel.rNewItem(aiType);
        r->SetsProps(0, asName);
        Store().AddToBldg(r);
        plat::TreeNode& node =
            arParent ? mTree.Add(arParent->sLUID(), plat::tvwChild, r->sLUID(), asName)
                     : mTree.Add(QString(), plat::tvwLast, r->sLUID(), asName);
        node.SetTag(aiType);
        return r;
    }

    // A template of the type under "K" and its code, as the defaults file gives them.
    std::shared_ptr<CItem> AddTemplate(int aiType) {
        auto r = mModel.rNewItem(aiType, QStringLiteral("empty"));
        r->SetsLUID(QStringLiteral("DefaultObj"));
        r->SetbIsDefault(true);
        Store().rDefaultObjs().Add(r, Store().sDefaultObjKey(aiType));
        return r;
    }

    HeadlessResidential<> mProgram;
    CModel& mModel{mProgram.Model};
    plat::TreeNodes& mTree{mProgram.Tree};
};
