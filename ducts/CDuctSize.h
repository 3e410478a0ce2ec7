#pragma once
// The duct sizing tool, made afresh each time the user opens it and released when its
// window has closed; nothing it holds is written to the job. The user checks rooms of the
// tree (or types an airflow), chooses supply or return, material and air speed, and the
// tool offers the duct sizes that carry the airflow; each sized duct can be added to a
// report list, reordered, deleted and printed.

#include "ducts/CDuctLine.h"
#include "ducts/CDuctTree.h"
#include "ui/CToolButton.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CCFMMgr;
class CCleaner;
class CModel;
class CMsgMngr;
class IMessageLine;
class CPropList;
class frmDuct;

namespace plat {
class Form;
class TreeNode;
} // namespace plat

class CDuctSize;

// What shows a tool's "View full report": the program's duct sizing report.
class IDuctReportView {
public:
    virtual ~IDuctReportView() = default;
    virtual void ViewDuctReport(const CDuctSize& arTool) = 0;
};

// No report: "View full report" shows nothing (a tool made for a test).
class CNoDuctReportView : public IDuctReportView {
public:
    // The one shared null view.
    static CNoDuctReportView& rShared();
    void ViewDuctReport(const CDuctSize&) override {}
};

class CDuctSize {
public:
    // arReportView shows "View full report". apMsgMngr (optional): the program's message
    // manager, whose line moves to the tool's window while it is open. The window loads
    // here, so the manager is given here.
    CDuctSize(CModel& arModel, CCFMMgr& arCFMMgr, const CCleaner& arCleaner,
              IDuctReportView& arReportView, CMsgMngr* apMsgMngr = nullptr);
    ~CDuctSize();
    CDuctSize(const CDuctSize&) = delete;
    CDuctSize& operator=(const CDuctSize&) = delete;

    // Sizes the window by the screen class, lays it out, builds the tree, selects the root
    // and shows the window modally over the owner; returns when it has closed.
    void DuctMain(plat::Form* apOwner);
    // Everything DuctMain does before it shows the window.
    void PrepareWindow();

    // The window (loaded from construction until it closes) and the tree of rooms.
    frmDuct& rForm() const { return *mpForm; }
    CDuctTree& rTree() { return *mpTree; }

    // The four lists of the duct's choices, once the window has been laid out.
    CPropList* rLstDuctType() const { return mpLstType.get(); }
    CPropList* rLstDuctMat() const { return mpLstMat.get(); }
    CPropList* rLstDuctSpeed() const { return mpLstSpeed.get(); }
    CPropList* rLstDuctSize() const { return mpLstSize.get(); }
    // Every line added while the window is open, keyed by its number and "k".
    const QHash<QString, CDuctLine>& rReportLines() const { return mReportLines; }
    // The lines of the report, in the order of the report list's rows.
    std::vector<const CDuctLine*> ReportLinesInOrder() const;

    // The airflow in the CFM box was typed (True, red border) or is the tree's total of
    // the checked nodes (False, blue border).
    bool bDirectEntry() const { return mbDirectEntry; }
    void bDirectEntry(bool abRHS);

    // --- Window events
    void EV_Load();
    void EV_Unload();
    void ResizeFrmDuct();
    void Draw();
    void EV_NodeClick(plat::TreeNode& arNode);
    // cmdTreeButton: 0 Change CFM, 1 Split, 2 Delete.
    void EV_TreeButton(int aiIndex);
    void EV_ChangeCFM();
    void EV_SplitOutlet();
    void EV_DeleteOutlet();
    void EV_SelectOrClearAll(bool abSelect);
    void EV_CFMChange();
    void EV_CFMKeyDown();
    void EV_CFMKeyPress(int& aiKeyAscii);
    void EV_ListClick(const QString& asTag);
    void EV_AddToReport();
    void EV_LstReportSummClick();
    // cmdReportList: 0 Move up, 1 Move down, 2 Delete, 3 View full report.
    void EV_ReportButton(int aiIndex);
    void EV_MoveUp();
    void EV_MoveDown();
    void EV_DeleteLine();
    void EV_ViewReport();
    // The mouse is over a control of the window: its help text shows.
    void EV_MouseOver(const QString& asTag);

    static int GetNodeType(const plat::TreeNode& arNode) { return CDuctTree::GetNodeType(arNode); }

private:
    void BuildForm();
    void LoadControls();
    void SumCheckedCFM();
    void SetTreeButtons();
    void SetReportButtons();
    bool bIsRigidSupply();
    void FillSpeedList(bool abFirst);
    void SizeDuct();
    void FillSizeList(int aiDiameter);
    void SetCFMText(const QString& asText);

    CModel& mrModel;
    CCFMMgr& mrCFMMgr;
    const CCleaner& mrCleaner;
    CMsgMngr* mpMsgMngr = nullptr;
    // The message line the tool's window took over, given back when it closes.
    IMessageLine* mpPreviousLine = nullptr;
    // The main window's help while the tool is open: it shows again when the tool closes.
    QString msPreviousTag;
    IDuctReportView& mrReportView;

    std::unique_ptr<frmDuct> mpForm;
    std::unique_ptr<CDuctTree> mpTree;
    std::unique_ptr<CPropList> mpLstType;
    std::unique_ptr<CPropList> mpLstMat;
    std::unique_ptr<CPropList> mpLstSpeed;
    std::unique_ptr<CPropList> mpLstSize;
    QHash<QString, CDuctLine> mReportLines;
    CToolButton mTreeBar;
    CToolButton mTreeBarBot;
    CToolButton mReportBar;
    bool mbBarsBuilt = false;
    bool mbControlsLoaded = false;
    bool mbDirectEntry = false;
    // Set while the tool itself writes the CFM box, so only other changes mark it typed.
    bool mbWritingCFM = false;
};
