#pragma once
// The clipboard keys pressed in one number box, as a table: each copy key (Ctrl+C,
// Ctrl+Insert) and cut key (Ctrl+X, Shift+Delete) over the whole number, and each paste
// key (Ctrl+V, Shift+Insert) with a number, letters, a number past the box's limit and two
// numbers with a blank between them on the clipboard. Copy changes nothing, cut empties the
// box; a paste puts in only what the box would take typed and otherwise keeps the box as
// it was and says why. Used on every number box of both programs and of their dialogs,
// with the other roads text takes into a box: the command keys (Esc, Ctrl, Alt or Super
// with a key, the function keys), which never touch the number, the keys that edit a box held
// with Super or Hyper, which it never takes, a drop and an input method's text, which go in
// only as a paste or a typed key could (a drop answered as a copy).

#include "support/CommandKeys.h"
#include "support/DialogQueue.h"

#include "platform/widgets/Clipboard.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/TextBox.h"
#include "ui/EntryRule.h"

#include <gtest/gtest.h>
#include <optional>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QString>
#include <QtTest/QTest>
#include <string>
#include <vector>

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

inline int iSelLengthOf(const plat::Control& arCtl) {
    if (const auto* pBox = dynamic_cast<const plat::TextBox*>(&arCtl))
        return pBox->SelLength();
    return static_cast<const plat::ComboBox&>(arCtl).SelLength();
}

// Text dragged from elsewhere and dropped onto the box's field at aAt (its middle when
// none), the source offering a copy or a move and proposing a copy, or a move when
// abProposeMove (as Shift held over the drop does): the action the drop was answered
// with, Qt::IgnoreAction when it was not taken.
inline Qt::DropAction DropAction(plat::Control& arCtl, const QString& asText,
                                 std::optional<QPoint> aAt = {}, bool abProposeMove = false) {
    QWidget* pTarget = KeyTarget(arCtl);
    // A text area takes drops on its viewport.
    if (auto* pArea = qobject_cast<QAbstractScrollArea*>(pTarget))
        pTarget = pArea->viewport();
    QMimeData data;
    data.setText(asText);
    const QPointF at = aAt ? QPointF(*aAt) : QRectF(pTarget->rect()).center();
    constexpr Qt::DropActions kActions = Qt::CopyAction | Qt::MoveAction;
    const Qt::KeyboardModifiers mods = abProposeMove ? Qt::ShiftModifier : Qt::NoModifier;
    QDragEnterEvent entered(at.toPoint(), kActions, &data, Qt::LeftButton, mods);
    QApplication::sendEvent(pTarget, &entered);
    QDragMoveEvent moved(at.toPoint(), kActions, &data, Qt::LeftButton, mods);
    QApplication::sendEvent(pTarget, &moved);
    QDropEvent dropped(at, kActions, &data, Qt::LeftButton, mods);
    if (abProposeMove) {
        EXPECT_EQ(dropped.proposedAction(), Qt::MoveAction) << "a move is proposed";
    }
    QApplication::sendEvent(pTarget, &dropped);
    return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
}

// Whether a drop as above (a copy proposed) was taken.
inline bool Drop(plat::Control& arCtl, const QString& asText, std::optional<QPoint> aAt = {}) {
    return DropAction(arCtl, asText, aAt) != Qt::IgnoreAction;
}

// Text an input method commits in the box, sent where the input method sends it: the
// widget that takes the focus for the box (a combo box for its field).
inline void Commit(plat::Control& arCtl, const QString& asText) {
    QWidget* pTarget = qobject_cast<QComboBox*>(arCtl.Widget()) ? arCtl.Widget() : KeyTarget(arCtl);
    QInputMethodEvent commit;
    commit.setCommitString(asText);
    QApplication::sendEvent(pTarget, &commit);
}

