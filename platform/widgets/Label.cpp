#include "platform/widgets/Label.h"

#include "platform/widgets/Screen.h"

#include <algorithm>
#include <QFontMetrics>
#include <QLabel>

namespace plat {

namespace {

Qt::Alignment QtAlignment(int aiAlignment, bool abTop) {
    const Qt::Alignment vertical = abTop ? Qt::AlignTop : Qt::AlignVCenter;
    switch (aiAlignment) {
    case vbRightJustify:
        return Qt::AlignRight | vertical;
    case vbCenter:
        return Qt::AlignHCenter | vertical;
    default:
        return Qt::AlignLeft | vertical;
    }
}

} // namespace

Label::Label(const QString& asName) : Label(asName, ForCopy{}) {
    ApplyColors();
}

Label::Label(const QString& asName, ForCopy) : Control(asName, new QLabel) {
    MarkLightweight();
    LabelWidget()->setFocusPolicy(Qt::NoFocus);
    LabelWidget()->setTextFormat(Qt::PlainText);
    LabelWidget()->setAlignment(QtAlignment(miAlignment, true));
    LabelWidget()->setMargin(0);
    // Text sits right inside the border. Left at its default, a framed label would push its
    // text half an "x" away from the aligned edges (the top among them), and an autosized
    // framed label would clip its last line's descenders and its last letters.
    LabelWidget()->setIndent(0);
    LabelWidget()->setWordWrap(true);
    SetTabStop(false);
}

QLabel* Label::LabelWidget() const {
    return static_cast<QLabel*>(Control::Widget());
}

void Label::SetCaption(const QString& asCaption) {
    msCaption = asCaption;
    if (LabelWidget()) {
        QString shown = asCaption;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        LabelWidget()->setText(shown);
    }
    ApplyAutoSize();
}

void Label::SetAlignment(int aiAlignment) {
    miAlignment = aiAlignment;
    if (LabelWidget())
        LabelWidget()->setAlignment(QtAlignment(aiAlignment, true));
}

void Label::SetBorderStyle(int aiBorderStyle) {
    miBorderStyle = aiBorderStyle;
    if (LabelWidget())
        LabelWidget()->setFrameStyle(aiBorderStyle == vbFixedSingle ? (QFrame::Box | QFrame::Plain)
                                                                    : QFrame::NoFrame);
}

void Label::SetBackStyle(int aiBackStyle) {
    miBackStyle = aiBackStyle;
    ApplyColors();
}

void Label::SetWordWrap(bool abWrap) {
    mbWordWrap = abWrap;
    if (LabelWidget())
        LabelWidget()->setWordWrap(abWrap || !mbAutoSize);
    ApplyAutoSize();
}

void Label::SetAutoSize(bool abAutoSize) {
    mbAutoSize = abAutoSize;
    if (LabelWidget())
        LabelWidget()->setWordWrap(mbWordWrap || !mbAutoSize);
    ApplyAutoSize();
}

void Label::ApplyAutoSize() {
    if (!mbAutoSize || !LabelWidget())
        return;
    const QFontMetrics metrics(Font());
    const QString shown = QString(msCaption).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QSize size = mbWordWrap ? metrics
                                        .boundingRect(QRect(0, 0, Screen::PixelsX(Width()), 100000),
                                                      Qt::TextWordWrap, shown)
                                        .size()
                                  : metrics.size(0, shown);
    const int frame = miBorderStyle == vbFixedSingle ? 2 : 0;
    // A line is one text height (no leading between lines), as TextHeight counts it.
    const int lines = std::max(1, (size.height() + metrics.leading()) / metrics.lineSpacing());
    if (!mbWordWrap)
        SetWidth(static_cast<float>((size.width() + frame) * UnitsPerPixelX()));
    int height = lines * metrics.height() + frame;
    // Lines after the first are drawn a little further apart than a text height: a label
    // of several lines takes what the drawing needs, so its last line is never clipped.
    if (lines > 1) {
        const QLabel* pLabel = LabelWidget();
        height = std::max(height, mbWordWrap ? pLabel->heightForWidth(Screen::PixelsX(Width()))
                                             : pLabel->sizeHint().height());
    }
    SetHeight(static_cast<float>(height * UnitsPerPixelY()));
}

void Label::ApplyColors() {
    Control::ApplyColors();
    if (LabelWidget())
        LabelWidget()->setAutoFillBackground(miBackStyle == vbOpaque);
}

std::unique_ptr<Control> Label::NewOfSameKind() const {
    return std::unique_ptr<Control>(new Label(Name(), ForCopy{}));
}

void Label::CopyDesignFrom(const Control& aSource) {
    const auto& source = static_cast<const Label&>(aSource);
    // Set before the base copies the colours, which it paints through ApplyColors.
    miBackStyle = source.miBackStyle;
    Control::CopyDesignFrom(aSource);
    SetAlignment(source.miAlignment);
    SetBorderStyle(source.miBorderStyle);
    mbAutoSize = source.mbAutoSize;
    SetWordWrap(source.mbWordWrap);
    SetCaption(source.msCaption);
}

} // namespace plat
