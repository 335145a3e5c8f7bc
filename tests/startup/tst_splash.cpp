/*
 * Runs the start-up sequence through frmsplash with StartFixture. load builds the splash and calls
 * Form_Load, which asks for the operator, stores the default roster on a first run, shows the
 * splash and runs the update check and the offers. Timer1_Timer is the five-second tick that shows
 * the instructions, the greeting and then the main window. ScriptedDialogs notes each window by
 * name in dialogs.shown and runs the script queued for it. The services' hooks afterFirstPicture,
 * checkForUpdates and offerCallbookLogin are replaced per test to record or disturb the order of
 * steps.
 */
#include "start_fixture.h"

#include "faults.h"
#include "frm_user_name.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <stdexcept>

using namespace vrax;
using namespace vrax::test;

namespace {
const QString Weekdays[] = {QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                            QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                            QStringLiteral("Saturday")};

// The operator types a name and a callsign and presses Continue.
ScriptedDialogs::Script answerName(const QString& name, const QString& call)
{
    // Types the name and the call as given; the tests pass lower case and expect them stored in
    // upper case.
    return [name, call](QDialog& prompt) {
        typeInto(prompt, QStringLiteral("txtUser"), name);
        typeInto(prompt, QStringLiteral("TxtUserCall"), call);
        clickButton(prompt, QStringLiteral("cmdExit"));
    };
}
} // namespace

