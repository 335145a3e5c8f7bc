/*
 * Tests the update check by setting what a server answers, running one check pass, and then
 * asserting on the results. Each test builds its own UpdateFixture, calls serve for texts and
 * publish for downloads, then calls check once. It then reads back what was fetched and in what
 * order, what was shown or asked, what the shell opened or started, how often the program ended,
 * and which local files changed. The expected fetch lists fix the stage order: version text, build
 * text, instruction and preamble dates with their texts, then the database date with its updater.
 * Other cases show how a failed step moves on, repeats a stage once, or ends the check.
 */
#include "update_fixture.h"

#include "faults.h"
#include "folder_tree.h"

#include <QFileInfo>
#include <QtTest>

#include <cerrno>

using namespace vrax;
using namespace vrax::test;

namespace {
// Shown with an Ok button and no title after a version installer has been stored, just before the
// shell opens it.
const QString VersionDownloaded = QStringLiteral("A NEW VERSION HAS BEEN DOWNLOADED. CLICK OK TO INSTALL.");
const QString BuildDownloaded = QStringLiteral("A NEW BUILD HAS BEEN DOWNLOADED. CLICK OK TO INSTALL.");
// The three refusals are each shown with an exclamation icon when a download fails its signature
// check. Each names the kind of download that was dropped.
const QString VersionRefused = QStringLiteral(
    "THE NEW VERSION FROM THE NET'S SERVER COULD NOT BE VERIFIED AS SIGNED BY THE NET. IT WAS DELETED AND NOT INSTALLED.");
const QString BuildRefused = QStringLiteral(
    "THE NEW BUILD FROM THE NET'S SERVER COULD NOT BE VERIFIED AS SIGNED BY THE NET. IT WAS DELETED AND NOT INSTALLED.");
const QString DatabaseRefused = QStringLiteral(
    "THE DATABASE UPDATE FROM THE NET'S SERVER COULD NOT BE VERIFIED AS SIGNED BY THE NET. IT WAS DELETED AND NOT STARTED.");

// The fetches of a pass in which nothing is new.
const QStringList NothingNew{U("VraxVersion.txt"), U("Vraxbuild.txt"), U("VraxInstDate.txt"),
                             U("VraxPreambleDate.txt"), U("VraxdBDate.txt")};

// Gives each kind of download different bytes, so a test can tell which one was stored. The
// padding makes the payload more than 1000 bytes long, so the tampering at index 1000 changes
// padding: 20 prefix bytes plus "net" plus 3000 gives 3023.
QByteArray installerBytes(const char* what)
{
    QByteArray bytes = QByteArray("MZ installer of the ") + what;
    bytes.append(QByteArray(3000, '\x90'));
    return bytes;
}
} // namespace

// Each slot builds its own fixture, so no server answer, file or counter carries over from one
// test to the next.
class UpdateCheckerTest : public QObject {
    Q_OBJECT
private slots:
    // With the fixture's defaults, the server texts match the local ones. The pass therefore
    // fetches only the five small texts and leaves all folders and files as they were.
    void nothingNewIsSilent()
    {
        UpdateFixture f;
        f.check();
        QCOMPARE(f.http.fetched, NothingNew);
        QVERIFY(f.messages.asked.isEmpty());
        QVERIFY(f.shell.opened.isEmpty());
        QVERIFY(f.shell.started.isEmpty());
        QCOMPARE(f.programEnds, 0);
        QVERIFY(f.vbUpdate().isEmpty());
        QVERIFY(!FolderExists(f.temp()));
        QVERIFY(!FolderExists(f.tree.tree.backupFolder()));
        QCOMPARE(f.tree.readFile(f.appData("VraxInst.txt")), QByteArray("old instructions"));
        // The server's database date is recorded even when no database update follows.
        QCOMPARE(f.values.ServerDatabaseDate, QStringLiteral("11/04/22"));
        QVERIFY(!f.values.DatabaseUpdateStarted);
    }

