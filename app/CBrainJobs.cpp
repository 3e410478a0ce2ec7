// The job commands of the controller: the job list, Start New Job, Open Existing Job,
// Make a Copy and Set Job Folder.

#include "app/CBrain.h"
#include "app/CBuilder.h"
#include "app/CSaving.h"
#include "app/CSettings.h"
#include "app/CStartupMgr.h"
#include "guidance/CMsgMngr.h"
#include "model/CAppWide.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/IBldgCalc.h"
#include "model/IHostPrompts.h"
#include "model/JobRecords.h"
#include "platform/core/FileSystem.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/TreeView.h"
#include "ui/frmMain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <QDir>
#include <QFileInfo>

namespace {
// Leaving a job whose file lacks a change (its save failed, and was said at its command):
// %1 is the job's file, %2 why it cannot be saved now (kWhyLine), or nothing.
const QString kChangeNotInFileTitle = QStringLiteral("Change Not Saved");
const QString kChangeNotInFile = QStringLiteral(
    "This Job holds a change that is not in its file:\n%1\n\n%2If you leave the Job now, its "
    "file stays without that change. To keep the change, stay with the Job, give the disk "
    "room or the folder permission, and try again.\n\nLeave the Job without the change?");
// The same of a job whose file was never made: %1 names the file it would be saved as, %2
// as above.
const QString kJobNotSaved = QStringLiteral(
    "This Job has not been saved at all: its file was never made.%1\n\n%2If you leave the Job "
    "now, the whole Job is lost. To keep it, stay with the Job, give the disk room or the "
    "folder permission, and try again.\n\nLeave the Job and lose all of it?");
const QString kWouldBeSavedAs = QStringLiteral(" It would be saved as:\n%1");
// Why the job cannot be saved now, the reason and its place: a paragraph of its own.
const QString kWhyLine = QStringLiteral("%1\n\n");

// What leaving a job whose file lacks a change would lose: the change, said of the job's
// file; or where the job has no file yet, the whole Job, naming the file a save makes. Why
// the save at leaving could not write it follows, as that save did not say it again.
QString sLeavingLoses(const CDataMgr& arFiles) {
    const QString& sWhy = arFiles.sWhyNotSaved();
    const QString sWhyLine = sWhy.isEmpty() ? QString() : kWhyLine.arg(sWhy);
    if (!arFiles.sJobFile().isEmpty())
        return kChangeNotInFile.arg(arFiles.sJobFile(), sWhyLine);
    const QString sNamed = arFiles.sNamedPath();
    return kJobNotSaved.arg(sNamed.isEmpty() ? QString() : kWouldBeSavedAs.arg(sNamed), sWhyLine);
}
} // namespace

bool CBrain::RunJobList(bool abAtStartUp) {
    CStartupMgr::Host host;
    host.pModel = &rModel();
    host.pDataMgr = mpDataMgr;
    host.fnStartNewJob = [this] {
        EV_ItemButtonClick(mrMain.cmdItemButton()(rModel().rEdition().iJobButton));
    };
    host.fnCentred = [this] { return mpSteps->bJobListCentred(); };
    if (abAtStartUp) {
        // Nothing is open yet: the program ends with nothing written.
        host.fnExit = mStartUpExit ? mStartUpExit : [] { plat::Form::End(0); };
    } else {
        // The main window closes as File > Exit does, writing the defaults file.
        host.fnExit = [this] { EV_Exit(); };
    }
    mpStartupMgr = std::make_unique<CStartupMgr>(std::move(host));
    const bool bLoaded = mpStartupMgr->GetAndLoadAJob();
    mpStartupMgr.reset();
    return bLoaded;
}

