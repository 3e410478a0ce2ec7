// A manual look at the tutorial window and the general help window beside a stand-in main
// window, not run by CTest. Run under a display with a window manager, with "teach" or
// "help" and the path of a PNG to write; the whole screen is written once the tutorial's
// flash has had its first bold phase, or the help page is scrolled to its chart.
//
//   Xvfb :57 -screen 0 1280x1024x24 & DISPLAY=:57 openbox &
//   DISPLAY=:57 build/tests/guidance/guidance_demo teach /tmp/teach.png

#include "guidance/CHelp.h"
#include "guidance/CTeach.h"
#include "guidance/frmTeach.h"
#include "guidance/ITeachHost.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScrollBar.h"
#include "programs/residential/ResidentialEdition.h"
#include "programs/residential/ResidentialHelpPage.h"
#include "programs/residential/ResidentialTeach.h"

#include <map>
#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace {

// The main window as the tutorial sees it: a row of item buttons and the panel area.
class DemoMain : public plat::Form, public ITeachHost {
public:
    DemoMain() : Form("frmMain") {
        SetCaption("Quorvent Residential 4.0.70A");
        mNodes.Add(QString(), plat::tvwLast, "J1", "My House").SetTag(9);
        mNodes.Item(1).SetSelected(true);
    }

    const plat::TreeNodes& TeachNodes() const override { return mNodes; }
    bool bResultsFrameSelected() const override { return false; }
    int32_t iTypeInView() const override { return 9; }
    bool bItemButtonEnabled(int32_t aiType) const override { return aiType != 12; }
    void SetItemButtonBold(int32_t aiType, bool abBold) override {
        if (mButtons.count(aiType))
            mButtons[aiType]->SetFontBold(abBold);
    }
    bool bJobListVisible() const override { return false; }
    float fPanelTop() const override { return mpPanel ? mpPanel->Top() : 0; }
    plat::Form* pOwnerForm() const override { return const_cast<DemoMain*>(this); }
    void EV_ShowTeacherClicked() override {}

protected:
    void Design() override {
        const Edition& e = ResidentialEdition();
        float fLeft = 120;
        for (int iType : {9, 2, 8, 16, 12, 6, 14, 15, 1, 11, 10}) {
            auto& button = Add(std::make_unique<plat::CommandButton>("cmdItemButton"));
            button.SetCaption(e.aTypeRows[static_cast<size_t>(iType)].sItemButtonCaption);
            button.Move(fLeft, 120, 1080, 420);
            fLeft += 1110;
            mButtons[iType] = &button;
        }
        auto& panel = Add(std::make_unique<plat::Frame>("TypeFra"));
        panel.SetCaption("Job");
        panel.Move(3300, 900, 9000, 7000);
        mpPanel = &panel;
    }

private:
    plat::TreeNodes mNodes;
    std::map<int, plat::CommandButton*> mButtons;
    plat::Frame* mpPanel = nullptr;
};

class DemoLink : public IHyperlink {
public:
    explicit DemoLink(plat::Label& arLabel) : mrLabel(arLabel) {
        mrLabel.SetForeColor(plat::vbHighlight);
        mrLabel.SetAutoSize(true);
    }
    void SetText(const QString& asText) override { mrLabel.SetCaption(asText); }
    void SetURL(const QString&) override {}

private:
    plat::Label& mrLabel;
};

class DemoHelpHost : public IHelpHost {
public:
    explicit DemoHelpHost(plat::Form& arMain) : mrMain(arMain) {}
    plat::Form* pMainForm() const override { return &mrMain; }
    std::unique_ptr<IHyperlink> MakeLink(plat::Label& arLabel) override {
        return std::make_unique<DemoLink>(arLabel);
    }

private:
    plat::Form& mrMain;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("teach");
    const QString output = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    DemoMain main;
    main.Move(0, 0, plat::Screen::Width() * 0.8f, plat::Screen::Height() * 0.9f);
    main.Show();
    CTeach teach(ResidentialEdition().codes, ResidentialTeachScript(), main);
    frmTeach window(teach, main);
    DemoHelpHost helpHost(main);
    CHelp help(helpHost, ResidentialHelpPage(), "Manual for Residential 4.0.pdf", QString());
    if (mode == "help") {
        help.Open();
        // The chart: the last label at the top of the view.
        auto& labels = *help.Window().lblHelp();
        QTimer::singleShot(1000, [&] {
            plat::ScrollBar& bar = *help.Window().VScrollView();
            bar.SetValue(std::min(bar.Max(), static_cast<int>(labels(labels.UBound()).Top())));
        });
    } else {
        window.OpenTutorial();
    }

    QTimer::singleShot(2500, [&] {
        if (!output.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(output);
        QCoreApplication::exit(0);
    });
    const int iCode = app.exec();
    window.Unload();
    help.Window().Unload();
    main.Unload();
    return iCode;
}
