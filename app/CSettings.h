#pragma once
// The per-user settings of the program, kept in the platform's settings store under the
// program's application name, section "HeadingLines": the job folder, the report heading
// lines and slogan, three menu check marks, the number of report pages the preview shows,
// the folder of the last PDF report and the first-run marker. Each value is written the
// moment the command that changes it runs; start-up restores them once. The id generator
// keeps its own section "LUID" under the same application name.

#include "model/Edition.h"
#include "model/IAppSettings.h"
#include "ui/IWindowCommands.h"

#include <array>
#include <optional>
#include <QString>

namespace plat {
class Form;
}

class CSettings : public IAppSettings, public IMenuSettings {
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

    // Heading lines 0 to 5: 0 and 1 the company name (written by an installation, read
    // only here), 2 to 4 the report heading, 5 the slogan. Any other index is a range error.
    QString sHeading(int aiIndex) const;
    void SetsHeading(int aiIndex, const QString& asRHS);

    // Reads the heading lines and the check marks of "Show Tonnage On Reports", "Allow
    // Printer Choice" and "Show Teacher" into the window's menus. A stored mark that does
    // not read as a truth value keeps the menu's design state; a missing "STeach" checks
    // "Show Teacher".
    void RestoreFromRegistry(plat::Form& arMainWindow);

    // Which heading lines SaveInRegistry writes: the heading dialog's mode.
    enum class DialogMode { Heading, Slogan };
    void SetDialogMode(DialogMode aeMode) { meMode = aeMode; }
    // Writes "H2" to "H4" in heading mode, "H5" in slogan mode.
    void SaveInRegistry();

    // IMenuSettings: each writes its key with the text given.
    void SaveMnuShowTons(const QString& asState) override;
    void SaveMnuShowTeacher(const QString& asState) override;
    void SaveMnuPrinterChoice(const QString& asState) override;
    void SaveMnuMaxPages(const QString& asPages);
    void SaveReportPdfDir(const QString& asDir);
    // "MP" as stored, "3" when empty.
    QString sGetMaxPages() const;
    // "pdfdir", "" when missing.
    QString sGetReportPdfDir() const;

    // The platform's reading of a text as a truth value: "True"/"False" in any letter
    // case, or a number (0 false); nothing for any other text, the empty text included.
    static std::optional<bool> bReadTruth(const QString& asText);

    static constexpr const char* kSection = "HeadingLines";

private:
    QString sGet(const char* asKey) const;
    void Put(const char* asKey, const QString& asValue);

    QString msAppName;
    QString msDefaultJobFolder; // relative to the home folder, ending in '/'
    std::array<QString, 6> masHeading;
    DialogMode meMode = DialogMode::Heading;
};
