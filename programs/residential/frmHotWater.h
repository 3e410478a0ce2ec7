#pragma once
// The baseboard sizing dialog: asks the heat output of the baseboard in BTUH per linear
// foot and a safety factor in percent, each from an editable list, and hands both to the
// residential reports on OK. Every showing starts from "600" and "20". OK is the only way
// out: the close box, Alt+F4 and Esc leave the dialog open, since the report cannot go
// on without its two values.

#include "platform/widgets/Form.h"

#include <functional>

class CResReports;

namespace plat {
class ComboBox;
class CommandButton;
class Control;
class Label;
} // namespace plat

class frmHotWater : public plat::Form {
public:
    // The key filter every key typed into the two lists passes through (the program's
    // number filter; it reads the input kind each list carries).
    using KeyFilter = std::function<void(int& aiKeyAscii, plat::Control& arCtl)>;

    frmHotWater(CResReports& arReports, KeyFilter aFilter);

    // Loads the dialog, gives both lists the unsigned whole-number input kind and shows
    // it modally over the owner; returns once OK has handed the values over.
    void Ask(plat::Form* apOwner);

    // The controls, while the dialog is loaded.
    plat::Label* lblHW0 = nullptr;
    plat::Label* lblHW1 = nullptr;
    plat::ComboBox* cmbBTUHPFt = nullptr;
    plat::ComboBox* cmbSafety = nullptr;
    plat::CommandButton* cmdOK = nullptr;

protected:
    void Design() override;

private:
    CResReports& mrReports;
    KeyFilter mfnFilter;
    bool mbOK = false; // the unload comes from OK
};
