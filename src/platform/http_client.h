#pragma once

#include "web_address.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;

namespace vrax {

enum class HttpFailure {
    None,
    NoConnection, // host unknown, refused, reset, TLS failure
    TimedOut,     // no whole answer within the time-out
    HttpStatus,   // the server answered with a status other than 2xx
    TooLarge,     // the body passed the call's size cap
    Refused,      // the address or a redirect was refused: not http(s), plain http to a host other than
                  // loopback, or a step down from https to http
};

struct HttpResult {
    QByteArray body;
    HttpFailure failure = HttpFailure::None;
    int status = 0; // the HTTP status when one arrived

    bool ok() const { return failure == HttpFailure::None; }
    // A short upper-case text for the operator naming the host and what went wrong. It never holds
    // the address's path or query, which may carry a login.
    QString describe(const QUrl& url) const;
};

struct HttpRequest {
    QUrl url;
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
    qint64 maxBytes = 1 << 20;
};

// Small caps for the callers: a text file or a reply, and a downloaded program.
constexpr qint64 TextSizeCap = 1 << 20;
constexpr qint64 ProgramSizeCap = 256 << 20;

// A synchronous GET: returns the body or a typed failure, never throws.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResult get(const HttpRequest& request) = 0;
};

// Qt Network, waiting in a local event loop that takes no user input, with a busy cursor while it
// waits. A redirect is followed only to an address the client would fetch itself and never from
// https to http; any other ends the call as Refused.
class QtHttpClient final : public HttpClient {
public:
    QtHttpClient();
    ~QtHttpClient() override;
    HttpResult get(const HttpRequest& request) override;

private:
    QNetworkAccessManager* m_manager;
};

} // namespace vrax
