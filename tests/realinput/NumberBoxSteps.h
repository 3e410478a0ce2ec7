#pragma once
// The steps of a real-input journey in one number box of a stored component: keys and
// the mouse over its number, then Change, and what the component then holds.

#include "RealInput.h"
#include "support/DialogQueue.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStringList>

namespace realinput {

// The keyboard's left Ctrl key made Hyper, on the modifier Mod3 of its own, for the
// object's life; the keyboard's options are cleared again after.
struct HyperOnItsOwnModifier {
    HyperOnItsOwnModifier()
        : bSet(XTool(QStringLiteral("setxkbmap"),
                     {QStringLiteral("-option"), QStringLiteral("ctrl:swapcaps_hyper")})) {
        Settle(200);
    }
    ~HyperOnItsOwnModifier() {
        XTool(QStringLiteral("setxkbmap"), {QStringLiteral("-option"), QString()});
        Settle(200);
    }
    HyperOnItsOwnModifier(const HyperOnItsOwnModifier&) = delete;
    HyperOnItsOwnModifier& operator=(const HyperOnItsOwnModifier&) = delete;
    const bool bSet;
};

// One number box of a stored component, driven by real keys: what the component holds is
// read through aStored after each Change.
class NumberBoxSteps {
public:
    NumberBoxSteps(QLineEdit* apEdit, QWidget* apChange, std::function<int32_t()> aStored,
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

    // Each command key over the selected number (Esc, every Ctrl letter but A, C, X and V,
    // Alt with letters, a digit and Backspace, Super with a digit, a letter and Backspace,
    // the function keys), then Change: the box and the component keep the number. A menu a
    // key opens (Alt+F) is closed before Change. Then the same with Hyper on a modifier of
    // its own, which Qt reports as none: the keyboard option that makes the left Ctrl key
    // Hyper puts it there (the window manager grabs none of these keys).
    void CommandKeysChangeNothing(int32_t aiStored) {
        QStringList keys = {QStringLiteral("Escape"),         QStringLiteral("ctrl+shift+z"),
                            QStringLiteral("ctrl+BackSpace"), QStringLiteral("ctrl+Delete"),
                            QStringLiteral("alt+BackSpace"),  QStringLiteral("alt+5"),
                            QStringLiteral("super+5"),        QStringLiteral("super+q"),
                            QStringLiteral("super+BackSpace")};
        for (char c = 'b'; c <= 'z'; ++c) {
            if (c != 'c' && c != 'v' && c != 'x')
                keys << QStringLiteral("ctrl+") + QLatin1Char(c);
        }
        for (const char c : {'a', 'e', 'f', 'q', 'z'})
            keys << QStringLiteral("alt+") + QLatin1Char(c);
        for (int i = 1; i <= 12; ++i)
            keys << QStringLiteral("F%1").arg(i);
        EachKeyChangesNothing(keys, aiStored);

        const HyperOnItsOwnModifier hyper;
        ASSERT_TRUE(hyper.bSet) << LastError().toStdString();
        EachKeyChangesNothing({QStringLiteral("Hyper_L+5"), QStringLiteral("Hyper_L+q"),
                               QStringLiteral("Hyper_L+BackSpace")},
                              aiStored);
    }

private:
    void EachKeyChangesNothing(const QStringList& aKeys, int32_t aiStored) {
        for (const QString& sKey : aKeys) {
            SelectAll();
            const QString sBefore = mText();
            Key(sKey);
            if (QWidget* pPopup = QApplication::activePopupWidget())
                pPopup->close();
            EXPECT_EQ(mText(), sBefore) << sKey.toStdString();
            Change();
            EXPECT_EQ(mStored(), aiStored) << sKey.toStdString();
        }
    }

    QLineEdit* mpEdit;
    QWidget* mpChange;
    std::function<int32_t()> mStored;
    std::function<QString()> mText;
};

} // namespace realinput
