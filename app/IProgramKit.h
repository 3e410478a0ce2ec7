#pragma once
// What one program brings to the shared application object (CProgram): its engine kit
// (IEngineKit: Edition, store, item rules, job format, placement), its message-line texts
// and, once the shared objects exist, its own parts. The kit makes them over the shared
// objects (it owns what it makes, for the run) and hands them over once, as one
// ProgramParts value; the shared core installs them and runs start-up. A part or hook
// left empty stops start-up with a message naming it.

#include "app/IProgramSteps.h"

#include "guidance/CMsgTexts.h"
#include "model/IEngineKit.h"

#include <functional>
#include <memory>
#include <QString>
#include <QStringList>

class CDataMgr;
class CJobHost;
class CMessage;
class CSelection;
template <class T> class CCollection;
class CProgram;
class IBldgCalc;
class IEntryPanels;
class IItemMarks;
class IItemScreen;
class IResultsPresenter;
class IReportCommands;
class ISaving;
class ITreeMover;
struct Edition;
namespace plat {
class Frame;
}

// The program's own parts, as the shared objects see them. Every pointer and hook is
// required; the kit that made them keeps them alive until it is destroyed.
struct ProgramParts {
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

    // The program's engine kit: its Edition, the store and item rules its model is made
    // with, its job files' format and its node placement (the headless program of tests
    // and benchmarks is made over the same kit).
    virtual const IEngineKit& rEngine() const = 0;
    const Edition& rEdition() const { return rEngine().rEdition(); }
    // The program's message-line texts (validation and help texts).
    virtual CMsgTexts MsgTexts() const = 0;
    // What the results frame the core makes shows (the program's load texts); it outlives
    // the core's objects.
    virtual const IResultsPresenter& rResultsPresenter() const = 0;
    // The job files over the model, the controller and the remembered choices: the shared
    // ones in the engine kit's format unless the program reads and writes its files its
    // own way. Asked once, before the parts.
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
