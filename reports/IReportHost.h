#pragma once
// What the report generator reads of the rest of the program: the heading lines and
// report settings, the check items of the main window's menus, whether an error stands
// in the results, and today's date. The application implements it over its settings,
// menus and results frame; tests give fixed answers.

#include <QDate>
#include <QLocale>
#include <QString>

class IReportHost {
public:
    virtual ~IReportHost() = default;

    // Heading line 0 to 5 of the report's first page ("H0" to "H5"; 5 is the slogan).
    virtual QString sHeading(int aiLine) const = 0;
    // The folder of the last PDF report, "" when none.
    virtual QString sGetReportPdfDir() const = 0;
    virtual void SaveReportPdfDir(const QString& asDir) = 0;
    // "Allow Printer Choice" is checked.
    virtual bool bPrinterChoice() const = 0;
    // "Show Tonnage On Reports" is checked.
    virtual bool bShowTonnage() const = 0;
    // A validation error stands, so no report shows numbers.
    virtual bool bThereIsAnError() const = 0;
    // Today's date as the system's short date.
    virtual QString sShortDate() const {
        return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    }
};
