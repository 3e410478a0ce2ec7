#pragma once
// The one message a load gives when it could not read the whole job file and kept a copy
// of it as found: what was damaged (asWhat), where the copy is, and what to do.

#include <QString>

// With an older file of the job set aside that reads whole (asOlder, its name ending in
// asOlderSuffix), the message names it and says how to open it instead.
inline QString DamagedJobNotice(const QString& asWhat, const QString& asAside,
                                const QString& asOlder = QString(),
                                const QString& asOlderSuffix = QString()) {
    QString s = "This Job file is corrupt. " + asWhat +
                " The Job is open with what could be read. A copy of the file as it was is kept "
                "as:\n" +
                asAside +
                "\nCheck the Job and enter again what is missing; the copy keeps all that the "
                "file held.";
    if (!asOlder.isEmpty())
        s += " An older file of this Job, which can be read whole, was set aside as:\n" + asOlder +
             "\nTo open it instead: in the job list (Open Existing Job) move this Job to Cold "
             "Storage, then take \"" +
             asOlderSuffix + "\" off the end of that file's name; the job list then shows it.";
    return s;
}

// What it says of components lost.
inline QString ComponentsLost(int aiLost) {
    return aiLost == 1
               ? QStringLiteral("This Job has a corrupt component, which could not be read.")
               : QStringLiteral("This Job has corrupt components: %1 of them could not "
                                "be read.")
                     .arg(aiLost);
}
