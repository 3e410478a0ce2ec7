#pragma once
// A command button. Writing Value = True runs its Click as a press would. It takes the
// focus when clicked, even when it is no tab stop, so the box being left gets its
// LostFocus before the button's Click. The graphical style shows its back colour and
// picture; Default and Cancel make Enter and Esc press it on its form.

#include "platform/widgets/Control.h"

#include <QPixmap>

class QPushButton;

namespace plat {

enum ButtonStyle : int { vbButtonStandard = 0, vbButtonGraphical = 1 };

class CommandButton : public Control {
public:
    explicit CommandButton(const QString& asName = QStringLiteral("Command"));

    const QString& Caption() const { return msCaption; }
    void SetCaption(const QString& asCaption);
    int Style() const { return miStyle; }
    void SetStyle(int aiStyle);
    const QPixmap& Picture() const { return mPicture; }
    void SetPicture(const QPixmap& aPicture);

    // Always False when read; writing True runs Click.
    bool Value() const { return false; }
    void SetValue(bool abValue);

    bool Default() const { return mbDefault; }
    void SetDefault(bool abDefault);
    bool Cancel() const { return mbCancel; }
    void SetCancel(bool abCancel) { mbCancel = abCancel; }

    // Presses the button as the user would (focus first, then Click), for the form's
    // Enter and Esc and for tests.
    void Press();
    // Runs Click as Enter and Esc do for the default and cancel buttons: the focus stays
    // in the control that has it, which gets no LostFocus.
    void PressInPlace();

protected:
    // A caption wider than the button wraps at blanks onto further lines, as the platform
    // the program was designed for does.
    void ApplyGeometry() override;
    std::unique_ptr<Control> NewOfSameKind() const override;
    void CopyDesignFrom(const Control& aSource) override;
    void ApplyColors() override;

private:
    void ShowCaption();
    QPushButton* Button() const;

    QString msCaption;
    int miStyle = vbButtonStandard;
    QPixmap mPicture;
    bool mbDefault = false;
    bool mbCancel = false;
};

} // namespace plat
