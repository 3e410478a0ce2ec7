/*
 * Builds and prints the commercial report set. Install hands the generator three report kinds,
 * each with a body callback bound to this object, plus the availability rules and page-one
 * spacing; the generator then calls back into the Print methods while drawing. The bodies read
 * loads and properties from the model's store and write them through the generator's current
 * device. Door leakage CFM is not read from the door; it is looked up in the calculation's door
 * catalogue at print time.
 */
#include "commercial/app/CCommReports.h"

#include "reports/CReporter.h"
#include "reports/LoadColumns.h"
#include "reports/ReportSet.h"

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CInfiltLoads.h"
#include "commercial/calc/CLightsLoads.h"
#include "commercial/calc/CommItemProps.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "platform/core/Numbers.h"
#include "platform/core/TreeNodes.h"

#include <cmath>

namespace cip = CommItemProps;

namespace {

constexpr int32_t kGrey = 0x808080; // red, green and blue 128
// The quantity value is right-aligned and its unit left-aligned at this same column, so they meet
// there.
constexpr int16_t kColQuantity = 12;

// Takes a 64-bit value so a sum of two 32-bit loads can be passed without overflowing.
QString sLng(int64_t allValue) {
    return sReportLoad(allValue);
}

// Null when the store is not the commercial one; every caller here checks before using it.
const CAppWideC* pCommStore(const CModel& arModel) {
    return dynamic_cast<const CAppWideC*>(&arModel.rAppWide());
}

// The test behind the Time of Peak Load requirement; it also fails when the store is not
// commercial.
bool bHasTime(const CReporter& arReporter) {
    const CAppWideC* store = pCommStore(arReporter.rModel());
    CAppWide::rItem time;
    return store && store->bGetTime(time);
}

// A catalogue key of a door's choice; a value outside a byte matches no door record.
bool bByte(int32_t alValue, uint8_t& ayBkt) {
    // E.g. 300 or -1 returns false and leaves ayBkt untouched, so the caller's zero stays.
    if (alValue < 0 || alValue > 255) {
        return false;
    }
    ayBkt = static_cast<uint8_t>(alValue);
    return true;
}

} // namespace

CCommReports::CCommReports(CReporter& arReporter, CCalcC& arCalc)
    : mrReporter(arReporter), mrCalc(arCalc) {}

IReportDevice& CCommReports::Dev() const {
    return *mrReporter.rDevice();
}

CModel& CCommReports::Model() const {
    return mrReporter.rModel();
}

void CCommReports::Install() {
    const QString title = QString::fromLatin1(kTitle);
    ReportSet set;

    ReportKindSpec totals;
    totals.lKind = CommReportKind::TotalsOnly;
    totals.sName = QStringLiteral("TotalsOnly");
    totals.sTitle = title;
    totals.bColumnHeaderFirst = false;
    // The body hooks capture this, so this object must outlive the generator's use of the set.
    totals.hooks.fnBody = [this](CReporter&, IReportDevice&) { PrintBuildingTotals(); };
    set.kinds.push_back(std::move(totals));

    ReportKindSpec each;
    each.lKind = CommReportKind::ByEachComponent;
    // The second name is sub-kind 2, which PrintEachComponentBody treats as the square-feet
    // variant.
    each.asSubKindNames = {"ByEachComponent", "ByEachComponentSqFt"};
    each.sTitle = title;
    each.eAllowance = BottomAllowance::FitOnPreview;
    each.bChosenFirst = true;
    each.hooks.fnBody = [this](CReporter&, IReportDevice&) { PrintEachComponentBody(); };
    set.kinds.push_back(std::move(each));

    ReportKindSpec byCategory;
    byCategory.lKind = CommReportKind::ByComponent;
    byCategory.asSubKindNames = {"ByComponentSortedByGain(Commercial)",
                                 "ByComponentSortedByLoss(Commercial)", "ByComponent(Commercial)"};
    byCategory.sTitle = title;
    // The by-category body is the generator's own; this kind adds only its names and title.
    byCategory.hooks.fnBody = [](CReporter& arReporter, IReportDevice&) {
        arReporter.PrintCategoryBody();
    };
    set.kinds.push_back(std::move(byCategory));

    set.availability = {
        ReportRequirement::Component(QStringLiteral("Design Conditions"),
                                     [](const CReporter& arReporter) {
                                         CAppWide::rItem design;
                                         return arReporter.rModel().rAppWide().bGetDesign(design);
                                     }),
        ReportRequirement::Component(QStringLiteral("Time of Peak Load"), bHasTime),
        ReportRequirement::NoErrors(),
        ReportRequirement::LoadsCalculated(),
    };
    // The company line under its label, further apart than the residential's.
    set.pageOne.fBeforePreparedBy = 1.8f;
    set.pageOne.fAfterPreparedBy = 1.1f;
    // A later page's header keeps the font in force at the break.
    set.lLaterPageStyle = -1;
    set.sWholeBuildingLine = QStringLiteral("Whole Building - All Components");
    set.fnDesignBlock = [this](CReporter&, IReportDevice&) { PrintDesignConditions(); };
    mrReporter.SetReportSet(std::move(set));
}

