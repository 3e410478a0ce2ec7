/*
 * Runs the modal job-picking window shown at start-up. Each pass through the loop in
 * GetAndLoadAJob shows it until a job loads, a new job is chosen, or the user exits. FillJobList
 * reads each file's header into mRows, where row 0 is the new-job slot, and builds a display line
 * per row. It also fills three index lists, by name, street and date, whose item data are row
 * numbers. ShowSorted copies one index's order into the visible list. GetSelectedJob turns the row
 * number in miSelectedRow into a file and an id.
 */
#include "app/CStartupMgr.h"

#include "app/frmStartup.h"
#include "model/CAppWide.h"
#include "model/CModel.h"
#include "model/Edition.h"
#include "model/IAppSettings.h"
#include "platform/core/Codec.h"
#include "platform/core/SharedFolder.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/OptionButton.h"
#include "platform/widgets/Screen.h"
#include "ui/CRunTimeUI.h"

#include <algorithm>
#include <numeric>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

namespace {

// The id GetSelectedJob gives for the new-job row. GetAndLoadAJob compares against it to start a
// new job instead of loading a file.
const QString kNewJob = QStringLiteral("NewJob");
// View button captions: SetButtons shows them and EV_View tells the views apart by them.
const QString kViewCold = QStringLiteral("View Cold Storage");
const QString kViewActive = QStringLiteral("View Active List");

// A missing text reads as empty.
QString sTrimmed(const std::optional<QString>& asText) {
    return asText.value_or(QString()).trimmed();
}

// The header's texts in file order: name, street number, street name, ..., comment.
constexpr size_t kName = 0;
constexpr size_t kStreetNumber = 1;
constexpr size_t kStreetName = 2;
constexpr size_t kComment = 8;

// The screen as a container for the layout grid.
struct ScreenBox {
    // Gives GridToTwipXY the Width/Height shape it converts against, here the whole screen.
    double Width() const { return static_cast<double>(plat::Screen::Width()); }
    double Height() const { return static_cast<double>(plat::Screen::Height()); }
};

} // namespace

const QString& CStartupMgr::sNewJobRow() {
    // Built once, on first use.
    static const QString s = QStringLiteral("New Job - - - Select this one to start a new job.");
    return s;
}

const QString& CStartupMgr::sNoPermissionRow() {
    static const QString s = QStringLiteral("(no permission to read)");
    return s;
}

JobHeaderRecord CStartupMgr::UnreadableHeader(const QString& asFolder, const QString& asFile) {
    JobHeaderRecord h;
    // "<id>_<cleaned name><extension>": the id, and the name with blanks for "_".
    const QString sBase = QFileInfo(asFile).completeBaseName();
    h.sLUID = sBase.left(12);
    h.asTexts[kName] = sBase.mid(13).replace(QLatin1Char('_'), QLatin1Char(' '));
    h.asTexts[kComment] = QStringLiteral("You have no permission to read this Job's file.");
    h.dModified = plat::dToOleDate(QFileInfo(asFolder + asFile).lastModified());
    return h;
}

const QString& CStartupMgr::sGeneralHint() {
    static const QString s =
        QStringLiteral("Select either 'New Job' or an existing job and click the Load button.\r\n"
                       "You can also sort by Name, Street or Date.");
    return s;
}

CStartupMgr::CStartupMgr(Host aHost)
    : mHost(std::move(aHost)), mpForm(std::make_unique<frmStartup>()) {
    // The form and the manager are linked both ways; the destructor cuts the link before
    // unloading.
    mpForm->SetManager(this);
}

CStartupMgr::~CStartupMgr() {
    mpForm->SetManager(nullptr);
    if (mpForm->IsLoaded())
        mpForm->Unload(plat::vbFormCode);
}

// ---------------------------------------------------------------- the run

