/*
 * Puts a list-backed combo control on Qt widgets. The simple style gets an EditField above a
 * QListWidget in a box; the other styles get a QComboBox, editable only for the dropdown style.
 * The control's own text (msText) and its list index are the source of truth. The Mirror methods
 * copy them into the widgets with signals blocked, so changes made by code do not come back as
 * user events. User typing and picking arrive through UserTyped and UserPicked, and the selection
 * properties work on whichever line edit the style has.
 */
#include "platform/widgets/ComboBox.h"

#include "platform/core/Errors.h"
#include "platform/widgets/DesktopKeyGuard.h"
#include "platform/widgets/EditField.h"

#include <algorithm>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace plat {

namespace {

constexpr int errTextReadOnly = 383;

// The open list of a simple combo: each row one text line high, as in a list box, so a
// combo sized in text lines shows the rows it was sized for.
class TextLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override {
        const QSize hint = QStyledItemDelegate::sizeHint(aOption, aIndex);
        // Keeps the styled width but makes each row exactly one font line high.
        return QSize(hint.width(), QFontMetrics(aOption.font).height());
    }
};
} // namespace

ComboBox::Parts ComboBox::MakeParts(int aiStyle) {
    Parts parts;
    // The simple style lays the field and list out vertically with no gaps. The list stretches to
    // fill the height, and focus goes to the field.
    if (aiStyle == vbComboSimple) {
        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        parts.pEdit = new EditField(box);
        parts.pList = new QListWidget(box);
        parts.pList->setFocusPolicy(Qt::ClickFocus);
        parts.pList->setUniformItemSizes(true);
        parts.pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        parts.pList->setItemDelegate(new TextLineDelegate(parts.pList));
        layout->addWidget(parts.pEdit);
        layout->addWidget(parts.pList, 1);
        box->setFocusProxy(parts.pEdit);
        box->setFocusPolicy(Qt::StrongFocus);
        parts.pWidget = box;
        return parts;
    }
    parts.pCombo = new QComboBox;
    parts.pCombo->setEditable(aiStyle == vbComboDropdown);
    if (parts.pCombo->isEditable())
        parts.pCombo->setLineEdit(new EditField);
    parts.pCombo->setInsertPolicy(QComboBox::NoInsert);
    parts.pCombo->setMaxVisibleItems(8);
    // Only an editable combo has a line edit. Removing its completer stops Qt from filling in
    // entry text while the user types.
    if (parts.pCombo->lineEdit())
        parts.pCombo->setCompleter(nullptr);
    parts.pWidget = parts.pCombo;
    return parts;
}

ComboBox::ComboBox(const QString& asName, int aiStyle)
    : ComboBox(asName, aiStyle, MakeParts(aiStyle)) {}

ComboBox::ComboBox(const QString& asName, int aiStyle, const Parts& aParts)
    : ListControl(asName, aParts.pWidget), miStyle(aiStyle), mpCombo(aParts.pCombo),
      mpEdit(aParts.pEdit), mpList(aParts.pList) {
    if (mpCombo) {
        // activated fires only on a user's pick, so choices made by code do not reach UserPicked.
        QObject::connect(mpCombo, &QComboBox::activated, this, [this](int i) { UserPicked(i); });
        // The open list is a window of its own, which the box's key filter does not watch: a
        // key held with Super or Hyper picks no entry there either.
        GuardWhileShown(mpCombo->view()->window());
        if (QLineEdit* edit = mpCombo->lineEdit()) {
            WatchWidget(edit);
            // textEdited fires for user edits, not for setText, so the mirroring done by code
            // never calls UserTyped.
            QObject::connect(edit, &QLineEdit::textEdited, this,
                             [this](const QString& text) { UserTyped(text); });
        }
    } else {
        WatchWidget(mpEdit);
        WatchWidget(mpList);
        WatchWidget(mpList->viewport());
        QObject::connect(mpEdit, &QLineEdit::textEdited, this,
                         [this](const QString& text) { UserTyped(text); });
        // Mirror calls block this signal, so only the user's row changes reach UserPicked.
        QObject::connect(mpList, &QListWidget::currentRowChanged, this,
                         [this](int row) { UserPicked(row); });
    }
    if (QLineEdit* edit = Edit()) {
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(edit, &QWidget::customContextMenuRequested, this,
                         [this](const QPoint& aAt) { ShowEditMenu(aAt); });
        // The combo's own context menu (the menu key while it has the focus, a click on its
        // frame) would show the field's standard menu past the one above: it shows that one.
        if (mpCombo) {
            mpCombo->setContextMenuPolicy(Qt::CustomContextMenu);
            QObject::connect(
                mpCombo, &QWidget::customContextMenuRequested, this,
                [this, edit](const QPoint& aAt) { ShowEditMenu(edit->mapFrom(mpCombo, aAt)); });
        }
    }
    // The simple style, which shows its list, starts with a taller default height than the other
    // styles.
    SetHeight(mpList ? 1200 : 315);
    ApplyColors();
}

