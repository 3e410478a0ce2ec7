// Opens the report preview of a two-page report, scrolls it to the page break and saves a
// picture of the screen (run it on an X display: tests/realinput/run-on-x.sh). Not a test:
// a look at the window as a user sees it.
//
//   reports_preview_shot out.png

#include "programs/residential/CResReports.h"
#include "reports/CReporter.h"
#include "reports/frmPrint.h"

#include "calc/CCalcR.h"
#include "ducts/CCFMMgr.h"
#include "ui/CCleaner.h"

#include "model/CAppWide.h"
#include "model/CModel.h"
#include "model/IMsgSink.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/ScrollBar.h"
#include "programs/residential/ResidentialEdition.h"

#include <algorithm>
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace {

class ShotHost : public IReportHost {
public:
    QString sHeading(int aiLine) const override {
        return aiLine == 0 ? QStringLiteral("Ace Heating and Cooling") : QString();
    }
    QString sGetReportPdfDir() const override { return QString(); }
    void SaveReportPdfDir(const QString&) override {}
    bool bPrinterChoice() const override { return false; }
    bool bShowTonnage() const override { return false; }
    bool bThereIsAnError() const override { return false; }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("preview.png");

    CModel model(ResidentialEdition());
    CAppWide& store = model.rAppWide();
    auto job = model.rNewItem(model.rCodes().iJob, QStringLiteral("SJ0000000001"));
    job->SetsProps(0, QStringLiteral("My House"));
    job->SetsProps(1, QStringLiteral("12"));
    job->SetsProps(8, QStringLiteral("Elm St"));
    job->SetsProps(3, QStringLiteral("Dayton"));
    job->SetsProps(4, QStringLiteral("OH"));
    job->SetsProps(5, QStringLiteral("45402"));
    store.AddToBldg(job);
    auto design = model.rNewItem(model.rCodes().iDesign, QStringLiteral("SD0000000002"));
    design->SetsProps(1, QStringLiteral("Dayton"));
    const int32_t values[] = {0, 0, 91, -1, 75, 70, 99, 2, 50};
    for (int16_t i = 2; i <= 8; ++i) {
        design->SetiProps(i, values[i]);
    }
    store.AddToBldg(design);
    store.AddToBldg(model.rNewItem(model.rCodes().iInfilt, QStringLiteral("SI0000000003")));

    ShotHost host;
    // The preview window is made over the generator, so it is asked for once a preview runs.
    frmPrint* pShown = nullptr;
    CReporter reporter(model, host, [&pShown] { return pShown; });
    CCalcR calc(model, CNoMsgSink::rShared());
    CCleaner cleaner;
    CCFMMgr cfm(model, cleaner);
    CResReports bodies(reporter, calc, cfm, [] { return QStringLiteral("3"); });
    bodies.Install();
    frmPrint preview(reporter);
    pShown = &preview;
    ReportKindHooks hooks;
    hooks.fnBody = [](CReporter&, IReportDevice& dev) {
        for (int i = 1; i <= 45; ++i) {
            dev.LPrint("Room " + QString::number(i), 0);
            dev.RPrint(QStringLiteral("1,234 "), 22);
            dev.RPrint(QStringLiteral("56 "), 28);
            dev.RPrint(QStringLiteral("1,290 "), 34);
            dev.RPrint(QStringLiteral("2,345 "), 40);
            dev.LF();
        }
    };
    reporter.SetKindHooks(ResReportKind::ByComponent, hooks);

    bool saved = false;
    QTimer::singleShot(1500, [&] {
        // The break marks of page 1 lie 72 points under the last line of page 1.
        const int middle = 760 - static_cast<int>(preview.picView->Height() / 2);
        preview.VScrollView->SetValue(std::clamp(middle, 0, preview.VScrollView->Max()));
        QTimer::singleShot(700, [&] {
            saved = QGuiApplication::primaryScreen()->grabWindow(0).save(out);
            preview.cmdClose->SetValue(true);
        });
    });
    reporter.EV_ViewReport(ResReportKind::ByComponent, 1);
    return saved ? 0 : 1;
}