// --- Blocks

void CCommReports::PrintDesignConditions() {
    CAppWide::rItem design;
    // Either lookup may leave its handle null; number() and the place line then print empty text
    // instead of failing.
    Model().rAppWide().bGetDesign(design);
    CAppWide::rItem time;
    if (const CAppWideC* store = pCommStore(Model())) {
        store->bGetTime(time);
    }
    namespace D = cip::Design;
    auto number = [&design](int16_t i) {
        return design ? QString::number(design->iProps(i)) : QString();
    };
    CReporter::DesignBlockValues values;
    // The place, its latitude and the time of peak load on the heading's line.
    values.sPlace = (design ? design->sProps(D::sLocation) : QString()) +
                    QStringLiteral("   Latitude ") + number(D::iLatitude) +
                    QStringLiteral("   Time of Peak Load: ") +
                    (time ? time->sProps(cip::sName) : QString());
    values.sSummerIn = number(D::iSummerIn);
    values.sSummerOut = number(D::iSummerOut);
    values.sWinterIn = number(D::iWinterIn);
    values.sWinterOut = number(D::iWinterOut);
    values.sHumidity = number(D::iRH);
    values.sGrains = number(D::iGrains);
    values.sDailyRange = number(D::iDailyRange);
    mrReporter.PrintDesignBlock(values);
}

void CCommReports::PrintBuildingTotals() {
    IReportDevice& dev = Dev();
    // With no building item every load prints as zero.
    const auto job = Model().rAppWide().rBuildingItem();
    const int32_t sensible = job ? job->lVal(cip::lSensible) : 0;
    const int32_t latent = job ? job->lVal(cip::lLatent) : 0;
    const int32_t loss = job ? job->lVal(cip::lLoss) : 0;
    // The cooling total is sensible plus latent; e.g. 30000 and 6000 print as 36000.
    const int32_t gain = plat::lAddChecked(sensible, latent);

    dev.SetFontStyle(1);
    dev.LF(1.4f);
    dev.RPrint(QStringLiteral("Total Cooling Load:"), 9);
    dev.RPrint(sLng(gain), 14);
    QString unit = QStringLiteral(" BTUH");
    // The tonnage follows the BTUH unit in parentheses only when the host asks for it.
    if (mrReporter.rHost().bShowTonnage()) {
        unit += QStringLiteral("  ( ") + CAppWide::sBTUHToTons(gain) + QStringLiteral(" )");
    }
    dev.LPrint(unit, 14);

    dev.SetFontStyle(2);
    dev.LF(1.4f);
    dev.RPrint(QStringLiteral("Sensible:"), 9);
    dev.RPrint(sLng(sensible), 14);
    dev.LF(1.2f);
    dev.RPrint(QStringLiteral("Latent:"), 9);
    dev.RPrint(sLng(latent), 14);

    dev.SetFontStyle(1);
    dev.LF(3);
    dev.RPrint(QStringLiteral("Total Heating Load:"), 9);
    dev.RPrint(sLng(loss), 14);
    dev.LPrint(QStringLiteral("BTUH"), 14);
}

void CCommReports::PrintItemLoads(const CItem& arItem) {
    PrintLoadColumns(Dev(), arItem.lVal(cip::lSensible), arItem.lVal(cip::lLatent),
                     arItem.lVal(cip::lLoss));
    Dev().LF();
}

