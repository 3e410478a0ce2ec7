// The plan of a whole save, as a table of what the save finds and what it then does: the
// names saved under and written to, the copies kept first, the link made for a renamed
// Job or a job in another folder, and what goes.

#include "model/WholeSavePlan.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

const QString kOwn = "/jobs/AB0000000123_Smith_House.rld";
const QString kRenamed = "/jobs/AB0000000123_Jones_House.rld";
const QString kElsewhere = "/other/jobs/AB0000000123_Smith_House.rld";
const QString kCopy = "/jobs/Smith copy.rld";
const QString kAway = "/away/smith.rld";

// The job's own file, as this program left it, under the name saved to.
WholeSaveFacts plain(const QString& asFinal = kOwn) {
    // bSameFolder and bHeldAtFinal are worked out from asFinal. So plain(kRenamed) is in the same
    // folder but not held at the final name, and plain(kElsewhere) is neither. Every other field
    // keeps the default it has in WholeSaveFacts.
    return WholeSaveFacts{.sOld = kOwn,
                          .sFinal = asFinal,
                          .bOldThere = true,
                          .bOwnName = true,
                          .bSameFolder = asFinal != kElsewhere,
                          .bHeldAtFinal = asFinal == kOwn};
}
// The same behind a link holding asText, which leads (one step) to asStep.
WholeSaveFacts linked(const QString& asFinal, const QString& asText,
                      const QString& asStep = kAway) {
    // The link is laid over plain facts. sLinkFile is kAway whatever asText or asStep say, so
    // every linked case writes to kAway when it goes through the link.
    WholeSaveFacts f = plain(asFinal);
    f.bLink = true;
    f.sLinkText = asText;
    f.sLinkStep = asStep;
    f.sLinkFile = kAway;
    return f;
}
// The facts are taken by value, so afnChange alters only the copy returned. The table's lambdas
// capture nothing, which lets them pass as the plain function pointer.
WholeSaveFacts with(WholeSaveFacts f, void (*afnChange)(WholeSaveFacts&)) {
    afnChange(f);
    return f;
}

} // namespace

// Lets gtest print a failing plan field by field. The flags appear only when set, so a printed
// plan with no flags has all of them false.
void PrintTo(const WholeSavePlan& p, std::ostream* os) {
    *os << "final " << p.sFinal.toStdString() << ", write at " << p.sWriteAt.toStdString()
        << ", backup of " << p.sBackupOf.toStdString() << ", new link '"
        << p.sNewLinkText.toStdString() << "'" << (p.bMaySkip ? ", may skip" : "")
        << (p.bKeepOld ? ", keep old" : "") << (p.bKeepFinal ? ", keep final" : "")
        << (p.bThroughLink ? ", through link" : "") << (p.bRemoveOld ? ", remove old" : "");
}

