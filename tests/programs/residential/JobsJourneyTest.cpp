// The whole-job journey through the real program, driven by Qt's test input offscreen.

#include "support/JobsJourney.h"

#include <QTest>

namespace {

class QtTestInput : public JourneyInput {
public:
    void Click(QWidget* apWidget, QPoint aAt) override {
        QTest::mouseClick(apWidget, Qt::LeftButton, {}, At(apWidget, aAt));
        QTest::qWait(10);
    }
    void DoubleClick(QWidget* apWidget, QPoint aAt) override {
        // A double click is a press, release and double-click event, as a user's gives.
        QTest::mouseClick(apWidget, Qt::LeftButton, {}, At(apWidget, aAt));
        QTest::mouseDClick(apWidget, Qt::LeftButton, {}, At(apWidget, aAt));
        QTest::qWait(10);
    }
    void TypeInto(QWidget* apBox, const QString& asText) override {
        apBox->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(apBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(apBox, asText);
    }
    void Key(const QString& asKey) override {
        // A window just shown may not have the focus yet: a modal window is activated
        // first, so the key reaches its focus (Enter its default button), not the window
        // under it.
        QWidget* pTarget = nullptr;
        WaitUntil(
            [&] {
                QWidget* pModal = QApplication::activeModalWidget();
                pTarget = QApplication::focusWidget();
                if (pModal && !(pTarget && pModal->isAncestorOf(pTarget))) {
                    pModal->activateWindow();
                    pTarget = nullptr;
                    return false;
                }
                if (!pTarget)
                    pTarget = QApplication::activeWindow();
                return pTarget != nullptr;
            },
            10000);
        ASSERT_NE(pTarget, nullptr) << "no window to take the key " << asKey.toStdString();
        QTest::keyClick(pTarget,
                        asKey == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Escape);
    }
    void KeyInto(QWidget* apBox, const QString& asKey) override {
        apBox->setFocus(Qt::MouseFocusReason);
        if (asKey == QLatin1String("End"))
            QTest::keyClick(apBox, Qt::Key_End);
        else if (asKey == QLatin1String("shift+Home"))
            QTest::keyClick(apBox, Qt::Key_Home, Qt::ShiftModifier);
        else
            QTest::keyClick(apBox, asKey.at(0).toLatin1());
    }
    void Menu(QWidget* apWindow, QChar acAccessKey, const QString& asItem) override {
        QAction* pItem = JourneyMenuItem(apWindow, acAccessKey, asItem);
        ASSERT_NE(pItem, nullptr) << asItem.toStdString();
        pItem->trigger();
    }
    bool WaitUntil(const std::function<bool()>& aCondition, int aiMilliseconds) override {
        return QTest::qWaitFor(aCondition, aiMilliseconds);
    }
    void Screenshot(const QString&) override {}
    bool bReady(QWidget* apWindow) override { return apWindow && apWindow->isVisible(); }

private:
    static QPoint At(QWidget* apWidget, QPoint aAt) {
        return aAt == QPoint(-1, -1) ? apWidget->rect().center() : aAt;
    }
};

TEST(JobsJourney, NewJobsListedSortedCopiedMovedDeleted) {
    QtTestInput input;
    JobsJourney(input).Run();
}

} // namespace
