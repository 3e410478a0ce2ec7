#pragma once
// A whole save of the open job as a plan: where the job is written, what is kept before,
// which name the job has afterwards and what goes. One function that touches no file makes
// it from what the save finds (WholeSaveFacts), so every case of names, links and folders
// reads as a row of a table; CJobFile gathers the facts and carries the plan out.

#include <QString>

// What a whole save finds before it writes.
struct WholeSaveFacts {
    QString sOld{};   // the open job's path; "" while the job has no file yet
    QString sFinal{}; // the path the Job's id and name give in the job folder now
    // Something bears sOld: a file, or a link (one that leads nowhere too).
    bool bOldThere = false;
    // sOld's name starts with the Job's id: the Job's own file, under its former name when
    // that differs from sFinal. A file of the Job under any other name (a copy the user
    // keeps) is left as it is.
    bool bOwnName = false;
    // This account may rename another file over sOld or remove it (not another account's
    // file in a shared folder with the sticky bit).
    bool bMayReplace = true;
    bool bSameFolder = true; // sOld and sFinal stand in one folder
    // The file at sOld is as this program left it (CHeldJobFile::bAsLeft); else another
    // program replaced, removed or wrote over it.
    bool bAsLeft = true;
    bool bHeldAtFinal = false; // sFinal names the file this program holds
    // sOld is a symbolic link: what it holds as written, the whole path that text names
    // (one step) and the file at the end of its chain.
    bool bLink = false;
    QString sLinkText{};
    QString sLinkStep{};
    QString sLinkFile{};
};

// What a whole save does, in this order: takes the lock of sFinal; keeps beside them what
// stands at sOld (bKeepOld: another program's) and at sFinal (bKeepFinal: a file that is
// not the job's); makes the new link under a temporary name (sNewLinkText); writes the whole
// job beside sWriteAt and renames it over it, "current.bak" a copy of sBackupOf; renames
// the new link over sFinal; finds sFinal leading to the file written; removes sOld
// (bRemoveOld).
struct WholeSavePlan {
    QString sFinal{};   // the job's path once saved
    QString sWriteAt{}; // the file the whole job is written to
    // Whose bytes "current.bak" keeps and whose permissions and group the new file takes.
    QString sBackupOf{};
    bool bMaySkip = false; // a file that holds the job's image already is left as it is
    bool bKeepOld = false;
    bool bKeepFinal = false;
    bool bThroughLink = false; // the job's name is a link, and sWriteAt the file it leads to
    // A renamed Job whose file is behind a link: its new name is a link holding this text
    // (the old one's, or the whole path it names where the old one's is a way from another
    // folder); "" when no link is made.
    QString sNewLinkText{};
    bool bRemoveOld = false;

    static WholeSavePlan Of(const WholeSaveFacts& arFacts);
    bool operator==(const WholeSavePlan&) const = default;
};
