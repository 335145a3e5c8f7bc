#pragma once

#include "settings_store.h"

namespace vrax {

// The settings of the callsign-service login: application VRAX, except the "do not ask again"
// flag of the login window, which has always been kept under its own application name.
inline const QString Quillo = QStringLiteral("Quillo");
inline const QString QrzSection = QStringLiteral("Settings");
inline const QString QrzIdKey = QStringLiteral("QRZ ID");
inline const QString QrzPasswordKey = QStringLiteral("QRZ PW");
inline const QString QrzSessionKeyKey = QStringLiteral("QRZ Key");
inline const QString NoShowKey = QStringLiteral("chkNoShow");

inline QString qrzSetting(const SettingsStore& settings, const QString& key)
{
    return settings.GetSetting(Vrax, QrzSection, key);
}

} // namespace vrax
