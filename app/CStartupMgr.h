#pragma once
// The job list: one object per showing. It lists the job files of the job folder (or of
// its "ColdStorage" folder), those this account may not read by their file names, sorts them by
// name, street or date, deletes a job, moves a job to cold storage and back, and runs until the
// user has loaded a job or chosen to start a new one. Its window is frmStartup, which forwards
// every event here.
//
// Rows are numbered from 1 in the order the folder listing gives the files; row 0 is the
// "New Job" row. The hidden lists lstName, lstStreet and lstModified of the window hold
// the row numbers (item data) in the order of their key, and lstJobs shows the rows in the
// order of the chosen one. Rows with equal keys keep the folder listing's order.

#include "model/CDataMgr.h"
#include "model/JobRecords.h"

#include <functional>
#include <memory>
#include <QString>
#include <vector>

class CModel;
class frmStartup;
class IAppSettings;

namespace plat {
class ListBox;
}

class CStartupMgr {
public:
    // What the job list needs of the program around it.
    struct Host {
        CModel* pModel = nullptr;
        CDataMgr* pDataMgr = nullptr;
        // Opens the Job panel for a new job (presses the Job item button).
        std::function<void()> fnStartNewJob;
        // Whether the list stands centred on the screen rather than at the program's place
        // (EditionSettingsProfile); none: at the program's place.
        std::function<bool()> fnCentred;
        // What Exit (and the close box) does once the list has gone.
        std::function<void()> fnExit;
    };

    // One row of the list: the job header as read and the file's name.
    struct JobListRow {
        JobHeaderRecord header;
        QString sFileName;
    };

    explicit CStartupMgr(Host aHost);
    ~CStartupMgr();
    CStartupMgr(const CStartupMgr&) = delete;
    CStartupMgr& operator=(const CStartupMgr&) = delete;

    // Shows the list modally until a job has been loaded or a new job started (true), or
    // the user left through Exit (false, after the host's exit has run). The building
    // store's sBuildingLUID is the loaded job's id, or "NewJob".
    bool GetAndLoadAJob();

    frmStartup& rForm() { return *mpForm; }

    // --- Events of the window
    void EV_ListClick();
    void EV_LoadClick(int aiListIndex);
    void EV_Delete(int aiListIndex);
    void EV_Move(int aiListIndex);
    void EV_View(const QString& asCaption);
    void EV_SortBy(int aiIndex);
    void EV_Exit();
    // The close box: Exit.
    void ExitRequested();

    // --- Window side
    void PrepareForm();
    void PositionForm();
    void SetButtons();
    void DisplayButtonMsg(int aiButton);
    void DisplayListMsg();

    // --- Listing
    void FillJobList();
    void ShowSorted(plat::ListBox& arIndex);
    // The file name and job id of the selected row ("" and "NewJob" for row 0).
    void GetSelectedJob(QString& asFileBkt, QString& asLUIDBkt) const;

    // The rows of the last listing (element 0 stands for the "New Job" row).
    const std::vector<JobListRow>& Rows() const { return mRows; }

    // The texts the list and its hint line show.
    static const QString& sNewJobRow();
    static const QString& sGeneralHint();
    // What stands in the street column of a job file this account may not read.
    static const QString& sNoPermissionRow();

private:
    // The row of a job file this account may not read: the id and name its file's name
    // gives, a comment that says why, the file's time.
    static JobHeaderRecord UnreadableHeader(const QString& asFolder, const QString& asFile);
    // The job row an entry of the visible list stands for; 0 (the "New Job" row or none)
    // for an index outside the list.
    int iJobRowAt(int aiListIndex) const;
    QString sViewFolder() const;
    // Takes the row out of the three sort indexes.
    void RemoveFromIndexes(int aiRow);
    int iSortChosen() const;

    Host mHost;
    std::unique_ptr<frmStartup> mpForm;
    enJobListView menCurrentView = jlvActive;
    int miSelectedRow = 0;
    int miRowCount = 0;
    std::vector<JobListRow> mRows;
    std::vector<QString> masRowText;
    bool mbExit = false;
};
