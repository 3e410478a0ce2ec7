#pragma once
// The duct sizing tool's window: the room tree on the left with its two button bars, the
// CFM box, the four lists of the duct's choices, the Add button and the report list with
// its bar on the right, and a message bar across the bottom. The window holds the
// controls; every event goes to the tool's controller, CDuctSize, which lays them out.

#include "guidance/IMessageLine.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/ImageList.h"
#include "ui/IPropListHost.h"

class CDuctSize;

namespace plat {
class CommandButton;
class Frame;
class Label;
class ListBox;
class PictureBox;
class TextBox;
class TreeView;
} // namespace plat

class frmDuct : public plat::Form, public IPropListHost, public IMessageLine {
public:
    explicit frmDuct(CDuctSize& arTool);
    ~frmDuct() override;

    // The design-time controls, valid while the window is loaded.
    plat::TreeView* treDuct = nullptr;
    plat::PictureBox* picTreeButtons = nullptr;
    plat::PictureBox* picTreeButtonsBot = nullptr;
    plat::ControlArray<plat::CommandButton>* cmdTreeButton = nullptr;
    plat::ControlArray<plat::CommandButton>* cmdTreeButtonBot = nullptr;
    plat::CommandButton* cmdClose = nullptr;
    plat::Frame* fraDuct = nullptr;
    plat::Label* lblCFM = nullptr;
    plat::Label* lblCFM2 = nullptr;
    plat::TextBox* txtCFM = nullptr;
    plat::Label* lblCFMColor = nullptr;
    plat::CommandButton* cmdAddToReport = nullptr;
    plat::Label* lblReportSummary = nullptr;
    plat::ListBox* lstReportSummary = nullptr;
    plat::PictureBox* picReportSummary = nullptr;
    plat::ControlArray<plat::CommandButton>* cmdReportList = nullptr;
    plat::ControlArray<plat::ListBox>* lst = nullptr;
    plat::ControlArray<plat::Label>* lbl = nullptr;
    plat::PictureBox* picMsg = nullptr;
    plat::Label* lblMsgHeading = nullptr;
    plat::Label* lblMsg = nullptr;

    // IPropListHost: the four lists of the tool live on this window.
    plat::ListBox& rLoadListBox() override;
    plat::Label& rLoadCaptionLabel() override;
    float fTextHeight(const QString& asText) const override;
    float fLabelHeight() const override;

    // IMessageLine: the message line shows here while the tool is open.
    void SetHeading(const QString& asCaption, uint32_t alRGB) override;
    void SetText(const QString& asCaption) override;
    int32_t lHeadingWidth() const override;
    int32_t lTextWidth(const QString& asText) const override;

    // The message bar's height, twips: three lines of help, as on the main window.
    static constexpr int kMsgBarHeight = 720;

protected:
    void Design() override;

private:
    void DesignTreeSide();
    void DesignRightSide();
    void DesignMessageBar();

    CDuctSize& mrTool;
    plat::ImageList mImages;
};