    // With the server closed, the version text fails, which is the first failed step, so the build
    // stage follows. The build text then fails, and a second failure ends the check. This explains
    // the two fetches and the database date that is never set.
    void serverDownMeansTwoFetchesAndNothingShown()
    {
        UpdateFixture f;
        f.server.close();
        f.check();
        QCOMPARE(f.http.fetched, (QStringList{U("VraxVersion.txt"), U("Vraxbuild.txt")}));
        QVERIFY(f.messages.asked.isEmpty());
        QCOMPARE(f.programEnds, 0);
        QVERIFY(f.values.ServerDatabaseDate.isEmpty());
        QVERIFY(!f.values.DatabaseUpdateStarted);
    }

    // An empty update server address stops the check before any fetch.
    void noServerConfiguredAsksNobody()
    {
        UpdateFixture f;
        f.addresses.updateServer = QUrl();
        f.check();
        QVERIFY(f.http.fetched.isEmpty());
        QVERIFY(f.messages.asked.isEmpty());
    }

    // Version 1.2 is newer than the local 1.1. The running program is backed up first, then the
    // installer is fetched with its signature and stored. The update flag is set, the user is
    // told, and the installer is opened.
    void newVersionIsBackedUpDownloadedAndInstalled()
    {
        UpdateFixture f;
        f.serve(U("VraxVersion.txt"), "1.2\r\n");
        f.serve(U("Vraxbuild.txt"), "12.9\r\n");
        f.publish(F("VraxVerUpdate.zip"), installerBytes("version"));
        f.check();

        QCOMPARE(f.tree.readFile(f.tree.tree.backupFolder() + QStringLiteral("Vrax.exe")),
                 QByteArray("the running program"));
        // The stored archive and the .exe beside it hold the same bytes, and the .exe is the one
        // that is opened.
        QCOMPARE(f.tree.readFile(f.temp("VraxVerUpdate.zip")), installerBytes("version"));
        QCOMPARE(f.tree.readFile(f.temp("VraxVerUpdate.exe")), installerBytes("version"));
        QCOMPARE(f.vbUpdate(), QStringLiteral("True"));
        QCOMPARE(f.shown(), QStringList{VersionDownloaded});
        QVERIFY(f.messages.asked.first().title.isEmpty());
        QCOMPARE(f.messages.asked.first().buttons, MessageButtons::Ok);
        QCOMPARE(f.shell.opened, QStringList{f.temp("VraxVerUpdate.exe")});
        QCOMPARE(f.programEnds, 1);
        // The program ends there: nothing more is asked of the server.
        QCOMPARE(f.http.fetched, (QStringList{U("VraxVersion.txt"), F("VraxVerUpdate.zip"), F("VraxVerUpdate.zip.sig")}));
    }

    // The version text matches, so the build text is read next. Build 12.9 is newer than the local
    // 12.8, and the build installer follows the same backup, store, tell and open path.
    void newBuildIsBackedUpDownloadedAndInstalled()
    {
        UpdateFixture f;
        f.serve(U("Vraxbuild.txt"), "12.9");
        f.publish(F("VraxBldUpdate.zip"), installerBytes("build"));
        f.check();

        QCOMPARE(f.tree.readFile(f.tree.tree.backupFolder() + QStringLiteral("Vrax.exe")),
                 QByteArray("the running program"));
        QCOMPARE(f.tree.readFile(f.temp("VraxBldUpdate.exe")), installerBytes("build"));
        QCOMPARE(f.vbUpdate(), QStringLiteral("True"));
        QCOMPARE(f.shown(), QStringList{BuildDownloaded});
        QCOMPARE(f.shell.opened, QStringList{f.temp("VraxBldUpdate.exe")});
        QCOMPARE(f.programEnds, 1);
        QCOMPARE(f.http.fetched, (QStringList{U("VraxVersion.txt"), U("Vraxbuild.txt"), F("VraxBldUpdate.zip"),
                                              F("VraxBldUpdate.zip.sig")}));
    }

