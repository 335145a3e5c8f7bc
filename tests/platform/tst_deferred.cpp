/*
 * Tests the HTTP client and the sound player that reach their work through a module loaded at run
 * time. Each test runs once with the module found beside the program and once with a path where no
 * module exists. Every test builds its own server, client or player, so no state is shared between
 * tests. With the module present, a fetch must return the served body or the server's status.
 * Without it, the client must report a single warning and then fail every fetch as NoConnection,
 * and the player must still return from play.
 */
#include "deferred_services.h"
#include "loopback_http_server.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;
using namespace std::chrono_literals;

// The HTTP client and the sound player reached through the module the program loads on first use.
class DeferredTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs slots in declaration order. A build that put the module elsewhere therefore
    // fails here first, showing the path it checked, before the fetch tests run.
    void theModuleLiesWhereTheProgramLooks()
    {
        // Tests are built beside the program, in bin/.
        QVERIFY2(QFileInfo(deferredModulePath()).isFile(), qPrintable(deferredModulePath()));
    }

    void fetchesThroughTheModule()
    {
        LoopbackHttpServer server;
        server.serve(QStringLiteral("/files/encdb.txt"), "roster bytes");
        DeferredHttpClient client;
        const HttpResult first = client.get({server.url(QStringLiteral("/files/encdb.txt")), 2s, 1000});
        QVERIFY(first.ok());
        QCOMPARE(first.body, QByteArray("roster bytes"));
        const HttpResult missing = client.get({server.url(QStringLiteral("/missing")), 2s, 1000});
        QCOMPARE(missing.failure, HttpFailure::HttpStatus);
        QCOMPARE(missing.status, 404);
    }

    void withoutTheModuleFetchesFailAsWithoutANetwork()
    {
        QTemporaryDir dir;
        LoopbackHttpServer server;
        server.serve(QStringLiteral("/files/encdb.txt"), "roster bytes");
        // ignoreMessage also fails the test if no matching warning arrives, so the failed load
        // must be reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot load .*libvrax-deferred.so")));
        DeferredHttpClient client(dir.path() + QStringLiteral("/libvrax-deferred.so"));
        for (int i = 0; i < 2; ++i) { // told once, then quiet
            const HttpResult result = client.get({server.url(QStringLiteral("/files/encdb.txt")), 2s, 1000});
            // NoConnection is the same failure a fetch gets when nothing listens, so callers
            // handle a missing module like a missing network.
            QCOMPARE(result.failure, HttpFailure::NoConnection);
            QVERIFY(result.body.isEmpty());
        }
    }

    void soundsNeverBlockWithOrWithoutTheModule()
    {
        DeferredSoundPlayer player;
        player.play(QFINDTESTDATA("../../data/starter/media/notify.wav"));
        // A missing sound file must neither throw nor wait; the test passes as long as play
        // returns.
        player.play(QStringLiteral("/nowhere/missing.wav"));
        QTemporaryDir dir;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot load ")));
        // The directory is empty, so this player gets a module path that cannot load. Both plays
        // below must still return at once.
        DeferredSoundPlayer withoutModule(dir.path() + QStringLiteral("/libvrax-deferred.so"));
        withoutModule.play(QFINDTESTDATA("../../data/starter/media/notify.wav"));
        withoutModule.play(QFINDTESTDATA("../../data/starter/media/tada.wav"));
    }
};

QTEST_MAIN(DeferredTest)
#include "tst_deferred.moc"
