#pragma once

// The addresses the program asks the callsign service for. The stored login is kept as the
// ready query fragments the settings have always held ("username=<id>;", "s=<key>;"); the
// requests themselves are built from the bare values, each percent-encoded, so that a value
// holding ";", "&", "#", "%", "+", a blank or a letter outside ASCII arrives as typed.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace vrax {

// The name by which the program introduces itself to the service.
inline const QString CallbookAgent = QStringLiteral("vrax-net-control-1.1");

// A query value: UTF-8, every byte but letters, digits and "-._~" percent-encoded.
QByteArray queryValue(const QString& value);

// <service>?username=<id>;password=<password>;agent=<agent>
QUrl loginUrl(const QUrl& service, const QString& userId, const QString& password);
// <service>?s=<key>;callsign=<call>
QUrl lookupUrl(const QUrl& service, const QString& sessionKey, const QString& call);
// The station's page on the service's web site: <web>db/<call>
QUrl stationPageUrl(const QUrl& web, const QString& call);

// The stored fragments and the values inside them.
QString userIdFragment(const QString& userId);
QString userIdFromFragment(const QString& fragment);
QString sessionFragment(const QString& key);

} // namespace vrax
