#pragma once
// The marks on the item buttons, a rule each program installs in the controller:
// which buttons are underlined, which single-instance types count as present, and what
// entering or leaving the job does to them. The controller asks the installed marks
// (never the building store) whether a single-instance type's component already stands
// where the user works, so an item button or a repeated tree click brings that component
// up instead of offering a second one. The first screen (CBuilder::SetFirstScreen)
// clears every button's underline and tag for both rules.

class CModel;
class CItem;
class frmMain;

class IItemMarks {
public:
    virtual ~IItemMarks() = default;
    // A component has entered the job: added, or read from its file.
    virtual void RegisterAsDone(const CItem& arItem) = 0;
    // A component's node has left the tree (Delete).
    virtual void UnregisterType(const CItem& arItem) = 0;
    // The tree's selection has changed (a tree click, an Add).
    virtual void SelectionChanged() = 0;
    // Whether the type may be added only once and its one component is already there.
    virtual bool bAlreadyThere(int aiType) const = 0;
    // Whether the type's template, when in view, must not be added (nor changed or
    // deleted, being no component): the controller then offers none of the four commands
    // and Add refuses it. No rule refuses one unless it says so.
    virtual bool bTemplateRefused(int aiType) const {
        (void)aiType;
        return false;
    }
};

// The residential rule: the marks follow the selection. The selected node's type and the
// types of its children are underlined, and a single-instance type already present keeps
// its underline; present is what the building store says (CAppWide::bIsOneOfAndIsDone:
// the Job, the job's Design Conditions and Infiltration, a Duct in the selected zone,
// People in the selected room). Entering and leaving the job mark nothing by themselves.
class CSelectionMarks : public IItemMarks {
public:
    CSelectionMarks(frmMain& arMain, const CModel& arModel) : mrMain(arMain), mrModel(arModel) {}
    void RegisterAsDone(const CItem&) override {}
    void UnregisterType(const CItem&) override {}
    void SelectionChanged() override;
    bool bAlreadyThere(int aiType) const override;

private:
    frmMain& mrMain;
    const CModel& mrModel;
};

// The rule of a program whose marks follow the job's content: a type's button is
// underlined while the job holds a component of it, and a single-instance type's button
// (CWbSingle) carries the tag "AlreadyThere" while its component is in the job; that tag
// is what counts as present. The selection marks nothing.
class CContentMarks : public IItemMarks {
public:
    CContentMarks(frmMain& arMain, const CModel& arModel) : mrMain(arMain), mrModel(arModel) {}
    // Underlines the type's button; a single-instance type's also gets "AlreadyThere".
    void RegisterAsDone(const CItem& arItem) override;
    // A single-instance type's button loses its tag and underline; any other type's only
    // when no node of the tree carries the type any more.
    void UnregisterType(const CItem& arItem) override;
    void SelectionChanged() override {}
    bool bAlreadyThere(int aiType) const override;
    // The template of a single-instance type already in the job: a second one is refused.
    bool bTemplateRefused(int aiType) const override { return bAlreadyThere(aiType); }

    static constexpr const char* kAlreadyThere = "AlreadyThere";

private:
    frmMain& mrMain;
    const CModel& mrModel;
};
