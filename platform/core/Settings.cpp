/*
 * Reads, writes and deletes per-user text settings. Each call opens its own QSettings object in
 * native format, at user scope, under a fixed organization name and the given application name,
 * and selects the section as a group. GetSetting returns the default only when the key is absent,
 * and writes and deletions sync before returning.
 */
#include "platform/core/Settings.h"

#include <QSettings>

namespace plat {

QString GetSetting(const QString& asApp, const QString& asSection, const QString& asKey,
                   const QString& asDefault) {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvent"), asApp);
    s.beginGroup(asSection);
    const QVariant v = s.value(asKey);
    return v.isValid() ? v.toString() : asDefault;
}

void SaveSetting(const QString& asApp, const QString& asSection, const QString& asKey,
                 const QString& asValue) {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvent"), asApp);
    s.beginGroup(asSection);
    s.setValue(asKey, asValue);
    s.endGroup();
    s.sync();
}

void DeleteSetting(const QString& asApp, const QString& asSection, const QString& asKey) {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvent"), asApp);
    // An empty key removes the section group together with every key in it.
    if (asKey.isEmpty()) {
        s.remove(asSection);
    } else {
        s.beginGroup(asSection);
        s.remove(asKey);
        s.endGroup();
    }
    s.sync();
}

} // namespace plat
