#include "platform/widgets/CommonDialog.h"

#include "platform/widgets/DesktopKeyGuard.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ListControl.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace plat {

namespace {
SaveFileHook gSaveHook;
PrinterHook gPrinterHook;

// The save window's title when the program gives none.
QString sSaveTitle(const QString& asTitle) {
    return asTitle.isEmpty() ? QStringLiteral("Save As") : asTitle;
}

// The path an answer of the save window names: a relative name in the start folder, and
// the default extension given to a name that does not end in it. "" for a folder and no
// name.
QString sChosenPath(const QString& asAnswer, const QString& asInitDir,
                    const QString& asDefaultExt) {
    QString chosen = asAnswer;
    if (QFileInfo(chosen).fileName().isEmpty()) {
        return QString();
    }
    if (QFileInfo(chosen).isRelative() && !asInitDir.isEmpty()) {
        chosen = QDir(asInitDir).filePath(chosen);
    }
    if (!asDefaultExt.isEmpty() && !chosen.endsWith('.' + asDefaultExt, Qt::CaseInsensitive)) {
        chosen += '.' + asDefaultExt;
    }
    return QDir::cleanPath(chosen);
}

// True when the path may be written: no file of that name exists, or the user, asked over
// apOwner (null: the active window), says to replace it. No is the default answer.
bool bMayReplace(QWidget* apOwner, const QString& asPath, const QString& asTitle) {
    const QFileInfo info(asPath);
    if (asPath.isEmpty() || !info.exists() || info.isDir()) {
        return true;
    }
    return MsgBoxOver(apOwner,
                      info.fileName() +
                          QStringLiteral(" already exists. Do you want to replace it?"),
                      vbYesNo | vbExclamation | vbDefaultButton2, asTitle) == vbYes;
}

// Qt's own save window (the one the desktop-key guard watches), which asks through the
// program's message box before it takes an existing file, the name as the program will
// complete it: No leaves the window open for another name.
class SaveWindow : public QFileDialog {
public:
    SaveWindow(QWidget* apParent, const SaveFileCall& aCall, bool abPrompt,
               const QString& asDefaultExt)
        : QFileDialog(apParent, sSaveTitle(aCall.sTitle), aCall.sInitDir), mbPrompt(abPrompt),
          msInitDir(aCall.sInitDir), msDefaultExt(asDefaultExt) {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite); // Qt's own question is a raw box
    }

    void accept() override {
        const QStringList files = selectedFiles();
        // A folder named is entered by Qt, not taken.
        if (mbPrompt && !files.isEmpty() && !QFileInfo(files.constFirst()).isDir() &&
            !bMayReplace(this, sChosenPath(files.constFirst(), msInitDir, msDefaultExt),
                         windowTitle())) {
            return;
        }
        QFileDialog::accept();
    }

private:
    bool mbPrompt;
    QString msInitDir;
    QString msDefaultExt;
};

std::optional<QString> RealSaveDialog(const SaveFileCall& aCall, bool abPrompt,
                                      const QString& asDefaultExt) {
    ListControl::FollowAllNow(); // the windows behind show what the program holds
    SaveWindow dialog(QApplication::activeWindow(), aCall, abPrompt, asDefaultExt);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString filters = QtNameFilters(aCall.sFilter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters.split(";;"));
    }
    if (!asDefaultExt.isEmpty()) {
        dialog.setDefaultSuffix(asDefaultExt);
    }
    if (!aCall.sFileName.isEmpty()) {
        dialog.selectFile(aCall.sFileName);
    }
    const DesktopKeyGuard guard(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<PrinterChoice> RealPrinterDialog(const PrinterCall& aCall) {
    ListControl::FollowAllNow(); // the windows behind show what the program holds
    QPrinter printer;
    if (!aCall.sPrinterName.isEmpty()) {
        printer.setPrinterName(aCall.sPrinterName);
    }
    printer.setCopyCount(aCall.iCopies);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const DesktopKeyGuard guard(&dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return PrinterChoice{printer.printerName(), printer.copyCount()};
}
} // namespace

QString QtNameFilters(const QString& asFilter) {
    const QStringList parts = asFilter.split('|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        if (description.contains('(' + patterns + ')')) {
            out << description;
        } else {
            out << description + " (" + patterns + ')';
        }
    }
    return out.join(";;");
}

QString CommonDialog::FileTitle() const {
    return QFileInfo(msFileName).fileName();
}

bool CommonDialog::ShowSave() {
    const SaveFileCall call{msTitle, msInitDir, msFileName, msFilter};
    std::optional<QString> answer;
    if (gSaveHook) {
        // A hook's answer is asked about as the window's is, and on No the hook answers
        // again, as the window would stay open for another name.
        do {
            answer = gSaveHook(call);
        } while (answer && mbOverwritePrompt &&
                 !bMayReplace(nullptr, sChosenPath(*answer, msInitDir, msDefaultExt),
                              sSaveTitle(msTitle)));
    } else {
        answer = RealSaveDialog(call, mbOverwritePrompt, msDefaultExt);
    }
    if (!answer) {
        return false;
    }
    const QString chosen = sChosenPath(*answer, msInitDir, msDefaultExt);
    if (chosen.isEmpty()) {
        return false; // a folder and no name: nothing to save to
    }
    msFileName = chosen;
    return true;
}

bool CommonDialog::ShowPrinter() {
    PrinterCall call{msPrinterName, miCopies < 1 ? 1 : miCopies};
    const std::optional<PrinterChoice> answer =
        gPrinterHook ? gPrinterHook(call) : RealPrinterDialog(call);
    if (!answer) {
        return false;
    }
    msPrinterName = answer->sPrinterName;
    miCopies = answer->iCopies < 1 ? 1 : answer->iCopies;
    return true;
}

void SetCommonDialogHooks(SaveFileHook aSave, PrinterHook aPrinter) {
    gSaveHook = std::move(aSave);
    gPrinterHook = std::move(aPrinter);
}

} // namespace plat
