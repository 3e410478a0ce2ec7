#pragma once
// The controller's part of a job load in a program without a window: what follows a read
// is the program's follow-up (JobFollowUp, in its engine kit's order), as the controller
// runs it. With a calculation installed, a load runs the whole-job calculation and
// validation; without one, neither runs. The node placement is the program's. A test may follow the
// load: the steps it chose are logged in order, each by its name ("JobRead", "CalcBldgHLHG",
// "ErrorCheckBldg", "ScrollTreeLeft", "LoadsTooLarge"), a click with the node's key ("Click <key>")
// and a component entering the job with its id ("Done <id>").

#include "model/CItem.h"
#include "model/CJobHost.h"
#include "model/IBldgCalc.h"
#include "model/JobFollowUp.h"
#include "platform/core/Errors.h"
#include "platform/core/TreeNodes.h"

#include <QString>
#include <QStringList>

class HeadlessHost : public CJobHost {
public:
    // The steps a load asks of the controller, as flags of LogSteps.
    enum Step : unsigned {
        stJobRead = 1u << 0,
        stCalc = 1u << 1,
        stCheck = 1u << 2,
        stClick = 1u << 3,
        stScrollLeft = 1u << 4,
        stDone = 1u << 5,
        stTooLarge = 1u << 6,
    };

    HeadlessHost(CModel& arModel, const CNodePlacement& arPlacement, JobFollowUp aFollowUp)
        : CJobHost(arModel, arPlacement), mFollowUp(aFollowUp) {}

    // The calculation a load runs (none: nothing is calculated); it must outlive every load.
    void SetCalc(IBldgCalc* apCalc) { mpCalc = apCalc; }
    // Which steps are logged in Steps (none until set).
    void LogSteps(unsigned auSteps) { muLogged = auSteps; }

    QStringList Steps;
    // The calculation overflows (plat::OverflowError), as a sum beyond 32 bits does.
    bool bFailCalc = false;
    // The validation overflows, or fails otherwise (plat::SubscriptError).
    bool bCheckOverflows = false;
    bool bCheckFails = false;
    // What LoadsTooLarge answers ("": the loader's general advice).
    QString sTooLarge;

    // A load registers every component: its text is made only when logged.
    void RegisterAsDone(CItem& arItem) override {
        if (bLogs(stDone))
            Steps << "Done " + arItem.sLUID();
    }
    void JobPlaced(const std::function<void()>& arEndBulk) override {
        mFollowUp.Run(*this, rModel(), arEndBulk);
    }
    void JobRead() override {
        if (bLogs(stJobRead))
            Steps << QStringLiteral("JobRead");
    }
    void CalcBldgHLHG() override {
        if (bLogs(stCalc))
            Steps << QStringLiteral("CalcBldgHLHG");
        if (bFailCalc)
            throw plat::OverflowError();
        if (mpCalc)
            mpCalc->CalcBldgHLHG();
    }
    void EV_TreeNodeClick(plat::TreeNode& arNode) override {
        if (bLogs(stClick))
            Steps << "Click " + arNode.Key();
    }
    void ErrorCheckBldg() override {
        if (bLogs(stCheck))
            Steps << QStringLiteral("ErrorCheckBldg");
        if (bCheckOverflows)
            throw plat::OverflowError();
        if (bCheckFails)
            throw plat::SubscriptError();
        if (mpCalc)
            mpCalc->ErrorCheckBldg();
    }
    QString LoadsTooLarge() override {
        if (bLogs(stTooLarge))
            Steps << QStringLiteral("LoadsTooLarge");
        return sTooLarge;
    }
    void ScrollTreeLeft() override {
        if (bLogs(stScrollLeft))
            Steps << QStringLiteral("ScrollTreeLeft");
    }

private:
    bool bLogs(Step aeStep) const { return (muLogged & aeStep) != 0; }

    JobFollowUp mFollowUp;
    IBldgCalc* mpCalc = nullptr;
    unsigned muLogged = 0;
};
