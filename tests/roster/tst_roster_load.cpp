/*
 * Checks how LoadServerRoster fetches the roster file from a loopback HTTP server, stores it in a
 * RosterStore and writes a local copy of the bytes. Each test builds its own LoadFixture, whose
 * store starts with OLD values everywhere so that any value taken from the server can be told
 * apart by its text. The returned RosterLoad carries an outcome, a status line and the lists to
 * show, and the tests compare all three against the store and the copy on disk. Cases cover a full
 * file, a short file, replies with nothing usable, no server, and write failures injected with
 * ScopedFault into the settings folder or the local copy.
 */
#include "faults.h"
#include "http_client.h"
#include "loopback_http_server.h"
#include "roster_files.h"
#include "roster_load.h"
#include "roster_store.h"
#include "settings_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

using namespace vrax;
using namespace vrax::test;
using namespace std::chrono_literals;

namespace {

// A stored roster that differs from the server's everywhere, and the place of the local copy.
struct LoadFixture {
    // Declared first because members are built in declaration order, and settings and localCopy
    // both take their paths from this folder.
    QTemporaryDir dir;
    SettingsStore settings{dir.path() + QStringLiteral("/settings")};
    // Built over settings, so settings must be declared above it.
    RosterStore roster{settings};
    // A plain path rather than a fixed one, so localCopyNotWritable can point it into a folder
    // that does not exist before it calls load.
    QString localCopy = dir.path() + QStringLiteral("/encdb.txt");
    LoopbackHttpServer server;
    QtHttpClient http;

