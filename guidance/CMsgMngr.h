#pragma once
// The message manager: keeps the validation findings that the load calculation raises
// and clears, and the help texts, and decides what the message line says about the
// component in view: first a finding of that component, else the help text of the
// control under the mouse pointer, else (over the component tree) guidance on what to
// add next.
//
// Findings are stored under the component's id and the finding's error key, so each
// finding is removed only by clearing that same finding: two findings of one component
// that share a priority (a partition wall with no area and no temperature difference)
// both stand, and clearing one leaves the other on the line. The priority only orders a
// component's findings on the line (0 first, then the earliest raised).
//
// The texts of the findings and the headings' "Adding a " words are the program's own
// (CMsgTexts), handed in by the program that makes the manager.

#include "guidance/CMessage.h"
#include "guidance/CMsgTexts.h"
#include "guidance/IPointerTag.h"
#include "model/CCollection.h"
#include "model/IMsgSink.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <QHash>
#include <QString>
#include <utility>
#include <vector>

class CItem;
class IMessageLine;

// The named nulls of what the message manager asks: nothing is in view; no guidance.
CItem* pNothingInView();
std::shared_ptr<CMessage> rNoGuidance();

class CMsgMngr : public IMsgSink, public IPointerTag {
public:
    // Heading colours, 0xRRGGBB.
    static constexpr uint32_t kBlue = 0x0000FF;
    static constexpr uint32_t kRed = 0xFF0000;
    static constexpr uint32_t kMagenta = 0xFF00FF;

    // Stores the program's help texts at once (LoadHelpTexts).
    explicit CMsgMngr(CMsgTexts aTexts = {});
    ~CMsgMngr() override = default;
    CMsgMngr(const CMsgMngr&) = delete;
    CMsgMngr& operator=(const CMsgMngr&) = delete;

    // --- Validation findings

    // Stores the finding (its text chosen from the component's type and the key) unless
    // the component already has a finding under that key, which then stays.
    void HaveError(const QString& asErrorKey, const CItem& arItem, uint8_t ayKind,
                   int16_t aiPriority) override;
    // Removes the component's finding under that key; nothing else. A finding that is not
    // stored is ignored.
    void RemoveError(const QString& asErrorKey, const CItem& arItem, int16_t aiPriority) override;
    // The finding the line shows for the component: lowest priority, then the earliest
    // raised; nullptr when it has none.
    std::shared_ptr<CMessage> rErrorOf(const CItem& arItem) const;
    // Every finding of the component in the order the line would show them.
    std::vector<std::shared_ptr<CMessage>> FindingsOf(const CItem& arItem) const;
    // Removes every finding of the component (a job being closed takes its findings
    // with it).
    void ClearFindingsOf(const CItem& arItem);

    // --- Help texts and the message line

    // Adds a help text under its key (keys compare without regard to case); a key
    // already stored keeps its text.
    void AddHelpText(const QString& asKey, const QString& asText, const QString& asHeading);
    std::shared_ptr<CMessage> rHelpText(const QString& asKey) const;

    // The tag of the control last under the pointer ("Tree" for the component tree),
    // stored trimmed; writing it rebuilds the line.
    const QString& sCtrlTag() const { return msCtrlTag; }
    void SetsCtrlTag(const QString& asTag) override;

    // The key of the help text for the component in view and the current tag.
    QString sHelpTextKey(const CItem& arInView) const;
    // What the line shows for the component in view (nullptr: a blank line). With no
    // component in view only a tag's own help text is shown.
    std::shared_ptr<CMessage> rMessageFor(const CItem* apInView) const;
    // The heading the line shows for a message with that component in view, and its
    // colour.
    QString sHeadingOf(const CMessage& arMsg, const CItem* apInView, uint32_t& alRGBBkt) const;

    // What the manager writes on and asks, made after it (the main window, the controller,
    // the program's guidance) and handed over once by start-up. Until then, and from
    // Uninstall on, no line is shown, nothing is in view and there is no guidance.
    struct Targets {
        // The main window, whose line is written.
        IMessageLine& rLine;
        // Who is in view (the controller's rObjInView); may return nullptr.
        std::function<CItem*()> inView = pNothingInView;
        // The guidance on what to add next, shown over the component tree.
        std::function<std::shared_ptr<CMessage>()> guidance = rNoGuidance;
    };
    void Install(Targets aTargets);
    void Uninstall();

    // The window whose line is written now (rActiveForm): a tool window with a line of its
    // own takes it while open and gives it back; nullptr: no line is shown.
    void SetActiveLine(IMessageLine* apLine) { mpLine = apLine; }
    IMessageLine* pActiveLine() const { return mpLine; }

    // Rebuilds the active line for the component in view and the current tag.
    void DisplayMsg();

private:
    void LoadHelpTexts();
    static QString sFindingKey(const CItem& arItem, const QString& asErrorKey);
    // The component's id as its findings are listed under it (letter case ignored).
    static QString sIdKey(const CItem& arItem);
    void ShowMessage(const CMessage* apMsg, const CItem* apInView);
    // The fewest blanks (at most 1000) whose text on the line is at least the width given.
    int iBlanksAsWideAs(int32_t alTarget) const;

    CMsgTexts mTexts;
    CCollection<CMessage> mErrors;
    // The keys of each component's findings in mErrors, in the order they were raised,
    // under its id: the line finds the findings of the component in view without going
    // through every finding of the job.
    QHash<QString, std::vector<QString>> mFindingKeys;
    CCollection<CMessage> mHelp;
    QString msCtrlTag;
    IMessageLine* mpLine = nullptr;
    std::function<CItem*()> mInView = pNothingInView;
    std::function<std::shared_ptr<CMessage>()> mGuidance = rNoGuidance;
};
