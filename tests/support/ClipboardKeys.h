#pragma once
// The clipboard keys pressed in one number box, as a table: each copy key (Ctrl+C,
// Ctrl+Insert) and cut key (Ctrl+X, Shift+Delete) over the whole number, and each paste
// key (Ctrl+V, Shift+Insert) with a number, letters, a number past the box's limit and two
// numbers with a blank between them on the clipboard. Copy changes nothing, cut empties the
// box; a paste puts in only what the box would take typed and otherwise keeps the box as
// it was and says why. Used on every number box of both programs and of their dialogs.

#include "support/DialogQueue.h"

#include "platform/widgets/Clipboard.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/TextBox.h"
#include "ui/EntryRule.h"

#include <gtest/gtest.h>
#include <optional>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QString>
#include <QtTest/QTest>
#include <string>

namespace clipboardkeys {

// The smallest number past the limit, as digits: the next whole number for a whole-number
// slot, a millionth more for a single-precision one (whose next value is no number).
inline double dPast(const EntryRange& arRange) {
    if (arRange.dMax < 9.0e15)
        return arRange.dMax + 1;
    return arRange.dMax * (1 + 1e-6);
}

inline QString sTextOf(const plat::Control& arCtl) {
    if (const auto* pBox = dynamic_cast<const plat::TextBox*>(&arCtl))
        return pBox->Text();
    return static_cast<const plat::ComboBox&>(arCtl).Text();
}

// The box's text set and wholly selected, as Ctrl+A leaves it.
inline void SetSelected(plat::Control& arCtl, const QString& asText) {
    if (auto* pBox = dynamic_cast<plat::TextBox*>(&arCtl)) {
        pBox->SetText(asText);
        pBox->SetSelStart(0);
        pBox->SetSelLength(static_cast<int>(asText.size()));
    } else {
        auto& combo = static_cast<plat::ComboBox&>(arCtl);
        combo.SetText(asText);
        combo.SetSelStart(0);
        combo.SetSelLength(static_cast<int>(asText.size()));
    }
}

// Where the box takes its keys: its edit field.
inline QWidget* KeyTarget(plat::Control& arCtl) {
    if (auto* pEdit = arCtl.Widget()->findChild<QLineEdit*>())
        return pEdit;
    return arCtl.Widget();
}

struct Key {
    const char* sName;
    Qt::Key key;
    Qt::KeyboardModifier mods;
};

inline void ExpectClipboardKeys(plat::Control& arBox, const std::string& asWhere) {
    const std::optional<EntryRange> range = EntryRule::Range(arBox);
    const EntryRange known = range.value_or(EntryRange{});
    const QString sStart = QStringLiteral("12");
    QClipboard& clipboard = *QGuiApplication::clipboard();

    const Key copyKeys[] = {{"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
                            {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier}};
    const Key cutKeys[] = {{"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
                           {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier}};
    const Key pasteKeys[] = {{"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
                             {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier}};
    for (const bool bCut : {false, true}) {
        for (const Key& k : bCut ? cutKeys : copyKeys) {
            DialogQueue dialogs;
            SetSelected(arBox, sStart);
            plat::SetClipboardText(QStringLiteral("x"));
            QTest::keyClick(KeyTarget(arBox), k.key, k.mods);
            EXPECT_EQ(sTextOf(arBox), bCut ? QString() : sStart) << asWhere << " " << k.sName;
            EXPECT_EQ(clipboard.text(), sStart) << asWhere << " " << k.sName;
            EXPECT_TRUE(dialogs.Shown().empty()) << asWhere << " " << k.sName;
        }
    }

    struct Paste {
        QString sClip;
        QString sText; // the box's text after the paste
        QString sWhy;  // what is said; empty when the box takes it
    };
    std::vector<Paste> pastes = {
        {QStringLiteral("250"), QStringLiteral("250"), QString()},
        {QStringLiteral("abc"), sStart, EntryRule::sKindRefusal(known, false)},
        {QStringLiteral("166.5 250"), sStart, EntryRule::sKindRefusal(known, false)},
    };
    if (range) {
        const double dOver = dPast(*range);
        pastes.push_back(
            {QString::number(dOver, 'f', 0), sStart, EntryRule::sRefusal(*range, dOver)});
    }
    for (const Key& k : pasteKeys) {
        for (const Paste& p : pastes) {
            const std::string sCase = asWhere + " " + k.sName + " " + p.sClip.toStdString();
            DialogQueue dialogs;
            if (!p.sWhy.isEmpty())
                dialogs.ExpectMsgBox(plat::vbOK);
            SetSelected(arBox, sStart);
            plat::SetClipboardText(p.sClip);
            QTest::keyClick(KeyTarget(arBox), k.key, k.mods);
            EXPECT_EQ(sTextOf(arBox), p.sText) << sCase;
            if (p.sWhy.isEmpty()) {
                EXPECT_TRUE(dialogs.Shown().empty())
                    << sCase << ": " << dialogs.sLastPrompt().toStdString();
            } else {
                ASSERT_EQ(dialogs.Shown().size(), 1u) << sCase;
                EXPECT_EQ(dialogs.sLastPrompt(), p.sWhy) << sCase;
            }
        }
    }
}

} // namespace clipboardkeys
