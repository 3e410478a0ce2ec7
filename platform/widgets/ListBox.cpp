#include "platform/widgets/ListBox.h"

#include "platform/widgets/Screen.h"

#include <algorithm>
#include <functional>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

namespace plat {

namespace {

// Pixels an entry's text keeps free left and right of itself in its row.
constexpr int kTextLeft = 2;
constexpr int kTextRight = 1;

// Walks an entry's text split at its tab characters: each part with the x where it starts
// (the next tab stop after the text before it) and where it ends, in pixels from the text's
// left edge. With no stop left, a tab goes to the next multiple of 8 average characters.
template <class F>
int ForEachPart(const QString& asText, const QFontMetrics& aMetrics, const std::vector<int>& aStops,
                F&& aPart) {
    const int defaultStep = std::max(1, aMetrics.averageCharWidth() * 8);
    int x = 0;
    const QStringList parts = asText.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            int next = -1;
            for (int stop : aStops) {
                if (stop > x) {
                    next = stop;
                    break;
                }
            }
            if (next < 0)
                next = (x / defaultStep + 1) * defaultStep;
            x = next;
        }
        const int iEnd = x + aMetrics.horizontalAdvance(parts[i]);
        aPart(parts[i], x, iEnd);
        x = iEnd;
    }
    return x;
}

// Draws an entry's text split at its tab characters, each part starting at the next tab
// stop, on the usual row background and selection.
class TabStopDelegate : public QStyledItemDelegate {
public:
    explicit TabStopDelegate(const ListBox& aOwner, QObject* apParent)
        : QStyledItemDelegate(apParent), mOwner(aOwner) {}

    void paint(QPainter* apPainter, const QStyleOptionViewItem& aOption,
               const QModelIndex& aIndex) const override {
        QStyleOptionViewItem option = aOption;
        initStyleOption(&option, aIndex);
        // The list draws its own focus frame (UserListWidget), whatever the style does.
        option.state &= ~QStyle::State_HasFocus;
        const QString text = option.text;
        option.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &option, apPainter, widget);

