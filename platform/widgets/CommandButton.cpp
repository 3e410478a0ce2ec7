#include "platform/widgets/CommandButton.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStringList>

namespace plat {

CommandButton::CommandButton(const QString& asName) : Control(asName, new QPushButton) {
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
    QPushButton* pButton = Button();
    if (!pButton)
        return;
    QString sSheet;
    if (miStyle == vbButtonGraphical) {
        // The graphical style paints its own back colour flat, as the program chose it; a
        // disabled button's caption is grey whatever its colour, so it reads as disabled.
        const QColor back = QColorFromOle(BackColor());
        const QColor fore = QColorFromOle(ForeColor());
        const QColor grey = QColorFromOle(vbGrayText);
        sSheet = QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px "
                                "solid #808080; padding: 1px; }"
                                "QPushButton:pressed { border: 2px inset #808080; }"
                                "QPushButton:focus { border: 1px solid #000000; }"
                                "QPushButton:disabled { color: %3; }")
                     .arg(back.name(), fore.name(), grey.name());
    }
    // Qt polishes the button again at every style sheet it is given, even the one it has;
    // the controller sets the same colours at almost every command.
    if (pButton->styleSheet() != sSheet)
        pButton->setStyleSheet(sSheet);
    if (miStyle != vbButtonGraphical)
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
