#include "platform/widgets/OptionButton.h"

#include "platform/widgets/Container.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace plat {

OptionButton::OptionButton(const QString& asName) : Control(asName, new QRadioButton) {
    Radio()->setAutoExclusive(true);
    QObject::connect(Radio(), &QRadioButton::toggled, this, [this](bool checked) {
        UpdateGroupTabStops();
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
    UpdateGroupTabStops();
    if (abValue)
        RaiseFromCode(&ControlEvents::Click);
}

void OptionButton::UpdateGroupTabStops() {
    // Tab into a group of options lands on the chosen one: only it is a tab stop (all of
    // them while none is chosen); the others still take the focus when clicked.
    Container* container = GetContainer();
    if (!container)
        return;
    std::vector<OptionButton*> group;
    bool anyChosen = false;
    for (Control* child : container->Children()) {
        if (auto* option = dynamic_cast<OptionButton*>(child)) {
            group.push_back(option);
            anyChosen = anyChosen || option->Value();
        }
    }
    for (OptionButton* option : group) {
        QWidget* widget = option->Widget();
        if (!widget)
            continue;
        const bool stop = option->TabStop() && (!anyChosen || option->Value());
        widget->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

std::unique_ptr<Control> OptionButton::NewOfSameKind() const {
    return std::make_unique<OptionButton>(Name());
}

void OptionButton::CopyDesignFrom(const Control& aSource) {
    Control::CopyDesignFrom(aSource);
    SetCaption(static_cast<const OptionButton&>(aSource).msCaption);
}

} // namespace plat
