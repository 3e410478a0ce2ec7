#pragma once
// The residential program's own commands, which its kit registers on the main window's
// command target: the tree expander, the room/zone mover, the duct sizing tool, the two
// building options ("Include Partition Wall Choices", "Include Mobile Home Choices"), the
// slogan, the preview's page limit, "Show Teacher" and "General Help". They work through the shared
// controller's public operations; the shared core knows none of them.
//
// The tree expander and the mover are in CResCommands.cpp and CResMove.cpp, the building
// options in CResOptions.cpp.

#include "app/CHeadingDialog.h"
#include "app/ITreeMover.h"
#include "calc/CChoiceSettings.h"

#include <functional>
#include <memory>
#include <QString>
#include <vector>

class CCFMMgr;
class CCommandTarget;
class CDuctSize;
class CGuidance;
class CResidentialSettings;
class IDuctReportView;
class CItem;
class CProgram;
struct EditionTypeCodes;

// Where the room/zone mover can take the selected node: a zone up unless it is the first
// zone among its siblings, down while a node follows it; a room up unless it is the
// first room of the first zone, down unless it is the last child of the last node under
// the Job.
class CRoomZoneMover : public ITreeMover {
public:
    explicit CRoomZoneMover(const EditionTypeCodes& arCodes) : mrCodes(arCodes) {}
    Steps MoverSteps(const plat::TreeNode& arSelected,
                     const plat::TreeNodes& arTree) const override;

private:
    const EditionTypeCodes& mrCodes;
};

class CResCommands {
public:
    // arCore: the shared objects; arCFMMgr: the equipment airflow the duct tool sizes for.
    // aListRefresh fills a built wall, floor or ceiling panel's construction list again
    // after an option changed; arDuctReport shows the duct tool's report; arGuidance keeps
    // the help window and the tutorial; arSettings the slogan and the page limit.
    CResCommands(CProgram& arCore, CCFMMgr& arCFMMgr, std::function<void(int aiType)> aListRefresh,
                 IDuctReportView& arDuctReport, CGuidance& arGuidance,
                 CResidentialSettings& arSettings);
    ~CResCommands();
    CResCommands(const CResCommands&) = delete;
    CResCommands& operator=(const CResCommands&) = delete;

    // Registers every command below under its id ("TreeExpand", "Move", "SizeDucts",
    // "MobileHome", "PartitionWalls", "StoreSlogan", "SetMaxPages") and the tutorial's and
    // help window's ("ShowTeacher", "GeneralHelp", CGuidance), and the heading
    // dialog's F7, which makes its first box "The <Name> Residence".
    void Register(CCommandTarget& arCommands);

    // Opens the tree to a depth (0 Job, 1 zones, 2 rooms, 3 all) and shows the Job.
    void EV_TreeExpanding(int aiLevel);
    // Moves the selected room or zone one place up (0) or down (1) with everything below
    // it; a room at the edge of its zone goes into the neighbouring zone.
    void EV_Move(int aiDown);
    // Opens the duct sizing tool modally over the main window.
    void EV_SizeDucts();
    // The duct sizing tool while it is open, or null.
    CDuctSize* pDuctSize() const { return mpDuctSize.get(); }
    // The duct sizing tool's window is on screen.
    bool bDuctToolShown() const;

    // The building options' menu commands: a check mark comes off only while no
    // component uses the option (else that component is shown and the user told).
    void EV_mnuPartClicked();
    void EV_mnuMobileClicked();
    // The first component using a partition (or mobile-home) choice, in store order.
    bool CheckForPart(std::shared_ptr<CItem>& arItemBkt) const;
    bool CheckForMobile(std::shared_ptr<CItem>& arItemBkt) const;
    // After a job load: each option checked exactly when the job uses it.
    void SetPartandMobile();
    // The two options as the construction lists offer them: the check marks as of the
    // last option command or job load. The panels read it at every fill of those lists.
    const CChoiceSettings& rChoiceSettings() const { return mChoices; }
    // Where the mover bar's buttons can take the selected room or zone.
    const ITreeMover& rTreeMover() const { return mMover; }

    // Opens the heading dialog for the slogan, the line printed near the top of reports.
    void EV_StoreSlogan();
    void EV_SetMaxPages();
    // The pages answer as stored: "" keeps the current value, below 1 gives "1", text
    // that is no 16-bit whole number gives "3", anything else is kept as typed.
    static QString sMaxPagesAnswer(const QString& asAnswer, const QString& asCurrent);

    // A job is closed (Start New Job, Open Existing Job): the airflow is by house again,
    // with none given.
    void JobClosed();

private:
    // The tree expander's first level: the Job and the zones open, everything else shut.
    void ShowTreeAtLevelOne();
    void RefreshConstructionLists(const std::vector<int>& aiTypes);
    using OptionCheck = bool (CResCommands::*)(std::shared_ptr<CItem>&) const;
    // Whether the check finds a component using the option; it is then shown and the
    // user told (asText follows the parent's and the component's names).
    bool bOptionInUse(OptionCheck apCheck, const QString& asTitle, const QString& asText);
    // An option's menu command: checked, it comes off unless in use; unchecked, it goes
    // on; the construction lists of the types follow.
    void ToggleOption(const QString& asMenu, OptionCheck apCheck, const QString& asTitle,
                      const QString& asText, const std::vector<int>& aiTypes);

    CProgram& mrCore;
    CCFMMgr& mrCFMMgr;
    std::function<void(int)> mListRefresh;
    IDuctReportView& mrDuctReport;
    CGuidance& mrGuidance;
    CResidentialSettings& mrSettings;
    std::unique_ptr<CDuctSize> mpDuctSize;
    CChoiceSettings mChoices;
    CRoomZoneMover mMover;
    // The slogan as the heading dialog asks for it.
    const CHeadingDialog::OneLine mSlogan;
};