        const QRect area = option.rect.adjusted(kTextLeft, 0, -kTextRight, 0);
        apPainter->save();
        apPainter->setClipRect(option.rect);
        apPainter->setFont(option.font);
        apPainter->setPen(option.palette.color(
            QPalette::Normal,
            (option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        ForEachPart(text, QFontMetrics(option.font), mOwner.TabStopPixels(),
                    [&](const QString& asPart, int aiX, int) {
                        apPainter->drawText(
                            QRect(area.left() + aiX, area.top(), 100000, area.height()),
                            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, asPart);
                    });
        apPainter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override {
        const QSize hint = QStyledItemDelegate::sizeHint(aOption, aIndex);
        return QSize(hint.width(), QFontMetrics(aOption.font).height());
    }

private:
    const ListBox& mOwner;
};

// The Qt list with the user's doing told apart: only a row made current while a mouse
// button or a key is down is the user's pick. Qt also makes the first row current when a
// list with none gets the focus; that is no pick, and the row is put back.
class UserListWidget : public QListWidget {
public:
    bool bUserAction() const { return miUserAction > 0; }
    std::function<void()> restore;

protected:
    void mousePressEvent(QMouseEvent* apEvent) override {
        ++miUserAction;
        QListWidget::mousePressEvent(apEvent);
        --miUserAction;
    }
    void mouseMoveEvent(QMouseEvent* apEvent) override {
        ++miUserAction;
        QListWidget::mouseMoveEvent(apEvent);
        --miUserAction;
    }
    void keyPressEvent(QKeyEvent* apEvent) override {
        ++miUserAction;
        QListWidget::keyPressEvent(apEvent);
        --miUserAction;
    }
    void focusInEvent(QFocusEvent* apEvent) override {
        QListWidget::focusInEvent(apEvent);
        if (restore)
            restore();
        viewport()->update();
    }
    // A list with the focus shows it as a dotted frame round its selected row, or round
    // the row at the top when none is selected (the common list box's focus mark),
    // however the focus came and whatever the style draws.
    void paintEvent(QPaintEvent* apEvent) override {
        QListWidget::paintEvent(apEvent);
        if (!hasFocus())
            return;
        QRect row;
        if (QListWidgetItem* pCurrent = currentItem())
            row = visualItemRect(pCurrent);
        if (!row.isValid() || !viewport()->rect().intersects(row)) {
            const int iHeight = count() > 0 ? sizeHintForRow(0) : fontMetrics().height();
            row = QRect(0, 0, viewport()->width(), std::max(iHeight, 1));
            if (QListWidgetItem* pTop = itemAt(1, 1))
                row = visualItemRect(pTop);
        }
        row.setLeft(0);
        row.setWidth(viewport()->width());
        QPainter painter(viewport());
        const bool bSelected = currentItem() && currentItem()->isSelected() &&
                               visualItemRect(currentItem()).top() == row.top();
        DrawFocusFrame(painter, row,
                       palette().color(bSelected ? QPalette::HighlightedText : QPalette::Text));
    }
    void focusOutEvent(QFocusEvent* apEvent) override {
        QListWidget::focusOutEvent(apEvent);
        viewport()->update();
    }

private:
    int miUserAction = 0;
};

} // namespace

ListBox::ListBox(const QString& asName) : ListControl(asName, new UserListWidget) {
    QListWidget* list = ListWidget();
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new TabStopDelegate(*this, list));
    WatchWidget(list->viewport());
    auto* user = static_cast<UserListWidget*>(list);
    user->restore = [this] {
        FollowNow();
        MirrorSelection();
    };
    QObject::connect(list, &QListWidget::currentRowChanged, this, [this, user](int row) {
        if (!user->bUserAction()) {
            FollowNow();
            MirrorSelection();
            return;
        }
        if (row >= 0)
            UserPicked(row);
    });
    SetHeight(1200);
    ApplyColors();
}

QListWidget* ListBox::ListWidget() const {
    return static_cast<QListWidget*>(Widget());
}

bool ListBox::Selected(int aiIndex) const {
    (void)Items().Text(aiIndex); // an index outside the list is an error
    return aiIndex == ListIndex();
}

void ListBox::SetSelected(int aiIndex, bool abSelected) {
    (void)Items().Text(aiIndex);
    if (abSelected)
        SetListIndex(aiIndex);
    else if (aiIndex == ListIndex())
        SetListIndex(-1);
}

int ListBox::TopIndex() const {
    const_cast<ListBox*>(this)->FollowNow();
    QListWidget* list = ListWidget();
    if (!list || ListCount() == 0)
        return 0;
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void ListBox::SetTopIndex(int aiIndex) {
    FollowNow();
    if (QListWidget* list = ListWidget()) {
        if (QListWidgetItem* item = list->item(aiIndex))
            list->scrollToItem(item, QAbstractItemView::PositionAtTop);
    }
}

void ListBox::SetTabStops(const std::vector<int>& aStops) {
    mTabStops = aStops;
    if (ListWidget())
        ListWidget()->viewport()->update();
}

std::vector<int> ListBox::TabStopPixels() const {
    const int average = QFontMetrics(Font()).averageCharWidth();
    std::vector<int> pixels;
    pixels.reserve(mTabStops.size());
    for (int stop : mTabStops)
        pixels.push_back((stop * average + 2) / 4);
    return pixels;
}

int ListBox::EntryWidthPixels(int aiIndex) const {
    const QString sText = List(aiIndex);
    return kTextLeft +
           ForEachPart(sText, QFontMetrics(Font()), TabStopPixels(),
                       [](const QString&, int, int) {}) +
           kTextRight;
}

int ListBox::WidestEntryPixels() const {
    int iWidest = 0;
    for (int i = 0; i < ListCount(); ++i)
        iWidest = std::max(iWidest, EntryWidthPixels(i));
    return iWidest;
}

int ListBox::WidthForEntriesPixels() const {
    QListWidget* list = ListWidget();
    if (!list)
        return 0;
    return WidestEntryPixels() + 2 * list->frameWidth() +
           (bRowsOverflow() ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list)
                            : 0);
}

bool ListBox::bRowsOverflow() const {
    QListWidget* list = ListWidget();
    if (!list)
        return false;
    const int iRow = std::max(1, QFontMetrics(Font()).height());
    const int iInside = static_cast<int>(Height() / static_cast<float>(Screen::TwipsPerPixelY())) -
                        2 * list->frameWidth();
    return ListCount() * iRow > iInside;
}

void ListBox::MirrorInsert(int aiPosition, const QString& asText) {
    const QSignalBlocker blocker(ListWidget());
    ListWidget()->insertItem(aiPosition, asText);
}

void ListBox::MirrorRemove(int aiPosition) {
    const QSignalBlocker blocker(ListWidget());
    delete ListWidget()->takeItem(aiPosition);
}

void ListBox::MirrorSetText(int aiPosition, const QString& asText) {
    const QSignalBlocker blocker(ListWidget());
    ListWidget()->item(aiPosition)->setText(asText);
}

void ListBox::MirrorReload() {
    const QSignalBlocker blocker(ListWidget());
    ListWidget()->clear();
    for (int i = 0; i < ListCount(); ++i)
        ListWidget()->addItem(ListControl::List(i));
}

void ListBox::MirrorAll() {
    QListWidget* list = ListWidget();
    {
        const QSignalBlocker blocker(list);
        const int iCount = ListCount();
        const int iKept = std::min(iCount, list->count());
        for (int i = 0; i < iKept; ++i) {
            QListWidgetItem* item = list->item(i);
            const QString sText = ListControl::List(i);
            if (item->text() != sText)
                item->setText(sText);
        }
        while (list->count() > iCount)
            delete list->takeItem(list->count() - 1);
        for (int i = list->count(); i < iCount; ++i)
            list->addItem(ListControl::List(i));
        // As an emptied and refilled widget: nothing current, so the selection that
        // follows scrolls its row into view; the scrolling itself stays.
        list->setCurrentRow(-1);
        list->clearSelection();
    }
    MirrorSelection();
}

void ListBox::MirrorSelection() {
    const QSignalBlocker blocker(ListWidget());
    ListWidget()->setCurrentRow(ListIndex());
    if (ListIndex() < 0)
        ListWidget()->clearSelection();
}

std::unique_ptr<Control> ListBox::NewOfSameKind() const {
    return std::make_unique<ListBox>(Name());
}

void ListBox::CopyDesignFrom(const Control& aSource) {
    ListControl::CopyDesignFrom(aSource);
    mTabStops = static_cast<const ListBox&>(aSource).mTabStops;
}

} // namespace plat
