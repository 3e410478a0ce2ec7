#include "ui/CCleaner.h"

#include "platform/core/Numbers.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/SendKeys.h"
#include "platform/widgets/TextBox.h"
#include "ui/EntryRule.h"
#include "ui/IKeyGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <QRegularExpression>

namespace {

constexpr int kKeyMinus = 45;
constexpr int kKeyPoint = 46;

const QString kWholeBlankZero = QStringLiteral("###,###,###,###");
const QString kOneDecimal = QStringLiteral("###,###,###,###.#");

// The combo styles with an edit field; a drop-down list has no text to filter.
plat::ComboBox* EditableCombo(plat::Control& arCtl) {
    auto* combo = dynamic_cast<plat::ComboBox*>(&arCtl);
    return combo && combo->Style() != plat::vbComboDropdownList ? combo : nullptr;
}

QString CtlText(plat::Control& arCtl) {
    if (auto* box = dynamic_cast<plat::TextBox*>(&arCtl))
        return box->Text();
    if (auto* combo = dynamic_cast<plat::ComboBox*>(&arCtl))
        return combo->Text();
    return QString();
}

void SetCtlText(plat::Control& arCtl, const QString& asText) {
    if (auto* box = dynamic_cast<plat::TextBox*>(&arCtl))
        box->SetText(asText);
    else if (auto* combo = EditableCombo(arCtl))
        combo->SetText(asText);
}

// Typing over a selection replaces it, and a dropped key still deletes it. Backspace
// keeps the selection: the box's own Backspace then deletes exactly the selection, where
// clearing it first would let Backspace take one more character.
void ClearSelection(int aiKeyAscii, plat::Control& arCtl) {
    if (aiKeyAscii == plat::vbAsciiBack)
        return;
    if (auto* box = dynamic_cast<plat::TextBox*>(&arCtl)) {
        if (box->SelLength() > 0)
            box->SetSelText(QString());
    } else if (auto* combo = EditableCombo(arCtl)) {
        if (combo->SelLength() > 0)
            combo->SetSelText(QString());
    }
}

// A locked box shows its text and takes none.
bool bLocked(plat::Control& arCtl) {
    if (auto* box = dynamic_cast<plat::TextBox*>(&arCtl))
        return box->Locked();
    if (auto* combo = EditableCombo(arCtl))
        return combo->Locked();
    return false;
}

int iSelStart(plat::Control& arCtl) {
    if (auto* box = dynamic_cast<plat::TextBox*>(&arCtl))
        return box->SelStart();
    if (auto* combo = EditableCombo(arCtl))
        return combo->SelStart();
    return 0;
}

int iSelLength(plat::Control& arCtl) {
    if (auto* box = dynamic_cast<plat::TextBox*>(&arCtl))
        return box->SelLength();
    if (auto* combo = EditableCombo(arCtl))
        return combo->SelLength();
    return 0;
}

void SetSelection(plat::Control& arCtl, int aiStart, int aiLength) {
    if (auto* box = dynamic_cast<plat::TextBox*>(&arCtl)) {
        box->SetSelStart(aiStart);
        box->SetSelLength(aiLength);
    } else if (auto* combo = EditableCombo(arCtl)) {
        combo->SetSelStart(aiStart);
        combo->SetSelLength(aiLength);
    }
}

bool bDigit(int aiKeyAscii) {
    return aiKeyAscii >= '0' && aiKeyAscii <= '9';
}

bool bNumberKind(int aiKind) {
    return aiKind >= enInputWhole && aiKind <= enInputSignedDecimal;
}

// A key that is a command, not typing: Esc, Ctrl with a letter (undo, redo, save...) and
// any other key held with Ctrl, Alt, Super or Hyper. Backspace, Enter and the clipboard keys are
// told apart before.
bool bCommandKey(int aiKeyAscii) {
    return (aiKeyAscii > 0 && aiKeyAscii < 0x20) || aiKeyAscii == plat::vbAsciiCommand;
}

// A formatted number ends with a blank ("4 "). A digit or point typed into it would land
// after the blank and make the text read as no number, so the blank goes as the number
// is edited; the caret and selection stay where they were within the number.
void DropFormatBlank(plat::Control& arCtl) {
    const QString text = CtlText(arCtl);
    if (!text.endsWith(QLatin1Char(' ')))
        return;
    const int iStart = iSelStart(arCtl);
    const int iLength = iSelLength(arCtl);
    const QString trimmed = text.left(text.size() - 1);
    SetCtlText(arCtl, trimmed);
    const int iNewStart = std::min<int>(iStart, trimmed.size());
    SetSelection(arCtl, iNewStart, std::max(0, std::min<int>(iLength, trimmed.size() - iNewStart)));
}

// The box's text with the selection replaced by asInsert, as typing it would leave the box:
// a formatted number's trailing blank goes first. aiCaret is where the caret then stands.
QString sTextWithInsert(plat::Control& arCtl, const QString& asInsert, int& aiCaret) {
    QString text = CtlText(arCtl);
    const int iFullLength = static_cast<int>(text.size());
    if (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    const int iStart = std::clamp(iSelStart(arCtl), 0, static_cast<int>(text.size()));
    const int iEnd = std::clamp(iSelStart(arCtl) + iSelLength(arCtl), iStart,
                                std::min(iFullLength, static_cast<int>(text.size())));
    text.replace(iStart, iEnd - iStart, asInsert);
    aiCaret = iStart + static_cast<int>(asInsert.size());
    return text;
}

// Pasted text as it would be typed: without surrounding blanks, and without the thousands
// separators of a number written the way the boxes show numbers ("1,250 ").
QString sPastedNumber(const QString& asText) {
    static const QRegularExpression grouped(
        QStringLiteral("^-?[0-9]{1,3}(,[0-9]{3})+(\\.[0-9]*)?$"));
    QString text = asText.trimmed();
    if (grouped.match(text).hasMatch())
        text.remove(QLatin1Char(','));
    return text;
}

// Whether every character of the text could have been typed into a box of the kind:
// digits, and by kind one decimal point and a leading minus.
bool bTypedForm(const QString& asText, int aiKind) {
    static const QRegularExpression forms[] = {
        QRegularExpression(QStringLiteral("^[0-9]*$")),
        QRegularExpression(QStringLiteral("^-?[0-9]*$")),
        QRegularExpression(QStringLiteral("^[0-9]*\\.?[0-9]*$")),
        QRegularExpression(QStringLiteral("^-?[0-9]*\\.?[0-9]*$")),
    };
    return forms[aiKind - enInputWhole].match(asText).hasMatch();
}

// Why the box cannot take asText in place of its selection; empty when it can, the way a
// number typed key by key could reach it: only characters its kind takes, and within the
// range of its slot when it carries one.
QString sPasteRefusal(plat::Control& arCtl, int aiKind, const QString& asResult) {
    const bool bSigned = aiKind == enInputSignedWhole || aiKind == enInputSignedDecimal;
    const bool bWhole = aiKind == enInputWhole || aiKind == enInputSignedWhole;
    constexpr double kAny = std::numeric_limits<double>::max();
    const EntryRange range =
        EntryRule::Range(arCtl).value_or(EntryRange{bSigned ? -kAny : 0.0, kAny, QString(), false});
    const std::optional<double> value = EntryRule::dValueOf(asResult);
    if (!bTypedForm(asResult, aiKind)) {
        if (value && *value < 0 && !bSigned)
            return EntryRule::sRefusal(range, *value);
        return EntryRule::sKindRefusal(range,
                                       value && bWhole && asResult.contains(QLatin1Char('.')));
    }
    return value ? EntryRule::sRefusal(range, *value) : QString();
}

// A paste into a number box: the box takes the pasted text in place of its selection when
// it could have been typed there, or keeps its text as it was and says why.
void PasteNumber(plat::Control& arCtl, int aiKind) {
    const QString sPasted = sPastedNumber(plat::sPasteText());
    if (sPasted.isEmpty() || bLocked(arCtl))
        return;
    int iCaret = 0;
    const QString sResult = sTextWithInsert(arCtl, sPasted, iCaret);
    const QString sWhy = sPasteRefusal(arCtl, aiKind, sResult);
    if (!sWhy.isEmpty()) {
        plat::MsgBox(sWhy, plat::vbExclamation);
        return;
    }
    SetCtlText(arCtl, sResult);
    SetSelection(arCtl, iCaret, 0);
}

// Why a digit or minus would take the box outside its slot's range; empty when the key
// may go in. The text the key would make is the box's text without a formatted number's
// trailing blank, the selection replaced by the key.
QString sRangeRefusal(int aiKeyAscii, plat::Control& arCtl, const EntryRange& arRange) {
    const bool bMinus = aiKeyAscii == kKeyMinus;
    if (bMinus && arRange.dMin >= 0)
        return EntryRule::sRefusal(arRange, -1);
    int iCaret = 0;
    QString text = sTextWithInsert(arCtl, bMinus ? QString() : QString(QChar(aiKeyAscii)), iCaret);
    if (bMinus && !text.startsWith(QLatin1Char('-')))
        text.prepend(QLatin1Char('-'));
    const std::optional<double> value = EntryRule::dValueOf(text);
    return value ? EntryRule::sRefusal(arRange, *value) : QString();
}

bool bDigitOrBack(int aiKeyAscii) {
    return aiKeyAscii == plat::vbAsciiBack || (aiKeyAscii >= '0' && aiKeyAscii <= '9');
}

// One decimal point per number.
int iPointKey(plat::Control& arCtl) {
    return CtlText(arCtl).contains(QLatin1Char('.')) ? 0 : kKeyPoint;
}

// A minus typed anywhere makes the number negative; a second one changes nothing.
int iMinusKey(plat::Control& arCtl) {
    const QString text = CtlText(arCtl);
    if (text.isEmpty())
        return kKeyMinus;
    if (!text.startsWith(QLatin1Char('-')))
        SetCtlText(arCtl, QLatin1Char('-') + text);
    return 0;
}

// The text with every blank taken out (the trailing blank of a formatted number too).
QString sCleanText(plat::Control& arCtl) {
    QString text = CtlText(arCtl).trimmed();
    text.remove(QLatin1Char(' '));
    return text;
}

// The text formatted as a number; text that reads as no number stays as it is.
QString sFormatText(const QString& asText, const QString& asPattern) {
    double value = 0;
    if (!plat::bParseNumber(asText, value))
        return asText + QLatin1Char(' ');
    return plat::sFormatPattern(value, asPattern) + QLatin1Char(' ');
}

} // namespace

void CCleaner::CheckKeyPressed(int& aiKeyAscii, plat::Control& arCtl) const {
    // While the results are on screen the hidden input panel takes no keys, unless a
    // dialog over the results is the one being typed into. A box of another window (the
    // duct sizing tool, the airflow question, an input box) always takes its keys.
    if (mpGuard->bResultsShowing() && !mpGuard->bDialogOpen() &&
        mpGuard->bCoveredByResults(arCtl)) {
        aiKeyAscii = 0;
        return;
    }
    // Ctrl+A selects the box's whole text, in every kind of box, so what is typed next
    // replaces the number instead of merging with it.
    if (aiKeyAscii == plat::vbAsciiSelectAll)
        return;
    const int kind = arCtl.HelpContextID();
    // The clipboard keys are commands, not typing: copy and cut are the box's own and
    // leave a selection alone, and a paste into a number box puts in only what the box
    // would take if it were typed.
    if (aiKeyAscii == plat::vbAsciiCopy || aiKeyAscii == plat::vbAsciiCut)
        return;
    if (aiKeyAscii == plat::vbAsciiPaste) {
        if (bNumberKind(kind)) {
            aiKeyAscii = 0;
            PasteNumber(arCtl, kind);
        }
        return;
    }
    if (aiKeyAscii == plat::vbAsciiReturn) {
        auto* box = dynamic_cast<plat::TextBox*>(&arCtl);
        if (box && !box->MultiLine()) {
            aiKeyAscii = 0;
            plat::SendKeys(QStringLiteral("{TAB}"));
            return;
        }
    }
    // A command key never touches a number: its selection stays and its text too. The box's
    // own undo and redo are stopped with the rest: they could bring back an empty box or a
    // number the user never had there.
    if (bNumberKind(kind) && aiKeyAscii != plat::vbAsciiBack && bCommandKey(aiKeyAscii)) {
        aiKeyAscii = 0;
        return;
    }
    if (bNumberKind(kind)) {
        // A box that carries its slot's range refuses a key that would leave it, says why
        // and keeps its text; a minus its input kind drops anyway is dropped without a word.
        const bool bMinusTaken = kind == enInputSignedWhole || kind == enInputSignedDecimal;
        if (bDigit(aiKeyAscii) || (aiKeyAscii == kKeyMinus && bMinusTaken)) {
            if (const std::optional<EntryRange> range = EntryRule::Range(arCtl)) {
                const QString sWhy = sRangeRefusal(aiKeyAscii, arCtl, *range);
                if (!sWhy.isEmpty()) {
                    aiKeyAscii = 0;
                    plat::MsgBox(sWhy, plat::vbExclamation);
                    return;
                }
            }
        }
        if (bDigit(aiKeyAscii) || aiKeyAscii == kKeyPoint)
            DropFormatBlank(arCtl);
    }
    switch (kind) {
    case enInputWhole:
        aiKeyAscii = iKeyWhole(aiKeyAscii, arCtl);
        break;
    case enInputSignedWhole:
        aiKeyAscii = iKeySignedWhole(aiKeyAscii, arCtl);
        break;
    case enInputDecimal:
        aiKeyAscii = iKeyDecimal(aiKeyAscii, arCtl);
        break;
    case enInputSignedDecimal:
        aiKeyAscii = iKeySignedDecimal(aiKeyAscii, arCtl);
        break;
    default:
        break;
    }
}

int CCleaner::iKeyWhole(int aiKeyAscii, plat::Control& arCtl) const {
    ClearSelection(aiKeyAscii, arCtl);
    return bDigitOrBack(aiKeyAscii) ? aiKeyAscii : 0;
}

int CCleaner::iKeySignedWhole(int aiKeyAscii, plat::Control& arCtl) const {
    ClearSelection(aiKeyAscii, arCtl);
    if (bDigitOrBack(aiKeyAscii))
        return aiKeyAscii;
    return aiKeyAscii == kKeyMinus ? iMinusKey(arCtl) : 0;
}

int CCleaner::iKeyDecimal(int aiKeyAscii, plat::Control& arCtl) const {
    ClearSelection(aiKeyAscii, arCtl);
    if (bDigitOrBack(aiKeyAscii))
        return aiKeyAscii;
    return aiKeyAscii == kKeyPoint ? iPointKey(arCtl) : 0;
}

int CCleaner::iKeySignedDecimal(int aiKeyAscii, plat::Control& arCtl) const {
    ClearSelection(aiKeyAscii, arCtl);
    if (bDigitOrBack(aiKeyAscii))
        return aiKeyAscii;
    if (aiKeyAscii == kKeyPoint)
        return iPointKey(arCtl);
    return aiKeyAscii == kKeyMinus ? iMinusKey(arCtl) : 0;
}

void CCleaner::FormatCtlAsLng(plat::Control& arCtl, bool abBlankZero) const {
    const QString text = sCleanText(arCtl);
    if (text != QLatin1String("0") && !text.isEmpty())
        SetCtlText(arCtl, sFormatText(text, kWholeBlankZero));
    else
        SetCtlText(arCtl, abBlankZero ? QString() : QStringLiteral("0 "));
}

void CCleaner::FormatCtlAsSng(plat::Control& arCtl, bool abBlankZero) const {
    const QString text = sCleanText(arCtl);
    if (text != QLatin1String("0") && !text.isEmpty()) {
        const double value = fCsng(text);
        // The text itself is formatted, so the pattern rounds it to the shown digits. A
        // whole number beyond 32 bits is whole too: it shows no decimal point.
        const bool bWhole = std::abs(value - plat::dRoundHalfEven(value)) < 0.1;
        SetCtlText(arCtl, sFormatText(text, bWhole ? kWholeBlankZero : kOneDecimal));
    } else {
        SetCtlText(arCtl, abBlankZero ? QString() : QStringLiteral("0 "));
    }
}

QString CCleaner::sFormatLng(std::int32_t alValue, bool abBlankZero) const {
    return plat::sFormatLng(alValue, abBlankZero);
}

QString CCleaner::sFormatSng(float afValue, bool abBlankZero) const {
    return plat::sFormatSng(afValue, abBlankZero);
}

QString CCleaner::sFormatSng2Dec(float afValue, bool abBlankZero) const {
    return plat::sFormatSng2Dec(afValue, abBlankZero);
}

std::int32_t CCleaner::lClng(const QString& asText) const {
    return plat::lClng(asText);
}

float CCleaner::fCsng(const QString& asText) const {
    return plat::fCsng(asText);
}