bool CBrain::bSaveBeforeLeaving(JobExit aeExit) {
    switch (aeExit) {
    case JobExit::NewJob:
        mpSaving->BeforeNewJob();
        break;
    case JobExit::Copy:
        mpSaving->BeforeCopy();
        break;
    case JobExit::Exit:
        mpSaving->AtUnload();
        break;
    }
    // A program that writes each change at once has nothing left to save, unless another
    // program wrote over the job's file meanwhile, or its file lacks a change.
    if (!mpSaving->bWritesWholeWhenLeaving())
        mpDataMgr->SaveBeforeLeaving(false);
    if (!mpDataMgr->bChangeUnsaved())
        return true;
    // A copy of a job without a file loses nothing: the copy, tried next, holds the whole
    // Job, or is not made and the job stays as it is.
    if (aeExit == JobExit::Copy && mpDataMgr->sJobFile().isEmpty())
        return true;
    // The save failed; a refusal the user heard at its command was not said again. What it
    // would have brought to the file (or, to a job without one, the file itself) is asked
    // about here, where leaving would lose it, in the one box of leaving, with why.
    return rModel().rPrompts().bAskYesNo(sLeavingLoses(*mpDataMgr), true, piExclamation,
                                         kChangeNotInFileTitle);
}

void CBrain::EV_StartNewJob() {
    bStartNewJob();
}

bool CBrain::bStartNewJob() {
    CAppWide& appWide = rModel().rAppWide();
    if (!appWide.rBuildingItem())
        return true;
    CommandScope scope(*this);
    if (!bSaveBeforeLeaving(JobExit::NewJob))
        return false;
    mpCalc->ClearBldgHLHG();
    msLoadsNotAvailable.clear();
    mpSteps->JobClosed();
    // The job's findings go with it: none may show on the next job's line or results.
    for (const auto& rItem : appWide.rBldg())
        mrMsgMngr.ClearFindingsOf(*rItem);
    appWide.ClearBldg();
    mpDataMgr->CloseCurrentJob();
    mrObjInView = appWide.rDefaultObj(rModel().rEdition().iJobButton);
    if (mrObjInView)
        mrObjInView->SetbIsDefault(true);
    mrMain.Tree().Nodes().Clear();
    // Nothing is left to move.
    if (rModel().rEdition().bRoomMoverBar) {
        mrMain.cmdMove()(0).SetEnabled(false);
        mrMain.cmdMove()(1).SetEnabled(false);
    }
    mpBuilder->SetFirstScreen();
    return true;
}

void CBrain::EV_OpenExistingJob() {
    if (bStartNewJob())
        RunJobList(false);
}

namespace {
// The width of the Job's name in the job file.
constexpr qsizetype kNameWidth = JobHeaderRecord::kTextWidths[0];
} // namespace

QString CBrain::sCopyName(const QString& asName) {
    static const QString kMark = QStringLiteral("[Copy");
    const qsizetype iAt = asName.indexOf(kMark, 0, Qt::CaseSensitive);
    QString sBase = asName;
    int64_t lNumber = 0;
    if (iAt >= 0) {
        sBase = asName.left(iAt);
        if (sBase.endsWith(QLatin1Char(' ')))
            sBase.chop(1);
        // The number as far as the text forms one: blanks skipped, a sign, digits and
        // one decimal point; no digits give 0.
        const QString sRest = asName.mid(iAt + kMark.size());
        qsizetype i = 0;
        while (i < sRest.size() && (sRest[i] == QLatin1Char(' ') || sRest[i] == QLatin1Char('\t')))
            ++i;
        const qsizetype iStart = i;
        if (i < sRest.size() && (sRest[i] == QLatin1Char('-') || sRest[i] == QLatin1Char('+')))
            ++i;
        bool bPoint = false;
        while (i < sRest.size() &&
               (sRest[i].isDigit() || (sRest[i] == QLatin1Char('.') && !bPoint))) {
            bPoint = bPoint || sRest[i] == QLatin1Char('.');
            ++i;
        }
        bool bOK = false;
        const double dValue = sRest.mid(iStart, i - iStart).toDouble(&bOK);
        if (bOK && std::isfinite(dValue)) {
            const double dWhole = std::nearbyint(dValue);
            if (dWhole >= std::numeric_limits<int32_t>::min() &&
                dWhole <= std::numeric_limits<int32_t>::max())
                lNumber = static_cast<int64_t>(dWhole);
        }
    }
    // The marker is the name's end and must survive storing: a name longer than the
    // job's name field gives up the end of its base, never the marker. An empty base
    // gives the marker alone, without a leading blank.
    const QString sMark =
        QStringLiteral("[Copy ") + QString::number(lNumber + 1) + QLatin1Char(']');
    const qsizetype iRoom = kNameWidth - sMark.size() - 1;
    if (sBase.size() > iRoom) {
        sBase = sBase.left(std::max<qsizetype>(iRoom, 0));
        while (sBase.endsWith(QLatin1Char(' ')))
            sBase.chop(1);
    }
    return sBase.isEmpty() ? sMark : sBase + QLatin1Char(' ') + sMark;
}

