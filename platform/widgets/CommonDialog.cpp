#include "platform/widgets/CommonDialog.h"

#include "platform/widgets/DesktopKeyGuard.h"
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

std::optional<QString> RealSaveDialog(const SaveFileCall& aCall, bool abPrompt,
                                      const QString& asDefaultExt) {
    ListControl::FollowAllNow(); // the windows behind show what the program holds
    QFileDialog dialog(QApplication::activeWindow(), aCall.sTitle, aCall.sInitDir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !abPrompt);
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
    SaveFileCall call{msTitle, msInitDir, msFileName, msFilter};
    const std::optional<QString> answer =
        gSaveHook ? gSaveHook(call) : RealSaveDialog(call, mbOverwritePrompt, msDefaultExt);
    if (!answer) {
        return false;
    }
    QString chosen = *answer;
    if (QFileInfo(chosen).fileName().isEmpty()) {
        return false; // a folder and no name: nothing to save to
    }
    if (QFileInfo(chosen).isRelative() && !msInitDir.isEmpty()) {
        chosen = QDir(msInitDir).filePath(chosen);
    }
    if (!msDefaultExt.isEmpty() && QFileInfo(chosen).suffix().isEmpty()) {
        chosen += '.' + msDefaultExt;
    }
    msFileName = QDir::cleanPath(chosen);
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
