/*
 * Turns a failure into an upper-case line that names only the host. For example, status 503 from
 * example.org reads "EXAMPLE.ORG ANSWERED WITH ERROR 503".
 */
#include "http_client.h"

namespace vrax {

QString HttpResult::describe(const QUrl& url) const
{
    const QString host = url.host().toUpper();
    switch (failure) {
    case HttpFailure::None: return {};
    case HttpFailure::NoConnection: return QStringLiteral("NO CONNECTION TO %1").arg(host);
    case HttpFailure::TimedOut: return QStringLiteral("NO ANSWER FROM %1 IN TIME").arg(host);
    case HttpFailure::HttpStatus: return QStringLiteral("%1 ANSWERED WITH ERROR %2").arg(host).arg(status);
    case HttpFailure::TooLarge: return QStringLiteral("THE ANSWER FROM %1 IS TOO LARGE").arg(host);
    case HttpFailure::Refused: return QStringLiteral("THE ADDRESS OF %1 IS NOT A SECURE WEB ADDRESS").arg(host);
    }
    // Reached only for a value outside the enum's named cases.
    return {};
}

} // namespace vrax
