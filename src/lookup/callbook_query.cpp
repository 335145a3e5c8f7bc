/*
 * Builds the request and page addresses of the callsign service from bare values, and converts
 * between those values and the fragments kept in the settings.
 */
#include "callbook_query.h"

namespace vrax {

namespace {
const QString UserIdPrefix = QStringLiteral("username=");

QUrl withQuery(const QUrl& service, const QByteArray& query)
{
    // Any query or fragment already on the service address is dropped and replaced by the new
    // query. In StrictMode, fromEncoded rejects a malformed result rather than repairing it.
    return QUrl::fromEncoded(service.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment) + '?' + query, QUrl::StrictMode);
}
} // namespace

QByteArray queryValue(const QString& value) { return QUrl::toPercentEncoding(value); }

QUrl loginUrl(const QUrl& service, const QString& userId, const QString& password)
{
    return withQuery(service, "username=" + queryValue(userId) + ";password=" + queryValue(password)
                                  + ";agent=" + queryValue(CallbookAgent));
}

QUrl lookupUrl(const QUrl& service, const QString& sessionKey, const QString& call)
{
    return withQuery(service, "s=" + queryValue(sessionKey) + ";callsign=" + queryValue(call));
}

QUrl stationPageUrl(const QUrl& web, const QString& call)
{
    QUrl base = web.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    // Without a trailing slash, resolving would replace the last path segment; with it, the path
    // /site gives /site/db/<call> rather than /db/<call>.
    if (!base.path().endsWith(u'/'))
        base.setPath(base.path() + u'/');
    return base.resolved(QUrl::fromEncoded("db/" + queryValue(call), QUrl::StrictMode));
}

QString userIdFragment(const QString& userId) { return UserIdPrefix + userId + u';'; }

QString userIdFromFragment(const QString& fragment)
{
    // The prefix and the trailing ";" are each removed only when present, so a bare id passes
    // through unchanged.
    QString id = fragment.startsWith(UserIdPrefix) ? fragment.mid(UserIdPrefix.size()) : fragment;
    if (id.endsWith(u';'))
        id.chop(1);
    return id;
}

QString sessionFragment(const QString& key) { return QStringLiteral("s=") + key + u';'; }

} // namespace vrax
