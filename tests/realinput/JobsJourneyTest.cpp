// The whole-job journey through the real program, driven by real pointer and keys on a
// private X display. With QV_SCREENSHOT_DIR set, the job list in both views, the heading
// dialog in both modes and the main window along the way are saved there.

#include "RealInput.h"

#include "support/JobsJourney.h"

namespace {

class RealInput : public JourneyInput {
public:
    void Click(QWidget* apWidget, QPoint aAt) override { realinput::Click(apWidget, aAt); }
    void DoubleClick(QWidget* apWidget, QPoint aAt) override {
        realinput::DoubleClick(apWidget, aAt);
    }
    void TypeInto(QWidget* apBox, const QString& asText) override {
        realinput::Click(apBox);
        realinput::Key(QStringLiteral("ctrl+a"));
        realinput::Type(asText);
    }
    void Key(const QString& asKey) override { realinput::Key(asKey); }
    void KeyInto(QWidget*, const QString& asKey) override { realinput::Key(asKey); }
    void Menu(QWidget* apWindow, QChar acAccessKey, const QString& asItem) override {
        QAction* pTop = nullptr;
        QAction* pItem = JourneyMenuItem(apWindow, acAccessKey, asItem, &pTop);
        ASSERT_NE(pItem, nullptr) << asItem.toStdString();
        realinput::Key(QStringLiteral("alt+") + acAccessKey);
        ASSERT_TRUE(realinput::WaitUntil([pTop] { return pTop->menu()->isVisible(); }))
            << "the menu did not open for " << asItem.toStdString();
        QMenu* pMenu = pTop->menu();
        realinput::Click(pMenu, pMenu->actionGeometry(pItem).center());
    }
    bool WaitUntil(const std::function<bool()>& aCondition, int aiMilliseconds) override {
        return realinput::WaitUntil(aCondition, aiMilliseconds);
    }
    void Screenshot(const QString& asName) override {
        realinput::Settle(150);
        realinput::SaveScreen(QStringLiteral("jobs-") + asName);
    }
    bool bReady(QWidget* apWindow) override {
        return apWindow && apWindow->isVisible() && apWindow->isActiveWindow();
    }
};

TEST(JobsJourney, NewJobsListedSortedCopiedMovedDeleted) {
    ASSERT_TRUE(realinput::WaitForWindowManager()) << realinput::LastError().toStdString();
    RealInput input;
    JobsJourney(input).Run();
}

} // namespace
