#pragma once
// The report preview window: the paper drawn by the screen device, in a viewport with
// scroll bars, under three buttons ("Print Report", "Save to PDF", "Close"). It holds no
// report logic: its buttons call the report generator, and the screen device lays it out
// for every preview. Keys scroll the paper (Page Up/Down, arrows, Ctrl+Home/End) and
// then reach the control with the focus as well. Resizing the window moves nothing.

#include "reports/IPreviewHost.h"
#include "reports/IReportSurface.h"

#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/Form.h"

class CReporter;

namespace plat {
class CommandButton;
class PictureBox;
class ScrollBar;
} // namespace plat

class frmPrint : public plat::Form, public IPreviewHost {
public:
    explicit frmPrint(CReporter& arReporter);
    ~frmPrint() override;

    // IPreviewHost
    void LayOut() override;
    void SetCaption(const QString& asCaption) override { Form::SetCaption(asCaption); }
    IReportSurface& rPaper() override { return mPaperSurface; }
    double dPaperHeight() const override;
    void SetPaperHeight(double adPoints) override;
    void ClearPaper() override;
    double dWindowLineHeight() const override;
    void SetPrintEnabled(bool abEnabled) override;
    void SetPdfEnabled(bool abEnabled) override;
    plat::CommonDialog& rCD1() override { return mCD1; }
    void ShowModal() override;
    void ShowModeless() override;
    void Hide() override { Form::Hide(); }
    plat::Form* pOwnerForm() override { return this; }

    // The controls, while the window is loaded.
    plat::CommandButton* cmdPrint = nullptr;
    plat::CommandButton* cmdClose = nullptr;
    plat::CommandButton* cmdPDF = nullptr;
    plat::PictureBox* picView = nullptr;
    plat::PictureBox* picPaper = nullptr;
    plat::ScrollBar* VScrollView = nullptr;
    plat::ScrollBar* HScrollView = nullptr;

protected:
    void Design() override;

private:
    // The paper as the screen device draws on it: points, text tops at y.
    class PaperSurface : public IReportSurface {
    public:
        explicit PaperSurface(frmPrint& arForm) : mrForm(arForm) {}
        void SetFont(const ReportFont& aFont) override;
        double TextWidth(const QString& asText) const override;
        void DrawText(double adX, double adY, const QString& asText) override;
        void DrawLine(double adX1, double adY1, double adX2, double adY2, long alColor,
                      int aiThickness) override;

    private:
        frmPrint& mrForm;
        ReportFont mFont;
    };

    void KeyDown(int& aiKeyCode, int aiShift);
    void SetVerticalRange();

    CReporter& mrReporter;
    PaperSurface mPaperSurface{*this};
    plat::CommonDialog mCD1;
};
