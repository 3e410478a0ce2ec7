#pragma once
// What one program brings to the shared application object (CProgram): its Edition, its
// message-line texts and, once the shared objects exist, its own parts. The kit makes
// them over the shared objects (it owns what it makes, for the run) and hands them over
// once, as one ProgramParts value; the shared core installs them and runs start-up. A
// part or hook left empty stops start-up with a message naming it.

#include "app/IProgramSteps.h"

#include "guidance/CMsgTexts.h"
#include "model/CItemRules.h"
#include "model/CModel.h"

#include <functional>
#include <memory>
#include <QString>
#include <QStringList>

class CDataMgr;
class CNodePlacement;
class CJobHost;
class CSelection;
template <class T> class CCollection;
class CMessage;
class CProgram;
class IBldgCalc;
class IEntryPanels;
class IItemMarks;
class IItemScreen;
class IResultsFrame;
class IReportCommands;
class IResultsView;
class ISaving;
class ITreeMover;
struct Edition;
namespace plat {
class Frame;
}

// The program's own parts, as the shared objects see them. Every pointer and hook is
// required; the kit that made them keeps them alive until it is destroyed (the item
// rules go to the model, which keeps them).
struct ProgramParts {
    // The rules of the components' values (the shared CItemRules, or the program's own).
    std::unique_ptr<CItemRules> pItemRules;
    // Where a new component's node goes among its siblings.
    const CNodePlacement* pPlacement = nullptr;
    // The whole-job calculation the controller runs.
    IBldgCalc* pCalc = nullptr;
    // The screen half of the components (panels filled and read back).
    IItemScreen* pItemScreen = nullptr;
    // The item buttons' marks, and how the job is written as it changes.
    IItemMarks* pItemMarks = nullptr;
    ISaving* pSaving = nullptr;
    // Where the mover bar's buttons can move the selected node (CNoTreeMover without
    // the bar).
    const ITreeMover* pTreeMover = nullptr;
    // The results frame: as the main window sees it, as the screen builder places it.
    IResultsView* pResultsView = nullptr;
    IResultsFrame* pResults = nullptr;
    // Refreshes the results frame; the frame's container.
    std::function<void()> resultsDisplay;
    std::function<plat::Frame*()> resultsFrame;
    // The report commands of the main window's menus.
    IReportCommands* pReports = nullptr;
    // The guidance the message line shows over the component tree.
    std::function<std::shared_ptr<CMessage>()> guidance;
    // The program's own steps: once a job is read or closed, where the job list stands,
    // whether one of its dialogs is open over the results, and at start-up
    // (CNoProgramSteps when it has none).
    IProgramSteps* pSteps = nullptr;

    // What the shared entry widgets need of the program's panels, and the program's own
    // entry widgets, drawn once with them (main window loaded, still hidden).
    IEntryPanels* pEntryPanels = nullptr;

    // The names of the parts and hooks left empty, in the order above.
    QStringList Missing() const;
};

class IProgramKit {
public:
    virtual ~IProgramKit() = default;

    virtual const Edition& rEdition() const = 0;
    // The program's message-line texts (validation and help texts).
    virtual CMsgTexts MsgTexts() const = 0;
    // The building store the model makes (the shared store when empty) and the job files
    // over the model, the controller and the remembered choices (the shared ones unless
    // the program reads and writes its files its own way). Asked once each, before the
    // parts.
    virtual CModel::StoreMaker StoreMaker() const { return {}; }
    virtual std::unique_ptr<CDataMgr> MakeDataMgr(CModel& arModel, CJobHost& arHost,
                                                  CCollection<CSelection>& arSelections) const;
    // Makes the program's parts over the shared objects of arCore, which exist and are
    // tied together (the main window is not loaded yet). Called once.
    virtual ProgramParts MakeParts(CProgram& arCore) = 0;

protected:
    IProgramKit() = default;
    IProgramKit(const IProgramKit&) = default;
    IProgramKit& operator=(const IProgramKit&) = default;
};