bool CStartupMgr::GetAndLoadAJob() {
    bool bLoaded = false;
    QString sLUID;
    PrepareForm();
    FillJobList();
    // A failed load leaves bLoaded false, so the window is shown again with the same list and
    // selection.
    while (!bLoaded) {
        mpForm->Show(plat::vbModal);
        if (mbExit || !mpForm->IsLoaded()) {
            // Exit, the close box, or the window taken away with the program.
            const bool bExit = mbExit;
            mpForm->SetManager(nullptr);
            if (mpForm->IsLoaded())
                mpForm->Unload(plat::vbFormCode);
            if (bExit && mHost.fnExit)
                mHost.fnExit();
            return false;
        }
        QString sFile;
        GetSelectedJob(sFile, sLUID);
        if (sLUID != kNewJob) {
            bLoaded = mHost.pDataMgr->bLoadJob(sFile);
        } else {
            bLoaded = true;
            if (mHost.fnStartNewJob)
                mHost.fnStartNewJob();
        }
    }
    // This is the chosen row's id, or kNewJob when a new job was started.
    mHost.pModel->rAppWide().SetsBuildingLUID(sLUID);
    return true;
}

void CStartupMgr::GetSelectedJob(QString& asFileBkt, QString& asLUIDBkt) const {
    // Row 0, which is the new-job row, and any row out of range both mean a new job with no file.
    if (miSelectedRow <= 0 || miSelectedRow >= static_cast<int>(mRows.size())) {
        asFileBkt.clear();
        asLUIDBkt = kNewJob;
        return;
    }
    const JobListRow& row = mRows[static_cast<size_t>(miSelectedRow)];
    asFileBkt = row.sFileName;
    asLUIDBkt = row.header.sLUID;
}

// ---------------------------------------------------------------- listing

QString CStartupMgr::sViewFolder() const {
    QString sDir = mHost.pModel->rSettings().sJobDir();
    // Cold storage is a subfolder of the job folder.
    if (menCurrentView == jlvColdStorage)
        sDir += QStringLiteral("ColdStorage/");
    return sDir;
}

