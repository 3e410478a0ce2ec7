#pragma once
// The save-file dialog and the printer dialog. Cancel is an ordinary result (false), not
// an error. Tests install hooks that answer in place of the real windows and see what
// the program proposed.

#include <functional>
#include <optional>
#include <QString>

namespace plat {

// What a save dialog was opened with.
struct SaveFileCall {
    QString sTitle;
    QString sInitDir;  // the folder it starts in
    QString sFileName; // the proposed name (with or without a folder)
    QString sFilter;   // "Description|pattern|Description|pattern..."
};

// What a printer dialog was opened with, and what it answers.
struct PrinterCall {
    QString sPrinterName;
    int iCopies = 1;
};
struct PrinterChoice {
    QString sPrinterName;
    int iCopies = 1;
};

class CommonDialog {
public:
    const QString& DialogTitle() const { return msTitle; }
    void SetDialogTitle(const QString& asTitle) { msTitle = asTitle; }
    const QString& InitDir() const { return msInitDir; }
    void SetInitDir(const QString& asDir) { msInitDir = asDir; }
    // Before ShowSave: the proposed name; after it: the full path chosen.
    const QString& FileName() const { return msFileName; }
    void SetFileName(const QString& asName) { msFileName = asName; }
    // The chosen file's name without its folder.
    QString FileTitle() const;
    // Pairs of description and patterns separated by '|', e.g. "Acrobat (*.pdf)|*.pdf".
    const QString& Filter() const { return msFilter; }
    void SetFilter(const QString& asFilter) { msFilter = asFilter; }
    // Added (with a dot) to a chosen name that does not end in it (any case), so "a" and
    // "a.b" become "a.pdf" and "a.b.pdf"; "" adds nothing.
    const QString& DefaultExt() const { return msDefaultExt; }
    void SetDefaultExt(const QString& asExt) { msDefaultExt = asExt; }
    // Ask before an existing file is chosen ("<name> already exists. Do you want to
    // replace it?", Yes or No, No the default, over the save window): No leaves the window
    // open for another name (a test hook is asked again). The name is the one the chosen
    // path will have, its default extension added. Off: the name is taken as given.
    bool OverwritePrompt() const { return mbOverwritePrompt; }
    void SetOverwritePrompt(bool abPrompt) { mbOverwritePrompt = abPrompt; }

    // Printer dialog state: before ShowPrinter the proposal, after it the choice.
    const QString& PrinterName() const { return msPrinterName; }
    void SetPrinterName(const QString& asName) { msPrinterName = asName; }
    int Copies() const { return miCopies; }
    void SetCopies(int aiCopies) { miCopies = aiCopies; }

    // True when the user chose a file (FileName and FileTitle then tell which); false on
    // Cancel or when no name was given, leaving FileName as it was.
    bool ShowSave();
    // True when the user chose a printer; Copies is then at least 1.
    bool ShowPrinter();

private:
    QString msTitle;
    QString msInitDir;
    QString msFileName;
    QString msFilter;
    QString msDefaultExt;
    bool mbOverwritePrompt = false;
    QString msPrinterName;
    int miCopies = 1;
};

// The filter in Qt's form: "Acrobat (*.pdf)|*.pdf" gives "Acrobat (*.pdf)".
QString QtNameFilters(const QString& asFilter);

// Replace the real windows, for tests; a hook answers std::nullopt for Cancel. Passing
// empty functions restores the real windows.
using SaveFileHook = std::function<std::optional<QString>(const SaveFileCall&)>;
using PrinterHook = std::function<std::optional<PrinterChoice>(const PrinterCall&)>;
void SetCommonDialogHooks(SaveFileHook aSave, PrinterHook aPrinter);

} // namespace plat
