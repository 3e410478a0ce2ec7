// The clipboard in the number boxes of both programs, by real keys and the middle button:
// a stored component's number copied changes nothing, Change keeps it; letters or two
// numbers pasted with Ctrl+V or Shift+Insert leave the box as it was and say why; a number
// pasted replaces the selection and Change stores it; a number cut and pasted back, or
// pasted from the mouse selection, is stored as well.

#include "CommercialJourney.h"
#include "ResidentialJourney.h"

#include "commercial/calc/CommItemProps.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "panels/CJobPanel.h"
#include "panels/CPeoplePanel.h"
#include "panels/CRoomPanel.h"
#include "panels/CZonePanel.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/TextBox.h"
#include "support/DialogQueue.h"
#include "support/WhenModalShown.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace realinput {
namespace {

enum : int { itPeopleR = 11, itRoomR = 12, itZoneR = 16 };

// One number box of a stored component, driven by real keys: what the component holds is
// read through aStored after each Change.
class ClipboardSteps {
public:
    ClipboardSteps(QLineEdit* apEdit, QWidget* apChange, std::function<int32_t()> aStored,
                   std::function<QString()> aText)
        : mpEdit(apEdit), mpChange(apChange), mStored(std::move(aStored)), mText(std::move(aText)) {
    }

    void SelectAll() {
        Click(mpEdit);
        Key("End shift+Home");
    }
    void Change() {
        Click(mpChange);
        Settle(200);
    }
    // The whole stored number copied with each copy key: the box and the component keep
    // it, and the clipboard holds it.
    void CopyChangesNothing(int32_t aiStored) {
        for (const char* sKey : {"ctrl+c", "ctrl+Insert"}) {
            QApplication::clipboard()->setText(QStringLiteral("x"));
            SelectAll();
            const QString sBefore = mText();
            Key(QString::fromLatin1(sKey));
            Settle();
            EXPECT_EQ(mText(), sBefore) << sKey;
            EXPECT_EQ(QApplication::clipboard()->text().trimmed(), sBefore.trimmed()) << sKey;
            Change();
            EXPECT_EQ(mStored(), aiStored) << sKey;
        }
    }
    // Text the box would not take if typed, pasted with each paste key: refused with the
    // reason, the box as it was.
    void PasteRefused(const QString& asClip, const QString& asWhy) {
        for (const char* sKey : {"ctrl+v", "shift+Insert"}) {
            QApplication::clipboard()->setText(asClip);
            SelectAll();
            const QString sBefore = mText();
            DialogQueue dialogs;
            dialogs.ExpectMsgBox(plat::vbOK);
            Key(QString::fromLatin1(sKey));
            ASSERT_TRUE(WaitUntil([&] { return dialogs.Shown().size() == 1u; }))
                << sKey << " " << asClip.toStdString();
            EXPECT_EQ(dialogs.sLastPrompt(), asWhy) << sKey;
            EXPECT_EQ(mText(), sBefore) << sKey;
        }
    }
    // A number pasted over the selection with the key, then Change: the component holds it.
    void PasteStored(const char* asKey, const QString& asClip, int32_t aiStored) {
        QApplication::clipboard()->setText(asClip);
        SelectAll();
        Key(QString::fromLatin1(asKey));
        EXPECT_TRUE(WaitUntil([&] { return mText() == asClip; }))
            << asKey << ": " << mText().toStdString();
        Change();
        EXPECT_EQ(mStored(), aiStored) << asKey;
    }
    // Cut with the key and pasted back with Ctrl+V: the number comes back and is stored.
    void CutAndPasteBack(const char* asKey, int32_t aiStored) {
        SelectAll();
        const QString sBefore = mText();
        Key(QString::fromLatin1(asKey));
        EXPECT_TRUE(WaitUntil([&] { return mText().isEmpty(); })) << asKey;
        Key("ctrl+v");
        // The cut text is the number as shown, with its trailing blank; the paste puts in
        // the number.
        EXPECT_TRUE(WaitUntil([&] { return mText() == sBefore.trimmed(); }))
            << asKey << ": " << mText().toStdString();
        Change();
        EXPECT_EQ(mStored(), aiStored) << asKey;
    }
    // The mouse selection pasted with the middle button into the emptied box.
    void MiddleClickPaste(const QString& asSelection, int32_t aiStored) {
        if (!QApplication::clipboard()->supportsSelection())
            return;
        SelectAll();
        Key("BackSpace");
        QApplication::clipboard()->setText(asSelection, QClipboard::Selection);
        Click(mpEdit, QPoint(-1, -1), 2);
        EXPECT_TRUE(WaitUntil([&] { return mText() == asSelection; })) << mText().toStdString();
        Change();
        EXPECT_EQ(mStored(), aiStored);
        // Letters from the selection are refused as the keys' are.
        SelectAll();
        const QString sBefore = mText();
        QApplication::clipboard()->setText(QStringLiteral("ab"), QClipboard::Selection);
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        Click(mpEdit, QPoint(-1, -1), 2);
        EXPECT_TRUE(WaitUntil([&] { return dialogs.Shown().size() == 1u; }));
        EXPECT_EQ(mText(), sBefore);
    }

private:
    QLineEdit* mpEdit;
    QWidget* mpChange;
    std::function<int32_t()> mStored;
    std::function<QString()> mText;
};

class ResidentialClipboardJourney : public ResidentialJourney {};

TEST_F(ResidentialClipboardJourney, TheClipboardKeysInThePeopleBox) {
    // A job, a zone, a room and 4 people in it.
    StartWithJobZoneRoom(QStringLiteral("Smith"), QStringLiteral("Upstairs"),
                         QStringLiteral("Bedroom"));
    if (HasFatalFailure())
        return;
    Click(ItemButton(itPeopleR));
    plat::ComboBox& box = *drawer().rPeople().cmbPeople;
    TypeInto(box, "4");
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == 4; }));
    std::shared_ptr<CItem> people;
    for (const auto& r : mpProgram->rModel().rAppWide().rBldg())
        if (r->iType() == itPeopleR)
            people = r;
    ASSERT_TRUE(people);
    ASSERT_EQ(people->iProps(0), 4);
    ClickNode(tree().Item(people->sLUID()).Text());
    ASSERT_TRUE(WaitUntil([&] { return mpProgram->rBrain().rObjInView() == people; }));

    ClipboardSteps steps(
        box.Widget()->findChild<QLineEdit*>(), Acd(1), [&] { return people->iProps(0); },
        [&] { return box.Text(); });
    steps.CopyChangesNothing(4);
    steps.PasteRefused(QStringLiteral("12ab"),
                       QStringLiteral("The number of people needs a number."));
    steps.PasteRefused(QStringLiteral("166.5 250"),
                       QStringLiteral("The number of people needs a number."));
    steps.PasteRefused(QStringLiteral("2147483648"),
                       QStringLiteral("The number of people can be at most 2,147,483,647."));
    EXPECT_EQ(people->iProps(0), 4);
    steps.PasteStored("ctrl+v", QStringLiteral("250"), 250);
    steps.PasteStored("shift+Insert", QStringLiteral("6"), 6);
    steps.CutAndPasteBack("ctrl+x", 6);
    steps.CutAndPasteBack("shift+Delete", 6);
    steps.MiddleClickPaste(QStringLiteral("9"), 9);
    SaveScreen(QStringLiteral("clipboard-residential"));
}