    // Gives every weekday OLD W8OLD and alternates 1 to 5 OLD ALT n, matching StoredDays and
    // StoredAlternates, so a value left as stored is told apart from one taken from the server.
    LoadFixture()
    {
        for (const QString& day : weekdayNames())
            roster.setWeekday(day, QStringLiteral("OLD"), QStringLiteral("W8OLD"));
        for (int key = 1; key <= 5; ++key)
            roster.setAlternate(key, QStringLiteral("OLD ALT %1").arg(key));
    }
    // The default path is the one the tests serve, with a 2 s time-out; nothingUsable passes its
    // own path and 500 ms so that a route that never answers ends quickly.
    RosterLoad load(const QString& path = QStringLiteral("/files/encdb.txt"), std::chrono::milliseconds timeout = 2s)
    {
        return LoadServerRoster(http, {server.url(path), timeout}, roster, localCopy);
    }
    void writeLocalCopy(const QByteArray& bytes) const
    {
        QFile file(localCopy);
        // A short write also counts as a failure, and qFatal stops the whole run rather than
        // letting a test check a half-written copy.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the local copy");
    }
    // What the fixture's folder holds: no temporary file may stay behind.
    QStringList entries() const
    {
        // Hidden is included so that a leftover temporary file whose name starts with a dot would
        // still be listed.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QByteArray localBytes() const
    {
        QFile file(localCopy);
        // A missing file reads as <missing>, which no test expects, so a deleted copy fails the
        // comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

// Seven lines from Sunday on, each stored name and call joined by one blank, as weekdayLines gives
// them; server lines use two blanks instead.
const QStringList StoredDays{"OLD W8OLD", "OLD W8OLD", "OLD W8OLD", "OLD W8OLD", "OLD W8OLD", "OLD W8OLD", "OLD W8OLD"};
const QStringList StoredAlternates{"OLD ALT 1", "OLD ALT 2", "OLD ALT 3", "OLD ALT 4", "OLD ALT 5"};

} // namespace

class RosterLoadTest : public QObject {
    Q_OBJECT
private slots:
    // Twelve records: seven weekdays from Sunday, so index 3 is Wednesday, then five alternates.
    // The copy must hold the exact bytes, fetched with one GET.
    void wholeRoster()
    {
        LoadFixture f;
        f.server.serve(QStringLiteral("/files/encdb.txt"), joined(serverRosterRecords()));
        const RosterLoad load = f.load();
        QCOMPARE(load.outcome, RosterLoad::Outcome::Updated);
        QCOMPARE(load.status, QStringLiteral("ROSTER UPDATED FROM 127.0.0.1"));
        QCOMPARE(load.lists.weekdays.size(), 7);
        QCOMPARE(load.lists.weekdays.at(3), QStringLiteral("WENDY  W8WED"));
        QCOMPARE(load.lists.alternates.size(), 5);
        QCOMPARE(f.roster.weekday(QStringLiteral("Saturday")).call, QStringLiteral("W8SAT"));
        QCOMPARE(f.roster.alternate(5), QStringLiteral("ALEXANDRA  WB8ALE"));
        QCOMPARE(f.localBytes(), joined(serverRosterRecords()));
        QCOMPARE(f.server.requests.size(), 1);
        QCOMPARE(f.server.requests.first().method, QByteArray("GET"));
    }

    void shortFileUsesWhatItHolds()
    {
        LoadFixture f;
        // Only 8 records: the seven weekdays and alternate 1. Alternates 2 to 5 keep their stored
        // text in both the lists and the store.
        f.server.serve(QStringLiteral("/files/encdb.txt"), joined(serverRosterRecords(), 8));
        const RosterLoad load = f.load();
        QCOMPARE(load.outcome, RosterLoad::Outcome::Partial);
        QCOMPARE(load.status,
                 QStringLiteral("ONLY 8 OF 12 ROSTER ENTRIES ON 127.0.0.1 COULD BE READ: THE OTHERS ARE AS STORED"));
        QCOMPARE(load.lists.weekdays.at(6), QStringLiteral("SATCHEL  W8SAT"));
        QCOMPARE(load.lists.alternates,
                 (QStringList{"ALAN  K8ALA", "OLD ALT 2", "OLD ALT 3", "OLD ALT 4", "OLD ALT 5"}));
        QCOMPARE(f.roster.alternate(2), QStringLiteral("OLD ALT 2"));
        QCOMPARE(f.localBytes(), joined(serverRosterRecords(), 8));
    }

    // Nothing read, nothing stored: the lists show the stored roster and the status says why.
    void nothingUsable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("status");
        QTest::newRow("empty reply") << "/empty" << "THE ROSTER FILE ON 127.0.0.1 IS EMPTY: THE STORED ROSTER IS SHOWN";
        // missing.txt is never served, so the load sees the server's 404.
        QTest::newRow("not found") << "/files/missing.txt" << "127.0.0.1 ANSWERED WITH ERROR 404: THE STORED ROSTER IS SHOWN";
        QTest::newRow("server error") << "/broken" << "127.0.0.1 ANSWERED WITH ERROR 500: THE STORED ROSTER IS SHOWN";
        QTest::newRow("never answers") << "/silent" << "NO ANSWER FROM 127.0.0.1 IN TIME: THE STORED ROSTER IS SHOWN";
        // Well-formed records, repeated 200 times, must be turned down whole for their size rather
        // than read in part.
        QTest::newRow("too large") << "/huge" << "THE ANSWER FROM 127.0.0.1 IS TOO LARGE: THE STORED ROSTER IS SHOWN";
        QTest::newRow("a web page") << "/page" << "THE FILE ON 127.0.0.1 IS NOT A ROSTER FILE: THE STORED ROSTER IS SHOWN";
    }
    void nothingUsable()
    {
        QFETCH(QString, path);
        QFETCH(QString, status);
        LoadFixture f;
        // Every row sets up all the routes, and the path of the row picks the one that is asked.
        f.server.serve(QStringLiteral("/empty"), {});
        f.server.serve(QStringLiteral("/broken"), "internal error", 500);
        f.server.serve(QStringLiteral("/huge"), joined(serverRosterRecords()).repeated(200));
        f.server.serve(QStringLiteral("/page"), "<html><body><h1>Welcome to the hotel network</h1>"
                                                "<p>Please accept the terms.</p></body></html>");
        // neverAnswer leaves the request without a reply, so only the client's time-out can end
        // it.
        f.server.route(QStringLiteral("/silent"), [](const LoopbackHttpServer::Request&) {
            LoopbackHttpServer::Response r;
            r.neverAnswer = true;
            return r;
        });
        // The old copy must survive each row, since nothing usable arrived.
        QFile old(f.localCopy);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the copy of last week");
        old.close();

        QElapsedTimer clock;
        clock.start();
        const RosterLoad load = f.load(path, 500ms);
        // With a 500 ms time-out, a bound of 5 s shows that the silent route was ended by the
        // time-out.
        QVERIFY2(clock.elapsed() < 5000, "the load waited past its time-out");
        QCOMPARE(load.outcome, RosterLoad::Outcome::NotUpdated);
        QCOMPARE(load.status, status);
        QCOMPARE(load.lists.weekdays, StoredDays);
        QCOMPARE(load.lists.alternates, StoredAlternates);
        QCOMPARE(f.roster.weekdayLines(), StoredDays);
        QCOMPARE(f.roster.alternates(), StoredAlternates);
        QCOMPARE(f.localBytes(), QByteArray("the copy of last week"));
    }

    void deadServer()
    {
        LoadFixture f;
        // The URL is taken before close, so it names a port on which nothing listens any more.
        const QUrl url = f.server.url(QStringLiteral("/files/encdb.txt"));
        f.server.close();
        const RosterLoad load = LoadServerRoster(f.http, {url, 2s}, f.roster, f.localCopy);
        QCOMPARE(load.status, QStringLiteral("NO CONNECTION TO 127.0.0.1: THE STORED ROSTER IS SHOWN"));
        QCOMPARE(load.lists.weekdays, StoredDays);
    }

    void noServerSetUp()
    {
        LoadFixture f;
        // An empty QUrl means that no server is set up; the lists come from the store and no
        // request is sent.
        const RosterLoad load = LoadServerRoster(f.http, {QUrl(), 2s}, f.roster, f.localCopy);
        QCOMPARE(load.status, QStringLiteral("NO NET SERVER IS SET UP: THE STORED ROSTER IS SHOWN"));
        QCOMPARE(load.lists.alternates, StoredAlternates);
        QVERIFY(f.server.requests.isEmpty());
    }

    void aRosterThatCannotBeSavedLeavesTheStoredOne()
    {
        // QFAIL rather than a skip, so a build without fault injection cannot pass unnoticed.
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        LoadFixture f;
        f.server.serve(QStringLiteral("/files/encdb.txt"), joined(serverRosterRecords()));
        RosterLoad load;
        {
            // Writes under the settings folder fail with ENOSPC only while full is alive, so the
            // checks below read back without the fault.
            ScopedFault full({FailWrite, ENOSPC, f.dir.path() + QStringLiteral("/settings")});
            load = f.load();
        }
        QCOMPARE(load.outcome, RosterLoad::Outcome::NotUpdated);
        QCOMPARE(load.status, QStringLiteral("THE ROSTER FROM 127.0.0.1 NOT SAVED: THE DISK IS FULL. THE STORED ROSTER IS SHOWN"));
        QCOMPARE(load.lists.weekdays, StoredDays);
        QCOMPARE(load.lists.alternates, StoredAlternates);
        // A fresh SettingsStore reads the disk, which shows that the file itself is unchanged and
        // not only the store in memory.
        QCOMPARE(SettingsStore(f.dir.path() + QStringLiteral("/settings")).GetSetting(Vrax, "NetCtl", "Sunday"),
                 QStringLiteral("OLD"));
        // The local copy is still written even though the store was not.
        QCOMPARE(f.localBytes(), joined(serverRosterRecords()));
    }

    void localCopyReplacedWhole()
    {
        LoadFixture f;
        f.server.serve(QStringLiteral("/files/encdb.txt"), joined(serverRosterRecords()));
        // The old copy is shorter than the new bytes, so leftover old bytes or a leftover
        // temporary file would show below.
        f.writeLocalCopy("first");
        QCOMPARE(f.load().outcome, RosterLoad::Outcome::Updated);
        QCOMPARE(f.localBytes(), joined(serverRosterRecords()));
        QCOMPARE(f.entries(), (QStringList{"encdb.txt", "settings"}));
    }

    void localCopyFailureLeavesTheOldFile()
    {
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        LoadFixture f;
        f.server.serve(QStringLiteral("/files/encdb.txt"), joined(serverRosterRecords()));
        f.writeLocalCopy("old roster");
        RosterLoad load;
        {
            // The fault matches only the copy's name, so the roster is stored and the outcome
            // stays Updated, with the reason added to the status.
            ScopedFault full({FailWrite, ENOSPC, QStringLiteral("encdb.txt")});
            load = f.load();
        }
        QCOMPARE(load.status, QStringLiteral("ROSTER UPDATED FROM 127.0.0.1 (ITS LOCAL COPY WAS NOT SAVED: THE DISK IS FULL)"));
        QCOMPARE(f.localBytes(), QByteArray("old roster"));
        QCOMPARE(f.entries(), (QStringList{"encdb.txt", "settings"}));
    }

    void localCopyNotWritable()
    {
        LoadFixture f;
        f.server.serve(QStringLiteral("/files/encdb.txt"), joined(serverRosterRecords()));
        f.localCopy = f.dir.path() + QStringLiteral("/no folder/encdb.txt");
        const RosterLoad load = f.load();
        QCOMPARE(load.outcome, RosterLoad::Outcome::Updated);
        // Only the prefix is compared; the reason that follows comes from the file system error.
        QVERIFY2(load.status.startsWith(QStringLiteral("ROSTER UPDATED FROM 127.0.0.1 (ITS LOCAL COPY WAS NOT SAVED: ")),
                 qPrintable(load.status));
        QCOMPARE(f.roster.weekday(QStringLiteral("Sunday")).name, QStringLiteral("SAM"));
    }
};

QTEST_MAIN(RosterLoadTest)
#include "tst_roster_load.moc"
