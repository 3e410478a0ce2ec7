#pragma once
// The per-user settings of the program, kept in the platform's settings store under the
// program's application name. This holds the job folder and the first-run marker
// (section "HeadingLines"); the id generator keeps its own section "LUID" under the same
// application name.

#include "model/Edition.h"
#include "model/IAppSettings.h"

#include <QString>

class CSettings : public IAppSettings {
public:
    explicit CSettings(const Edition& aEdition);

    // The application name ("QuorventRes4" in the residential program).
    QString sAppName() const override { return msAppName; }

    // The job folder, ending in '/'. When the stored "jobdir" is empty or names no
    // existing folder, the default job folder under the home folder (with its "sysres"
    // subfolder) is created, stored and returned; failures to create are ignored.
    QString sJobDir() override;
    // Stores the text as "jobdir" unchanged ("" forces the default at the next read).
    void SetsJobDir(const QString& asRHS) override;

    // True only on the first call ever made under this application name.
    bool bIsFirstTime();

    static constexpr const char* kSection = "HeadingLines";

private:
    QString msAppName;
    QString msDefaultJobFolder; // relative to the home folder, ending in '/'
};
