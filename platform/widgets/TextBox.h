#pragma once
// A text box, single-line or multi-line (fixed when it is made). Writing Text raises
// Change when the text differs; typing raises Change. HelpContextID carries the box's
// input kind for the key filter.

#include "platform/widgets/Control.h"

class QLineEdit;
class QPlainTextEdit;

namespace plat {

class TextBox : public Control {
public:
    explicit TextBox(const QString& asName = QStringLiteral("Text"), bool abMultiLine = false);

    bool MultiLine() const { return mbMultiLine; }

    // A multi-line box's lines end in CR LF, whether typed or written.
    const QString& Text() const { return msText; }
    void SetText(const QString& asText);
    // The text as the box shows it: in a single-line box the user is not in, a text wider
    // than the box ends in an ellipsis where it is cut.
    QString ShownText() const;

    int Alignment() const { return miAlignment; }
    void SetAlignment(int aiAlignment);
    bool Locked() const { return mbLocked; }
    void SetLocked(bool abLocked);
    int MaxLength() const { return miMaxLength; }
    void SetMaxLength(int aiMaxLength);
    int BorderStyle() const { return miBorderStyle; }
    void SetBorderStyle(int aiBorderStyle);

    // The selection: start (0-based), length and text; writing SelText replaces the
    // selection (Change when the text differs).
    int SelStart() const;
    void SetSelStart(int aiStart);
    int SelLength() const;
    void SetSelLength(int aiLength);
    QString SelText() const;
    void SetSelText(const QString& asText);

protected:
    std::unique_ptr<Control> NewOfSameKind() const override;
    void CopyDesignFrom(const Control& aSource) override;
    bool bEditsWithKeys() const override { return true; }

private:
    // A box made to receive a design's copy: everything but its colours, which the copy
    // paints.
    struct ForCopy {};
    TextBox(const QString& asName, bool abMultiLine, ForCopy);

    void UserChanged();
    void ShowContextMenu(const QPoint& aAt);
    QString WidgetText() const;

    bool mbMultiLine;
    QString msText;
    int miAlignment = 0;
    bool mbLocked = false;
    int miMaxLength = 0;
    int miBorderStyle = 1;
    QLineEdit* mpLine = nullptr;
    QPlainTextEdit* mpMulti = nullptr;
};

} // namespace plat