void CCommReports::PrintQuantity(const QString& asValue, const char* asUnit) {
    Dev().RPrint(asValue, kColQuantity);
    Dev().LPrint(QString::fromLatin1(asUnit), kColQuantity);
}

void CCommReports::PrintEachComponentBody() {
    IReportDevice& dev = Dev();
    CAppWide& store = Model().rAppWide();
    // Sub-kind 2 adds the quantity column: area, watts, people or CFM.
    const bool sqFt = mrReporter.iReportSubKind() == 2;
    const QString zero = sLng(0);
    dev.LF();
    dev.SetFontStyle(2);

    const auto job = store.rBuildingItem();
    const plat::TreeNode* top = job ? job->rMyNode().Child() : nullptr;
    for (; top; top = top->Next()) {
        // The job, design and time nodes are skipped together with their children.
        const int32_t tag = top->Tag().toInt();
        if (tag == ctJob || tag == ctDesign || tag == ctTime) {
            continue;
        }
        const auto item = store.rGetItemByKey(top->Key());
        // A node without a component is skipped together with its children.
        if (!item) {
            continue;
        }
        const QString name = item->sProps(cip::sName);
        switch (item->iType()) {
        case ctCeiling:
        case ctFloor:
        case ctPartition:
        case ctWall:
            dev.LPrint(name, 0);
            if (sqFt) {
                PrintQuantity(plat::sFormatSng(item->fMyNetArea(), false), " sq.ft.");
            }
            PrintItemLoads(*item);
            dev.Separator(kGrey);
            break;
        case ctDuct:
        case ctMisc:
            dev.LPrint(name, 0);
            PrintItemLoads(*item);
            dev.Separator(kGrey);
            break;
        case ctLights:
            dev.LPrint(name, 0);
            if (sqFt) {
                int64_t watts = 0;
                // Every row's watts are summed in 64 bits before printing.
                for (int16_t row = 0; row < cip::Lights::iRows; ++row) {
                    watts += CLightsLoads::lRowWatts(*item, row);
                }
                PrintQuantity(sLng(watts), " watts");
            }
            PrintItemLoads(*item);
            dev.Separator(kGrey);
            break;
        case ctPeople: {
            namespace P = cip::People;
            dev.LPrint(name, 0);
            if (sqFt) {
                PrintQuantity(sLng(item->iProps(P::iQuantity)), " people");
            }
            PrintItemLoads(*item);
            // People carry a second line for ventilation, from column 1, with its own three loads.
            dev.LPrint(QStringLiteral("Ventilation"), 1);
            if (sqFt) {
                PrintQuantity(sLng(item->iProps(P::iFreshAirCFM)), " cfm");
            }
            PrintLoadColumns(dev, item->lVal(P::lVentSensible), item->lVal(P::lVentLatent),
                             item->lVal(P::lVentLoss));
            dev.LF();
            dev.Separator(kGrey);
            break;
        }
        case ctInfilt: {
            const auto* commStore = pCommStore(Model());
            dev.LPrint(QStringLiteral("Infiltration Summer"), 0);
            // The CFM needs the commercial store; without it the quantity is left out but the
            // loads still print.
            if (sqFt && commStore) {
                PrintQuantity(sPlainNumber(CInfiltLoads::fCFMs(*item, *commStore)), " cfm");
            }
            // The summer line holds sensible, latent and their sum at 22, 28 and 34 with a zero
            // loss at 40; the winter line has zeros there and only the loss at 40.
            dev.RPrint(sLng(item->lVal(cip::lSensible)), 22);
            dev.RPrint(sLng(item->lVal(cip::lLatent)), 28);
            dev.RPrint(sLng(int64_t{item->lVal(cip::lSensible)} + item->lVal(cip::lLatent)), 34);
            dev.RPrint(zero, 40);
            dev.LF();
            dev.LPrint(QStringLiteral("Infiltration Winter"), 0);
            if (sqFt && commStore) {
                PrintQuantity(sPlainNumber(CInfiltLoads::fCFMw(*item, *commStore)), " cfm");
            }
            dev.RPrint(zero, 22);
            dev.RPrint(zero, 28);
            dev.RPrint(zero, 34);
            dev.RPrint(sLng(item->lVal(cip::lLoss)), 40);
            dev.LF();
            dev.Separator(kGrey);
            break;
        }
        // Other types print no line of their own, but their children still print below.
        default:
            break;
        }
        // Children print under every top node not skipped above, whatever its type.
        for (const plat::TreeNode* child = top->Child(); child; child = child->Next()) {
            if (const auto part = store.rGetItemByKey(child->Key())) {
                PrintChild(*part, sqFt);
            }
        }
    }
    dev.SetFontStyle(1);
    mrReporter.PrintWholeBuildingLine();
}

