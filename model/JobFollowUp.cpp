/*
 * Runs the post-load steps, each inside a guard that records an overflow or the first failure text
 * and lets the next step run. The tree is made visible before any notice appears. The loads notice
 * is shown before the failure notice.
 */
#include "model/JobFollowUp.h"

#include "model/CJobHost.h"
#include "model/CModel.h"
#include "model/IHostPrompts.h"
#include "platform/core/Errors.h"
#include "platform/core/TreeNodes.h"

#include <exception>
#include <QString>

namespace {

// Loads too large to calculate, found by a pass after the job was read whole.
const QString kLoadsTooLarge = QStringLiteral(
    "The Job was opened, but its loads are too large to calculate. Look for an area or a "
    "load entered much too large, and change it.");
// This prefix is followed by the text of the first failure caught; later failures are dropped.
const QString kPassFailed =
    QStringLiteral("The Job was opened, but the work after reading it stopped:\n");

} // namespace

void JobFollowUp::Run(CJobHost& arHost, CModel& arModel,
                      const std::function<void()>& arEndBulk) const {
    bool bTooLarge = false;
    QString sPassFailed;
    // OverflowError only sets the flag. QvError and std::exception keep just the first message,
    // and each later one is dropped. Exception types other than these are not caught here.
    const auto step = [&](const std::function<void()>& aStep) {
        try {
            aStep();
        } catch (const plat::OverflowError&) {
            bTooLarge = true;
        } catch (const plat::QvError& e) {
            if (sPassFailed.isEmpty())
                sPassFailed = e.sText();
        } catch (const std::exception& e) {
            if (sPassFailed.isEmpty())
                sPassFailed = QString::fromLocal8Bit(e.what());
        }
    };
    plat::TreeNodes& tree = arModel.rTree();
    // The tree is indexed from 1. An empty tree is skipped, so no click is raised on a job without
    // nodes.
    const auto clickFirst = [&] {
        if (tree.Count() > 0) {
            plat::TreeNode& first = tree.Item(1);
            first.SetSelected(true);
            // The placing scrolled to the last node read; the Job's node comes into view
            // even when it was selected already.
            first.EnsureVisible();
            arHost.EV_TreeNodeClick(first);
        }
    };
    step([&] { arHost.JobRead(); });
    step([&] { arHost.CalcBldgHLHG(); });
    // The flag moves validation to before or after the first click. In both orders the bulk change
    // ends before that click.
    if (bChecksBeforeFirstClick) {
        step([&] { arHost.ErrorCheckBldg(); });
        // arEndBulk runs outside the guard, so a throw from it leaves Run.
        arEndBulk();
        step(clickFirst);
    } else {
        arEndBulk();
        step(clickFirst);
        step([&] { arHost.ErrorCheckBldg(); });
    }
    step([&] { arHost.ScrollTreeLeft(); });
    arHost.SetTreeVisible(true);
    IHostPrompts& prompts = arModel.rPrompts();
    // This notice appears when a step overflowed or the host reports that its loads could not be
    // calculated. The host's own text is preferred, and kLoadsTooLarge is used when that text is
    // empty.
    if (bTooLarge || !arHost.bLoadsCalculated()) {
        const QString sWhich = arHost.LoadsTooLarge();
        prompts.Notice(sWhich.isEmpty() ? kLoadsTooLarge : sWhich, piExclamation);
    }
    if (!sPassFailed.isEmpty())
        prompts.Notice(kPassFailed + sPassFailed, piExclamation);
}