class CommercialClipboardJourney : public CommercialJourney {};

TEST_F(CommercialClipboardJourney, TheClipboardKeysInThePeopleBox) {
    OpenNewJob();
    if (HasFatalFailure())
        return;
    AddNamed(ctJob, QStringLiteral("Clinic"));
    if (HasFatalFailure())
        return;
    namespace pe = CommItemProps::People;
    ClickNode(QStringLiteral("Clinic"));
    ShowPanel(ctPeople);
    if (HasFatalFailure())
        return;
    plat::TextBox& box = *C().people.txtPeople;
    TypeInto(box.Widget(), QStringLiteral("25"));
    const int iBefore = tree().Count();
    Click(Acd(0));
    ASSERT_TRUE(WaitUntil([&] { return tree().Count() == iBefore + 1; }));
    std::shared_ptr<CItem> people;
    for (const auto& r : mpProgram->rModel().rAppWide().rBldg())
        if (r->iType() == ctPeople)
            people = r;
    ASSERT_TRUE(people);
    ASSERT_EQ(people->iProps(pe::iQuantity), 25);
    ClickNode(tree().Item(people->sLUID()).Text());
    ASSERT_TRUE(WaitUntil([&] { return mpProgram->rBrain().rObjInView() == people; }));

    ClipboardSteps steps(
        static_cast<QLineEdit*>(box.Widget()), Acd(1),
        [&] { return people->iProps(pe::iQuantity); }, [&] { return box.Text(); });
    steps.CopyChangesNothing(25);
    steps.PasteRefused(QStringLiteral("abc"),
                       QStringLiteral("The number of people needs a number."));
    steps.PasteRefused(QStringLiteral("166.5 250"),
                       QStringLiteral("The number of people needs a number."));
    EXPECT_EQ(people->iProps(pe::iQuantity), 25);
    steps.PasteStored("ctrl+v", QStringLiteral("250"), 250);
    steps.PasteStored("shift+Insert", QStringLiteral("30"), 30);
    steps.CutAndPasteBack("ctrl+x", 30);
    steps.CutAndPasteBack("shift+Delete", 30);
    steps.MiddleClickPaste(QStringLiteral("12"), 12);
    SaveScreen(QStringLiteral("clipboard-commercial"));
}

} // namespace
} // namespace realinput
