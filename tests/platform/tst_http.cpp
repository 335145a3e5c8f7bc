#include "http_client.h"
#include "loopback_http_server.h"

#include <QApplication>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;
using namespace std::chrono_literals;

class HttpTest : public QObject {
    Q_OBJECT
private slots:
    void answersAndFailures_data()
    {
        QTest::addColumn<QString>("path");
        // The failure is kept as an int so the enum needs no registration as test data; the
        // comparison casts the result back to int.
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("whole body") << "/files/encdb.txt" << int(HttpFailure::None) << 200 << QByteArray("roster bytes");
        QTest::newRow("empty body") << "/empty" << int(HttpFailure::None) << 200 << QByteArray();
        QTest::newRow("not found") << "/missing" << int(HttpFailure::HttpStatus) << 404 << QByteArray();
        QTest::newRow("server error") << "/broken" << int(HttpFailure::HttpStatus) << 500 << QByteArray();
        // Both too-large rows expect status 200: the fetch fails on size after a successful
        // answer. /large announces its length, while /stream omits it and must be caught while
        // reading.
        QTest::newRow("announced too large") << "/large" << int(HttpFailure::TooLarge) << 200 << QByteArray();
        QTest::newRow("streamed too large") << "/stream" << int(HttpFailure::TooLarge) << 200 << QByteArray();
        // Status 0 means no status line ever arrived. The 400 ms timeout below keeps this row
        // short.
        QTest::newRow("never answers") << "/silent" << int(HttpFailure::TimedOut) << 0 << QByteArray();
        QTest::newRow("redirect on loopback") << "/moved" << int(HttpFailure::None) << 200 << QByteArray("roster bytes");
        // A redirect to plain http on another host is refused rather than followed, yet the 302
        // that led there is still reported.
        QTest::newRow("redirect to plain http elsewhere") << "/away" << int(HttpFailure::Refused) << 302 << QByteArray();
        // An ftp target is neither followed nor refused: the 302 itself comes back as an HTTP
        // status failure.
        QTest::newRow("redirect to another scheme is not followed") << "/ftp" << int(HttpFailure::HttpStatus) << 302 << QByteArray();
    }
    void answersAndFailures()
    {
        QFETCH(QString, path);
        QFETCH(int, failure);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        LoopbackHttpServer server;
        server.serve(QStringLiteral("/files/encdb.txt"), "roster bytes");
        server.serve(QStringLiteral("/empty"), {});
        server.serve(QStringLiteral("/broken"), "oops", 500);
        server.serve(QStringLiteral("/large"), QByteArray(5000, 'x'));
        server.route(QStringLiteral("/stream"), [](const LoopbackHttpServer::Request&) {
            LoopbackHttpServer::Response r;
            r.body = QByteArray(5000, 'x');
            r.omitLength = true;
            return r;
        });
        server.route(QStringLiteral("/silent"), [](const LoopbackHttpServer::Request&) {
            LoopbackHttpServer::Response r;
            r.neverAnswer = true;
            return r;
        });
        // Captures the server by reference so Location carries its actual port. The server
        // outlives the handler, since both end with this test.
        server.route(QStringLiteral("/moved"), [&server](const LoopbackHttpServer::Request&) {
            LoopbackHttpServer::Response r;
            r.status = 302;
            r.headers.append({"Location", server.url(QStringLiteral("/files/encdb.txt")).toEncoded()});
            return r;
        });
        // Builds a handler that answers 302 with a fixed Location, for targets that do not depend
        // on the server's port.
        const auto redirectTo = [](const QByteArray& target) {
            return [target](const LoopbackHttpServer::Request&) {
                LoopbackHttpServer::Response r;
                r.status = 302;
                r.headers.append({"Location", target});
                return r;
            };
        };
        server.route(QStringLiteral("/away"), redirectTo("http://roster.example.invalid/files/encdb.txt"));
        server.route(QStringLiteral("/ftp"), redirectTo("ftp://127.0.0.1/files/encdb.txt"));

        QtHttpClient client;
        // The 400 ms timeout bounds the never-answering row; every other route answers at once on
        // loopback.
        const HttpResult result = client.get({server.url(path), 400ms, 1000});
        QCOMPARE(int(result.failure), failure);
        QCOMPARE(result.status, status);
        QCOMPARE(result.body, body);
    }

    void deadServerIsNoConnection()
    {
        QUrl url;
        {
            // The server exists only inside this block, so by the time the client fetches, nothing
            // listens on that port.
            LoopbackHttpServer server;
            url = server.url(QStringLiteral("/updates/version.txt"));
        }
        QtHttpClient client;
        QCOMPARE(client.get({url, 2s, 1000}).failure, HttpFailure::NoConnection);
    }

    void plainHttpIsOnlyForLoopback_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("fetchable");
        QTest::newRow("https") << "https://updates.example.org/updates/version.txt" << true;
        QTest::newRow("http elsewhere") << "http://updates.example.org/updates/version.txt" << false;
        QTest::newRow("http 127.0.0.1") << "http://127.0.0.1:8080/x" << true;
        QTest::newRow("http ::1") << "http://[::1]:8080/x" << true;
        QTest::newRow("http localhost") << "http://localhost/x" << true;
        QTest::newRow("ftp") << "ftp://127.0.0.1/x" << false;
        // A URL with no host is refused even under https.
        QTest::newRow("no host") << "https:///x" << false;
    }
    void plainHttpIsOnlyForLoopback()
    {
        QFETCH(QString, url);
        QFETCH(bool, fetchable);
        QCOMPARE(isFetchableUrl(QUrl(url)), fetchable);
        // Only the unfetchable rows are requested, because the fetchable ones name hosts and ports
        // nothing here serves.
        if (!fetchable) {
            QtHttpClient client;
            QCOMPARE(client.get({QUrl(url), 1s, 1000}).failure, HttpFailure::Refused);
        }
    }

    void failureTextNeverShowsTheQuery()
    {
        LoopbackHttpServer server;
        // No route is registered for this path, so the server answers 404.
        QUrl url = server.url(QStringLiteral("/xml/current/"));
        url.setQuery(QStringLiteral("username=W8QZX;password=s3cret"));
        QtHttpClient client;
        const HttpResult result = client.get({url, 1s, 1000});
        QCOMPARE(result.failure, HttpFailure::HttpStatus);
        const QString text = result.describe(url);
        // The description holds only the host and the status, leaving out the path and the query,
        // where the password sits.
        QCOMPARE(text, QStringLiteral("127.0.0.1 ANSWERED WITH ERROR 404"));
        QVERIFY(!text.contains(QStringLiteral("s3cret")));
    }
};

QTEST_MAIN(HttpTest)
#include "tst_http.moc"
