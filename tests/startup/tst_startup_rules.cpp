/*
 * Qt Test cases for start-up rules that need no window: naming a Windows release from platform,
 * major and minor numbers, numbering weekdays, choosing an operating-system picture from a release
 * and a random fraction, placing the splash on a screen, checking the shipped default roster, and
 * the report reminder. Each data-driven case pairs a _data slot, which declares columns and adds
 * rows, with a slot that reads them back with QFETCH; the names and types there must match the
 * column declarations. The reminder case stores settings in a SettingsStore inside a
 * QTemporaryDir, runs ReportReminder against StartupValues and FakeMessageBoxes, then checks what
 * was asked and what was written back.
 */
#include "callsign.h"
#include "deployment_data.h"
#include "fakes.h"
#include "first_run_roster.h"
#include "report_reminder.h"
#include "settings_store.h"
#include "splash_rules.h"
#include "startup_values.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;


class StartupRulesTest : public QObject {
    Q_OBJECT
private slots:
    void windowsVersionNames_data()
    {
        QTest::addColumn<int>("platform");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("name");
        // Only platform 2 with 5.1, 6.0 or 6.1 has a name; a neighbouring minor or major, or any
        // other platform, gives "Unknown".
        QTest::newRow("2.5.1") << 2 << 5 << 1 << "Win XP";
        QTest::newRow("2.6.0") << 2 << 6 << 0 << "Win Vista";
        QTest::newRow("2.6.1") << 2 << 6 << 1 << "Win Seven";
        QTest::newRow("2.6.2 Windows 8") << 2 << 6 << 2 << "Unknown";
        QTest::newRow("2.10.0 Windows 10") << 2 << 10 << 0 << "Unknown";
        QTest::newRow("1.5.1 another platform") << 1 << 5 << 1 << "Unknown";
        QTest::newRow("2.5.2") << 2 << 5 << 2 << "Unknown";
    }
    void windowsVersionNames()
    {
        QFETCH(int, platform);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, name);
        QCOMPARE(windowsVersionName(platform, major, minor), name);
    }

    void weekdayNumbersStartOnSunday()
    {
        const QStringList names{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        for (int i = 0; i < 7; ++i) {
            StartupValues values;
            // Adding i days walks Sunday to Saturday, so TodayWeekday counts from 1 for Sunday up
            // to 7 for Saturday, and the name follows the same order.
            values.setWeekday(QDate(2026, 12, 13).addDays(i)); // a Sunday
            QCOMPARE(values.TodayWeekday, i + 1);
            QCOMPARE(values.TodayWeekdayName, names.at(i));
        }
    }

    void thisSystemIsUnknownAndHasNoPicture()
    {
        // The test host is expected to detect as "Unknown", and an unknown release gets an empty
        // picture name whatever the random value.
        QCOMPARE(DetectWindowsVersion(), QStringLiteral("Unknown"));
        QCOMPARE(osPictureFile(DetectWindowsVersion(), 0.5), QString());
    }

    void operatingSystemPictures_data()
    {
        QTest::addColumn<QString>("release");
        QTest::addColumn<double>("random");
        QTest::addColumn<QString>("file");
        // The random fraction in [0,1) picks one of a numbered set of pictures, counted from 1: XP
        // has 8, Vista 3 and Seven 6. For Vista, 0.5 of three pictures falls in the second third,
        // giving Vista2.bmp.
        QTest::newRow("XP lowest") << "Win XP" << 0.0 << "WinXP1.bmp";
        QTest::newRow("XP highest") << "Win XP" << 0.9999 << "WinXP8.bmp";
        QTest::newRow("Vista middle") << "Win Vista" << 0.5 << "Vista2.bmp";
        QTest::newRow("Vista highest") << "Win Vista" << 0.9999 << "Vista3.bmp";
        QTest::newRow("Seven lowest") << "Win Seven" << 0.0 << "Win71.bmp";
        QTest::newRow("Seven highest") << "Win Seven" << 0.9999 << "Win76.bmp";
        QTest::newRow("Unknown hidden") << "Unknown" << 0.3 << "";
    }
    void operatingSystemPictures()
    {
        QFETCH(QString, release);
        QFETCH(double, random);
        QFETCH(QString, file);
        QCOMPARE(osPictureFile(release, random), file);
    }

    void splashPlace_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("place");
        const QSize designed(640, 430);
        // 1000 twips are 67 pixels, 500 twips 33.
        QTest::newRow("1024x768 smaller, right of centre") << QSize(1024, 768) << QRect(192 + 33, 169, 640 - 67, 430 - 33);
        QTest::newRow("1280x1024 centred") << QSize(1280, 1024) << QRect(320, 297, 640, 430);
        QTest::newRow("1024x600 centred") << QSize(1024, 600) << QRect(192, 85, 640, 430);
        QTest::newRow("1366x768 centred") << QSize(1366, 768) << QRect(363, 169, 640, 430);
        QTest::newRow("768x1024 turned centred") << QSize(768, 1024) << QRect(64, 297, 640, 430);
    }
    void splashPlace()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, place);
        QCOMPARE(splashGeometry(screen, QSize(640, 430)), place);
    }

    void shippedRosterHasSixRegularsOfThisCallArea()
    {
        // The roster has one entry per day, indexed 0 to 6. Index 2 holds a fixed name and call,
        // so it is compared exactly and skips the callsign rules.
        const DefaultRoster roster = readDefaultRoster(DeploymentData::forProgram().path(QStringLiteral("default-roster.txt")));
        for (int day = 0; day < 7; ++day) {
            const RosterStore::Station& station = roster[size_t(day)];
            if (day == 2) {
                QCOMPARE(station.name, QStringLiteral("ALT NCS"));
                QCOMPARE(station.call, QStringLiteral("N0NE"));
                continue;
            }
            QVERIFY2(IsValidCall(station.call), qPrintable(station.call));
            // The section's members have callsigns of the 8 call area.
            QVERIFY2(station.call.contains(u'8'), qPrintable(station.call));
            QVERIFY(!station.name.isEmpty());
            // Names are single upper-case words with no spaces.
            QVERIFY(!station.name.contains(u' '));
            QCOMPARE(station.name, station.name.toUpper());
        }
    }

    // The report reminder: who is reminded, on which days, and the 8th-day flip.
    void reportReminder_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("userCall");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("resetBefore");
        QTest::addColumn<QString>("checkins");
        QTest::addColumn<bool>("reminded");
        QTest::addColumn<QString>("resetAfter");
        // A reminder is asked only when the user's name and call match net control exactly,
        // including case, the day is not "08", ResetReport is "False", and Checkins reads as a
        // number above zero. On day "08" ResetReport becomes "False" for any user. An absent value
        // becomes "True" on other days for net control, but stays absent for anyone else.
        QTest::newRow("net control, not reset, day 5") << "GLORIA" << "KE8PIN" << "05" << "False" << "12" << true << "False";
        QTest::newRow("day 1") << "GLORIA" << "KE8PIN" << "01" << "False" << "3" << true << "False";
        QTest::newRow("day 7") << "GLORIA" << "KE8PIN" << "07" << "False" << "3" << true << "False";
        QTest::newRow("day 8: no message, stays False") << "GLORIA" << "KE8PIN" << "08" << "False" << "12" << false << "False";
        QTest::newRow("reset already") << "GLORIA" << "KE8PIN" << "05" << "True" << "12" << false << "True";
        QTest::newRow("no check-ins") << "GLORIA" << "KE8PIN" << "05" << "False" << "0" << false << "False";
        QTest::newRow("unreadable check-ins") << "GLORIA" << "KE8PIN" << "05" << "False" << "many" << false << "False";
        QTest::newRow("empty reset becomes True") << "GLORIA" << "KE8PIN" << "05" << "" << "12" << false << "True";
        QTest::newRow("empty reset on the 8th turns False") << "GLORIA" << "KE8PIN" << "08" << "" << "12" << false << "False";
        QTest::newRow("True on the 8th turns False") << "GLORIA" << "KE8PIN" << "08" << "True" << "12" << false << "False";
        QTest::newRow("other operator, True on the 8th") << "WALTER" << "KD8WAL" << "08" << "True" << "12" << false << "False";
        QTest::newRow("other operator, day 5") << "WALTER" << "KD8WAL" << "05" << "False" << "12" << false << "False";
        QTest::newRow("other operator keeps an empty reset") << "WALTER" << "KD8WAL" << "05" << "" << "12" << false << "";
        QTest::newRow("call differs only in case") << "GLORIA" << "ke8pin" << "05" << "False" << "12" << false << "False";
        QTest::newRow("name differs only in case") << "Gloria" << "KE8PIN" << "05" << "False" << "12" << false << "False";
    }
    void reportReminder()
    {
        QFETCH(QString, userName);
        QFETCH(QString, userCall);
        QFETCH(QString, day);
        QFETCH(QString, resetBefore);
        QFETCH(QString, checkins);
        QFETCH(bool, reminded);
        QFETCH(QString, resetAfter);
        QTemporaryDir dir;
        SettingsStore settings(dir.path());
        settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Name"), userName);
        settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Call"), userCall);
        // An empty resetBefore leaves the key unwritten, so those rows test an absent setting
        // rather than a stored empty string.
        if (!resetBefore.isEmpty())
            settings.SaveSetting(Vrax, QStringLiteral("Report"), QStringLiteral("ResetReport"), resetBefore);
        settings.SaveSetting(Vrax, QStringLiteral("Report"), QStringLiteral("Checkins"), checkins);
        StartupValues values;
        // Net control is fixed here, so each row's user name and call decide whether the user is
        // net control.
        values.TodayNetControlName = QStringLiteral("GLORIA");
        values.TodayNetControlCall = QStringLiteral("KE8PIN");
        values.TodayDay = day;
        FakeMessageBoxes messages;

        // The day is a two-digit string, so the 8th is "08", not "8".
        ReportReminder(settings, values, messages);

        QCOMPARE(messages.asked.size(), reminded ? 1 : 0);
        if (reminded) {
            const Question& q = messages.asked.first();
            QCOMPARE(q.title, QStringLiteral("RESET NET REPORT"));
            QCOMPARE(q.text, QStringLiteral("Your Net Report for last month has not been reset.\r\n"
                                            "Please reset your report before you save todays report!"));
            QCOMPARE(q.icon, MessageIcon::Exclamation);
            QCOMPARE(q.buttons, MessageButtons::Ok);
        }
        QCOMPARE(settings.GetSetting(Vrax, QStringLiteral("Report"), QStringLiteral("ResetReport")), resetAfter);
        // ReportReminder also copies the stored user name and call into values, unchanged in case.
        QCOMPARE(values.UserName, userName);
        QCOMPARE(values.UserCall, userCall);
    }
};

// No widgets are created here, so the guiless main is enough.
QTEST_GUILESS_MAIN(StartupRulesTest)
#include "tst_startup_rules.moc"