void CStartupMgr::FillJobList() {
    const QString sFolder = sViewFolder();
    // Of two files of one job only the newer comes (the data manager sets the other
    // aside), so a job is never listed twice.
    // The headers come with the list, each read once.
    QHash<QString, JobHeaderRecord> headers;
    const QStringList asFiles = mHost.pDataMgr->ListJobFiles(menCurrentView, &headers);

    // Row 0 is a blank placeholder so that real rows start at 1 and 0 can stand for the new-job
    // row. adModified below keeps the same numbering.
    mRows.assign(1, JobListRow{});
    masRowText.assign(1, QString());
    mRows.reserve(static_cast<size_t>(asFiles.size()) + 1);
    masRowText.reserve(static_cast<size_t>(asFiles.size()) + 1);
    frmStartup& f = *mpForm;
    f.lstJobs().Clear();
    f.lstModified().Clear();
    f.lstName().Clear();
    f.lstStreet().Clear();

    // The name and street columns end at the list's tab stops: longer texts are cut
    // so the columns stay aligned.
    const std::vector<int> aiStops = f.lstJobs().TabStopPixels();
    // The pixel tab stops, less a 4-pixel margin, are converted to twips. With the stops 110 and
    // 210 that PrepareForm sets and 15 twips per pixel, the name column gets 1590 twips and the
    // street column 1440.
    const int32_t lNameWidth =
        aiStops.empty() ? 0 : (aiStops[0] - 4) * plat::Screen::TwipsPerPixelX();
    const int32_t lStreetWidth =
        aiStops.size() < 2 ? 0 : (aiStops[1] - aiStops[0] - 4) * plat::Screen::TwipsPerPixelX();
    const QLocale locale;

    std::vector<double> adModified(1, 0.0);
    for (const QString& sFile : asFiles) {
        JobListRow row;
        bool bRead = true;
        if (const auto it = headers.constFind(sFile); it != headers.cend())
            row.header = *it;
        else
            bRead = mHost.pDataMgr->bReadJobHeader(sFolder + sFile, row.header);
        // A job file this account may not read is listed under its file's name, so that
        // choosing it says why it cannot be opened; what is no job file is left out.
        const bool bNoPermission = !bRead && !plat::bReadPermitted(sFolder + sFile);
        // A file that cannot be read for another reason is not a job file and is skipped.
        if (!bRead && !bNoPermission)
            continue;
        if (bNoPermission)
            row.header = UnreadableHeader(sFolder, sFile);
        row.sFileName = sFile;
        QString sName = sTrimmed(row.header.asTexts[kName]);
        QString sStreet = bNoPermission
                              ? sNoPermissionRow()
                              : sTrimmed(row.header.asTexts[kStreetNumber]) + QLatin1Char(' ') +
                                    sTrimmed(row.header.asTexts[kStreetName]);
        if (lNameWidth > 0)
            CRunTimeUI::Crop(f, sName, lNameWidth);
        if (lStreetWidth > 0)
            CRunTimeUI::Crop(f, sStreet, lStreetWidth);
        const QDateTime dtModified = plat::dtFromOleDate(row.header.dModified);
        // Name, tab, street, two tabs, then the date in the locale's short format.
        masRowText.push_back(sName + QLatin1Char('\t') + sStreet + QStringLiteral("\t\t") +
                             locale.toString(dtModified, QLocale::ShortFormat));
        adModified.push_back(row.header.dModified);
        mRows.push_back(std::move(row));
    }
    // The placeholder row is not counted.
    miRowCount = static_cast<int>(mRows.size()) - 1;

    // The sort indexes: row numbers in the order of their key; equal keys keep the
    // listing's order (the date index is walked backwards, so its ties go the other way).
    std::vector<int> aiOrder(static_cast<size_t>(miRowCount));
    // The row numbers 1 to miRowCount, in listing order.
    std::iota(aiOrder.begin(), aiOrder.end(), 1);
    // Sorts a copy of the row numbers and adds each row's key text to the index, with the row
    // number as item data.
    auto fill = [&](plat::ListBox& arIndex, auto aLess, auto aText) {
        std::vector<int> ai = aiOrder;
        std::stable_sort(ai.begin(), ai.end(), aLess);
        for (int iRow : ai) {
            arIndex.AddItem(aText(iRow));
            arIndex.SetItemData(arIndex.NewIndex(), iRow);
        }
    };
    auto text = [this](int iRow, size_t aiField) {
        return sTrimmed(mRows[static_cast<size_t>(iRow)].header.asTexts[aiField]);
    };
    auto byText = [&](size_t aiField) {
        // aiField is captured by value because this lambda outlives the call that made it.
        return [&, aiField](int a, int b) {
            return text(a, aiField).compare(text(b, aiField), Qt::CaseInsensitive) < 0;
        };
    };
    fill(f.lstName(), byText(kName), [&](int iRow) { return text(iRow, kName); });
    fill(f.lstStreet(), byText(kStreetName), [&](int iRow) { return text(iRow, kStreetName); });
    fill(
        f.lstModified(),
        [&](int a, int b) {
            const double da = adModified[static_cast<size_t>(a)];
            const double db = adModified[static_cast<size_t>(b)];
            // Dates go ascending, and equal dates put the later row first. Because ShowSorted
            // walks this index from the end, the newest comes first and ties keep listing order.
            // For example, rows 1 and 2 on one date and row 3 newer sort as 2, 1, 3 and show as 3,
            // 1, 2.
            return da < db || (da == db && a > b);
        },
        [&](int iRow) { return QString::number(adModified[static_cast<size_t>(iRow)], 'f', 8); });

    // Redraws in whichever sort option is currently chosen.
    EV_SortBy(iSortChosen());
    SetButtons();
}

