#include "platform/widgets/CommandButton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QStyleOption>

namespace plat {

namespace {

// A push button that paints the graphical style itself: its back colour flat, a 1px grey
// border (black with the focus, a 2px inset one while pressed without it), 1px of padding,
// and the picture and caption as the style lays out a button's label. Painting it here,
// rather than through a style sheet per button, spares Qt a style-sheet style, a sheet to
// parse and a repolish for every button and at every change of colour. The standard style
// is left to the style.
class ButtonWidget : public QPushButton {
public:
    // Turns the graphical painting on or off and gives it its colours: back, caption, and
    // the caption of a disabled button.
    void SetGraphical(bool abGraphical, const QColor& aBack, const QColor& aFore,
                      const QColor& aGrey) {
        if (abGraphical == mbGraphical && aBack == mBack && aFore == mFore && aGrey == mGrey)
            return;
        const bool bLayoutChanged = abGraphical != mbGraphical;
        mbGraphical = abGraphical;
        mBack = aBack;
        mFore = aFore;
        mGrey = aGrey;
        if (bLayoutChanged)
            updateGeometry();
        update();
    }

    QSize sizeHint() const override {
        if (!mbGraphical)
            return QPushButton::sizeHint();
        // The label's room as the button measures it, then the border and padding around.
        QStyleOptionButton option;
        initStyleOption(&option);
        int iWidth = 0;
        int iHeight = 0;
        if (!icon().isNull()) {
            iWidth += option.iconSize.width() + 4;
            iHeight = option.iconSize.height();
        }
        const bool bEmpty = text().isEmpty();
        const QSize textSize =
            fontMetrics().size(Qt::TextShowMnemonic, bEmpty ? QStringLiteral("XXXX") : text());
        if (!bEmpty || iWidth == 0)
            iWidth += textSize.width();
        if (!bEmpty || iHeight == 0)
            iHeight = std::max(iHeight, textSize.height());
        // Measured once, as Qt keeps a button's size hint, so with the border of a button
        // at rest.
        const int iBox = 2 * (1 + kPadding);
        return {iWidth + iBox, iHeight + iBox};
    }

protected:
    void paintEvent(QPaintEvent* apEvent) override {
        if (!mbGraphical) {
            QPushButton::paintEvent(apEvent);
            return;
        }
        QPainter painter(this);
        // The back colour is also the painter's background, which a style's focus frame
        // may be drawn against.
        painter.setBackground(mBack);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect frame = option.rect;
        painter.fillRect(frame, mBack);
        PaintBorder(painter, frame, option.state);

        // The caption and picture in the room inside border and padding, in the button's
        // colours; the label is not shifted while pressed.
        const int iInset = BorderWidth(option.state) + kPadding;
        const QRect contents = frame.adjusted(iInset, iInset, -iInset, -iInset);
        QStyleOptionButton label = option;
        label.rect = contents;
        label.state &= ~QStyle::State_Sunken;
        const bool bEnabled = option.state & QStyle::State_Enabled;
        PaintWith(label.palette, bEnabled ? mFore : mGrey);
        style()->drawControl(QStyle::CE_PushButtonLabel, &label, &painter, this);

        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = contents;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

private:
    static constexpr int kPadding = 1;

    static bool Pressed(QStyle::State aState) {
        return (aState & QStyle::State_Sunken) && !(aState & QStyle::State_HasFocus);
    }
    // The focus border wins over the pressed one: a button pressed by mouse or key has
    // the focus, so the inset border shows only on a button pressed from elsewhere.
    static int BorderWidth(QStyle::State aState) { return Pressed(aState) ? 2 : 1; }

    // The label's palette: the back colour and the shades derived from it, the caption
    // colour for text.
    void PaintWith(QPalette& arPalette, const QColor& aText) const {
        arPalette.setColor(QPalette::Button, mBack);
        arPalette.setColor(QPalette::Window, mBack);
        arPalette.setColor(QPalette::Light, mBack.lighter(115));
        arPalette.setColor(QPalette::Midlight, mBack.lighter(107));
        arPalette.setColor(QPalette::Dark, mBack.darker(150));
        arPalette.setColor(QPalette::Shadow, mBack.darker(300));
        for (auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
            arPalette.setColor(role, aText);
    }

    // The border's edges, bottom, right, left and top in turn, each over the one before.
    // A one-colour border is four bands; the inset border is four trapezoids meeting at
    // the corners, its top and left edges dark, its bottom and right ones light.
    static void PaintBorder(QPainter& arPainter, const QRect& aFrame, QStyle::State aState) {
        const QColor grey(0x80, 0x80, 0x80);
        const bool bPressed = Pressed(aState);
        const QColor dark = (aState & QStyle::State_HasFocus) ? QColor(Qt::black) : grey;
        const QColor light = bPressed ? grey.lighter() : dark;
        const qreal w = bPressed ? 2 : 1;
        const qreal d = bPressed ? w : 0; // how far each edge's inner side is cut back
        const QRectF r(aFrame);
        const qreal x1 = r.x(), y1 = r.y(), x2 = r.x() + r.width(), y2 = r.y() + r.height();
        struct Edge {
            QPolygonF quad;
            QColor color;
        };
        const Edge edges[] = {
            {QPolygonF({{x1 + d, y2 - w}, {x1, y2}, {x2, y2}, {x2 - d, y2 - w}}), light},
            {QPolygonF({{x2 - w, y1 + d}, {x2 - w, y2 - d}, {x2, y2}, {x2, y1}}), light},
            {QPolygonF({{x1, y1}, {x1, y2}, {x1 + w, y2 - d}, {x1 + w, y1 + d}}), dark},
            {QPolygonF({{x1, y1}, {x1 + d, y1 + w}, {x2 - d, y1 + w}, {x2, y1}}), dark},
        };
        arPainter.save();
        arPainter.setRenderHint(QPainter::Antialiasing);
        arPainter.setPen(Qt::NoPen);
        for (const Edge& edge : edges) {
            arPainter.setBrush(edge.color);
            if (d == 0)
                arPainter.drawRect(edge.quad.boundingRect());
            else
                arPainter.drawConvexPolygon(edge.quad);
        }
        arPainter.restore();
    }

    bool mbGraphical = false;
    QColor mBack;
    QColor mFore;
    QColor mGrey;
};

} // namespace

CommandButton::CommandButton(const QString& asName) : Control(asName, new ButtonWidget) {
    Button()->setFocusPolicy(Qt::StrongFocus);
    Button()->setAutoDefault(false);
    QObject::connect(Button(), &QPushButton::clicked, this,
                     [this] { RaiseFromUser(&ControlEvents::Click); });
    ApplyColors();
}

QPushButton* CommandButton::Button() const {
    return static_cast<QPushButton*>(Widget());
}

void CommandButton::SetCaption(const QString& asCaption) {
    msCaption = asCaption;
    ShowCaption();
}

void CommandButton::ApplyGeometry() {
    Control::ApplyGeometry();
    ShowCaption();
}

void CommandButton::ShowCaption() {
    QPushButton* pButton = Button();
    if (!pButton)
        return;
    const QFontMetrics metrics(pButton->font());
    // The room inside the button's frame and padding. A caption without a blank has
    // nowhere to wrap, so it is not measured.
    const int iRoom = pButton->width() - 12;
    if (iRoom <= 0 || !msCaption.contains(' ') || metrics.horizontalAdvance(msCaption) <= iRoom) {
        pButton->setText(msCaption);
        return;
    }
    QStringList rLines;
    QString sLine;
    for (const QString& sWord : msCaption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString sTry = sLine.isEmpty() ? sWord : sLine + QLatin1Char(' ') + sWord;
        if (!sLine.isEmpty() && metrics.horizontalAdvance(sTry) > iRoom) {
            rLines << sLine;
            sLine = sWord;
        } else {
            sLine = sTry;
        }
    }
    rLines << sLine;
    pButton->setText(rLines.join(QLatin1Char('\n')));
}

void CommandButton::SetStyle(int aiStyle) {
    miStyle = aiStyle;
    ApplyColors();
    SetPicture(mPicture);
}

void CommandButton::SetPicture(const QPixmap& aPicture) {
    mPicture = aPicture;
    if (!Button())
        return;
    // Only the graphical style shows a picture.
    if (miStyle == vbButtonGraphical && !mPicture.isNull()) {
        Button()->setIcon(QIcon(mPicture));
        Button()->setIconSize(mPicture.size());
    } else {
        Button()->setIcon(QIcon());
    }
}

void CommandButton::SetValue(bool abValue) {
    if (abValue)
        RaiseFromCode(&ControlEvents::Click);
}

void CommandButton::SetDefault(bool abDefault) {
    mbDefault = abDefault;
    if (Button())
        Button()->setDefault(abDefault);
}

void CommandButton::PressInPlace() {
    if (!Enabled() || !Visible())
        return;
    RaiseFromUser(&ControlEvents::Click);
}

void CommandButton::Press() {
    if (!Enabled() || !Visible())
        return;
    SetFocus();
    RaiseFromUser(&ControlEvents::Click);
}

void CommandButton::ApplyColors() {
    auto* pButton = static_cast<ButtonWidget*>(Button());
    if (!pButton)
        return;
    // The graphical style paints its own back colour flat, as the program chose it; a
    // disabled button's caption is grey whatever its colour, so it reads as disabled. The
    // same colours again, as the controller sets them at almost every command, repaint
    // nothing.
    const bool bGraphical = miStyle == vbButtonGraphical;
    pButton->SetGraphical(bGraphical, QColorFromOle(BackColor()), QColorFromOle(ForeColor()),
                          QColorFromOle(vbGrayText));
    if (!bGraphical)
        Control::ApplyColors();
}

std::unique_ptr<Control> CommandButton::NewOfSameKind() const {
    return std::make_unique<CommandButton>(Name());
}

void CommandButton::CopyDesignFrom(const Control& aSource) {
    Control::CopyDesignFrom(aSource);
    const auto& source = static_cast<const CommandButton&>(aSource);
    miStyle = source.miStyle;
    ApplyColors();
    SetPicture(source.mPicture);
    SetCaption(source.msCaption);
}

} // namespace plat
