#pragma once
// The per-user settings of the program, kept in the platform's settings store under the
// program's application name, section "HeadingLines": the job folder, the report heading
// lines, two menu check marks, the folder of the last PDF report, the first-run marker, and
// the values one program keeps beyond these (Keep). Each value is written the moment the
// command that changes it runs; start-up restores them once. The id generator keeps its
// own section "LUID" under the same application name.

#include "model/Edition.h"
#include "model/IAppSettings.h"
#include "ui/IWindowCommands.h"

#include <array>
#include <functional>
#include <optional>
#include <QString>
#include <vector>

class CSettings : public IAppSettings, public IMenuSettings {
public:
    // The edition gives the application name, the default job folder and whether the
    // printer choice is read back (EditionSettingsProfile). What the program keeps beyond
    // the shared values its kit installs (Keep).
    explicit CSettings(const Edition& aEdition);
    CSettings(const CSettings&) = delete;
    CSettings& operator=(const CSettings&) = delete;

    // The application name ("QuorventRes4" in the residential program).
    QString sAppName() const override { return msAppName; }

    // The job folder, ending in '/'. When the stored "jobdir" is empty or names no
    // existing folder, the default job folder under the home folder (with its "sysres"
    // subfolder) is created, stored and returned; failures to create are ignored. A
    // stored folder this account may not reach (no permission) is returned as stored: the
    // defaults file says why it cannot be used.
    QString sJobDir() override;
    // Stores the text as "jobdir" unchanged ("" forces the default at the next read), and
    // ends the use of the default folder for this run only.
    void SetsJobDir(const QString& asRHS) override;
    QString UseDefaultJobDirThisRun() override;

    // True only on the first call ever made under this application name.
    bool bIsFirstTime();

    // Heading lines 0 to 4: 0 and 1 the company name (written by an installation, read
    // only here), 2 to 4 the report heading. Any other index is a range error.
    QString sHeading(int aiIndex) const;
    void SetsHeading(int aiIndex, const QString& asRHS);

    // Reads heading lines 0 to 4, then restores each value kept by the program's kit, in
    // the order installed. The main window reads its check marks itself
    // (frmMain::RestoreCheckMarks).
    void RestoreFromRegistry();

    // Writes heading lines 2 to 4 ("H2" to "H4").
    void SaveHeadingLines();

    // IMenuSettings: each writes its key with the text given; each reads it back as a
    // truth value (bReadTruth), the printer choice only where the edition's profile reads
    // it back.
    void SaveMnuShowTons(const QString& asState) override;
    void SaveMnuPrinterChoice(const QString& asState) override;
    std::optional<bool> bStoredShowTons() const override;
    std::optional<bool> bStoredPrinterChoice() const override;
    void SaveReportPdfDir(const QString& asDir);
    // "pdfdir", "" when missing.
    QString sGetReportPdfDir() const;

    // --- What one program keeps beyond the shared values, installed by its kit

    // What start-up does with a kept value: its stored text ("" when missing).
    using KeptRestore = std::function<void(const QString& asStored)>;
    // Keeps the value under the key: it is read and written from now on (a key no kit
    // keeps never is). With a restore, start-up hands it the stored text.
    void Keep(const QString& asKey, KeptRestore aRestore = {});
    bool bKeeps(const QString& asKey) const;
    // A kept value as stored, "" when missing or not kept; a value not kept is not written.
    QString sKept(const QString& asKey) const;
    void PutKept(const QString& asKey, const QString& asValue);

    // The platform's reading of a text as a truth value: "True"/"False" in any letter
    // case, or a number (0 false); nothing for any other text, the empty text included.
    static std::optional<bool> bReadTruth(const QString& asText);

    static constexpr const char* kSection = "HeadingLines";

private:
    QString sGet(const char* asKey) const;
    void Put(const char* asKey, const QString& asValue);

    QString msAppName;

    // The default job folder under the home folder, each level made when missing.
    QString sMakeDefaultJobDir() const;

    EditionSettingsProfile mProfile;
    QString msDefaultJobFolder; // relative to the home folder, ending in '/'
    QString msRunJobDir;        // the job folder of this run only, "" for the stored one
    struct Kept {
        QString sKey;
        KeptRestore restore;
    };
    std::vector<Kept> mKept;
    std::array<QString, 5> masHeading;
};