int CStartupMgr::iSortChosen() const {
    plat::ControlArray<plat::OptionButton>& opts = mpForm->optSortBy();
    for (int i = 0; i <= 2; ++i)
        if (opts(i).Value())
            return i;
    // With no option set, the date sort is used.
    return 2;
}

void CStartupMgr::EV_SortBy(int aiIndex) {
    frmStartup& f = *mpForm;
    switch (aiIndex) {
    case 0:
        ShowSorted(f.lstName());
        break;
    case 1:
        ShowSorted(f.lstStreet());
        break;
    default:
        ShowSorted(f.lstModified());
        break;
    }
}

void CStartupMgr::ShowSorted(plat::ListBox& arIndex) {
    frmStartup& f = *mpForm;
    plat::ListBox& jobs = f.lstJobs();
    jobs.Clear();
    f.lblComment().SetCaption(QString());
    if (menCurrentView == jlvActive) {
        // The new-job row exists only in the active view and carries row 0.
        jobs.AddItem(sNewJobRow());
        jobs.SetItemData(jobs.NewIndex(), 0);
    }
    const int iCount = arIndex.ListCount();
    // Only the date index is walked from the end, newest first.
    const bool bBackwards = &arIndex == &f.lstModified();
    for (int i = 0; i < iCount; ++i) {
        const int iRow = arIndex.ItemData(bBackwards ? iCount - 1 - i : i);
        jobs.AddItem(masRowText[static_cast<size_t>(iRow)]);
        jobs.SetItemData(jobs.NewIndex(), iRow);
    }
    if (jobs.ListCount() > 0) {
        jobs.SetListIndex(0);
    } else {
        // An empty list leaves nothing selected, and the buttons are set for that here.
        miSelectedRow = 0;
        SetButtons();
    }
}

// ---------------------------------------------------------------- events

void CStartupMgr::EV_ListClick() {
    plat::ListBox& jobs = mpForm->lstJobs();
    const int iIndex = jobs.ListIndex();
    // -1, meaning no selection, changes nothing.
    if (iIndex < 0)
        return;
    miSelectedRow = jobs.ItemData(iIndex);
    QString sComment;
    // The new-job row has no header, so its comment is empty.
    if (miSelectedRow > 0 && miSelectedRow < static_cast<int>(mRows.size()))
        sComment = sTrimmed(mRows[static_cast<size_t>(miSelectedRow)].header.asTexts[kComment]);
    mpForm->lblComment().SetCaption(sComment);
    SetButtons();
}

void CStartupMgr::EV_LoadClick(int aiListIndex) {
    plat::ListBox& jobs = mpForm->lstJobs();
    // Enter presses Load in place; in cold storage it is disabled and loads nothing.
    if (!mpForm->cmd()(frmStartup::kLoad).Enabled() || aiListIndex < 0 ||
        aiListIndex >= jobs.ListCount())
        return;
    miSelectedRow = jobs.ItemData(aiListIndex);
    // Hiding ends the modal Show in GetAndLoadAJob, which then reads miSelectedRow.
    mpForm->Hide();
}

int CStartupMgr::iJobRowAt(int aiListIndex) const {
    const plat::ListBox& jobs = mpForm->lstJobs();
    if (aiListIndex < 0 || aiListIndex >= jobs.ListCount())
        return 0;
    return jobs.ItemData(aiListIndex);
}

void CStartupMgr::EV_Delete(int aiListIndex) {
    const int iRow = iJobRowAt(aiListIndex);
    if (iRow <= 0)
        return;
    // No question: the button's hover text warns. A failed delete has told the user;
    // the folder is listed again either way.
    mHost.pDataMgr->KillFile(mRows[static_cast<size_t>(iRow)].sFileName, menCurrentView);
    // A full relist builds new row numbers.
    FillJobList();
}

