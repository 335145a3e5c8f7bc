/*
 * Performs one blocking GET. The address is checked before any request is made, and the reply then
 * runs in a local event loop. Handlers for redirects, headers, data and a deadline may abort it
 * and set a flag. After the loop, the flags, the HTTP status and the network error become a single
 * HttpFailure, tested in a fixed order, and a failed result keeps no body.
 */
#include "http_client.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace vrax {

namespace {
// A redirect target must itself pass isFetchableUrl, and leaving https for any other scheme counts
// as a downgrade. The scheme compare ignores case, so a move from HTTPS to http is caught too.
bool isSafeRedirect(const QUrl& from, const QUrl& to)
{
    const bool downgrade = from.scheme().toLower() == QLatin1String("https") && to.scheme().toLower() != QLatin1String("https");
    return isFetchableUrl(to) && !downgrade;
}

// Shows the busy cursor for the life of the wait, when there is a window system.
class BusyCursor {
public:
    // Without a QGuiApplication no cursor is touched, and the destructor restores only what the
    // constructor set.
    BusyCursor() : m_shown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool m_shown;
};
} // namespace

QtHttpClient::QtHttpClient() : m_manager(new QNetworkAccessManager) {}

QtHttpClient::~QtHttpClient() { delete m_manager; }

HttpResult QtHttpClient::get(const HttpRequest& request)
{
    HttpResult result;
    if (!isFetchableUrl(request.url)) {
        result.failure = HttpFailure::Refused;
        return result;
    }
    BusyCursor busy;
    QNetworkRequest networkRequest(request.url);
    // Every redirect is checked as the first address was, and never goes from https to http.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    networkRequest.setMaximumRedirectsAllowed(5);
    // Qt's transfer timeout ends a stalled transfer, while the QTimer below bounds the whole call;
    // both use request.timeout.
    networkRequest.setTransferTimeout(int(request.timeout.count()));
    QNetworkReply* reply = m_manager->get(networkRequest);

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    bool tooLarge = false;
    bool refused = false;
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::redirected, &loop, [&](const QUrl& target) {
        // The target is resolved against the reply's current URL, so a relative Location is
        // checked as the absolute address it leads to.
        if (isSafeRedirect(reply->url(), reply->url().resolved(target))) {
            emit reply->redirectAllowed();
        } else {
            refused = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        // An announced Content-Length over the cap aborts the reply before any body is read. A
        // missing header reads as 0 and passes.
        if (announced > request.maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        result.body += reply->readAll();
        // The running total is checked as data arrives, so a body with no length header still
        // stops soon after it passes maxBytes.
        if (result.body.size() > request.maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(request.timeout);
    // A reply that has already finished skips the loop. Otherwise only events other than user
    // input run, so the operator cannot act during the wait.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    if (!tooLarge && !timedOut)
        result.body += reply->readAll();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    reply->deleteLater();

    // The order matters here. Every abort above ends the reply with OperationCanceledError, so
    // Refused and TooLarge must be tested before the timeout branch, which would otherwise claim
    // them. Status 0 means no HTTP answer arrived; a 404 with no earlier flag becomes HttpStatus.
    if (refused)
        result.failure = HttpFailure::Refused;
    else if (tooLarge || result.body.size() > request.maxBytes)
        result.failure = HttpFailure::TooLarge;
    else if (timedOut || error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
        result.failure = HttpFailure::TimedOut;
    else if (result.status != 0 && (result.status < 200 || result.status > 299))
        result.failure = HttpFailure::HttpStatus;
    else if (error == QNetworkReply::InsecureRedirectError)
        result.failure = HttpFailure::Refused;
    else if (error != QNetworkReply::NoError)
        result.failure = HttpFailure::NoConnection;
    if (!result.ok())
        result.body.clear();
    return result;
}

} // namespace vrax
