#pragma once
// The About window: the program's title and version, two links (the maker's site and
// the help site), the maker's contact lines and the disclaimer. Its one command, OK, is
// both the default (Enter) and the cancel button (Esc). Nothing in it changes a setting.
// It opens in the centre of its owner, with neither a minimise nor a maximise button.

#include "platform/widgets/Form.h"

#include <memory>

class URLLink;
struct Edition;

namespace plat {
class CommandButton;
class Label;
class PictureBox;
} // namespace plat

class frmAbout : public plat::Form {
public:
    explicit frmAbout(const Edition& arEdition);
    ~frmAbout() override;

    // The controls, loading the window on first use.
    plat::Label& lblTitle();
    plat::Label& lblVersion();
    plat::Label& lblDescription();
    plat::Label& lblDisclaimer();
    plat::CommandButton& cmdOK();
    plat::PictureBox& picIcon();
    URLLink& URLLink1();
    URLLink& qvnthelp();

protected:
    void Design() override;

private:
    void FillTexts();

    const Edition& mrEdition;
    plat::PictureBox* mpIcon = nullptr;
    plat::Label* mpTitle = nullptr;
    plat::Label* mpVersion = nullptr;
    plat::Label* mpDescription = nullptr;
    plat::Label* mpDisclaimer = nullptr;
    plat::CommandButton* mpOK = nullptr;
    std::unique_ptr<URLLink> mpLink1;
    std::unique_ptr<URLLink> mpHelp;
};
