/*
 * Runs the main window against a disk that fails under it. Each failed write must be reported,
 * must leave the file's bytes as they were, and must let the session go on. ScopedFault makes a
 * write or an fsync fail with a chosen errno for files under a given path while it lives, so each
 * fault sits in its own block and the checks run after it is lifted. Record writes take their rows
 * from addDiskFaults. The settings tests compare the raw settings file before and after, or read
 * it through a fresh SettingsStore to see what reached the disk. Other tests take the data folder
 * away, replace area files with folders, or make the preamble a pipe, a device link or an
 * oversized file.
 */
#include "check_list.h"
#include "faults.h"
#include "window_fixture.h"

#include <QDir>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

using namespace vrax;
using namespace vrax::test;

namespace {

// Two member records for the first area; the second one is the record the clicked check-in finds
// by its prefix.
QList<QByteArray> aldermere()
{
    return {record("W8ALD", "MARGARET", "ALDERMERE", "EXTRA", "ALDERMERE", "11/29/2026"),
            record("KD8QX", "JOHN", "ALDERMERE", "EXTRA", "EAST FENWICK", "11/30/2026")};
}

// The faults a disk can have under a record write: each leaves the file as it was. A full disk
// cuts the write and takes the old bytes back (a record in place needs no new blocks).
void addDiskFaults()
{
    // ops picks whether the write or the fsync fails, and error is the errno it fails with. reason
    // is the wording the status line must give for that errno. shortBytes is passed on to
    // ScopedFault, and its sign decides whether the field before it is 1 or -1.
    QTest::addColumn<int>("ops");
    QTest::addColumn<int>("error");
    QTest::addColumn<long>("shortBytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << int(FailWrite) << ENOSPC << 78L << "THE DISK IS FULL";
    QTest::newRow("failing disk, write") << int(FailWrite) << EIO << -1L << "THE DISK REPORTED AN ERROR";
    QTest::newRow("failing disk, fsync") << int(FailSync) << EIO << -1L << "THE DISK REPORTED AN ERROR";
}

// This is the settings file the fixture writes, read raw so its bytes can be compared before and
// after a fault.
QString settingsFile(const WindowFixture& f) { return f.tree.dir.path() + "/settings/vrax.json"; }

} // namespace

// The session on a full or failing disk: no failed write is reported as done, nothing is lost,
// and the session goes on.
class SessionFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every test here depends on fault injection, so the run fails at once with the text
        // explaining why it is not available.
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
    }

    // --- check-in dates ---
    void aTypedCheckInWhoseDateIsNotSavedSaysSo_data() { addDiskFaults(); }
    void aTypedCheckInWhoseDateIsNotSavedSaysSo()
    {
        QFETCH(int, ops);
        QFETCH(int, error);
        QFETCH(long, shortBytes);
        QFETCH(QString, reason);
        WindowFixture f;
        f.writeArea(1, aldermere());
        f.open();
        const QByteArray before = f.areaBytes(1);
        {
            // The fault covers the data folder only while this block lives, so the byte comparison
            // below reads from a sound disk.
            ScopedFault fault({ops, error, f.tree.tree.dataPath(), 0, shortBytes >= 0 ? 1 : -1, shortBytes});
            f.checkIn("w8ald");
        }
        // The call is typed in lower case and shown in upper case. The status names the file and
        // puts the errno into words: ENOSPC as a full disk, EIO as a disk error.
        QCOMPARE(f.label("lblStatus"), "W8ALD DATE NOT SAVED (CANNOT WRITE Aldermere.dat: " + reason + ")");
        QCOMPARE(f.areaBytes(1), before);
        // Only the notice sound plays.
        QCOMPARE(f.sound.played, QStringList{f.tree.tree.notifySound()});
        // The station was heard: it is in the session and counted.
        QCOMPARE(f.label("lblChkins"), QString("1"));
        QCOMPARE(f.lines("lst1"), QStringList{"W8ALD MARGARET ALDERMERE ALDERMERE"});
        QCOMPARE(f.programEnds, 0);
    }

    void aClickedCheckInWhoseDateIsNotSavedSaysSoAndTheNetGoesOn_data() { addDiskFaults(); }
    void aClickedCheckInWhoseDateIsNotSavedSaysSoAndTheNetGoesOn()
    {
        QFETCH(int, ops);
        QFETCH(int, error);
        QFETCH(long, shortBytes);
        QFETCH(QString, reason);
        WindowFixture f;
        f.writeArea(1, aldermere());
        f.open();
        // Choosing the area lists its members, so a line can be clicked.
        f.chooseArea(f.areas.AreaNames(1));
        const QByteArray before = f.areaBytes(1);
        const int row = f.row("KD8");
        {
            ScopedFault fault({ops, error, f.tree.tree.dataPath(), 0, shortBytes >= 0 ? 1 : -1, shortBytes});
            f.clickLine(row);
        }
        QCOMPARE(f.label("lblStatus"), "KD8QX DATE NOT SAVED (CANNOT WRITE Aldermere.dat: " + reason + ")");
        QCOMPARE(f.areaBytes(1), before);
        QCOMPARE(f.sound.played, QStringList{f.tree.tree.notifySound()}); // the notice, not the ding
        QCOMPARE(f.programEnds, 0);
        QVERIFY(f.messages.asked.isEmpty());
        QCOMPARE(f.label("lblChkins"), QString("1"));
        // The line stays ticked and counted even though its date was not written.
        QVERIFY(f.lst1()->isTicked(row));
        // The next click on a sound disk is an ordinary "already checked in".
        f.clickLine(row);
        QCOMPARE(f.label("lblStatus"), QString("KD8QX IS ALREADY CHECKED IN"));
    }

    // --- searches over a missing or broken data folder ---
    void aMissingDataFolderIsOneShortLine()
    {
        WindowFixture f;
        f.open();
        // The folder is removed after opening, so the search meets its absence in the middle of a
        // session.
        QVERIFY(QDir(f.tree.tree.dataPath()).removeRecursively());
        f.checkIn("w8new");
        // The missing folder is told once, with its native path, instead of once per area.
        QCOMPARE(f.label("lblStatus"), "W8NEW NOT FOUND  -  THE DATA FOLDER "
                                           + QDir::toNativeSeparators(f.tree.tree.dataPath()) + " IS MISSING");
        // The unfound call still goes to lstEarly, and the search does not recreate the folder.
        QCOMPARE(f.lines("lstEarly"), QStringList{"W8NEW"});
        QVERIFY(!QFileInfo::exists(f.tree.tree.dataPath()));
    }

    void manyUnreadableAreasAreCountedNotListed()
    {
        WindowFixture f;
        f.open();
        for (int area = 1; area <= AreaCount; ++area) {
            // Each area file is swapped for a folder of the same name, so every area is
            // unreadable.
            QFile::remove(f.dataFile(area));
            QVERIFY(QDir().mkdir(f.dataFile(area)));
        }
        f.checkIn("w8new");
        const QString status = f.label("lblStatus");
        // The first two areas are named with their reason and the rest are folded into one count,
        // which keeps the status to a single line.
        QCOMPARE(status, "W8NEW NOT FOUND  -  " + f.areas.AreaNames(1) + " NOT SEARCHED (" + f.areas.AreaFileNames(1)
                             + " IS NOT A FILE); " + f.areas.AreaNames(2) + " NOT SEARCHED (" + f.areas.AreaFileNames(2)
                             + " IS NOT A FILE); 129 MORE AREAS NOT SEARCHED");
    }

    void missingAreaFilesArePassedQuietly()
    {
        WindowFixture f;
        // This area is the only one that keeps a file once the others are removed below.
        f.writeArea(AreaCount, {record("W7END", "LAST", "WYOMING")});
        f.open();
        for (int area = 1; area < AreaCount; ++area)
            QFile::remove(f.dataFile(area));
        f.checkIn("w8new");
        // Absent area files add nothing to the status.
        QCOMPARE(f.label("lblStatus"), QString("W8NEW NOT FOUND"));
        // The search creates no file for the areas it passed over.
        QCOMPARE(QDir(f.tree.tree.dataPath()).entryList(QDir::Files), QStringList{f.areas.AreaFileNames(AreaCount)});
    }

    // --- settings that must reach the disk ---
    void seventyThreeKeepsTheSessionOpenWhenTheTotalsAreNotSaved_data()
    {
        // Three ways the settings folder can fail: a write runs out of space, an fsync fails with
        // EIO, or a plain file stands where the folder belongs.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << "full" << "THE DISK IS FULL";
        QTest::newRow("failing disk") << "fsync" << "THE DISK REPORTED AN ERROR";
        QTest::newRow("a file in place of the folder") << "file" << "A FILE STANDS WHERE A FOLDER BELONGS";
    }
    void seventyThreeKeepsTheSessionOpenWhenTheTotalsAreNotSaved()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        WindowFixture f;
        // SaveSettings stores all four keys in one call.
        f.settings.SaveSettings(Vrax, {{"First", "Firstime", "FALSE"},
                                       {"Report", "Sessions", "40"},
                                       {"Report", "Checkins", "100"},
                                       {"Report", "Traffic", "7"}});
        f.open();
        f.find<QLabel>("lblChkins")->setText("12");
        f.find<QLabel>("lblTraffic")->setText("3");
        const QString folder = f.tree.dir.path() + "/settings";
        const QByteArray before = f.tree.readFile(settingsFile(f));
        f.messages.answers = {Answer::Yes};
        if (fault == "file") {
            QVERIFY(QDir(folder).removeRecursively());
            // The folder is replaced by a file at the same path, so no settings write can even
            // begin.
            f.tree.writeFile(folder, "not a folder");
            f.window->cmdExit_Click();
        } else {
            // full maps to a failing write with ENOSPC, and fsync maps to a failing fsync with
            // EIO.
            ScopedFault broken({fault == "full" ? int(FailWrite) : int(FailSync), fault == "full" ? ENOSPC : EIO, folder});
            f.window->cmdExit_Click();
        }

        // Two questions are asked: the save question, then the notice, which keeps the SAVE
        // SESSION title.
        QCOMPARE(f.messages.asked.size(), 2);
        const Question& told = f.messages.asked.at(1);
        QCOMPARE(told.title, QString("SAVE SESSION"));
        QCOMPARE(told.text, "THE MONTH TOTALS NOT SAVED: " + reason
                                + ". THE SESSION STAYS OPEN: PRESS 73 AGAIN WHEN THE PROBLEM IS FIXED, OR ANSWER NO TO "
                                  "END WITHOUT SAVING THE SESSION.");
        QVERIFY(f.window->isVisible());
        // The program does not end and the label counts stay, so 73 can be pressed again.
        QCOMPARE(f.programEnds, 0);
        QCOMPARE(f.label("lblChkins"), QString("12"));
        if (fault == "file") {
            // Putting back the folder and the earlier file gives the next 73 the same starting
            // totals as the other rows.
            QFile::remove(folder);
            QVERIFY(QDir().mkdir(folder));
            f.tree.writeFile(settingsFile(f), before);
        } else {
            // The failed write left the settings file byte for byte as it was.
            QCOMPARE(f.tree.readFile(settingsFile(f)), before);
        }

        // Once the disk is fixed, 73 adds the session once.
        f.messages.answers = {Answer::Yes, Answer::No};
        f.window->cmdExit_Click();
        QVERIFY(!f.window->isVisible());
        // A fresh SettingsStore on the folder reads what reached the disk: 40 + 1, 100 + 12 and 7
        // + 3. That shows the earlier attempt added nothing.
        SettingsStore onDisk(folder);
        QCOMPARE(onDisk.GetSetting(Vrax, "Report", "Sessions"), QString("41"));
        QCOMPARE(onDisk.GetSetting(Vrax, "Report", "Checkins"), QString("112"));
        QCOMPARE(onDisk.GetSetting(Vrax, "Report", "Traffic"), QString("10"));
    }

    void anOptionThatIsNotSavedIsReported()
    {
        WindowFixture f;
        f.settings.SaveSetting(Vrax, "First", "Firstime", "FALSE");
        f.open();
        const QByteArray before = f.tree.readFile(settingsFile(f));
        {
            ScopedFault full({FailWrite, ENOSPC, f.tree.dir.path() + "/settings"});
            f.action("mnuOptionsDisableDing")->trigger();
        }
        // The option name and the reason go to the status line rather than a dialog.
        QCOMPARE(f.label("lblStatus"), QString("OPTION DISABLE DING NOT SAVED: THE DISK IS FULL"));
        QCOMPARE(f.sound.played, QStringList{f.tree.tree.notifySound()});
        QVERIFY(f.action("mnuOptionsDisableDing")->isChecked()); // in effect for this session
        QCOMPARE(f.tree.readFile(settingsFile(f)), before);
    }

    void aCrashStateThatIsNotSavedIsToldWithTheCounts()
    {
        WindowFixture f;
        f.writeArea(1, aldermere());
        f.open();
        f.chooseArea(f.areas.AreaNames(1));
        f.find<QLabel>("lblChkins")->setText("25");
        f.find<QLabel>("lblTraffic")->setText("4");
        const QByteArray before = f.tree.readFile(settingsFile(f));
        {
            ScopedFault full({FailWrite, ENOSPC, f.tree.dir.path() + "/settings"});
            // ErrorHandler is called while the fault is active, so the crash state cannot be
            // written.
            f.window->ErrorHandler("AN ERROR THE WINDOW COULD NOT HANDLE");
        }
        QCOMPARE(f.programEnds, 1);
        // After the critical message, a second one gives the counts in words, since nothing on
        // disk holds them.
        QCOMPARE(f.messages.asked.size(), 2);
        QCOMPARE(f.messages.asked.at(0).icon, MessageIcon::Critical);
        QCOMPARE(f.messages.asked.at(1).text, QString("THE CRASH STATE NOT SAVED: THE DISK IS FULL. WRITE DOWN THE "
                                                      "SESSION COUNTS: 25 CHECK-INS AND 4 TRAFFIC."));
        // The settings file is untouched by the failed crash-state write.
        QCOMPARE(f.tree.readFile(settingsFile(f)), before);
    }

    void crashRecoveryThatCannotClearTheStateSaysSo()
    {
        WindowFixture f;
        f.settings.SaveSettings(Vrax, {{"First", "Firstime", "FALSE"},
                                       {"Crash", "Crash", "True"},
                                       {"Crash", "Checkins", "25"},
                                       {"Crash", "Traffic", "4"}});
        f.open();
        {
            ScopedFault failing({FailSync, EIO, f.tree.dir.path() + "/settings"});
            // Recovery runs while fsync fails on the settings folder.
            f.action("mnuFileCrashRecovery")->trigger();
        }
        // The counts reach the labels even though the crash state could not be cleared.
        QCOMPARE(f.label("lblChkins"), QString("25"));
        QCOMPARE(f.label("lblStatus"), QString("COUNTS RECOVERED, BUT THE CRASH STATE WAS NOT CLEARED: THE DISK REPORTED AN ERROR"));
        // A separate SettingsStore on the folder still reads Crash as True.
        QCOMPARE(SettingsStore(f.tree.dir.path() + "/settings").GetSetting(Vrax, "Crash", "Crash"), QString("True"));
    }

    void theWindowsCloseReportsSettingsNotSaved()
    {
        WindowFixture f;
        f.open();
        const QByteArray before = f.tree.readFile(settingsFile(f));
        {
            ScopedFault full({FailWrite, ENOSPC, f.tree.dir.path() + "/settings"});
            // Closing on a full disk tells the user, then still goes on to the backup question.
            f.window->close();
        }
        QCOMPARE(f.messages.asked.size(), 2);
        QCOMPARE(f.messages.asked.at(0).text, QString("THE SETTINGS OF THIS SESSION WERE NOT SAVED: THE DISK IS FULL."));
        QCOMPARE(f.messages.asked.at(1).title, QString("BACKUP/RESTORE DATA FILES"));
        QCOMPARE(f.tree.readFile(settingsFile(f)), before);
    }

    // --- texts that are no files ---
    void aPreambleThatIsNoFileIsPassedOver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to a device") << "device";
        QTest::newRow("far too large") << "large";
    }
    void aPreambleThatIsNoFileIsPassedOver()
    {
        QFETCH(QString, kind);
        WindowFixture f;
        const QString preamble = f.tree.tree.appDataPath() + "VraxPreamble.txt";
        QDir().mkpath(f.tree.tree.appDataPath());
        // mkfifo makes a FIFO, whose open for reading waits for a writer. The link points at
        // /dev/zero, which never ends. The last kind is a 2 MiB file.
        if (kind == "pipe")
            QVERIFY(::mkfifo(QFile::encodeName(preamble).constData(), 0600) == 0);
        else if (kind == "device")
            QVERIFY(QFile::link("/dev/zero", preamble));
        else
            f.tree.writeFile(preamble, QByteArray(2 * 1024 * 1024, 'p'));
        f.open();
        // Each kind is passed over: the preamble box stays empty and the program goes on.
        QCOMPARE(f.find<QTextEdit>("rtxtPreamble")->toPlainText(), QString());
        QCOMPARE(f.programEnds, 0);
    }
};

QTEST_MAIN(SessionFaultsTest)
#include "tst_session_faults.moc"
