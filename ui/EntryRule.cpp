/*
 * Keeps a box's EntryRange as four dynamic properties on the control itself, so any control can
 * carry a range that Range reads back later. The factories derive their limits from the numeric
 * types of the storage slots. The refusal functions turn a value or a text into a sentence naming
 * the entry. sFirstRefusal walks a panel depth first and returns the first sentence that is not
 * empty.
 */
#include "ui/EntryRule.h"

#include "platform/core/Numbers.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Container.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/TextBox.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <QVariant>

namespace {

// Property keys shared by SetRange and Range. Changing one stops Range from reading back ranges
// already set on boxes.
constexpr const char* kMin = "qvEntryMin";
constexpr const char* kMax = "qvEntryMax";
constexpr const char* kName = "qvEntryName";
constexpr const char* kRequired = "qvEntryRequired";

// "32,767": the limit as the boxes show numbers.
QString sLimit(double adValue) {
    return plat::sFormatPattern(adValue, QStringLiteral("###,###,###,###,###,###,##0"));
}

// Only text boxes and combo boxes yield text. Any other control gives nothing, so sFirstRefusal
// skips it even when it carries a range.
std::optional<QString> sBoxText(const plat::Control& arCtl) {
    if (const auto* box = dynamic_cast<const plat::TextBox*>(&arCtl))
        return box->Text();
    if (const auto* combo = dynamic_cast<const plat::ComboBox*>(&arCtl))
        return combo->Text();
    return std::nullopt;
}

// The entry's name at the start of a sentence.
QString sNameOf(const EntryRange& arRange) {
    return arRange.sName.isEmpty() ? QStringLiteral("This entry") : arRange.sName;
}

} // namespace

// The unsigned form keeps the signed maximum, so its range is 0 to 32,767.
EntryRange EntryRange::Whole16(const QString& asName, bool abSigned, bool abRequired) {
    return {abSigned ? std::numeric_limits<int16_t>::min() : 0.0,
            std::numeric_limits<int16_t>::max(), asName, abRequired};
}

EntryRange EntryRange::Whole32(const QString& asName, bool abSigned) {
    return {abSigned ? std::numeric_limits<int32_t>::min() : 0.0,
            std::numeric_limits<int32_t>::max(), asName, false};
}

EntryRange EntryRange::Single(const QString& asName, bool abSigned) {
    const double dMax = std::numeric_limits<float>::max();
    return {abSigned ? -dMax : 0.0, dMax, asName, false};
}

// Worked example with aiScale 10: 2,147,483,647 / 10 = 214,748,364.7, which rounds to the float
// 214,748,368. Scaled, that gives 2,147,483,680, which is over the slot, so the loop steps down to
// 214,748,352. Scaled, that gives 2,147,483,520, which fits. With aiScale 1 the result is
// 2,147,483,520.
EntryRange EntryRange::WholeThroughSingle(const QString& asName, int aiScale) {
    const double dSlot = std::numeric_limits<int32_t>::max();
    float f = static_cast<float>(dSlot / aiScale);
    while (static_cast<double>(f) * aiScale > dSlot)
        f = std::nextafter(f, 0.0f);
    // Flooring keeps the maximum whole when the quotient is small enough for a float to carry a
    // fraction.
    return {0.0, std::floor(static_cast<double>(f)), asName, false};
}

namespace EntryRule {

void SetRange(plat::Control& arBox, const EntryRange& arRange) {
    arBox.setProperty(kMin, arRange.dMin);
    arBox.setProperty(kMax, arRange.dMax);
    arBox.setProperty(kName, arRange.sName);
    arBox.setProperty(kRequired, arRange.bRequired);
}

// SetRange writes all four properties together, so an absent minimum means the box was never given
// a range.
std::optional<EntryRange> Range(const plat::Control& arBox) {
    const QVariant min = arBox.property(kMin);
    if (!min.isValid())
        return std::nullopt;
    return EntryRange{min.toDouble(), arBox.property(kMax).toDouble(),
                      arBox.property(kName).toString(), arBox.property(kRequired).toBool()};
}

std::optional<double> dValueOf(const QString& asText) {
    double d = 0;
    if (!plat::bParseNumber(asText, d))
        return std::nullopt;
    return d;
}

QString sRefusal(const EntryRange& arRange, double adValue) {
    const QString sName = sNameOf(arRange);
    // This check comes first, so -5 on a 0 to 32,767 range reads "cannot be negative" rather than
    // "no lower than 0".
    if (adValue < 0 && arRange.dMin >= 0)
        return sName + QStringLiteral(" cannot be negative.");
    if (adValue > arRange.dMax)
        return sName + QStringLiteral(" can be at most ") + sLimit(arRange.dMax) + QLatin1Char('.');
    if (adValue < arRange.dMin)
        return sName + QStringLiteral(" can be no lower than ") + sLimit(arRange.dMin) +
               QLatin1Char('.');
    return {};
}

QString sKindRefusal(const EntryRange& arRange, bool abWhole) {
    const QString sName = sNameOf(arRange);
    return sName + (abWhole ? QStringLiteral(" needs a whole number.")
                            : QStringLiteral(" needs a number."));
}

QString sTextRefusal(const EntryRange& arRange, const QString& asText) {
    if (const std::optional<double> d = dValueOf(asText))
        return sRefusal(arRange, *d);
    // A blank box that is not required passes. A blank required box, or any other non-number, gets
    // the plain "needs a number", even on a whole-number range.
    if (asText.trimmed().isEmpty() && !arRange.bRequired)
        return {};
    return sKindRefusal(arRange, false);
}

QString sFirstRefusal(const plat::Container& arPanel) {
    for (const plat::Control* pCtl : arPanel.Children()) {
        // A hidden or disabled container is skipped whole, so none of the boxes inside it are
        // checked.
        if (!pCtl || !pCtl->Visible() || !pCtl->Enabled())
            continue;
        if (const auto* pInner = dynamic_cast<const plat::Container*>(pCtl)) {
            const QString s = sFirstRefusal(*pInner);
            if (!s.isEmpty())
                return s;
            // A container is searched only through its children; its own properties are never read
            // as a range.
            continue;
        }
        const std::optional<EntryRange> range = Range(*pCtl);
        const std::optional<QString> text = sBoxText(*pCtl);
        if (!range || !text)
            continue;
        const QString s = sTextRefusal(*range, *text);
        if (!s.isEmpty())
            return s;
    }
    return {};
}

} // namespace EntryRule
