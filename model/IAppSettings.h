#pragma once
// What the component model needs of the program's per-user settings object. The
// application's CSettings implements it; the model reaches it through CModel.

#include <QString>

class IAppSettings {
public:
    virtual ~IAppSettings() = default;
    // The application name under which every per-user setting is kept.
    virtual QString sAppName() const = 0;
    // The job folder, ending in '/', made and stored anew when the stored one is unusable.
    virtual QString sJobDir() = 0;
    virtual void SetsJobDir(const QString& asRHS) = 0;
};