void CBrain::EV_MakeACopy() {
    CAppWide& appWide = rModel().rAppWide();
    const std::shared_ptr<CItem> rJob = appWide.rBuildingItem();
    if (!rJob)
        return;
    CommandScope scope(*this);
    IHostPrompts& prompts = rModel().rPrompts();
    prompts.BeginBusy();
    if (!bSaveBeforeLeaving(JobExit::Copy)) {
        prompts.EndBusy();
        return;
    }

    const std::shared_ptr<CItem> rCopy = rJob->rCopyConstructor();
    const QString sOldName = rJob->sProps(0);
    const QString sNewName = sCopyName(sOldName);
    rCopy->SetsProps(0, sNewName);
    // The copy is written from the job as it stands, before anything shows it: a copy that
    // cannot be written (the user told why, no copy made) leaves the job, its name in the
    // tree and the panel in view as they were, on its own file (or none), and no copy is
    // announced.
    if (!mpDataMgr->CopyFile(*rCopy)) {
        prompts.EndBusy();
        return;
    }
    plat::TreeNodes& nodes = mrMain.Tree().Nodes();
    plat::TreeNode* pRoot = nodes.Find(rJob->sLUID());
    appWide.RemoveFromBldg(*rJob);
    appWide.AddToBldg(rCopy);
    if (pRoot) {
        pRoot->SetKey(rCopy->sLUID());
        pRoot->SetText(sNewName);
    }
    mrObjInView = rCopy;
    ShowInView();

    // The Job panel of the copy, as if the user had chosen the root and the Job button.
    if (pRoot) {
        ForgetLastClickedNode();
        pRoot->SetSelected(true);
    }
    EV_ItemButtonClick(mrMain.cmdItemButton()(rModel().rEdition().iJobButton));
    prompts.EndBusy();
    prompts.Notice(QStringLiteral("I have made a copy of ") + sOldName +
                       QStringLiteral(" and loaded it in.  This new job is currently named ") +
                       sNewName +
                       QStringLiteral(".  You may want to rename it now.\r\n\r\n"
                                      "Note: You are now working on the copy."),
                   piInformation, QStringLiteral("Make A Copy"));
}

void CBrain::EV_StoreJobDir() {
    const QString sFolder = mrSettings.sJobDir();
    CAppWide& appWide = rModel().rAppWide();
    const QString sId = appWide.sBuildingLUID();
    const std::shared_ptr<CItem> rJob = appWide.rBuildingItem();
    if (sId.isEmpty() || sId == QLatin1String("NewJob") || !rJob) {
        plat::MsgBox(QStringLiteral("Please either start this job, or load in an existing job "
                                    "before setting the Job Folder."),
                     plat::vbOKOnly);
        return;
    }
    const QString sName = CDataMgr::sCleanName(rJob->sProps(0).trimmed());
    plat::CommonDialog& save = mrMain.CD1();
    save.SetInitDir(sFolder);
    save.SetFileName(sFolder + sName);
    if (!save.ShowSave())
        return;
    // The folder of the chosen path; the name typed does not matter.
    QString sNewFolder = QFileInfo(save.FileName()).absolutePath();
    if (!sNewFolder.endsWith(QLatin1Char('/')))
        sNewFolder += QLatin1Char('/');
    // The folder in force reached another way (through a link to it): nothing moves, and
    // the job's own lock there is not taken for another program's.
    const QString sCanonical = QFileInfo(sNewFolder).canonicalFilePath();
    if (!sCanonical.isEmpty() && sCanonical == QFileInfo(sFolder).canonicalFilePath())
        sNewFolder = sFolder;
    if (!plat::bDirExists(sNewFolder + QStringLiteral("sysres")))
        QDir().mkpath(sNewFolder + QStringLiteral("sysres"));
    mrSettings.SetsJobDir(sNewFolder);
    // The job must stand where the job list looks: when it cannot be written there, the
    // old folder stays in force (the save has told the user why).
    if (!mpDataMgr->SaveAll())
        mrSettings.SetsJobDir(sFolder);
}