void CStartupMgr::EV_Move(int aiListIndex) {
    const int iRow = iJobRowAt(aiListIndex);
    if (iRow <= 0)
        return;
    // The destination is always the other view.
    const enJobListView enDest = menCurrentView == jlvActive ? jlvColdStorage : jlvActive;
    // The row goes only when the job really moved; a failed copy has told the user.
    if (!mHost.pDataMgr->MoveOrCopyJob(mRows[static_cast<size_t>(iRow)].sFileName, enDest,
                                       menCurrentView, true))
        return;
    // The row leaves the visible list and the indexes in place, without re-reading the folder. Its
    // mRows entry stays, but nothing points to it any more.
    plat::ListBox& jobs = mpForm->lstJobs();
    jobs.RemoveItem(aiListIndex);
    RemoveFromIndexes(iRow);
    if (jobs.ListCount() > 0) {
        jobs.SetListIndex(0);
    } else {
        miSelectedRow = 0;
        mpForm->lblComment().SetCaption(QString());
    }
    SetButtons();
}

void CStartupMgr::RemoveFromIndexes(int aiRow) {
    frmStartup& f = *mpForm;
    for (plat::ListBox* pIndex : {&f.lstName(), &f.lstStreet(), &f.lstModified()}) {
        // The loop walks backwards so that removing an item does not skip the one after it.
        for (int i = pIndex->ListCount() - 1; i >= 0; --i)
            if (pIndex->ItemData(i) == aiRow)
                pIndex->RemoveItem(i);
    }
}

void CStartupMgr::EV_View(const QString& asCaption) {
    // The captions are the ones SetButtons gives the View button. Any other caption keeps the view
    // but still relists.
    if (asCaption == kViewCold)
        menCurrentView = jlvColdStorage;
    else if (asCaption == kViewActive)
        menCurrentView = jlvActive;
    FillJobList();
    // The hint line shows the new view's hint at once, before the pointer moves: the
    // general hint while Load can be pressed (the active list), else the text of the View
    // button just pressed, which the pointer is on (cold storage). The old view's button
    // text is gone either way.
    if (mpForm->cmd()(frmStartup::kLoad).Enabled())
        DisplayListMsg();
    else
        DisplayButtonMsg(frmStartup::kView);
}

void CStartupMgr::EV_Exit() {
    // GetAndLoadAJob sees the flag once Show returns and calls the host's exit.
    mbExit = true;
    mpForm->Hide();
}

void CStartupMgr::ExitRequested() {
    // The form is not hidden: the flag takes effect when the modal Show next returns.
    mbExit = true;
}

// ---------------------------------------------------------------- window side

void CStartupMgr::PrepareForm() {
    frmStartup& f = *mpForm;
    f.Load();
    f.SetCaption(mHost.pModel->rEdition().sJobListCaption);
    PositionForm();
    f.lbl()(0).SetCaption(sGeneralHint());
    // FillJobList reads these stops back to crop the name and street columns.
    CRunTimeUI::SetListTabsByPixel(f.lstJobs(), 110, 210, 0);
}

void CStartupMgr::PositionForm() {
    frmStartup& f = *mpForm;
    static const EditionSettingsProfile kPlain;
    const EditionSettingsProfile& where = mHost.pModel ? mHost.pModel->rEdition().settings : kPlain;
    // For example, centring a 6000-twip-wide form on a 19200-twip-wide screen puts its left edge
    // at 6600.
    if (mHost.fnCentred && mHost.fnCentred()) {
        const double dLeft = (static_cast<double>(plat::Screen::Width()) - f.Width()) / 2;
        const double dTop = (static_cast<double>(plat::Screen::Height()) - f.Height()) / 2;
        f.Move(static_cast<float>(plat::lCLng(dLeft)), static_cast<float>(plat::lCLng(dTop)));
        return;
    }
    int32_t lLeft = where.iJobListLeftPercent;
    int32_t lTop = where.iJobListTopPercent;
    CRunTimeUI::GridToTwipXY(lLeft, lTop, ScreenBox{});
    f.Move(static_cast<float>(lLeft), static_cast<float>(lTop));
}

