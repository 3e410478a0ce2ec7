#pragma once
// An option button: one choice of the option buttons sharing its container. Becoming
// chosen (by the user, or by writing Value = True) raises Click; choosing one clears
// the others of the same container.

#include "platform/widgets/Control.h"

class QRadioButton;

namespace plat {

class OptionButton : public Control {
public:
    explicit OptionButton(const QString& asName = QStringLiteral("Option"));

    const QString& Caption() const { return msCaption; }
    void SetCaption(const QString& asCaption);
    bool Value() const;
    // True chooses this button (Click when it was not chosen); False clears it.
    void SetValue(bool abValue);

protected:
    std::unique_ptr<Control> NewOfSameKind() const override;
    void CopyDesignFrom(const Control& aSource) override;

private:
    QRadioButton* Radio() const;
    void UpdateGroupTabStops();

    QString msCaption;
};

} // namespace plat
