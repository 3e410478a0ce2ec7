#pragma once
// The report preview window as the screen device and the report generator use it. The
// window shows the paper (all pages one under the other, 792 points each, drawn in
// points) in a scrollable viewport, with the buttons "Print Report", "Save to PDF" and
// "Close". frmPrint implements it; tests give a recording stand-in.

#include <QString>

class IReportSurface;

namespace plat {
class CommonDialog;
class Form;
} // namespace plat

class IPreviewHost {
public:
    virtual ~IPreviewHost() = default;

    // Loads the window when it is not loaded and lays it out for a new preview: its
    // size, the viewport, a blank paper one page high and the scroll bars.
    virtual void LayOut() = 0;
    virtual void SetCaption(const QString& asCaption) = 0;
    // The paper's drawing surface; the same object for the life of the host.
    virtual IReportSurface& rPaper() = 0;
    virtual double dPaperHeight() const = 0;
    // Sizes the paper; the vertical scroll range follows it.
    virtual void SetPaperHeight(double adPoints) = 0;
    // Wipes what the paper holds.
    virtual void ClearPaper() = 0;
    // The height of a line of text in the window's own font, in points.
    virtual double dWindowLineHeight() const = 0;

    virtual void SetPrintEnabled(bool abEnabled) = 0;
    virtual void SetPdfEnabled(bool abEnabled) = 0;
    // The save and printer dialogs of the window.
    virtual plat::CommonDialog& rCD1() = 0;

    // Modal: returns when the window has been closed.
    virtual void ShowModal() = 0;
    virtual void ShowModeless() = 0;
    virtual void Hide() = 0;
    // The window the report's questions are shown over (none for a stand-in).
    virtual plat::Form* pOwnerForm() { return nullptr; }
};
