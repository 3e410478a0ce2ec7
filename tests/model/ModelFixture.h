#pragma once
// A residential component model with a component tree and settings, as the program's
// start-up builds it, for tests that need no window.

#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/CLUID.h"
#include "model/CModel.h"
#include "model/IAppSettings.h"
#include "platform/core/Settings.h"
#include "platform/core/TreeNodes.h"
#include "programs/residential/ResidentialEdition.h"

#include <gtest/gtest.h>
#include <memory>

class FixedSettings : public IAppSettings {
public:
    explicit FixedSettings(QString asAppName) : msAppName(std::move(asAppName)) {}
    QString sAppName() const override { return msAppName; }
    QString sJobDir() override { return msJobDir; }
    void SetsJobDir(const QString& asRHS) override { msJobDir = asRHS; }

private:
    QString msAppName;
    QString msJobDir;
};

class ModelFixture : public ::testing::Test {
protected:
    ModelFixture() : mSettings(ResidentialEdition().sAppName) {
        mModel.SetSettings(&mSettings);
        mModel.SetTree(&mTree);
    }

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

    FixedSettings mSettings;
    CModel mModel{ResidentialEdition()};
    plat::TreeNodes mTree;
};
