#pragma once
// What the residential program keeps in its settings beyond the shared values: the slogan
// ("H5", the line printed near the top of reports, which the heading dialog edits), the
// "Show Teacher" check mark ("STeach"; a missing value checks it) and the preview's page
// limit ("MP"). Its kit makes it over the settings store, which from then on reads and
// writes these keys (a program without it never does).

#include <QString>

class CSettings;
namespace plat {
class Form;
} // namespace plat

class CResidentialSettings {
public:
    // Keeps the three values on arStore, which outlives this object; start-up's restore
    // reads the slogan and sets the "Show Teacher" check mark of arMain's menus (a stored
    // text that does not read as a truth value keeps the menu's design state).
    CResidentialSettings(CSettings& arStore, plat::Form& arMain);
    CResidentialSettings(const CResidentialSettings&) = delete;
    CResidentialSettings& operator=(const CResidentialSettings&) = delete;

    // The slogan as restored at start-up or last stored; stored and written.
    const QString& sSlogan() const { return msSlogan; }
    void SaveSlogan(const QString& asSlogan);
    // The "Show Teacher" check state, "True" or "False".
    void SaveShowTeacher(const QString& asState);
    // The page limit as stored, "3" when empty.
    QString sMaxPages() const;
    void SaveMaxPages(const QString& asPages);

private:
    CSettings& mrStore;
    QString msSlogan;
};
