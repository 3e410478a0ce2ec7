#include "ui/CCleaner.h"

#include "platform/core/Numbers.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/SendKeys.h"
#include "platform/widgets/TextBox.h"
#include "ui/IKeyGuard.h"

#include <cmath>

namespace {

constexpr int kKeyBack = 8;
constexpr int kKeyReturn = 13;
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
    if (aiKeyAscii == kKeyBack)
        return;
    if (auto* box = dynamic_cast<plat::TextBox*>(&arCtl)) {
        if (box->SelLength() > 0)
            box->SetSelText(QString());
    } else if (auto* combo = EditableCombo(arCtl)) {
        if (combo->SelLength() > 0)
            combo->SetSelText(QString());
    }
}

bool bDigitOrBack(int aiKeyAscii) {
    return aiKeyAscii == kKeyBack || (aiKeyAscii >= '0' && aiKeyAscii <= '9');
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
    // dialog over the results is the one being typed into.
    if (mpGuard && mpGuard->bResultsShowing() && !mpGuard->bDialogOpen()) {
        aiKeyAscii = 0;
        return;
    }
    const int kind = arCtl.HelpContextID();
    if (aiKeyAscii == kKeyReturn) {
        auto* box = dynamic_cast<plat::TextBox*>(&arCtl);
        if (box && !box->MultiLine()) {
            aiKeyAscii = 0;
            plat::SendKeys(QStringLiteral("{TAB}"));
            return;
        }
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
        const std::int32_t whole = lClng(text);
        const float value = fCsng(text);
        // The text itself is formatted, so the pattern rounds it to the shown digits.
        const bool bWhole = std::abs(static_cast<double>(value) - whole) < 0.1;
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