void ComboBox::ShowEditMenu(const QPoint& aAt) {
    // The edit menu's Paste, Undo and Redo are their keys by other means.
    QLineEdit* edit = Edit();
    ExecEditMenu(edit->createStandardContextMenu(), edit, edit->mapToGlobal(aAt));
}

QLineEdit* ComboBox::Edit() const {
    return mpCombo ? mpCombo->lineEdit() : mpEdit;
}

QString ComboBox::ShownText() const {
    // Uses the EditField's own shown text when the edit is one; the dropdown-list style has no
    // edit, so it falls back to Text.
    if (const auto* pField = dynamic_cast<const EditField*>(Edit()))
        return pField->ShownText();
    return Text();
}

QString ComboBox::Text() const {
    // The dropdown-list style keeps no text of its own: its text is the selected entry's, or empty
    // when none is selected.
    if (miStyle == vbComboDropdownList)
        return ListIndex() >= 0 ? List(ListIndex()) : QString();
    return msText;
}

void ComboBox::SetText(const QString& asText) {
    // In that style, text that names no entry throws the read-only error and changes nothing.
    if (miStyle == vbComboDropdownList) {
        const int found = Items().Find(asText);
        if (found < 0)
            throw QvError(errTextReadOnly, QStringLiteral("'Text' property is read-only"));
        SetListIndex(found);
        return;
    }
    // Exact, case-sensitive match against the entries; -1 deselects.
    int match = -1;
    for (int i = 0; i < ListCount(); ++i) {
        if (List(i) == asText) {
            match = i;
            break;
        }
    }
    StoreListIndex(match);
    // Mirroring the selection puts the old msText back into the edit. MirrorText then shows the
    // new text, so the field never keeps a value Qt chose.
    MirrorSelection();
    if (asText == msText)
        return;
    msText = asText;
    MirrorText();
    RaiseFromCode(&ControlEvents::Change);
}

void ComboBox::UserTyped(const QString& asText) {
    msText = asText;
    // Typed text that no longer matches the selected entry drops the selection. The blocker keeps
    // this row change from being reported as a pick.
    if (ListIndex() >= 0 && List(ListIndex()) != asText) {
        StoreListIndex(-1);
        if (mpList) {
            const QSignalBlocker blocker(mpList);
            mpList->setCurrentRow(-1);
        }
    }
    RaiseFromUser(&ControlEvents::Change);
}

void ComboBox::SelectionChanged() {
    // When the selection moves, the other styles take the selected entry's text as their own.
    if (miStyle != vbComboDropdownList && ListIndex() >= 0) {
        msText = List(ListIndex());
        MirrorText();
    }
}

void ComboBox::Cleared() {
    if (miStyle != vbComboDropdownList) {
        msText.clear();
        MirrorText();
    }
}

void ComboBox::MirrorText() {
    QLineEdit* edit = Edit();
    // Skipping equal text avoids resetting the caret while the user types.
    if (!edit || edit->text() == msText)
        return;
    const QSignalBlocker blocker(edit);
    edit->setText(msText);
    // As a text box: shown from its beginning unless the user is typing in it.
    if (!edit->hasFocus())
        edit->setCursorPosition(0);
}

// Takes the widest text's advance and one line's height as content, asks the style for the full
// combo or field size around it, and converts that width from pixels to the control's units.
float ComboBox::WidthToShow(const QStringList& aTexts) const {
    const QWidget* pField =
        mpCombo ? static_cast<const QWidget*>(mpCombo) : static_cast<const QWidget*>(mpEdit);
    const QFontMetrics metrics = pField->fontMetrics();
    int iWidest = 0;
    for (const QString& sText : aTexts)
        iWidest = std::max(iWidest, metrics.horizontalAdvance(sText));
    const QSize content(iWidest, metrics.height());
    int iPixels = 0;
    if (mpCombo) {
        QStyleOptionComboBox option;
        option.initFrom(mpCombo);
        option.editable = mpCombo->isEditable();
        iPixels = mpCombo->style()
                      ->sizeFromContents(QStyle::CT_ComboBox, &option, content, mpCombo)
                      .width();
    } else {
        QStyleOptionFrame option;
        option.initFrom(mpEdit);
        iPixels = mpEdit->style()
                      ->sizeFromContents(QStyle::CT_LineEdit, &option, content, mpEdit)
                      .width();
    }
    return static_cast<float>(iPixels * UnitsPerPixelX());
}

