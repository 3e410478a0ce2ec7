#pragma once
// A window whose panels are built at run time: it declares the control arrays that the
// run-time factories (CRunTimeUI) load elements of. The main window has them all; a
// dialog built the same way (the heading dialog) has the arrays of the same names that it
// needs and throws plat::ObjectMissingError for the others.

namespace plat {
template <class T> class ControlArray;
class CommandButton;
class Form;
class Frame;
class Label;
class TextBox;
} // namespace plat

class IRunTimeWindow {
public:
    virtual ~IRunTimeWindow() = default;

    virtual plat::Form& rForm() = 0;
    virtual plat::ControlArray<plat::Label>& lblStep() = 0;
    virtual plat::ControlArray<plat::TextBox>& txt() = 0;
    virtual plat::ControlArray<plat::TextBox>& txt3DRt() = 0;
    virtual plat::ControlArray<plat::CommandButton>& cmdA() = 0;
    virtual plat::ControlArray<plat::Frame>& TypeFra() = 0;
};
