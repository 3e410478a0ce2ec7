#pragma once
// The commercial program's report set, installed in the report generator: the building
// totals only, each component (with or without its square feet, people, watts and CFM),
// and the fourteen load categories (sorted by gain, by loss, or in table order), with
// their names, title and bodies. A report needs the Design Conditions and the Time of
// Peak Load component and no error; the preview shows every page. The by-each-component
// preview is drawn again with a growing page-break reserve until its last page is not
// nearly empty, and the reserve found stays for every later report, print and PDF.

#include <cstdint>
#include <QString>

class CCalcC;
class CItem;
class CModel;
class CReporter;
class IReportDevice;

// The commercial report kinds (the generator's kind numbers) and their sub-kinds.
namespace CommReportKind {
enum : int32_t {
    TotalsOnly = 0,      // any sub-kind
    ByEachComponent = 1, // 1 each component, 2 with square feet
    ByComponent = 2,     // 1 sorted by gain, 2 by loss, 3 table order
};
} // namespace CommReportKind

class CCommReports {
public:
    static constexpr const char* kTitle = "Commercial Heat Loss and Heat Gain Calculation";

    CCommReports(CReporter& arReporter, CCalcC& arCalc);
    CCommReports(const CCommReports&) = delete;
    CCommReports& operator=(const CCommReports&) = delete;

    // Installs the commercial report set in the generator.
    void Install();

    // The blocks of the commercial reports, each on the generator's current device from
    // its current position.
    void PrintDesignConditions();
    void PrintBuildingTotals();
    void PrintEachComponentBody();
    // The component's sensible gain, latent gain, their sum and its heat loss at the load
    // columns, then a line feed.
    void PrintItemLoads(const CItem& arItem);

    // An airflow as the report writes the infiltration CFM: the value's plain decimal
    // form, at most 7 significant digits, never an exponent, no thousands separators.
    static QString sPlainNumber(float afValue);

private:
    IReportDevice& Dev() const;
    CModel& Model() const;
    // A child node's lines (window, door or skylight), from column 1.
    void PrintChild(const CItem& arChild, bool abSqFt);
    void PrintDoorLeakage(const CItem& arDoor, bool abSqFt);
    // The quantity column of the square-feet report: the value at column 12 and its unit.
    void PrintQuantity(const QString& asValue, const char* asUnit);

    CReporter& mrReporter;
    CCalcC& mrCalc;
};