int ComboBox::SelStart() const {
    // A selection made from its end (Ctrl+A, Shift+Home) has the caret at its end: the
    // selection starts where its first character is, as in a text box.
    QLineEdit* edit = Edit();
    if (!edit)
        return 0;
    // For example, "abcdef" with "cd" selected by Shift+Left from the end gives 2, not the caret's
    // 4.
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void ComboBox::SetSelStart(int aiStart) {
    if (Edit())
        Edit()->setCursorPosition(aiStart);
}

int ComboBox::SelLength() const {
    return Edit() ? static_cast<int>(Edit()->selectedText().size()) : 0;
}

void ComboBox::SetSelLength(int aiLength) {
    if (QLineEdit* edit = Edit()) {
        // The length is clamped to what remains after the start: with 6 characters and start 4, a
        // length of 10 selects 2.
        const int start = SelStart();
        edit->setSelection(start,
                           std::clamp(aiLength, 0, static_cast<int>(edit->text().size()) - start));
    }
}

QString ComboBox::SelText() const {
    return Edit() ? Edit()->selectedText() : QString();
}

void ComboBox::SetSelText(const QString& asText) {
    QLineEdit* edit = Edit();
    if (!edit)
        return;
    {
        const QSignalBlocker blocker(edit);
        // insert replaces any selected text. Signals are blocked, so the change is reported below
        // as coming from code, not as typing.
        edit->insert(asText);
    }
    if (edit->text() != msText) {
        msText = edit->text();
        RaiseFromCode(&ControlEvents::Change);
    }
}

void ComboBox::SetLocked(bool abLocked) {
    mbLocked = abLocked;
    if (Edit())
        Edit()->setReadOnly(abLocked);
}

// Each Mirror method blocks the widget's signals, so updating items never raises a user pick.
void ComboBox::MirrorInsert(int aiPosition, const QString& asText) {
    if (mpCombo) {
        const QSignalBlocker blocker(mpCombo);
        mpCombo->insertItem(aiPosition, asText);
    } else {
        const QSignalBlocker blocker(mpList);
        mpList->insertItem(aiPosition, asText);
    }
}

void ComboBox::MirrorRemove(int aiPosition) {
    if (mpCombo) {
        const QSignalBlocker blocker(mpCombo);
        mpCombo->removeItem(aiPosition);
    } else {
        const QSignalBlocker blocker(mpList);
        // takeItem hands the item to the caller, which deletes it here.
        delete mpList->takeItem(aiPosition);
    }
}

void ComboBox::MirrorSetText(int aiPosition, const QString& asText) {
    if (mpCombo) {
        const QSignalBlocker blocker(mpCombo);
        mpCombo->setItemText(aiPosition, asText);
    } else {
        const QSignalBlocker blocker(mpList);
        mpList->item(aiPosition)->setText(asText);
    }
}

void ComboBox::MirrorReload() {
    // Reloads every entry from the control's list, in its order.
    if (mpCombo) {
        const QSignalBlocker blocker(mpCombo);
        mpCombo->clear();
        for (int i = 0; i < ListCount(); ++i)
            mpCombo->addItem(List(i));
    } else {
        const QSignalBlocker blocker(mpList);
        mpList->clear();
        for (int i = 0; i < ListCount(); ++i)
            mpList->addItem(List(i));
    }
}

void ComboBox::MirrorSelection() {
    if (mpCombo) {
        const QSignalBlocker blocker(mpCombo);
        mpCombo->setCurrentIndex(ListIndex());
    } else {
        const QSignalBlocker blocker(mpList);
        mpList->setCurrentRow(ListIndex());
    }
    // Qt empties or replaces the edit text when its index moves: show ours again.
    if (QLineEdit* edit = Edit()) {
        if (edit->text() != msText) {
            const QSignalBlocker blocker(edit);
            edit->setText(msText);
        }
    }
}

void ComboBox::ApplyColors() {
    Control::ApplyColors();
    // The edit's palette is set directly from the control's back and fore colours.
    if (QLineEdit* edit = Edit()) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, QColorFromOle(BackColor()));
        palette.setColor(QPalette::Text, QColorFromOle(ForeColor()));
        edit->setPalette(palette);
    }
}

std::unique_ptr<Control> ComboBox::NewOfSameKind() const {
    // Same name and style, but none of the design properties; those come through CopyDesignFrom.
    return std::make_unique<ComboBox>(Name(), miStyle);
}

void ComboBox::CopyDesignFrom(const Control& aSource) {
    ListControl::CopyDesignFrom(aSource);
    // The source must be a ComboBox. The dropdown-list style copies no text, since its text comes
    // from the selection.
    const auto& source = static_cast<const ComboBox&>(aSource);
    SetLocked(source.mbLocked);
    if (miStyle != vbComboDropdownList && source.msText != msText) {
        msText = source.msText;
        MirrorText();
    }
}

} // namespace plat
