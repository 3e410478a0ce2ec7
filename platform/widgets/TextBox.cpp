/*
 * Backs the text box with a Qt line edit or plain text edit, chosen when it is made, and keeps its
 * own copy of the text in msText with CR LF line breaks. The user's edits come through the
 * widget's textChanged into UserChanged, which compares them with msText and raises Change from
 * the user. The setters write msText first, update the widget with its signals blocked and then
 * raise Change from code, so each change raises one Change. The selection properties read and
 * write the widget's cursor, clamped to msText's length.
 */
#include "platform/widgets/TextBox.h"

#include "platform/widgets/EditField.h"
#include "platform/widgets/Label.h"

#include <algorithm>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

namespace plat {

namespace {

// The multi-line area lets Tab move the focus instead of typing it; a single-line box is an
// EditField, which the constructor then reaches as a QLineEdit.
QWidget* MakeWidget(bool abMultiLine) {
    if (abMultiLine) {
        auto* edit = new QPlainTextEdit;
        edit->setTabChangesFocus(true);
        return edit;
    }
    return new EditField;
}

} // namespace

// Adds the window colours to what the ForCopy constructor does; NewOfSameKind uses that one, so a
// copy takes its colours from the design it copies.
TextBox::TextBox(const QString& asName, bool abMultiLine)
    : TextBox(asName, abMultiLine, ForCopy{}) {
    SetBackColor(vbWindowBackground);
    SetForeColor(vbWindowText);
}

TextBox::TextBox(const QString& asName, bool abMultiLine, ForCopy)
    : Control(asName, MakeWidget(abMultiLine)), mbMultiLine(abMultiLine) {
    if (mbMultiLine) {
        mpMulti = static_cast<QPlainTextEdit*>(Widget());
        // Mouse events of a plain text edit arrive at its viewport, so that is the widget watched.
        WatchWidget(mpMulti->viewport());
        QObject::connect(mpMulti, &QPlainTextEdit::textChanged, this, [this] { UserChanged(); });
    } else {
        mpLine = static_cast<QLineEdit*>(Widget());
        QObject::connect(mpLine, &QLineEdit::textChanged, this, [this] { UserChanged(); });
    }
    SetHeight(mbMultiLine ? 975 : 285);
    Widget()->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(Widget(), &QWidget::customContextMenuRequested, this,
                     [this](const QPoint& aAt) { ShowContextMenu(aAt); });
}

void TextBox::ShowContextMenu(const QPoint& aAt) {
    // The edit menu's Paste, Undo and Redo are their keys by other means.
    QMenu* menu =
        mpLine ? mpLine->createStandardContextMenu() : mpMulti->createStandardContextMenu(aAt);
    ExecEditMenu(menu, Widget(), Widget()->mapToGlobal(aAt));
}

// The widget's text in msText's form: a multi-line area's LF breaks become CR LF, so "a\nb" reads
// as "a\r\nb", four characters. Without a widget, msText.
QString TextBox::WidgetText() const {
    if (mpLine)
        return mpLine->text();
    if (mpMulti)
        return mpMulti->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return msText;
}

void TextBox::UserChanged() {
    const QString text = WidgetText();
    // A widget change that leaves the CR LF text as stored raises no Change.
    if (text == msText)
        return;
    // Only a multi-line box is checked here; a single-line box's limit is set on the widget.
    // Example: MaxLength 5, text "ab\r\nc" (5); typing "d" makes "ab\r\ncd" (6), which is undone.
    if (mpMulti && miMaxLength > 0 && text.size() > miMaxLength) {
        // The limit counts a line break as its two characters CR LF, which the widget
        // cannot: an edit that would pass it is undone, and the box keeps what it had.
        const QSignalBlocker blocker(mpMulti);
        // The characters the edit added, counted in LF form: "ab\ncd" (5) against "ab\nc" (4)
        // gives 1, so a caret at 5 goes back to 4.
        const int iTyped =
            mpMulti->toPlainText().size() -
            static_cast<int>(
                QString(msText).replace(QLatin1String("\r\n"), QLatin1String("\n")).size());
        const int iAt = mpMulti->textCursor().position() - iTyped;
        mpMulti->setPlainText(QString(msText).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        QTextCursor cursor = mpMulti->textCursor();
        // The clamp keeps the caret inside the restored text when the count is not a plain
        // insertion, such as a paste over a selection.
        cursor.setPosition(std::clamp(iAt, 0, static_cast<int>(mpMulti->toPlainText().size())));
        mpMulti->setTextCursor(cursor);
        return;
    }
    msText = text;
    RaiseFromUser(&ControlEvents::Change);
}

// The text is cut to MaxLength, with CR LF as two characters, before it is compared: a cut text
// equal to the current one raises nothing.
void TextBox::SetText(const QString& asText) {
    QString text = asText;
    if (miMaxLength > 0 && text.size() > miMaxLength)
        text.truncate(miMaxLength);
    if (text == msText)
        return;
    msText = text;
    if (mpLine) {
        const QSignalBlocker blocker(mpLine);
        mpLine->setText(text);
        // A box the user is not in shows the beginning of its text: a number too long for
        // the box then shows its leading digits, not the end after its last comma. The
        // caret of a box being typed into stays where the text puts it.
        if (!mpLine->hasFocus())
            mpLine->setCursorPosition(0);
    } else if (mpMulti) {
        const QSignalBlocker blocker(mpMulti);
        // The area takes LF breaks; with its signals blocked, UserChanged does not raise a second
        // Change as if from the user.
        mpMulti->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }
    RaiseFromCode(&ControlEvents::Change);
}

// The static_cast holds because MakeWidget made an EditField for every single-line box.
QString TextBox::ShownText() const {
    if (mpLine)
        return static_cast<const EditField*>(mpLine)->ShownText();
    return WidgetText();
}

// Only a single-line box shows the alignment; a multi-line box stores it.
void TextBox::SetAlignment(int aiAlignment) {
    miAlignment = aiAlignment;
    if (mpLine) {
        const Qt::Alignment horizontal = aiAlignment == vbRightJustify ? Qt::AlignRight
                                         : aiAlignment == vbCenter     ? Qt::AlignHCenter
                                                                       : Qt::AlignLeft;
        mpLine->setAlignment(horizontal | Qt::AlignVCenter);
    }
}

void TextBox::SetLocked(bool abLocked) {
    mbLocked = abLocked;
    if (mpLine)
        mpLine->setReadOnly(abLocked);
    if (mpMulti)
        mpMulti->setReadOnly(abLocked);
}

void TextBox::SetMaxLength(int aiMaxLength) {
    // A negative value becomes 0, no limit, which gives the line edit 32767, QLineEdit's own
    // default.
    miMaxLength = std::max(0, aiMaxLength);
    if (mpLine)
        mpLine->setMaxLength(miMaxLength > 0 ? miMaxLength : 32767);
}

void TextBox::SetBorderStyle(int aiBorderStyle) {
    miBorderStyle = aiBorderStyle;
    if (mpLine)
        mpLine->setFrame(aiBorderStyle != 0);
    if (mpMulti)
        mpMulti->setFrameShape(aiBorderStyle != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
}

int TextBox::SelStart() const {
    if (mpLine)
        return mpLine->hasSelectedText() ? mpLine->selectionStart() : mpLine->cursorPosition();
    return mpMulti ? mpMulti->textCursor().selectionStart() : 0;
}

void TextBox::SetSelStart(int aiStart) {
    const int start = std::clamp(aiStart, 0, static_cast<int>(msText.size()));
    if (mpLine) {
        mpLine->setCursorPosition(start);
    } else if (mpMulti) {
        QTextCursor cursor = mpMulti->textCursor();
        cursor.setPosition(start);
        mpMulti->setTextCursor(cursor);
    }
}

int TextBox::SelLength() const {
    if (mpLine)
        return static_cast<int>(mpLine->selectedText().size());
    if (mpMulti) {
        const QTextCursor cursor = mpMulti->textCursor();
        return cursor.selectionEnd() - cursor.selectionStart();
    }
    return 0;
}

void TextBox::SetSelLength(int aiLength) {
    const int start = SelStart();
    // Start plus length stays within msText: with 10 characters and the start at 7, asking for 5
    // selects 3.
    const int length = std::clamp(aiLength, 0, static_cast<int>(msText.size()) - start);
    if (mpLine) {
        mpLine->setSelection(start, length);
    } else if (mpMulti) {
        QTextCursor cursor = mpMulti->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        mpMulti->setTextCursor(cursor);
    }
}

QString TextBox::SelText() const {
    if (mpLine)
        return mpLine->selectedText();
    if (mpMulti)
        return mpMulti->textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
    return QString();
}

// The insert replaces the selection with signals blocked; the widget's text is then compared with
// msText, so one Change is raised from code, and only when the text differs.
void TextBox::SetSelText(const QString& asText) {
    if (mpLine) {
        const QSignalBlocker blocker(mpLine);
        mpLine->insert(asText);
    } else if (mpMulti) {
        const QSignalBlocker blocker(mpMulti);
        mpMulti->insertPlainText(asText);
    }
    const QString text = WidgetText();
    if (text != msText) {
        msText = text;
        RaiseFromCode(&ControlEvents::Change);
    }
}

std::unique_ptr<Control> TextBox::NewOfSameKind() const {
    return std::unique_ptr<Control>(new TextBox(Name(), mbMultiLine, ForCopy{}));
}

// Properties go through their setters so the widget follows; the text is written straight to both
// widgets with signals blocked, and no Change is raised.
void TextBox::CopyDesignFrom(const Control& aSource) {
    Control::CopyDesignFrom(aSource);
    const auto& source = static_cast<const TextBox&>(aSource);
    SetAlignment(source.miAlignment);
    SetLocked(source.mbLocked);
    SetMaxLength(source.miMaxLength);
    SetBorderStyle(source.miBorderStyle);
    if (source.msText != msText) {
        msText = source.msText;
        const QSignalBlocker line(mpLine);
        const QSignalBlocker multi(mpMulti);
        if (mpLine)
            mpLine->setText(msText);
        if (mpMulti)
            mpMulti->setPlainText(
                QString(msText).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }
}

} // namespace plat
