#include "platform/widgets/OptionButton.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace plat {

OptionButton::OptionButton(const QString& asName) : Control(asName, new QRadioButton) {
    Radio()->setAutoExclusive(true);
    QObject::connect(Radio(), &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            RaiseFromUser(&ControlEvents::Click);
    });
    Move(0, 0, 1215, 255);
    ApplyColors();
}

QRadioButton* OptionButton::Radio() const {
    return static_cast<QRadioButton*>(Widget());
}

void OptionButton::SetCaption(const QString& asCaption) {
    msCaption = asCaption;
    if (Radio())
        Radio()->setText(asCaption);
}

bool OptionButton::Value() const {
    return Radio() && Radio()->isChecked();
}

void OptionButton::SetValue(bool abValue) {
    QRadioButton* radio = Radio();
    if (!radio || radio->isChecked() == abValue)
        return;
    {
        const QSignalBlocker blocker(radio);
        if (abValue) {
            radio->setChecked(true);
        } else {
            // Qt keeps one button of an exclusive group chosen; the program may clear it.
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
    }
    if (abValue)
        RaiseFromCode(&ControlEvents::Click);
}

std::unique_ptr<Control> OptionButton::NewOfSameKind() const {
    return std::make_unique<OptionButton>(Name());
}

void OptionButton::CopyDesignFrom(const Control& aSource) {
    Control::CopyDesignFrom(aSource);
    SetCaption(static_cast<const OptionButton&>(aSource).msCaption);
}

} // namespace plat
