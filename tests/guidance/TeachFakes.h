#pragma once
// A main window and a tutorial window for the tutorial's tests: the tree is a plain node
// collection, buttons and the window are recorded.

#include "guidance/ITeachHost.h"
#include "guidance/ITeachWindow.h"
#include "platform/core/TreeNodes.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

class FakeTeachHost : public ITeachHost {
public:
    const plat::TreeNodes& TeachNodes() const override { return *mpNodes; }
    bool bResultsFrameSelected() const override { return mbResults; }
    int32_t iTypeInView() const override { return miInView; }
    bool bItemButtonEnabled(int32_t aiType) const override { return mEnabled.count(aiType) > 0; }
    void SetItemButtonBold(int32_t aiType, bool abBold) override {
        mBold[aiType] = abBold;
        mBoldCalls.emplace_back(aiType, abBold);
    }
    bool bJobListVisible() const override { return mbJobList; }
    float fPanelTop() const override { return mfPanelTop; }
    plat::Form* pOwnerForm() const override { return nullptr; }
    void EV_ShowTeacherClicked() override { ++miShowTeacherClicks; }

    // Adds a node of a type at the top level; "Error" marks it.
    plat::TreeNode& Add(int aiType, const QString& asText = QString(), bool abError = false) {
        plat::TreeNode& node =
            mNodes.Add(QString(), plat::tvwLast, QStringLiteral("k%1").arg(mNodes.Count() + 1),
                       asText, abError ? QStringLiteral("Error") : QString());
        node.SetTag(aiType);
        return node;
    }

    plat::TreeNodes mNodes;
    // The tree read: its own unless a test hands it another.
    const plat::TreeNodes* mpNodes = &mNodes;
    bool mbResults = false;
    int32_t miInView = 0;
    std::set<int32_t> mEnabled;
    std::map<int32_t, bool> mBold;
    std::vector<std::pair<int32_t, bool>> mBoldCalls;
    bool mbJobList = false;
    float mfPanelTop = 1200;
    int miShowTeacherClicks = 0;
};

class FakeTeachWindow : public ITeachWindow {
public:
    QString sTeachText() const override { return msText; }
    void SetTeachText(const QString& asText) override { msText = asText; }
    float fTop() const override { return mfTop; }
    void SetTop(float afTop) override { mfTop = afTop; }
    void Place(float afLeft, float afTop, float afWidth) override {
        mfLeft = afLeft;
        mfTop = afTop;
        mfWidth = afWidth;
        ++miPlaced;
    }
    void SetTimersEnabled(bool abEnabled) override { mbTimers = abEnabled; }
    void Relayout() override { ++miLayouts; }

    QString msText;
    float mfLeft = 0, mfTop = 0, mfWidth = 0;
    int miPlaced = 0;
    bool mbTimers = false;
    int miLayouts = 0;
};
