/*
 * Builds the residential report set and hands it to the report generator. The constructor stores
 * the generator, calculator and airflow manager; Install then describes five report kinds whose
 * print hooks are lambdas capturing this object, so it must outlive the generator's use of the
 * set. Availability rules require the design and infiltration components, calculated loads and no
 * errors. EV_ViewDuctSizeReport stores the duct lines before asking the generator to view the duct
 * kind. The small helpers reach the device, the model and the job tree through the generator.
 */
#include "programs/residential/CResReports.h"

#include "reports/CReporter.h"

#include "calc/CCalcR.h"
#include "ducts/CCFMMgr.h"
#include "model/CAppWide.h"
#include "model/CModel.h"
#include "platform/core/TreeNodes.h"

CResReports::CResReports(CReporter& arReporter, CCalcR& arCalc, CCFMMgr& arCFMMgr,
                         std::function<QString()> afnPreviewPages)
    : mrReporter(arReporter), mrCalc(arCalc), mrCFMMgr(arCFMMgr),
      mfnPreviewPages(std::move(afnPreviewPages)) {}

void CResReports::Install() {
    const QString title = QString::fromLatin1(kTitle);
    const QString manualJ = QStringLiteral("In accordance with ACCA Manual J");
    ReportSet set;

    ReportKindSpec byRoom;
    byRoom.lKind = ResReportKind::ByRoom;
    // The position in this list matches the detail level from 1 to 6. PrintByRoomBody reads even
    // levels as showing square feet, levels 3 and up as listing each component, and levels 5 and
    // up as adding selections.
    byRoom.asSubKindNames = {"ByRoomTotalsOnly",
                             "ByRoomTotalsSqFt",
                             "ByRoomEachComponent",
                             "ByRoomEachComponentSqFt",
                             "ByRoomEachComponentSelections",
                             "ByRoomEachComponentSelectionsSqFt"};
    byRoom.sTitle = title;
    byRoom.sStandardLine = manualJ;
    byRoom.eAllowance = BottomAllowance::FitOnPreview;
    byRoom.bChosenFirst = true;
    byRoom.hooks.fnBody = [this](CReporter&, IReportDevice&) { PrintByRoomBody(); };
    set.kinds.push_back(std::move(byRoom));

    ReportKindSpec byComponent;
    byComponent.lKind = ResReportKind::ByComponent;
    // All three sortings share one body, which defers to the generator's PrintCategoryBody.
    byComponent.asSubKindNames = {"ByComponentSortedByGain", "ByComponentSortedByLoss",
                                  "ByComponent"};
    byComponent.sTitle = title;
    byComponent.sStandardLine = manualJ;
    byComponent.hooks.fnBody = [this](CReporter&, IReportDevice&) { PrintComponentBody(); };
    set.kinds.push_back(std::move(byComponent));

    // The airflow and baseboard reports print their own column header with their body.
    ReportKindSpec airflow;
    airflow.lKind = ResReportKind::CFM;
    airflow.sName = QStringLiteral("CFMReport");
    airflow.sTitle = title;
    airflow.sStandardLine = manualJ;
    airflow.bDesignBlock = false;
    airflow.bColumnHeaderFirst = false;
    airflow.hooks.fnBody = [this](CReporter&, IReportDevice&) {
        // The mode is read from the airflow manager each time the body prints, not when the set is
        // installed.
        if (mrCFMMgr.bIsByHouse()) {
            PrintCFMByHouse();
        } else {
            PrintCFMByZone();
        }
    };
    // Without a question set, the hook does nothing and the report prints without asking.
    airflow.hooks.fnQuestion = [this](CReporter&) {
        if (mfnAskAirflow) {
            mfnAskAirflow();
        }
    };
    airflow.hooks.fnColumnHeader = [this](CReporter&, IReportDevice&) { PrintCFMHeader(); };
    set.kinds.push_back(std::move(airflow));

    ReportKindSpec baseboard;
    baseboard.lKind = ResReportKind::Radiator;
    baseboard.sName = QStringLiteral("RadiatorReport");
    baseboard.sTitle = title;
    baseboard.sStandardLine = manualJ;
    baseboard.bDesignBlock = false;
    baseboard.bColumnHeaderFirst = false;
    baseboard.hooks.fnBody = [this](CReporter&, IReportDevice&) { PrintBaseboardBody(); };
    baseboard.hooks.fnQuestion = [this](CReporter&) {
        if (mfnAskBaseboard) {
            // This object is passed in so the answers can be stored through SetiBbBTUH and
            // SetiBbSafety.
            mfnAskBaseboard(*this);
        }
    };
    baseboard.hooks.fnColumnHeader = [this](CReporter&, IReportDevice&) { PrintBaseboardHeader(); };
    set.kinds.push_back(std::move(baseboard));

    ReportKindSpec duct;
    duct.lKind = ResReportKind::Duct;
    duct.sName = QStringLiteral("DuctReport");
    // Unlike the other kinds, the duct report gets its own title and is assigned no standard line.
    duct.sTitle = QString::fromLatin1(kDuctTitle);
    duct.bDesignBlock = false;
    duct.hooks.fnBody = [this](CReporter&, IReportDevice&) { PrintDuctLines(); };
    duct.hooks.fnColumnHeader = [this](CReporter&, IReportDevice&) { PrintDuctTableHeader(); };
    set.kinds.push_back(std::move(duct));

    // Each component rule succeeds only when the app-wide lookup finds the item. The fetched item
    // itself is discarded.
    set.availability = {
        ReportRequirement::Component(QStringLiteral("Design Conditions"),
                                     [](const CReporter& arReporter) {
                                         CAppWide::rItem design;
                                         return arReporter.rModel().rAppWide().bGetDesign(design);
                                     }),
        ReportRequirement::Component(QStringLiteral("Infiltration"),
                                     [](const CReporter& arReporter) {
                                         CAppWide::rItem infilt;
                                         return arReporter.rModel().rAppWide().bGetInfilt(infilt);
                                     }),
        ReportRequirement::LoadsCalculated(),
        ReportRequirement::NoErrors(),
    };
    // The slogan stands under the title of every report.
    set.pageOne.bSlogan = true;
    set.sWholeBuildingLine = QStringLiteral("Whole House");
    // The function is copied, so the set and this object call the same setting reader.
    set.fnPreviewPages = mfnPreviewPages;
    mrReporter.SetReportSet(std::move(set));
}

void CResReports::EV_ViewDuctSizeReport(std::vector<CDuctLine> aLines) {
    // The lines must be stored before the view is requested, because the duct body hook prints
    // from mDuctLines. A call with the default argument empties them.
    mDuctLines = std::move(aLines);
    mrReporter.EV_ViewReport(ResReportKind::Duct, mrReporter.iReportSubKind());
}

IReportDevice& CResReports::Dev() const {
    // This assumes the generator currently has a device; the pointer is dereferenced without a
    // check.
    return *mrReporter.rDevice();
}

CModel& CResReports::Model() const {
    return mrReporter.rModel();
}

const plat::TreeNode* CResReports::pFirstTopNode() const {
    const auto job = Model().rAppWide().rBuildingItem();
    // Null when there is no building item. Otherwise this is the first child of the job's node,
    // and callers follow Next from there.
    return job ? job->rMyNode().Child() : nullptr;
}

CItem* CResReports::pItemOf(const plat::TreeNode& arNode) const {
    // Returns a pointer that is not owned. The body loops test it for null and skip nodes that
    // have no item.
    return Model().rAppWide().rGetItemByKey(arNode.Key()).get();
}