class SplashTest : public QObject {
    Q_OBJECT
private slots:
    // The fixture's day is Sunday 13 December 2026 at 7 p.m., and no settings are stored, so this
    // is a first run.
    void firstStartOnAFreshTree()
    {
        StartFixture f;
        f.dialogs.script(QStringLiteral("frmUserName"), answerName(QStringLiteral("walter"), QStringLiteral("kd8wal")));
        // A left-over installer at the drive root; a first run must keep it, while a later run
        // deletes it.
        f.tree.writeFile(f.tree.tree.driveRoot() + QStringLiteral("VraxBldUpdate.exe"), "left over");
        frmsplash& splash = f.load();

        QCOMPARE(f.dialogs.shown, QStringList{QStringLiteral("frmUserName")});
        QCOMPARE(f.setting(QStringLiteral("Settings"), QStringLiteral("User Name")), QStringLiteral("WALTER"));
        QCOMPARE(f.setting(QStringLiteral("Settings"), QStringLiteral("User Call")), QStringLiteral("KD8WAL"));
        // The deployment's regular stations, Tuesday's placeholder, Wednesday's station as manager.
        const QStringList names{"HOWARD", "GLORIA", "ALT NCS", "ARNOLD", "BEATRICE", "CORNELIUS", "DELPHINE"};
        const QStringList calls{"KD8QXT", "KE8PIN", "N0NE", "W8ZQV", "N8VJX", "KC8WQZ", "AB8QJX"};
        // Weekdays, names and calls share one order, so index 0 checks Sunday's HOWARD and index 3
        // Wednesday's ARNOLD.
        for (int day = 0; day < 7; ++day) {
            QCOMPARE(f.setting(QStringLiteral("NetCtl"), Weekdays[day]), names.at(day));
            QCOMPARE(f.setting(QStringLiteral("NetCtlCall"), Weekdays[day]), calls.at(day));
        }
        QCOMPARE(f.setting(QStringLiteral("Settings"), QStringLiteral("NetMgr")), QStringLiteral("ARNOLD"));
        QCOMPARE(f.setting(QStringLiteral("Settings"), QStringLiteral("NetMgrCall")), QStringLiteral("W8ZQV"));

        // The splash is on screen with today's (Sunday's) net control and the operator.
        QVERIFY(splash.isVisible());
        QCOMPARE(splash.windowTitle(), QStringLiteral("VELDORIA SECTION PHONE NET"));
        QCOMPARE(f.label(QStringLiteral("lblNetCtlName"))->text(), QStringLiteral("HOWARD"));
        QCOMPARE(f.label(QStringLiteral("lblNetCtlCall"))->text(), QStringLiteral("KD8QXT"));
        QCOMPARE(f.label(QStringLiteral("lblName"))->text(), QStringLiteral("WALTER"));
        QVERIFY(f.label(QStringLiteral("lblName"))->isVisible());
        QVERIFY(f.label(QStringLiteral("lblGM"))->isVisible());
        // 7 p.m. gives the evening greeting.
        QCOMPARE(f.label(QStringLiteral("lblGM"))->text(), QStringLiteral("GOOD EVENING"));
        QVERIFY(!f.label(QStringLiteral("WinLogo"))->isVisible());
        // Label1 has two spaces before NET, unlike the window title; both are compared exactly as
        // they stand.
        QCOMPARE(f.label(QStringLiteral("Label1"))->text(), QStringLiteral("VELDORIA SECTION PHONE  NET"));
        QCOMPARE(f.label(QStringLiteral("Label5"))->text(), QStringLiteral(" VERSION 1.1"));
        QCOMPARE(f.label(QStringLiteral("lblBuild"))->text(), QStringLiteral("BUILD 12.8"));
        // Three lines joined by CR LF.
        QCOMPARE(f.label(QStringLiteral("Label3"))->text().split(QStringLiteral("\r\n")).size(), 3);
        QVERIFY(f.label(QStringLiteral("Label3"))->text().startsWith(
            QStringLiteral("THE VELDORIA SECTION PHONE NET CONTROL PROGRAM\r\n")));

        const StartupValues& values = splash.values();
        // TodayWeekday counts Sunday as 1, so 13 December 2026 gives 1.
        QCOMPARE(values.TodayWeekday, 1);
        QCOMPARE(values.TodayWeekdayName, QStringLiteral("Sunday"));
        QCOMPARE(values.TodayNetControlName, QStringLiteral("HOWARD"));
        QCOMPARE(values.NetManagerCall, QStringLiteral("W8ZQV"));
        QCOMPARE(values.UserName, QStringLiteral("WALTER"));
        QCOMPARE(values.UserCall, QStringLiteral("KD8WAL"));
        QCOMPARE(values.WindowsVersionName, QStringLiteral("Unknown"));
        QCOMPARE(values.TodayMonth, QStringLiteral("12"));
        QCOMPARE(values.TodayDay, QStringLiteral("13"));
        QCOMPARE(values.ReportYear, QStringLiteral("2026"));
        // The values carry FakeScreenInfo's default size of 1280x1024.
        QCOMPARE(values.ScreenWidth, 1280);
        QCOMPARE(values.ScreenHeight, 1024);

        // The tick, once, five seconds on: the instructions before the main window.
        auto* timer = splash.findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 5000);
        QVERIFY(timer->isSingleShot());
        QVERIFY(!splash.handedOver());
        // Called directly instead of waiting the 5000 ms.
        splash.Timer1_Timer();
        // On a first run the tick shows frmInstr before the hand-over, which the fixture notes as
        // "frmMain".
        QCOMPARE(f.dialogs.shown, (QStringList{"frmUserName", "frmInstr", "frmMain"}));
        QVERIFY(splash.handedOver());
        QVERIFY(!timer->isActive());
        // The first run leaves the drive root alone.
        QVERIFY(QFile::exists(f.tree.tree.driveRoot() + QStringLiteral("VraxBldUpdate.exe")));
        QVERIFY(f.sound.played.isEmpty());
    }

    // On a fresh tree the name prompt comes after the first picture, and the tick does not call
    // afterFirstPicture a second time.
    void aQuestionBeforeTheSplashIsTheFirstPicture()
    {
        StartFixture f;
        int afterFirstPicture = 0;
        f.services.afterFirstPicture = [&] { ++afterFirstPicture; };
        f.dialogs.script(QStringLiteral("frmUserName"), [&](QDialog& prompt) {
            QCOMPARE(afterFirstPicture, 1);
            typeInto(prompt, QStringLiteral("txtUser"), QStringLiteral("WALTER"));
            typeInto(prompt, QStringLiteral("TxtUserCall"), QStringLiteral("KD8WAL"));
            clickButton(prompt, QStringLiteral("cmdExit"));
        });
        f.load().Timer1_Timer();
        QCOMPARE(afterFirstPicture, 1);
    }

    void theMainWindowShowsTheValuesHandedOver()
    {
        StartFixture f;
        f.ranBefore(QStringLiteral("HOWARD"), QStringLiteral("KD8QXT"));
        f.load().Timer1_Timer();
        WindowFixture w;
        // The main window opens with the values the splash gathered and shows them.
        w.startup = std::move(f.splash->values());
        w.open();
        // Name and call are joined by three spaces.
        QCOMPARE(w.label(QStringLiteral("lblNetCtl")), QStringLiteral("HOWARD   KD8QXT"));
        QCOMPARE(w.label(QStringLiteral("lblNetMgr")), QStringLiteral("ARNOLD   W8ZQV"));
        QCOMPARE(w.window->startup().UserCall, QStringLiteral("KD8QXT"));
    }

    // An empty "Firstime" counts as a first run, so the tick shows the instructions even though
    // name and call are stored.
    void firstRunInstructionsAreTheFileAndExitClearsThePreambleFlag()
    {
        StartFixture f;
        f.ranBefore();
        f.save(QStringLiteral("First"), QStringLiteral("Firstime"), QString());
        f.tree.writeFile(f.appData(QStringLiteral("VraxInst.txt")), "HOW TO RUN THE NET\r\nLINE TWO");
        QString shownText;
        f.dialogs.script(QStringLiteral("frmInstr"), [&](QDialog& instr) {
            QCOMPARE(instr.windowTitle(), QStringLiteral("VXN - Instructions"));
            auto* text = instr.findChild<QTextEdit*>(QStringLiteral("txtInstr"));
            QVERIFY(text->isVisible());
            shownText = text->toPlainText();
            clickButton(instr, QStringLiteral("cmdExit"));
            QVERIFY(!instr.isVisible());
        });
        f.load().Timer1_Timer();
        // The file's CR LF line ends become plain LF in the text box.
        QCOMPARE(shownText, QStringLiteral("HOW TO RUN THE NET\nLINE TWO"));
        // Leaving by the Exit button clears the print preamble flag exactly once.
        QCOMPARE(f.preambleFlagClears, 1);
    }

    void instructionsRefreshedByTheUpdateCheckAreTheOnesShown()
    {
        StartFixture f;
        f.ranBefore();
        f.save(QStringLiteral("First"), QStringLiteral("Firstime"), QString());
        f.tree.writeFile(f.appData(QStringLiteral("VraxInst.txt")), "OLD INSTRUCTIONS");
        // The hook rewrites the file during the load, before the tick reads it for frmInstr.
        f.services.checkForUpdates = [&](StartupValues&) {
            f.tree.writeFile(f.appData(QStringLiteral("VraxInst.txt")), "NEW INSTRUCTIONS");
        };
        QString shownText;
        f.dialogs.script(QStringLiteral("frmInstr"), [&](QDialog& instr) {
            shownText = instr.findChild<QTextEdit*>(QStringLiteral("txtInstr"))->toPlainText();
        });
        f.load().Timer1_Timer();
        QCOMPARE(shownText, QStringLiteral("NEW INSTRUCTIONS"));
        // Closed with its close box: printing is left as it was.
        QCOMPARE(f.preambleFlagClears, 0);
    }

    // With name, call and Sunday's entry stored, no prompt opens, the tick goes straight to the
    // hand-over and the left-over installer is deleted without a message.
    void laterRunGoesFromTheSplashToTheMainWindow()
    {
        StartFixture f;
        f.ranBefore();
        f.save(QStringLiteral("NetCtl"), QStringLiteral("Sunday"), QStringLiteral("HOWARD"));
        f.save(QStringLiteral("NetCtlCall"), QStringLiteral("Sunday"), QStringLiteral("KD8QXT"));
        const QString leftOver = f.tree.tree.driveRoot() + QStringLiteral("VraxBldUpdate.exe");
        f.tree.writeFile(leftOver, "left over");
        frmsplash& splash = f.load();
        QVERIFY(f.dialogs.shown.isEmpty());
        QVERIFY(splash.isVisible());
        QCOMPARE(f.label(QStringLiteral("lblNetCtlName"))->text(), QStringLiteral("HOWARD"));
        // A later run writes no default roster, so a day without an entry stays empty.
        QCOMPARE(f.setting(QStringLiteral("NetCtl"), QStringLiteral("Monday")), QString());
        splash.Timer1_Timer();
        QCOMPARE(f.dialogs.shown, QStringList{QStringLiteral("frmMain")});
        QVERIFY(!QFile::exists(leftOver));
        QVERIFY(f.messages.asked.isEmpty());
    }

    // With no left-over installer to delete, the start still reaches the hand-over.
    void aMissingLeftOverInstallerIsNoFailure()
    {
        StartFixture f;
        f.ranBefore();
        f.load().Timer1_Timer();
        QCOMPARE(f.dialogs.shown, QStringList{QStringLiteral("frmMain")});
    }

    // A stored name without a call opens the prompt with the name filled in, the focus on the call
    // box and callTabPosition at 0.
    void storedNameWithoutCallAsksForTheCallOnly()
    {
        StartFixture f;
        f.save(QStringLiteral("Settings"), QStringLiteral("User Name"), QStringLiteral("WALTER"));
        f.dialogs.script(QStringLiteral("frmUserName"), [](QDialog& dialog) {
            auto& prompt = static_cast<frmUserName&>(dialog);
            QCOMPARE(prompt.windowTitle(), QStringLiteral("USER NAME"));
            QCOMPARE(prompt.callTabPosition(), 0);
            QCOMPARE(prompt.findChild<QLineEdit*>(QStringLiteral("txtUser"))->text(), QStringLiteral("WALTER"));
            QCOMPARE(prompt.focusWidget()->objectName(), QStringLiteral("TxtUserCall"));
            clickButton(prompt, QStringLiteral("cmdExit")); // the call box left empty
            QVERIFY(!prompt.isVisible());
        });
        f.load();
        QCOMPARE(f.dialogs.shown, QStringList{QStringLiteral("frmUserName")});
        // The empty call is stored as empty, which is why the next start prompts again.
        QCOMPARE(f.setting(QStringLiteral("Settings"), QStringLiteral("User Call")), QString());
        QCOMPARE(f.setting(QStringLiteral("Settings"), QStringLiteral("User Name")), QStringLiteral("WALTER"));
        QCOMPARE(f.label(QStringLiteral("lblName"))->text(), QStringLiteral("WALTER"));

        // The empty callsign brings the prompt back at the next start; this time a call is typed.
        f.dialogs.script(QStringLiteral("frmUserName"), [](QDialog& prompt) {
            QCOMPARE(static_cast<frmUserName&>(prompt).callTabPosition(), 0);
            // The leading space and the lower case go: " kd8wal" is stored as "KD8WAL".
            typeInto(prompt, QStringLiteral("TxtUserCall"), QStringLiteral(" kd8wal"));
            clickButton(prompt, QStringLiteral("cmdExit"));
        });
        f.load();
        QCOMPARE(f.dialogs.shown.count(QStringLiteral("frmUserName")), 2);
        QCOMPARE(f.setting(QStringLiteral("Settings"), QStringLiteral("User Call")), QStringLiteral("KD8WAL"));
        QCOMPARE(f.setting(QStringLiteral("Settings"), QStringLiteral("User Name")), QStringLiteral("WALTER"));
    }

    // A fresh tree with two scripts queued for frmUserName; with no stored name the prompt starts
    // at callTabPosition 3.
    void nameWindowClosedWithoutContinueAsksAgain()
    {
        StartFixture f;
        f.dialogs.script(QStringLiteral("frmUserName"), [](QDialog& prompt) {
            QCOMPARE(static_cast<frmUserName&>(prompt).callTabPosition(), 3);
            // Continue with an empty name does nothing: the window stays.
            typeInto(prompt, QStringLiteral("TxtUserCall"), QStringLiteral("KD8WAL"));
            clickButton(prompt, QStringLiteral("cmdExit"));
            QVERIFY(prompt.isVisible());
        });
        // The first script leaves the window open, so its closing without Continue brings this
        // second prompt.
        f.dialogs.script(QStringLiteral("frmUserName"), [](QDialog& prompt) {
            // Still no name: the second prompt asks for both again.
            QCOMPARE(static_cast<frmUserName&>(prompt).callTabPosition(), 3);
            QCOMPARE(prompt.findChild<QLineEdit*>(QStringLiteral("txtUser"))->text(), QString());
        });
        f.load();
        QCOMPARE(f.dialogs.shown, (QStringList{"frmUserName", "frmUserName"}));
        QCOMPARE(f.setting(QStringLiteral("Settings"), QStringLiteral("User Name")), QString());
        QCOMPARE(f.setting(QStringLiteral("Settings"), QStringLiteral("User Call")), QString());
        // The start goes on with no name stored, and the splash is still shown.
        QVERIFY(f.label(QStringLiteral("lblName"))->isVisible());
        QVERIFY(f.splash->isVisible());
    }

    // A stored Sunday entry counts as a roster, so no default is written even for days without
    // entries, and Monday shows an empty net control.
    void aStoredSundayWritesNoRoster()
    {
        StartFixture f;
        f.ranBefore();
        // 14 December 2026 is a Monday, so TodayWeekday is 2.
        f.clock.setToday(QDate(2026, 12, 14)); // a Monday without an entry
        f.save(QStringLiteral("NetCtl"), QStringLiteral("Sunday"), QStringLiteral("HOWARD"));
        f.load();
        QCOMPARE(f.setting(QStringLiteral("NetCtl"), QStringLiteral("Monday")), QString());
        QCOMPARE(f.setting(QStringLiteral("NetCtlCall"), QStringLiteral("Sunday")), QString());
        QCOMPARE(f.setting(QStringLiteral("Settings"), QStringLiteral("NetMgr")), QString());
        QCOMPARE(f.label(QStringLiteral("lblNetCtlName"))->text(), QString());
        QCOMPARE(f.splash->values().TodayWeekday, 2);
        QCOMPARE(f.splash->values().TodayWeekdayName, QStringLiteral("Monday"));
    }

    // While the fault is in scope, writes under the settings folder fail with ENOSPC, so the first
    // run's roster cannot be stored.
    void aFirstRunRosterThatCannotBeStoredIsToldAndTriedAgain()
    {
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        StartFixture f;
        f.ranBefore();
        const QString settingsFolder = f.tree.dir.path() + QStringLiteral("/settings");
        int afterFirstPicture = 0;
        // Starts true, so the check below fails if the message is never asked.
        bool splashShownWhenTold = true;
        f.services.afterFirstPicture = [&] { ++afterFirstPicture; };
        f.messages.onAsk = [&](const Question&) {
            splashShownWhenTold = f.splash->isVisible();
            QCOMPARE(afterFirstPicture, 1);
        };
        {
            // Designated initialisers set only ops, error and pathPart; the other Fault fields
            // keep their defaults.
            ScopedFault fullDisk({.ops = FailWrite, .error = ENOSPC, .pathPart = settingsFolder});
            f.load();
        }
        QCOMPARE(f.messages.asked.size(), 1);
        const Question& told = f.messages.asked.first();
        QCOMPARE(told.title, QStringLiteral("VELDORIA SECTION PHONE NET"));
        QCOMPARE(told.text, QStringLiteral("THE DEFAULT NET CONTROL ROSTER NOT SAVED: THE DISK IS FULL. "
                                           "THE PROGRAM WILL TRY AGAIN AT ITS NEXT START."));
        QCOMPARE(told.icon, MessageIcon::Exclamation);
        // The message comes after the first picture and while the splash is hidden.
        QVERIFY(!splashShownWhenTold);
        QCOMPARE(afterFirstPicture, 1);
        // The start goes on without a roster; none of it is on disk.
        QVERIFY(f.splash->isVisible());
        QVERIFY(f.splash->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        QCOMPARE(f.label(QStringLiteral("lblNetCtlName"))->text(), QString());
        const SettingsStore onDisk(settingsFolder);
        // A separate store read from disk, which proves that no part of the roster was written.
        for (const QString& day : Weekdays)
            QCOMPARE(onDisk.GetSetting(Vrax, QStringLiteral("NetCtl"), day), QString());
        QCOMPARE(onDisk.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("NetMgr")), QString());

        // The next start stores it, without a word.
        f.load();
        QCOMPARE(f.messages.asked.size(), 1);
        QCOMPARE(f.label(QStringLiteral("lblNetCtlName"))->text(), QStringLiteral("HOWARD"));
        QCOMPARE(SettingsStore(settingsFolder).GetSetting(Vrax, QStringLiteral("NetCtl"), QStringLiteral("Sunday")),
                 QStringLiteral("HOWARD"));
    }

    // The required order is the first picture, the update check, the callbook offer and then the
    // "RESET NET REPORT" question, with the splash shown from the first picture on.
    void theSplashIsOnScreenBeforeTheUpdateCheckAndTheOffers()
    {
        StartFixture f;
        f.ranBefore(QStringLiteral("MARGARET"), QStringLiteral("W8ALD"));
        f.save(QStringLiteral("Report"), QStringLiteral("ResetReport"), QStringLiteral("False"));
        f.save(QStringLiteral("Report"), QStringLiteral("Checkins"), QStringLiteral("12"));
        // 6 December 2026, a Sunday in the month's first week; with these report settings the load
        // asks "RESET NET REPORT".
        f.clock.setToday(QDate(2026, 12, 6)); // a Sunday in the first week
        f.save(QStringLiteral("NetCtl"), QStringLiteral("Sunday"), QStringLiteral("MARGARET"));
        f.save(QStringLiteral("NetCtlCall"), QStringLiteral("Sunday"), QStringLiteral("W8ALD"));
        QStringList steps;
        f.services.checkForUpdates = [&](StartupValues& values) {
            steps.append(QStringLiteral("update"));
            QVERIFY(f.splash->isVisible());
            QCOMPARE(values.TodayNetControlName, QStringLiteral("MARGARET"));
            // Values the hook sets stay in the splash's values after the load.
            values.DatabaseUpdateStarted = true;
            values.ServerDatabaseDate = QStringLiteral("12/01/26");
        };
        f.services.offerCallbookLogin = [&] { steps.append(QStringLiteral("callbook")); };
        f.services.afterFirstPicture = [&] {
            steps.append(QStringLiteral("first picture"));
            QVERIFY(f.splash->isVisible());
        };
        f.messages.onAsk = [&](const Question& q) { steps.append(q.title); };
        frmsplash& splash = f.load();
        QCOMPARE(steps, (QStringList{"first picture", "update", "callbook", "RESET NET REPORT"}));
        QVERIFY(splash.values().DatabaseUpdateStarted);
        QCOMPARE(splash.values().ServerDatabaseDate, QStringLiteral("12/01/26"));
        QVERIFY(splash.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    }

    // An exception from checkForUpdates does not end the load: the callbook offer still runs,
    // "NMFlag" ends empty and the timer starts.
    void aFailingStepIsSkipped()
    {
        StartFixture f;
        f.ranBefore();
        f.save(QStringLiteral("Settings"), QStringLiteral("NMFlag"), QStringLiteral("1"));
        bool offered = false;
        f.services.checkForUpdates = [](StartupValues&) { throw std::runtime_error("the server sent nonsense"); };
        f.services.offerCallbookLogin = [&] { offered = true; };
        frmsplash& splash = f.load();
        QVERIFY(offered);
        QCOMPARE(f.setting(QStringLiteral("Settings"), QStringLiteral("NMFlag")), QString());
        QVERIFY(splash.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    }

    void daylightSavingNoticeComesFirst()
    {
        StartFixture f;
        // 6 November 2021 is the back-reminder day, so frmHoliday comes before the name prompt,
        // with the splash hidden.
        f.clock.setToday(QDate(2021, 11, 6));
        QString caption;
        QString text;
        f.dialogs.script(QStringLiteral("frmHoliday"), [&](QDialog& holiday) {
            caption = holiday.windowTitle();
            text = holiday.findChild<QLabel*>(QStringLiteral("Label1"))->text();
            QVERIFY(!f.splash->isVisible());
            clickButton(holiday, QStringLiteral("cmdOK"));
            QVERIFY(!holiday.isVisible());
        });
        f.dialogs.script(QStringLiteral("frmUserName"), answerName(QStringLiteral("walter"), QStringLiteral("kd8wal")));
        f.load();
        QCOMPARE(f.dialogs.shown, (QStringList{"frmHoliday", "frmUserName"}));
        QCOMPARE(caption, QStringLiteral("DAYLIGHT SAVINGS TIME CHANGE"));
        QCOMPARE(text, QStringLiteral("REMIND THE NET TO SET THEIR CLOCK BACK ONE HOUR TONIGHT!!"));
    }

    // Each row runs the whole load and tick, so it also checks which windows open around the
    // greeting.
    void christmasGreeting_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<QString>("sound");
        QTest::newRow("Dec 18 first run: home.wav") << QDate(2026, 12, 18) << true << "home.wav";
        QTest::newRow("Dec 18 later run: none") << QDate(2026, 12, 18) << false << "";
        QTest::newRow("Dec 19 later run: merryxmas.wav") << QDate(2026, 12, 19) << false << "merryxmas.wav";
        QTest::newRow("Dec 25 later run: merryxmas.wav") << QDate(2026, 12, 25) << false << "merryxmas.wav";
        QTest::newRow("Dec 26 later run: none") << QDate(2026, 12, 26) << false << "";
        QTest::newRow("Dec 26 first run: none") << QDate(2026, 12, 26) << true << "";
    }
    void christmasGreeting()
    {
        QFETCH(QDate, today);
        QFETCH(bool, firstRun);
        QFETCH(QString, sound);
        StartFixture f;
        f.ranBefore();
        // An empty "Firstime" makes the run a first run.
        if (firstRun)
            f.save(QStringLiteral("First"), QStringLiteral("Firstime"), QString());
        f.clock.setToday(today);
        // Both sound files exist, so the row's date and run alone decide which one plays.
        for (const char* file : {"home.wav", "merryxmas.wav"})
            f.tree.writeFile(f.appData(QLatin1String(file)), "RIFF");
        bool splashHidden = false;
        // Records whether the splash was hidden while the greeting showed.
        f.dialogs.script(QStringLiteral("frmXmas"), [&](QDialog&) { splashHidden = !f.splash->isVisible(); });
        f.load().Timer1_Timer();

        QStringList expected;
        if (!sound.isEmpty())
            expected.append(QStringLiteral("frmXmas"));
        if (firstRun)
            expected.append(QStringLiteral("frmInstr"));
        expected.append(QStringLiteral("frmMain"));
        QCOMPARE(f.dialogs.shown, expected);
        // The sound played is the file's full path in the app data folder.
        QCOMPARE(f.sound.played, sound.isEmpty() ? QStringList() : QStringList{f.appData(sound)});
        QCOMPARE(splashHidden, !sound.isEmpty());
    }

    // On 24 December a later run still shows frmXmas, but without the sound files nothing plays.
    void aMissingGreetingSoundIsSkipped()
    {
        StartFixture f;
        f.ranBefore();
        f.clock.setToday(QDate(2026, 12, 24));
        f.load().Timer1_Timer();
        QCOMPARE(f.dialogs.shown, (QStringList{"frmXmas", "frmMain"}));
        QVERIFY(f.sound.played.isEmpty());
    }

    void splashPlace_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("place");
        // DesignedSize is the splash's own size before any placing.
        const QSize designed = frmsplash::DesignedSize;
        const QPoint centred1024((1024 - designed.width()) / 2, (768 - designed.height()) / 2);
        // Only 1024x768 shrinks the splash, by 67 in width and 33 in height, and moves it 33 right
        // of the centred place; one more pixel of height, as in 1024x769, keeps the designed size,
        // centred.
        QTest::newRow("1024x768") << QSize(1024, 768)
                                  << QRect(centred1024 + QPoint(33, 0), designed - QSize(67, 33));
        QTest::newRow("1280x1024") << QSize(1280, 1024)
                                   << QRect(QPoint((1280 - designed.width()) / 2, (1024 - designed.height()) / 2), designed);
        QTest::newRow("1024x769") << QSize(1024, 769)
                                  << QRect(QPoint((1024 - designed.width()) / 2, (769 - designed.height()) / 2), designed);
    }
    void splashPlace()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, place);
        StartFixture f;
        f.ranBefore();
        f.screen.screenSize = screen;
        frmsplash& splash = f.load();
        QCOMPARE(splash.size(), place.size());
        QCOMPARE(splash.geometry().topLeft(), place.topLeft());
    }

    void theHandOverEndsTheWait()
    {
        StartFixture f;
        f.ranBefore();
        frmsplash& splash = f.load();
        // A zero-delay timer, so the tick runs inside waitForHandOver's wait.
        QTimer::singleShot(0, &splash, [&] { splash.Timer1_Timer(); });
        // True once the hand-over has happened during the wait.
        QVERIFY(waitForHandOver(splash));
        QVERIFY(splash.handedOver());
    }

    void closingTheSplashEndsTheStart()
    {
        StartFixture f;
        f.ranBefore();
        frmsplash& splash = f.load();
        // Closing before the tick stops the timer, and no window opens.
        QTimer::singleShot(0, &splash, [&] { splash.close(); });
        QVERIFY(!waitForHandOver(splash));
        QVERIFY(!splash.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        QCOMPARE(f.dialogs.shown, QStringList());
    }

    void closingTheSplashDuringTheLoadEndsTheStart()
    {
        StartFixture f;
        f.ranBefore();
        // Closing from the callbook offer, in the middle of the load, leaves the timer stopped and
        // the hand-over never happens.
        f.services.offerCallbookLogin = [&] { f.splash->close(); };
        frmsplash& splash = f.load();
        QVERIFY(!splash.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        QVERIFY(!waitForHandOver(splash));
    }
};

QTEST_MAIN(SplashTest)
#include "tst_splash.moc"