// abWithEsc: whether Esc is among the keys; in a dialog with a cancel button Esc cancels
// the dialog before any box sees it.
inline void ExpectOtherRoutes(plat::Control& arBox, const std::string& asWhere,
                              bool abWithEsc = true) {
    const std::optional<EntryRange> range = EntryRule::Range(arBox);
    const EntryRange known = range.value_or(EntryRange{});
    const QString sStart = QStringLiteral("12");
    for (const Key& k : CommandKeys()) {
        if (!abWithEsc && k.key == Qt::Key_Escape)
            continue;
        DialogQueue dialogs;
        SetSelected(arBox, sStart);
        QTest::keyClick(KeyTarget(arBox), k.key, k.mods);
        EXPECT_EQ(sTextOf(arBox), sStart) << asWhere << " " << k.sName;
        // A function key may do what it does elsewhere (F4 opens a combo box's list).
        if (QWidget* pPopup = QApplication::activePopupWidget())
            pPopup->close();
        else
            EXPECT_EQ(iSelLengthOf(arBox), 2) << asWhere << " " << k.sName;
        EXPECT_TRUE(dialogs.Shown().empty()) << asWhere << " " << k.sName;
    }
    // The keys that edit a box, held with Super or Hyper, pressed where the box takes its
    // keys (a combo box itself for its field): the number and its selection stay, whatever
    // is on the clipboard.
    {
        const HyperOnItsOwnModifier hyper;
        plat::SetClipboardText(QStringLiteral("x"));
        for (const Held held : kHeld) {
            for (const Key& k : EditKeys()) {
                const std::string sCase = asWhere + " " + sHeld(held, k);
                DialogQueue dialogs;
                SetSelected(arBox, sStart);
                PressHeld(KeyFocus(arBox), k, held);
                EXPECT_EQ(sTextOf(arBox), sStart) << sCase;
                EXPECT_EQ(iSelLengthOf(arBox), 2) << sCase;
                EXPECT_TRUE(dialogs.Shown().empty()) << sCase;
            }
        }
    }
    // Undo and redo after an edit bring back nothing: not the cut number, nor an empty box.
    for (const Key& k : {Key{"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
                         Key{"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier}}) {
        SetSelected(arBox, sStart);
        QTest::keyClicks(KeyTarget(arBox), "7");
        QTest::keyClick(KeyTarget(arBox), k.key, k.mods);
        EXPECT_EQ(sTextOf(arBox), QStringLiteral("7")) << asWhere << " typed, then " << k.sName;
    }

    struct Route {
        const char* sName;
        void (*put)(plat::Control&, const QString&);
    };
    const Route routes[] = {
        // Its source proposing a move: a drop taken is answered as a copy all the same.
        {"drop",
         [](plat::Control& arCtl, const QString& asText) {
             const Qt::DropAction action = DropAction(arCtl, asText, {}, true);
             EXPECT_TRUE(action == Qt::CopyAction || action == Qt::IgnoreAction) << action;
         }},
        {"input method", &Commit}};
    struct Case {
        QString sText;
        QString sOut; // the box's text after it
        QString sWhy; // what is said; empty when nothing is
    };
    std::vector<Case> cases = {
        {QStringLiteral("250"), QStringLiteral("250"), QString()},
        {QStringLiteral("7"), QStringLiteral("7"), QString()},
        {QStringLiteral("abc"), sStart, EntryRule::sKindRefusal(known, false)},
    };
    if (range) {
        const double dOver = dPast(*range);
        cases.push_back(
            {QString::number(dOver, 'f', 0), sStart, EntryRule::sRefusal(*range, dOver)});
    }
    for (const Route& r : routes) {
        for (const Case& c : cases) {
            const std::string sCase = asWhere + " " + r.sName + " " + c.sText.toStdString();
            DialogQueue dialogs;
            if (!c.sWhy.isEmpty())
                dialogs.ExpectMsgBox(plat::vbOK);
            SetSelected(arBox, sStart);
            r.put(arBox, c.sText);
            // A drop lands where it is dropped, after or within the number; typed or
            // pasted there, a taken number replaces none of it.
            if (c.sWhy.isEmpty())
                EXPECT_TRUE(sTextOf(arBox).contains(c.sOut))
                    << sCase << ": " << sTextOf(arBox).toStdString();
            else
                EXPECT_EQ(sTextOf(arBox), c.sOut) << sCase;
            if (c.sWhy.isEmpty()) {
                EXPECT_TRUE(dialogs.Shown().empty())
                    << sCase << ": " << dialogs.sLastPrompt().toStdString();
            } else {
                ASSERT_EQ(dialogs.Shown().size(), 1u) << sCase;
                EXPECT_EQ(dialogs.sLastPrompt(), c.sWhy) << sCase;
            }
        }
    }
}

} // namespace clipboardkeys