// Each row pairs the facts with the whole plan expected. The comparison is of whole plans, so
// every field the row leaves out must also match its default.
TEST(WholeSavePlan, WhatEachCaseOfNamesLinksAndFoldersDoes) {
    const struct {
        const char* sName;
        WholeSaveFacts facts;
        // The rows show these rules. A relative link keeps its text while the folder stays the
        // same. Moved to another folder, it gets the whole path of its one step (sLinkStep), which
        // is "/jobs/second.link" for a link to a link. When bMayReplace is false, the save stays
        // under the old name and nothing goes.
        WholeSavePlan plan;
    } cases[] = {
        {"the job's file saved under its name",
         plain(),
         {.sFinal = kOwn, .sWriteAt = kOwn, .sBackupOf = kOwn, .bMaySkip = true}},
        {"the job's file written over by another program",
         with(plain(), [](WholeSaveFacts& f) { f.bAsLeft = false; }),
         {.sFinal = kOwn, .sWriteAt = kOwn, .sBackupOf = kOwn, .bKeepOld = true}},
        {"the Job renamed",
         plain(kRenamed),
         {.sFinal = kRenamed,
          .sWriteAt = kRenamed,
          .sBackupOf = kOwn,
          .bKeepFinal = true,
          .bRemoveOld = true}},
        {"the Job renamed, its file another account's in a shared folder",
         with(plain(kRenamed), [](WholeSaveFacts& f) { f.bMayReplace = false; }),
         {.sFinal = kOwn, .sWriteAt = kOwn, .sBackupOf = kOwn, .bMaySkip = true}},
        {"the job folder set to another folder",
         plain(kElsewhere),
         {.sFinal = kElsewhere,
          .sWriteAt = kElsewhere,
          .sBackupOf = kOwn,
          .bKeepFinal = true,
          .bRemoveOld = true}},
        {"a copy of the job under another name, saved under the Job's",
         with(plain(),
              [](WholeSaveFacts& f) {
                  // The file opened is a copy under another name. The plan writes under the Job's
                  // name and backs up the copy, but does not remove it.
                  f.sOld = kCopy;
                  f.bOwnName = false;
                  f.bHeldAtFinal = false;
              }),
         {.sFinal = kOwn, .sWriteAt = kOwn, .sBackupOf = kCopy, .bKeepFinal = true}},
        {"a new job, no file yet",
         WholeSaveFacts{.sFinal = kOwn},
         {.sFinal = kOwn, .sWriteAt = kOwn, .sBackupOf = kOwn, .bKeepFinal = true}},
        {"a link under the Job's name",
         linked(kOwn, kAway),
         {.sFinal = kOwn,
          .sWriteAt = kAway,
          .sBackupOf = kOwn,
          .bMaySkip = true,
          .bThroughLink = true}},
        {"a relative link, the Job renamed",
         linked(kRenamed, "../away/smith.rld"),
         {.sFinal = kRenamed,
          .sWriteAt = kAway,
          .sBackupOf = kOwn,
          .bKeepFinal = true,
          .bThroughLink = true,
          .sNewLinkText = "../away/smith.rld",
          .bRemoveOld = true}},
        {"a relative link, the job folder set to another folder",
         linked(kElsewhere, "../away/smith.rld"),
         {.sFinal = kElsewhere,
          .sWriteAt = kAway,
          .sBackupOf = kOwn,
          .bKeepFinal = true,
          .bThroughLink = true,
          .sNewLinkText = kAway,
          .bRemoveOld = true}},
        {"a link holding a whole path, the job folder set to another folder",
         linked(kElsewhere, kAway),
         {.sFinal = kElsewhere,
          .sWriteAt = kAway,
          .sBackupOf = kOwn,
          .bKeepFinal = true,
          .bThroughLink = true,
          .sNewLinkText = kAway,
          .bRemoveOld = true}},
        {"a relative link to a second link, the job folder set to another folder",
         linked(kElsewhere, "second.link", "/jobs/second.link"),
         {.sFinal = kElsewhere,
          .sWriteAt = kAway,
          .sBackupOf = kOwn,
          .bKeepFinal = true,
          .bThroughLink = true,
          .sNewLinkText = "/jobs/second.link",
          .bRemoveOld = true}},
        {"a relative link, the Job renamed, the link another account's in a shared folder",
         with(linked(kRenamed, "../away/smith.rld"),
              [](WholeSaveFacts& f) { f.bMayReplace = false; }),
         {.sFinal = kOwn,
          .sWriteAt = kAway,
          .sBackupOf = kOwn,
          .bMaySkip = true,
          .bThroughLink = true}},
        {"a link under another name, the job saved under the Job's",
         with(linked(kOwn, kAway),
              [](WholeSaveFacts& f) {
                  // The same copy facts over a link. The link is not followed: sWriteAt is kOwn,
                  // not kAway, and bThroughLink stays unset.
                  f.sOld = kCopy;
                  f.bOwnName = false;
                  f.bHeldAtFinal = false;
              }),
         {.sFinal = kOwn, .sWriteAt = kOwn, .sBackupOf = kCopy, .bKeepFinal = true}},
        {"a link whose file another program wrote over",
         with(linked(kOwn, kAway), [](WholeSaveFacts& f) { f.bAsLeft = false; }),
         {.sFinal = kOwn,
          .sWriteAt = kAway,
          .sBackupOf = kOwn,
          .bKeepOld = true,
          .bThroughLink = true}},
    };
    // All rows share one EXPECT_EQ, so SCOPED_TRACE names the row in any failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        EXPECT_EQ(WholeSavePlan::Of(c.facts), c.plan);
    }
}