void CCommReports::PrintChild(const CItem& arChild, bool abSqFt) {
    IReportDevice& dev = Dev();
    dev.LPrint(arChild.sProps(cip::sName), 1);
    if (abSqFt) {
        // A child without area info shows 0 sq.ft.
        const float area = arChild.rAreaInfo() ? arChild.rAreaInfo()->fArea() : 0.0f;
        PrintQuantity(plat::sFormatSng(area, false), " sq.ft.");
    }
    PrintItemLoads(arChild);
    if (arChild.iType() == ctDoor) {
        PrintDoorLeakage(arChild, abSqFt);
    }
    dev.Separator(kGrey, 1);
}

void CCommReports::PrintDoorLeakage(const CItem& arDoor, bool abSqFt) {
    namespace Dr = cip::Door;
    IReportDevice& dev = Dev();
    const QString zero = sLng(0);
    // A door whose choices match no record of the door table leaks nothing.
    int32_t winterCFM = 0;
    int32_t summerCFM = 0;
    uint8_t type = 0;
    uint8_t constr = 0;
    uint8_t storm = 0;
    // The catalogue is asked only when all three choices fit a byte; otherwise both CFMs print 0
    // while the stored leakage loads still print.
    if (bByte(arDoor.iProps(Dr::iType), type) && bByte(arDoor.iProps(Dr::iConstr), constr) &&
        bByte(arDoor.iProps(Dr::iStorm), storm)) {
        float uLoss = 0;
        float uGain = 0;
        mrCalc.rDoors().FetchUandCFM(type, constr, storm, arDoor.iProps(Dr::iOpenings), uLoss,
                                     uGain, winterCFM, summerCFM);
    }
    dev.LPrint(QStringLiteral("Leakage Summer"), 2);
    if (abSqFt) {
        PrintQuantity(sLng(summerCFM), " cfm");
    }
    dev.RPrint(sLng(arDoor.lVal(Dr::lLeakSensible)), 22);
    dev.RPrint(sLng(arDoor.lVal(Dr::lLeakLatent)), 28);
    dev.RPrint(sLng(int64_t{arDoor.lVal(Dr::lLeakSensible)} + arDoor.lVal(Dr::lLeakLatent)), 34);
    dev.RPrint(zero, 40);
    dev.LF();
    dev.LPrint(QStringLiteral("Leakage Winter"), 2);
    if (abSqFt) {
        PrintQuantity(sLng(winterCFM), " cfm");
    }
    dev.RPrint(zero, 22);
    dev.RPrint(zero, 28);
    dev.RPrint(zero, 34);
    dev.RPrint(sLng(arDoor.lVal(Dr::lLeakLoss)), 40);
    dev.LF();
}

QString CCommReports::sPlainNumber(float afValue) {
    const double value = static_cast<double>(afValue);
    // NaN, infinity and zero all print as 0.
    if (!std::isfinite(value) || value == 0.0) {
        return QStringLiteral("0");
    }
    // The 'g' text is returned as is unless Qt chose an exponent form.
    QString text = QString::number(value, 'g', 7);
    if (!text.contains(QLatin1Char('e'))) {
        return text;
    }
    // Rounded to 7 significant digits, then written out in full.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = 6 - exponent;
    if (decimals <= 0) {
        const double unit = std::pow(10.0, -decimals);
        return QString::number(std::round(value / unit) * unit, 'f', 0);
    }
    text = QString::number(value, 'f', decimals);
    // Trailing zeros, then a bare point, are dropped; e.g. 0.00001234 has exponent -5, prints with
    // 11 decimals as 0.00001234000, and is trimmed to 0.00001234.
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}
