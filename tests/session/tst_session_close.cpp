/*
 * Drives the main window through each way a session ends and checks what reaches the settings
 * store. WindowFixture supplies the window together with its settings, message queue, sound, key
 * locks and clock. Each test queues answers in f.messages.answers, which are used in the order the
 * questions come, then reads f.messages.asked and the Report keys. 73 saves the session on Yes,
 * and the window's own close skips that question. ErrorHandler writes a crash state that a later
 * run restores from the File menu.
 */
#include "window_fixture.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;

// Ending a session: 73, the window's close, the error handler and crash recovery.
class SessionCloseTest : public QObject {
    Q_OBJECT

    static void showCounts(WindowFixture& f, int checkins, int traffic)
    {
        // The close reads the session counts from these two labels, so setting them stands for a
        // session with that many check-ins and that much traffic.
        f.find<QLabel>("lblChkins")->setText(QString::number(checkins));
        f.find<QLabel>("lblTraffic")->setText(QString::number(traffic));
    }
    static void storeMonth(WindowFixture& f, const char* sessions, const char* checkins, const char* traffic)
    {
        f.settings.SaveSetting("VRAX", "First", "Firstime", "FALSE");
        f.settings.SaveSetting("VRAX", "Report", "Sessions", sessions);
        f.settings.SaveSetting("VRAX", "Report", "Checkins", checkins);
        f.settings.SaveSetting("VRAX", "Report", "Traffic", traffic);
    }
    static QStringList report(WindowFixture& f)
    {
        return {f.settings.GetSetting("VRAX", "Report", "Sessions"), f.settings.GetSetting("VRAX", "Report", "Checkins"),
                f.settings.GetSetting("VRAX", "Report", "Traffic")};
    }

private slots:
    void yesAddsTheSessionToTheMonth()
    {
        WindowFixture f;
        storeMonth(f, "40", "100", "7");
        f.open();
        showCounts(f, 12, 3);
        // Two answers are queued because a Yes to the save question is followed by the backup
        // question, which No declines.
        f.messages.answers = {Answer::Yes, Answer::No};
        QTest::mouseClick(f.find<QPushButton>("cmdExit"), Qt::LeftButton);
        const Question& save = f.messages.asked.at(0);
        QCOMPARE(save.title, QString("SAVE SESSION"));
        QCOMPARE(save.text, QString("Do you want to save this Session's data to the monthly report?"));
        QCOMPARE(save.buttons, MessageButtons::YesNoCancel);
        QCOMPARE(save.defaultButton, Answer::Cancel);
        // The totals are 40 + 1 sessions, 100 + 12 check-ins and 7 + 3 traffic.
        QCOMPARE(report(f), (QStringList{"41", "112", "10"}));
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.messages.asked.at(1).title, QString("BACKUP/RESTORE DATA FILES"));
        // The fixture's caps-lock state is off once the window has closed.
        QVERIFY(!f.locks.caps);
    }

    void totalsThatWouldPass32767AreRefused()
    {
        WindowFixture f;
        storeMonth(f, "40", "32760", "7");
        f.open();
        showCounts(f, 12, 3);
        f.messages.answers = {Answer::Yes};
        f.window->cmdExit_Click();
        // 32760 + 12 would pass 32767, so nothing is written and the second question names the
        // limit. The window stays open with its count of 12, so the session is not lost.
        QCOMPARE(report(f), (QStringList{"40", "32760", "7"}));
        QVERIFY(f.messages.asked.at(1).text.contains("32767"));
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.label("lblChkins"), QString("12"));
    }

    void cancelKeepsTheSessionAndNoEndsWithoutSaving()
    {
        WindowFixture f;
        storeMonth(f, "40", "100", "7");
        f.open();
        showCounts(f, 12, 3);
        QPushButton* exit = f.find<QPushButton>("cmdExit");
        f.messages.answers = {Answer::Cancel};
        QTest::mouseClick(exit, Qt::LeftButton);
        QVERIFY(f.window->isVisible());
        // After Cancel the exit button's style still holds the green colour.
        QVERIFY(exit->styleSheet().contains("rgb(0, 255, 0)"));
        QCOMPARE(report(f), (QStringList{"40", "100", "7"}));

        // Through the File menu, No to the save question and No to backup end the session with the
        // totals untouched.
        f.messages.answers = {Answer::No, Answer::No};
        f.action("mnuFileExit")->trigger();
        QVERIFY(!f.window->isVisible());
        QCOMPARE(report(f), (QStringList{"40", "100", "7"}));
    }

    void closeBoxSkipsTheSessionQuestionAndSavesTheState()
    {
        WindowFixture f;
        f.open();
        f.action("mnuOptionsDisableDing")->trigger();
        f.messages.answers = {Answer::Yes};
        // Closing the window itself asks no SAVE SESSION question. The only question is backup,
        // which defaults to No, and the Yes queued here opens the backup window once. The Ding
        // option toggled from the menu, and Firstime, are written on the way out.
        f.window->close();
        QCOMPARE(f.messages.asked.size(), 1);
        QCOMPARE(f.messages.asked.first().title, QString("BACKUP/RESTORE DATA FILES"));
        QCOMPARE(f.messages.asked.first().defaultButton, Answer::No);
        QCOMPARE(f.backupWindowsOpened, 1);
        QCOMPARE(f.settings.GetSetting("VRAX", "Settings", "Ding"), QString("True"));
        QCOMPARE(f.settings.GetSetting("VRAX", "First", "Firstime"), QString("FALSE"));
        QVERIFY(!f.locks.caps);
    }

    void aWindowWithoutNetControlCaptionsClosesSavingNothing()
    {
        WindowFixture f;
        // The window is built here without f.open(), so it never loads its net-control captions.
        // It lives only inside the inner block, so it is destroyed before the checks. Closing it
        // asks nothing, writes no Firstime and leaves caps lock as it was set.
        SessionServices services{f.settings, f.tree.tree, f.areas, f.store, f.clock, f.messages, f.sound, f.locks, f.screen, [] {}};
        f.locks.caps = true;
        {
            MainWindow neverLoaded(std::move(services), f.startup);
            neverLoaded.show();
            neverLoaded.close();
        }
        QVERIFY(f.messages.asked.isEmpty());
        QCOMPARE(f.settings.GetSetting("VRAX", "First", "Firstime"), QString());
        QVERIFY(f.locks.caps);
    }

    void downloadFolderIsCleanedOnlyWhenAnUpdateMayHaveLeftFiles_data()
    {
        QTest::addColumn<QString>("vbUpdate");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("cleaned");
        QTest::addColumn<QString>("after");
        // With VBUpdate missing or True, a leftover download folder is removed and the key is
        // stored as False. With False, the folder is kept. With neither the key nor the folder,
        // nothing is written.
        QTest::newRow("missing, no folder") << "" << false << false << "";
        QTest::newRow("missing, folder") << "" << true << true << "False";
        QTest::newRow("True") << "True" << true << true << "False";
        QTest::newRow("False") << "False" << true << false << "False";
    }
    void downloadFolderIsCleanedOnlyWhenAnUpdateMayHaveLeftFiles()
    {
        QFETCH(QString, vbUpdate);
        QFETCH(bool, folder);
        QFETCH(bool, cleaned);
        QFETCH(QString, after);
        WindowFixture f;
        if (!vbUpdate.isEmpty())
            f.settings.SaveSetting("VRAX", "Settings", "VBUpdate", vbUpdate);
        const QString temp = f.tree.tree.tempFolder();
        if (folder) {
            QDir().mkpath(temp);
            f.tree.writeFile(temp + "setup.exe", "x");
        }
        f.open();
        f.window->close();
        // The folder survives only when it existed and the row expects no cleaning.
        QCOMPARE(QFileInfo::exists(temp), folder && !cleaned);
        QCOMPARE(f.settings.GetSetting("VRAX", "Settings", "VBUpdate"), after);
    }

    void errorHandlerStoresACrashStateThatRecoveryBringsBack()
    {
        QTemporaryDir settingsDir;
        {
            WindowFixture f;
            // One record is written to area 1 and that area is chosen, so the crash state has a
            // county and a file name to store.
            f.writeArea(1, {record("W8ALD", "MARGARET", "ALDERMERE", "EXTRA", "ALDERMERE", "12/1/2026")});
            f.open();
            f.chooseArea(f.areas.AreaNames(1));
            showCounts(f, 25, 4);
            // A file error is no longer such a fault (the net goes on); any other fault is.
            f.window->ErrorHandler(QStringLiteral("UNEXPECTED FAULT"));
            // ErrorHandler ends the program once and shows a critical message. The crash keys hold
            // True, the counts 25 and 4, and the chosen area's name and file, and the window width
            // is stored as well.
            QCOMPARE(f.programEnds, 1);
            QCOMPARE(f.messages.asked.last().icon, MessageIcon::Critical);
            QCOMPARE(f.settings.GetSetting("VRAX", "Crash", "Crash"), QString("True"));
            QCOMPARE(f.settings.GetSetting("VRAX", "Crash", "Checkins"), QString("25"));
            QCOMPARE(f.settings.GetSetting("VRAX", "Crash", "Traffic"), QString("4"));
            QCOMPARE(f.settings.GetSetting("VRAX", "Crash", "County"), f.areas.AreaNames(1));
            QCOMPARE(f.settings.GetSetting("VRAX", "Crash", "FileName"), f.areas.AreaFileNames(1));
            QVERIFY(!f.settings.GetSetting("VRAX", "Settings", "Width").isEmpty());
            const int questions = f.messages.asked.size();
            f.window->close(); // the handler ended the run: no window close follows
            QCOMPARE(f.messages.asked.size(), questions);
            // The settings file is copied out while the first fixture still exists, to seed the
            // next run.
            QVERIFY(QFile::copy(f.tree.dir.path() + "/settings/vrax.json", settingsDir.path() + "/vrax.json"));
        }
        WindowFixture next;
        // The next fixture's settings file is replaced by the copy. Firstime is written
        // afterwards, so the copied crash keys stay as they were.
        QFile::remove(next.tree.dir.path() + "/settings/vrax.json");
        QDir().mkpath(next.tree.dir.path() + "/settings");
        QVERIFY(QFile::copy(settingsDir.path() + "/vrax.json", next.tree.dir.path() + "/settings/vrax.json"));
        next.settings.SaveSetting("VRAX", "First", "Firstime", "FALSE");
        next.open();
        QVERIFY(next.action("mnuFileCrashRecovery")->isEnabled());
        // Recovery puts 25 and 4 back in the labels and stores Crash as False, and after that a
        // second use leaves the later count of 26 alone.
        next.action("mnuFileCrashRecovery")->trigger();
        QCOMPARE(next.label("lblChkins"), QString("25"));
        QCOMPARE(next.label("lblTraffic"), QString("4"));
        QCOMPARE(next.settings.GetSetting("VRAX", "Crash", "Crash"), QString("False"));
        showCounts(next, 26, 5);
        next.action("mnuFileCrashRecovery")->trigger(); // a second use changes nothing
        QCOMPARE(next.label("lblChkins"), QString("26"));
    }
};

QTEST_MAIN(SessionCloseTest)
#include "tst_session_close.moc"
