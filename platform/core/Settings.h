#pragma once
// The per-user settings store: application, section, key and a text value. Kept by
// QSettings under the user's configuration folder (the native registry on Windows).

#include <QString>

namespace plat {

QString GetSetting(const QString& asApp, const QString& asSection, const QString& asKey,
                   const QString& asDefault = QString());
void SaveSetting(const QString& asApp, const QString& asSection, const QString& asKey,
                 const QString& asValue);
// Deletes one key, or the whole section when asKey is empty.
void DeleteSetting(const QString& asApp, const QString& asSection,
                   const QString& asKey = QString());

} // namespace plat
