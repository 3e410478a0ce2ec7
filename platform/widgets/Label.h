#pragma once
// A label: a caption with alignment, border, transparent or filled background and word
// wrap. Click and DblClick come on mouse release and double click.

#include "platform/widgets/Control.h"

class QLabel;

namespace plat {

enum Alignment : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };
enum BorderStyle : int { vbBSNone = 0, vbFixedSingle = 1 };
enum BackStyle : int { vbTransparent = 0, vbOpaque = 1 };

class Label : public Control {
public:
    explicit Label(const QString& asName = QStringLiteral("Label"));

    const QString& Caption() const { return msCaption; }
    void SetCaption(const QString& asCaption);
    int Alignment() const { return miAlignment; }
    void SetAlignment(int aiAlignment);
    int BorderStyle() const { return miBorderStyle; }
    void SetBorderStyle(int aiBorderStyle);
    int BackStyle() const { return miBackStyle; }
    void SetBackStyle(int aiBackStyle);
    // With AutoSize off the caption wraps at the label's width, as labels do; with
    // AutoSize on, WordWrap keeps the width and grows the height instead of the width.
    bool WordWrap() const { return mbWordWrap; }
    void SetWordWrap(bool abWrap);
    // Grows or shrinks the label to its caption's size in its font.
    bool AutoSize() const { return mbAutoSize; }
    void SetAutoSize(bool abAutoSize);

protected:
    std::unique_ptr<Control> NewOfSameKind() const override;
    void CopyDesignFrom(const Control& aSource) override;
    void ApplyColors() override;
    bool bClickOnMouseUp() const override { return true; }

private:
    // A label made to receive a design's copy: everything but its colours, which the
    // copy paints.
    struct ForCopy {};
    Label(const QString& asName, ForCopy);

    QLabel* LabelWidget() const;
    void ApplyAutoSize();

    QString msCaption;
    int miAlignment = vbLeftJustify;
    int miBorderStyle = vbBSNone;
    int miBackStyle = vbOpaque;
    bool mbWordWrap = false;
    bool mbAutoSize = false;
};

} // namespace plat