    // Release numbers compare as decimal values, not as dotted parts. For example, "12.10" reads
    // as 12.1, which is below 12.8, and "1.10" equals 1.1. Blanks and a line break around the
    // number are ignored. A text with no number is never newer, and a newer version wins over a
    // newer build.
    void releaseNumbersDecideTheDownload_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("build");
        QTest::addColumn<QString>("installer"); // "" = nothing downloaded
        QTest::newRow("same version and build") << QByteArray("1.1") << QByteArray("12.8") << "";
        QTest::newRow("build 12.10 is not newer than 12.8") << QByteArray("1.1") << QByteArray("12.10") << "";
        QTest::newRow("version 1.10 is 1.1") << QByteArray("1.10") << QByteArray("12.8") << "";
        QTest::newRow("older version and build") << QByteArray("1.0") << QByteArray("12.7") << "";
        QTest::newRow("no numbers in the texts") << QByteArray("<html>") << QByteArray("") << "";
        QTest::newRow("build 12.9") << QByteArray("1.1") << QByteArray("12.9") << "VraxBldUpdate.exe";
        QTest::newRow("build 13 with blanks") << QByteArray("1.1") << QByteArray("  13 \r\n") << "VraxBldUpdate.exe";
        QTest::newRow("version 1.2 comes first") << QByteArray("1.2") << QByteArray("12.9") << "VraxVerUpdate.exe";
    }
    // Both installers are published, so the row alone decides which one, if any, is fetched and
    // opened. When none is due, the pass must fetch only the five texts and leave the update flag
    // unset.
    void releaseNumbersDecideTheDownload()
    {
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, build);
        QFETCH(QString, installer);
        UpdateFixture f;
        f.serve(U("VraxVersion.txt"), version);
        f.serve(U("Vraxbuild.txt"), build);
        f.publish(F("VraxVerUpdate.zip"), installerBytes("version"));
        f.publish(F("VraxBldUpdate.zip"), installerBytes("build"));
        f.check();
        QCOMPARE(f.shell.opened, installer.isEmpty() ? QStringList() : QStringList{f.temp() + installer});
        QCOMPARE(f.programEnds, installer.isEmpty() ? 0 : 1);
        if (installer.isEmpty()) {
            QCOMPARE(f.http.fetched, NothingNew);
            QVERIFY(f.vbUpdate().isEmpty());
        }
    }

    // An existing download folder counts as a download still pending. Version 1.2 would otherwise
    // start a download, but here the build text is skipped, nothing is backed up, and the
    // instructions dated a day later are still refreshed.
    void pendingDownloadSkipsTheProgramStages()
    {
        UpdateFixture f;
        QVERIFY(QDir().mkpath(f.temp()));
        f.serve(U("VraxVersion.txt"), "1.2");
        f.serve(U("Vraxbuild.txt"), "12.9");
        f.publish(F("VraxVerUpdate.zip"), installerBytes("version"));
        f.publish(F("VraxBldUpdate.zip"), installerBytes("build"));
        f.serve(U("VraxInstDate.txt"), "11/05/22");
        f.serve(F("VraxInst.txt"), "new instructions");
        f.check();
        // The version text is read before the folder is looked at; no program is fetched, and the
        // help-file and database stages still run.
        QCOMPARE(f.http.fetched, (QStringList{U("VraxVersion.txt"), U("VraxInstDate.txt"), F("VraxInst.txt"),
                                              U("VraxPreambleDate.txt"), U("VraxdBDate.txt")}));
        QVERIFY(f.shell.opened.isEmpty());
        QCOMPARE(f.programEnds, 0);
        QVERIFY(!FolderExists(f.tree.tree.backupFolder()));
        QCOMPARE(f.tree.readFile(f.appData("VraxInst.txt")), QByteArray("new instructions"));
    }

    // Dates read as month/day/year against the local date of 11/04/22. Two- or four-digit years
    // and a trailing line break are accepted. For example, "12/4/2022" is a month later, so the
    // texts are refreshed, while the same day or an earlier one leaves them.
    void textsAreRefreshedWhenAtLeastOneDayNewer_data()
    {
        QTest::addColumn<QByteArray>("serverDate");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("one day newer") << QByteArray("11/05/22") << true;
        QTest::newRow("same day") << QByteArray("11/04/22") << false;
        QTest::newRow("server older") << QByteArray("11/03/22") << false;
        QTest::newRow("a month newer, four-digit year") << QByteArray("12/4/2022\r\n") << true;
    }
    // Both texts share the served date, so they are either both fetched and replaced or both left
    // untouched, and no message is shown either way.
    void textsAreRefreshedWhenAtLeastOneDayNewer()
    {
        QFETCH(QByteArray, serverDate);
        QFETCH(bool, refreshed);
        UpdateFixture f;
        f.serve(U("VraxInstDate.txt"), serverDate);
        f.serve(U("VraxPreambleDate.txt"), serverDate);
        f.serve(F("VraxInst.txt"), "new instructions");
        f.serve(F("VraxPreamble.txt"), "new preamble");
        f.check();
        QCOMPARE(f.tree.readFile(f.appData("VraxInst.txt")),
                 refreshed ? QByteArray("new instructions") : QByteArray("old instructions"));
        QCOMPARE(f.tree.readFile(f.appData("VraxPreamble.txt")),
                 refreshed ? QByteArray("new preamble") : QByteArray("old preamble"));
        QCOMPARE(f.http.fetched.contains(F("VraxInst.txt")), refreshed);
        QCOMPARE(f.http.fetched.contains(F("VraxPreamble.txt")), refreshed);
        QVERIFY(f.messages.asked.isEmpty());
    }

    // The local preamble is made 5000 bytes long and given the fixture's local date. The server
    // text dated a day later is therefore due, and it is only five bytes. The file must end up
    // holding exactly those bytes.
    void shorterTextLeavesNoOldBytes()
    {
        UpdateFixture f;
        f.writeDated(f.appData("VraxPreamble.txt"), QByteArray(5000, 'O'), UpdateFixture::localDate());
        f.serve(U("VraxPreambleDate.txt"), "11/05/22");
        f.serve(F("VraxPreamble.txt"), "NEW\r\n");
        f.check();
        QCOMPARE(f.tree.readFile(f.appData("VraxPreamble.txt")), QByteArray("NEW\r\n"));
        // Written whole into place: no temporary file is left beside it.
        QCOMPARE(QDir(f.tree.tree.appDataPath()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("VraxInst.txt"), QStringLiteral("VraxPreamble.txt")}));
    }

    // The local file keeps its differently cased name. The refresh writes into that file and adds
    // no second file under the server's spelling.
    void instructionsFileIsFoundWhateverItsCase()
    {
        UpdateFixture f;
        QVERIFY(QFile::rename(f.appData("VraxInst.txt"), f.appData("VRAXInst.txt")));
        f.serve(U("VraxInstDate.txt"), "11/05/22");
        f.serve(F("VraxInst.txt"), "new instructions");
        f.check();
        QCOMPARE(f.tree.readFile(f.appData("VRAXInst.txt")), QByteArray("new instructions"));
        QVERIFY(!QFileInfo::exists(f.appData("VraxInst.txt")));
    }

    // A text one byte over TextSizeCap is rejected after it is fetched, and the local file keeps
    // its old contents.
    void oversizedTextKeepsTheOldFile()
    {
        UpdateFixture f;
        f.serve(U("VraxInstDate.txt"), "11/05/22");
        f.serve(F("VraxInst.txt"), QByteArray(TextSizeCap + 1, 'x'));
        f.check();
        QCOMPARE(f.tree.readFile(f.appData("VraxInst.txt")), QByteArray("old instructions"));
        // A failed step of the pass: the check goes on at the database stage.
        QCOMPARE(f.http.fetched.mid(3), (QStringList{F("VraxInst.txt"), U("VraxdBDate.txt")}));
    }

    // The updater's age is counted back from the served database date of November 5, 2022. A
    // missing updater, or one older than that date, calls for an update. Only the call the rows
    // label maintainer is asked first, and the same call in lower case is treated like any other.
    void databaseStage_data()
    {
        QTest::addColumn<QString>("userCall");
        QTest::addColumn<int>("updaterAgeDays"); // -1 = no updater yet
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("updated");
        QTest::newRow("operator, no updater yet") << "K8OPR" << -1 << QList<Answer>{} << false << true;
        QTest::newRow("operator, updater a day old") << "K8OPR" << 1 << QList<Answer>{} << false << true;
        QTest::newRow("operator, updater current") << "K8OPR" << 0 << QList<Answer>{} << false << false;
        QTest::newRow("maintainer answers Yes") << "W0VRX" << -1 << QList<Answer>{Answer::Yes} << true << true;
        QTest::newRow("maintainer answers No") << "W0VRX" << -1 << QList<Answer>{Answer::No} << true << false;
        QTest::newRow("maintainer, updater current") << "W0VRX" << 0 << QList<Answer>{} << false << false;
        QTest::newRow("maintainer's call in lower case is an operator") << "w0vrx" << -1 << QList<Answer>{} << false
                                                                        << true;
    }
    // The age sets the updater's time to 09:00 on November 5 minus that many days. For example,
    // age 1 gives November 4, which is before 11/05/22, so the update runs, while age 0 leaves the
    // updater current.
    void databaseStage()
    {
        QFETCH(QString, userCall);
        QFETCH(int, updaterAgeDays);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, asked);
        QFETCH(bool, updated);
        UpdateFixture f;
        f.settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Call"), userCall);
        f.serve(U("VraxdBDate.txt"), "11/05/22\r\n");
        if (updaterAgeDays < 0)
            QVERIFY(QFile::remove(f.updater()));
        else
            f.writeDated(f.updater(), "old updater", QDateTime(QDate(2022, 11, 5).addDays(-updaterAgeDays), QTime(9, 0)));
        const QByteArray newUpdater = installerBytes("database");
        f.publish(F("dBUpdate.zip"), newUpdater);
        f.messages.answers = answers;
        f.check();

        QCOMPARE(f.values.ServerDatabaseDate, QStringLiteral("11/05/22"));
        QCOMPARE(f.values.DatabaseUpdateStarted, updated);
        QCOMPARE(f.messages.asked.size(), asked ? 1 : 0);
        if (asked) {
            const Question& q = f.messages.asked.first();
            QCOMPARE(q.title, QStringLiteral("dB UPDATE PERMISSION"));
            QCOMPARE(q.text, QStringLiteral("DO YOU WANT TO UPDATE YOUR DATABASE?"));
            QCOMPARE(q.buttons, MessageButtons::YesNo);
            QCOMPARE(q.defaultButton, Answer::No);
            QCOMPARE(q.icon, MessageIcon::Exclamation);
        }
        QCOMPARE(f.http.fetched.contains(F("dBUpdate.zip")), updated);
        // An update replaces the updater with the downloaded bytes and makes it executable. It
        // leaves no archive at the drive root and starts the updater rather than opening it.
        if (updated) {
            QCOMPARE(f.tree.readFile(f.updater()), newUpdater);
            QVERIFY(QFileInfo(f.updater()).isExecutable());
            QVERIFY(!QFileInfo::exists(f.tree.tree.driveRoot() + QStringLiteral("dBUpdate.zip")));
            QCOMPARE(f.shell.started, QStringList{f.updater()});
        } else {
            QVERIFY(f.shell.started.isEmpty());
        }
        QVERIFY(f.shell.opened.isEmpty());
        // The database download does not leave a download folder that would hold back later program updates.
        QVERIFY(!FolderExists(f.temp()));
    }

    // ScopedFault makes writes to any path containing dBUpdate.zip fail with ENOSPC while check
    // runs. The fault is lifted when its scope closes, so the assertions that follow read files
    // normally. A missing fault facility fails the test instead of skipping it.
    void aDatabaseUpdateThatCannotBeStoredIsNoRefusal()
    {
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        UpdateFixture f;
        f.serve(U("VraxdBDate.txt"), "11/05/22");
        f.publish(F("dBUpdate.zip"), installerBytes("database"));
        {
            ScopedFault fullDisk({.ops = FailWrite, .error = ENOSPC, .pathPart = QStringLiteral("dBUpdate.zip")});
            f.check();
        }
        // A full disk is no unsigned download: nothing is told, the updater there stays and is not started.
        QCOMPARE(f.shown(), QStringList());
        QCOMPARE(f.tree.readFile(f.updater()), QByteArray("old updater"));
        QVERIFY(f.shell.started.isEmpty());
        QVERIFY(!QFileInfo::exists(f.tree.tree.driveRoot() + QStringLiteral("dBUpdate.zip")));
        // A failed step: the database stage is tried once more.
        QCOMPARE(f.http.fetched.count(F("dBUpdate.zip")), 2);
        QVERIFY(f.values.DatabaseUpdateStarted);
    }

    // Twelve rows: each of four tamperings is applied to each of the three downloads. The fetches
    // expected after a refusal show where the pass resumes. A refused version moves on to the
    // build stage, a refused build moves on to the help-file stage, and a refused updater makes
    // the database stage run once more.
    void tamperedProgramsAreRefused_data()
    {
        QTest::addColumn<QString>("download");
        QTest::addColumn<QString>("tampering");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("fetchedAfter"); // the fetches that follow the refused one
        const QStringList afterVersion{U("Vraxbuild.txt"), U("VraxInstDate.txt"), U("VraxPreambleDate.txt"),
                                       U("VraxdBDate.txt")};
        const QStringList afterBuild{U("VraxInstDate.txt"), U("VraxPreambleDate.txt"), U("VraxdBDate.txt")};
        const QStringList afterDatabase{U("VraxdBDate.txt")};
        for (const char* tampering : {"byte changed", "no signature", "other key", "signature cut"}) {
            QTest::addRow("version installer, %s", tampering) << "VraxVerUpdate.zip" << tampering << VersionRefused
                                                               << afterVersion;
            QTest::addRow("build installer, %s", tampering) << "VraxBldUpdate.zip" << tampering << BuildRefused
                                                             << afterBuild;
            QTest::addRow("database updater, %s", tampering) << "dBUpdate.zip" << tampering << DatabaseRefused
                                                              << afterDatabase;
        }
    }
    // Only the text that makes the chosen download due is served. The genuine payload is signed
    // with the fixture's key before any tampering. Flipping the low bit of byte 1000 after
    // signing, signing with a fresh key pair, dropping the last signature byte, or serving no
    // signature each make verification fail.
    void tamperedProgramsAreRefused()
    {
        QFETCH(QString, download);
        QFETCH(QString, tampering);
        QFETCH(QString, refusal);
        QFETCH(QStringList, fetchedAfter);
        UpdateFixture f;
        if (download == QLatin1String("VraxVerUpdate.zip"))
            f.serve(U("VraxVersion.txt"), "1.2");
        else if (download == QLatin1String("VraxBldUpdate.zip"))
            f.serve(U("Vraxbuild.txt"), "12.9");
        else
            f.serve(U("VraxdBDate.txt"), "11/05/22");
        const QString path = QStringLiteral("/files/") + download;
        QByteArray program = installerBytes("net");
        QByteArray signature = signDetached(program, f.keys.secretKey);
        if (tampering == QLatin1String("byte changed"))
            program[1000] = char(program[1000] ^ 0x01);
        else if (tampering == QLatin1String("other key"))
            signature = signDetached(program, makeSigningKeyPair().secretKey);
        else if (tampering == QLatin1String("signature cut"))
            signature.chop(1);
        f.serve(path, program);
        if (tampering != QLatin1String("no signature"))
            f.serve(path + QStringLiteral(".sig"), signature);
        f.check();

        QCOMPARE(f.shown(), QStringList{refusal});
        QCOMPARE(f.messages.asked.first().icon, MessageIcon::Exclamation);
        QVERIFY(f.shell.opened.isEmpty());
        QVERIFY(f.shell.started.isEmpty());
        QCOMPARE(f.programEnds, 0);
        QVERIFY(!QFileInfo::exists(f.temp("VraxVerUpdate.zip")));
        QVERIFY(!QFileInfo::exists(f.temp("VraxVerUpdate.exe")));
        QVERIFY(!QFileInfo::exists(f.temp("VraxBldUpdate.zip")));
        QVERIFY(!QFileInfo::exists(f.temp("VraxBldUpdate.exe")));
        QVERIFY(!QFileInfo::exists(f.tree.tree.driveRoot() + QStringLiteral("dBUpdate.zip")));
        // The refused updater never replaced the one there was.
        QCOMPARE(f.tree.readFile(f.updater()), QByteArray("old updater"));
        QVERIFY(f.vbUpdate().isEmpty());
        // The check goes on as after a failed step, and the refused program is not fetched again.
        const qsizetype refused = f.http.fetched.indexOf(path + QStringLiteral(".sig"));
        // The signature fetch always comes after at least the text that made the download due, so
        // its index is above zero.
        QVERIFY(refused > 0);
        QCOMPARE(f.http.fetched.mid(refused + 1), fetchedAfter);
    }

    // A key file holding only a comment line gives no key to verify with. A build published the
    // same way as in the passing tests is therefore still refused.
    void withoutTheNetsKeyNoProgramIsAccepted()
    {
        UpdateFixture f;
        f.tree.writeFile(f.deployment.path(QLatin1String(UpdateKeyFile)), "# the net's key goes here\n");
        f.serve(U("Vraxbuild.txt"), "12.9");
        f.publish(F("VraxBldUpdate.zip"), installerBytes("build"));
        f.check();
        QCOMPARE(f.shown(), QStringList{BuildRefused});
        QVERIFY(f.shell.opened.isEmpty());
        QCOMPARE(f.programEnds, 0);
    }

    // When the shell cannot open the installer, the user sees the downloaded message and then the
    // failure with the installer's native path. The program does not end.
    void installerThatCannotBeStartedKeepsTheProgramRunning()
    {
        UpdateFixture f;
        f.shell.succeeds = false;
        f.serve(U("Vraxbuild.txt"), "12.9");
        f.publish(F("VraxBldUpdate.zip"), installerBytes("build"));
        f.check();
        QCOMPARE(f.shown(), (QStringList{BuildDownloaded, QStringLiteral("THE INSTALLER COULD NOT BE STARTED: %1")
                                                              .arg(QDir::toNativeSeparators(f.temp("VraxBldUpdate.exe")))}));
        QCOMPARE(f.programEnds, 0);
        // A failed step: the check goes on at the help-file stage.
        QCOMPARE(f.http.fetched.mid(4), (QStringList{U("VraxInstDate.txt"), U("VraxPreambleDate.txt"), U("VraxdBDate.txt")}));
    }

    // Traces of where a failed step resumes. A failing version text moves on to the build stage. A
    // failing instruction or database date repeats its stage once, or moves on to the build stage
    // while a download is pending. A failing preamble date moves on to the database stage, and any
    // second failure ends the check. A missing local text is never fetched.
    void resumePoint_data()
    {
        QTest::addColumn<QStringList>("failing"); // "path*times": answers of 404 before the file
        QTest::addColumn<bool>("pendingDownload");
        QTest::addColumn<QString>("missingLocal");
        QTest::addColumn<QStringList>("fetched");
        const QString version = U("VraxVersion.txt"), build = U("Vraxbuild.txt"), inst = U("VraxInstDate.txt"),
                      preamble = U("VraxPreambleDate.txt"), db = U("VraxdBDate.txt");
        QTest::newRow("version fails: the build stage follows")
            << QStringList{version + "*9"} << false << "" << QStringList{version, build, inst, preamble, db};
        QTest::newRow("a second failure ends the check")
            << QStringList{version + "*9", inst + "*9"} << false << "" << QStringList{version, build, inst};
        QTest::newRow("missing local instructions: on to the database stage")
            << QStringList{} << false << "VraxInst.txt" << QStringList{version, build, inst, db};
        QTest::newRow("missing local preamble: on to the database stage")
            << QStringList{} << false << "VraxPreamble.txt" << QStringList{version, build, inst, preamble, db};
        QTest::newRow("instructions date fails once: the help-file stage again")
            << QStringList{inst + "*1"} << false << "" << QStringList{version, build, inst, inst, preamble, db};
        QTest::newRow("instructions date fails twice: the check ends")
            << QStringList{inst + "*2"} << false << "" << QStringList{version, build, inst, inst};
        QTest::newRow("instructions date fails with a pending download: the build stage")
            << QStringList{inst + "*1"} << true << "" << QStringList{version, inst, build, inst, preamble, db};
        QTest::newRow("preamble date fails: on to the database stage")
            << QStringList{preamble + "*1"} << false << "" << QStringList{version, build, inst, preamble, db};
        QTest::newRow("database date fails once: the database stage again")
            << QStringList{db + "*1"} << false << "" << QStringList{version, build, inst, preamble, db, db};
        QTest::newRow("database date fails twice: the check ends")
            << QStringList{db + "*2"} << false << "" << QStringList{version, build, inst, preamble, db, db};
    }
    // Each failing entry splits at the asterisk into a path and a count of 404 answers given
    // before the real file.
    void resumePoint()
    {
        QFETCH(QStringList, failing);
        QFETCH(bool, pendingDownload);
        QFETCH(QString, missingLocal);
        QFETCH(QStringList, fetched);
        UpdateFixture f;
        for (const QString& entry : failing)
            f.failuresLeft.insert(entry.section(u'*', 0, 0), entry.section(u'*', 1).toInt());
        if (pendingDownload)
            QVERIFY(QDir().mkpath(f.temp()));
        if (!missingLocal.isEmpty())
            QVERIFY(QFile::remove(f.tree.tree.appDataPath() + missingLocal));
        // Every text would be new: a missing local file is still not fetched.
        f.serve(U("VraxInstDate.txt"), "11/04/22");
        f.serve(F("VraxInst.txt"), "new instructions");
        f.serve(F("VraxPreamble.txt"), "new preamble");
        f.check();
        QCOMPARE(f.http.fetched, fetched);
        QVERIFY(f.messages.asked.isEmpty());
        if (!missingLocal.isEmpty())
            QVERIFY(!QFileInfo::exists(f.tree.tree.appDataPath() + missingLocal));
    }

    // A text that cannot be read as a date or number counts as a failed step. A web page in place
    // of the instruction date repeats that stage and then ends the check. A bad database date is
    // fetched twice, and an oversized version number moves on to the build stage.
    void unreadableServerTextsAreFailedSteps_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("fetched");
        const QString version = U("VraxVersion.txt"), build = U("Vraxbuild.txt"), inst = U("VraxInstDate.txt"),
                      preamble = U("VraxPreambleDate.txt"), db = U("VraxdBDate.txt");
        QTest::newRow("instructions date is a web page")
            << inst << QByteArray("<html>moved</html>") << QStringList{version, build, inst, inst};
        QTest::newRow("database date is not a date")
            << db << QByteArray("13/45/22") << QStringList{version, build, inst, preamble, db, db};
        QTest::newRow("version beyond single precision")
            << version << QByteArray(60, '9') << QStringList{version, build, inst, preamble, db};
    }
    // Each row serves one unreadable text over the fixture's defaults. The check must then show
    // nothing and open nothing.
    void unreadableServerTextsAreFailedSteps()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, fetched);
        UpdateFixture f;
        f.serve(file, text);
        f.check();
        QCOMPARE(f.http.fetched, fetched);
        QVERIFY(f.messages.asked.isEmpty());
        QVERIFY(f.shell.opened.isEmpty());
    }
};

// The test class is declared in this .cpp file, so its meta-object code comes from the moc file
// included below. QTEST_MAIN supplies main and runs each private slot in turn.
QTEST_MAIN(UpdateCheckerTest)
#include "tst_update_checker.moc"