void CStartupMgr::SetButtons() {
    frmStartup& f = *mpForm;
    plat::ControlArray<plat::CommandButton>& cmd = f.cmd();
    plat::Label& title = f.lblTitle();
    // Index 0 or no selection in the active view is the new-job row, for which Move and Delete are
    // off.
    const bool bNewJobRow = f.lstJobs().ListIndex() <= 0 && menCurrentView == jlvActive;
    if (menCurrentView == jlvActive) {
        title.SetCaption(QStringLiteral("Active Jobs"));
        title.SetForeColor(plat::vbRed);
        cmd(frmStartup::kLoad).SetEnabled(true);
        cmd(frmStartup::kMove).SetCaption(QStringLiteral("Move to Cold Storage"));
        cmd(frmStartup::kView).SetCaption(kViewCold);
        cmd(frmStartup::kView).SetEnabled(true);
        cmd(frmStartup::kMove).SetEnabled(!bNewJobRow);
        cmd(frmStartup::kDelete).SetEnabled(!bNewJobRow);
    } else {
        title.SetCaption(QStringLiteral("Jobs in Cold Storage"));
        title.SetForeColor(plat::vbBlue);
        cmd(frmStartup::kLoad).SetEnabled(false);
        cmd(frmStartup::kMove).SetCaption(QStringLiteral("Move to Active List"));
        cmd(frmStartup::kView).SetCaption(kViewActive);
        cmd(frmStartup::kMove).SetEnabled(true);
        cmd(frmStartup::kDelete).SetEnabled(true);
    }
    // With no rows, Load, Move and Delete are all off whatever the view.
    if (f.lstJobs().ListCount() == 0) {
        cmd(frmStartup::kLoad).SetEnabled(false);
        cmd(frmStartup::kMove).SetEnabled(false);
        cmd(frmStartup::kDelete).SetEnabled(false);
    }
    cmd(frmStartup::kExit).SetEnabled(true);
}

void CStartupMgr::DisplayButtonMsg(int aiButton) {
    frmStartup& f = *mpForm;
    const bool bCold = menCurrentView == jlvColdStorage;
    QString sText;
    switch (aiButton) {
    case frmStartup::kLoad:
        // An index of 0 or less covers both the new-job row and no selection.
        sText = f.lstJobs().ListIndex() <= 0
                    ? QStringLiteral("Click this button to start a new job, or, select an "
                                     "existing job in the list and then click here.")
                    : QStringLiteral("Click this button to load in the selected job.");
        break;
    case frmStartup::kExit:
        sText = QStringLiteral("Clicking here will end the program.");
        break;
    case frmStartup::kDelete:
        sText = QStringLiteral("Clicking here will delete the currently selected job.  There is "
                               "no further warning and there is no undo.");
        break;
    case frmStartup::kMove:
        sText = bCold ? QStringLiteral("Click here to move this job back to the active list "
                                       "where it can be loaded in to be worked on.")
                      : QStringLiteral("Click here to move the selected Job to 'Cold Storage'.  "
                                       "It will be out of sight but not deleted.");
        break;
    case frmStartup::kView:
        sText = bCold ? QStringLiteral("Click here to go back to the list of Active Jobs.")
                      : QStringLiteral("Click here to see all the jobs in Cold Storage.  This "
                                       "will allow you to retrieve one.");
        break;
    default:
        return;
    }
    f.lbl()(0).SetCaption(sText);
}

void CStartupMgr::DisplayListMsg() {
    frmStartup& f = *mpForm;
    // The general hint shows only while Load can be pressed; otherwise the line is blank.
    f.lbl()(0).SetCaption(f.cmd()(frmStartup::kLoad).Enabled() ? sGeneralHint() : QString());
}
