#include "model/WholeSavePlan.h"

#include "platform/core/FileSystem.h"

WholeSavePlan WholeSavePlan::Of(const WholeSaveFacts& arFacts) {
    const WholeSaveFacts& f = arFacts;
    WholeSavePlan p;
    // The Job's own file under a former name goes once the new file stands; one this
    // account may not remove keeps its name and is written in place, the name inside new.
    const bool bRenamed = f.bOwnName && f.bOldThere && f.sOld != f.sFinal;
    p.sFinal = bRenamed && !f.bMayReplace ? f.sOld : f.sFinal;
    p.bRemoveOld = bRenamed && f.bMayReplace;
    const bool bSameName = f.sOld == p.sFinal;
    // A link under the Job's own name stays a link, even one whose file is gone: the whole
    // job goes to the file it leads to. A renamed Job's new name becomes a link to that
    // same file, whose text leads there from the new name's folder.
    p.bThroughLink = f.bLink && (bSameName || p.bRemoveOld);
    p.sWriteAt = p.bThroughLink ? f.sLinkFile : p.sFinal;
    if (p.bThroughLink && !bSameName)
        p.sNewLinkText = plat::sNewLinkText(f.sLinkText, f.sLinkStep, f.bSameFolder);
    p.sBackupOf = f.sOld.isEmpty() ? p.sFinal : f.sOld;
    // A rewrite that would write what the file holds (the time of writing aside) leaves
    // the file, its time and "current.bak" as they are; never a file another program put
    // there or wrote over.
    p.bMaySkip = f.bAsLeft && bSameName;
    p.bKeepOld = !f.bAsLeft;
    // Whatever the names, a save replaces no file but the one opened.
    p.bKeepFinal = !bSameName && !f.bHeldAtFinal;
    return p;
}
