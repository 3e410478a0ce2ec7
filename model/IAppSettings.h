#pragma once
// What the component model needs of the program's per-user settings object. The
// application's CSettings implements it; the model reaches it through CModel.

#include <QString>

class IAppSettings {
public:
    virtual ~IAppSettings() = default;
    // The application name under which every per-user setting is kept.
    virtual QString sAppName() const = 0;
    // The job folder, ending in '/', made and stored anew when the stored one is missing
    // (one this account may not reach stays stored).
    virtual QString sJobDir() = 0;
    // Stores the job folder; a folder used for this run only (below) ends with it.
    virtual void SetsJobDir(const QString& asRHS) = 0;
    // From now until the end of the run, or until a folder is stored, sJobDir is the
    // default job folder (made as sJobDir makes it) while the stored one stays as it is;
    // gives that folder back.
    virtual QString UseDefaultJobDirThisRun() = 0;
};
