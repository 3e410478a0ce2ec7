#pragma once
// A combo box in one of three styles, fixed when it is made: a drop-down combo (an edit
// field with a drop-down list), a simple combo (an edit field with its list always open
// beneath it) and a drop-down list (pick only). The list rules are ListControl's; the
// text rules: writing Text raises Change when the text differs; typing raises Change;
// a pick from the list raises Click and takes the entry's text without a Change.

#include "platform/widgets/ListControl.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace plat {

enum ComboStyle : int { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };

class ComboBox : public ListControl {
public:
    explicit ComboBox(const QString& asName = QStringLiteral("Combo"),
                      int aiStyle = vbComboDropdown);

    int Style() const { return miStyle; }

    // The edit field's text; for a drop-down list the selected entry's text ("" when none).
    QString Text() const;
    // Drop-down list: selects the entry with that text (raising Click); a text that is no
    // entry is error 383. Other styles: sets the edit text (Change when it differs) and
    // the index of the entry with exactly that text, or -1.
    void SetText(const QString& asText);
    // The edit field's text as it shows it: a text wider than the field ends in an
    // ellipsis where it is cut while the user is not in it.
    QString ShownText() const;

    // The selection inside the edit field (styles 0 and 1).
    int SelStart() const;
    void SetSelStart(int aiStart);
    int SelLength() const;
    void SetSelLength(int aiLength);
    QString SelText() const;
    void SetSelText(const QString& asText);
    bool Locked() const { return mbLocked; }
    void SetLocked(bool abLocked);

    // The width, in the container's units, the box needs to show the widest of the texts
    // whole in its closed field (its frame and drop-down button included).
    float WidthToShow(const QStringList& aTexts) const;

protected:
    std::unique_ptr<Control> NewOfSameKind() const override;
    void CopyDesignFrom(const Control& aSource) override;
    bool bEditsWithKeys() const override { return true; }
    void ApplyColors() override;

    void MirrorInsert(int aiPosition, const QString& asText) override;
    void MirrorRemove(int aiPosition) override;
    void MirrorSetText(int aiPosition, const QString& asText) override;
    void MirrorReload() override;
    void MirrorSelection() override;
    void SelectionChanged() override;
    void Cleared() override;
    void SelectionClearedByCode() override { Cleared(); }

private:
    struct Parts {
        QWidget* pWidget = nullptr;
        QComboBox* pCombo = nullptr;
        QLineEdit* pEdit = nullptr;
        QListWidget* pList = nullptr;
    };
    static Parts MakeParts(int aiStyle);
    ComboBox(const QString& asName, int aiStyle, const Parts& aParts);

    QLineEdit* Edit() const;
    void ShowEditMenu(const QPoint& aAt);
    void UserTyped(const QString& asText);
    void MirrorText();

    int miStyle;
    QString msText;
    bool mbLocked = false;
    QComboBox* mpCombo;  // styles 0 and 2
    QLineEdit* mpEdit;   // style 1
    QListWidget* mpList; // style 1
};

} // namespace plat
