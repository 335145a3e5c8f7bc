/*
 * Checks the month's report counters as MonthValues reads and updates them through a SettingsStore
 * kept under a temporary folder. Free functions turn stored text into a number and decide whether
 * it fits 0 to 32767. load() takes the three counters, or returns a message and keeps the old
 * values when one does not fit. addSession() and reset() write back through the same store. The
 * last two slots open the whole MainWindow through WindowFixture to see the refusal and the report
 * month as the user meets them.
 */
#include "month_values.h"
#include "settings_store.h"
#include "window_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;

// The month's report values: reading stored counters, the 16-bit limit, adding a session, reset.
class MonthValuesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Writes the three counters as raw text, so a test can store what the program itself would not
    // write: blanks, letters or numbers past 32767.
    static void storeMonth(SettingsStore& settings, const QString& sessions, const QString& checkins,
                           const QString& traffic)
    {
        settings.SaveSetting("VRAX", "Report", "Sessions", sessions);
        settings.SaveSetting("VRAX", "Report", "Checkins", checkins);
        settings.SaveSetting("VRAX", "Report", "Traffic", traffic);
    }
    // Returns the counters in the order Sessions, Checkins, Traffic, so a whole month can be
    // compared against one expected list.
    static QStringList stored(const SettingsStore& settings)
    {
        return {settings.GetSetting("VRAX", "Report", "Sessions"), settings.GetSetting("VRAX", "Report", "Checkins"),
                settings.GetSetting("VRAX", "Report", "Traffic")};
    }

private slots:
    // The rows pin down how the leading number is read. Blanks are skipped and trailing letters
    // ignored, and text with no digits reads as 0. A fraction rounds to the nearest whole (6.6
    // reads as 7), an exponent counts (4e4 reads as 40000), and anything past the int range is
    // held at 2147483647. Only 0 to 32767 is holdable.
    void counterTextsReadAsTheNumberTheyStartWith_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("holdable");
        QTest::newRow("plain") << "25" << 25 << true;
        QTest::newRow("leading blanks") << "  7" << 7 << true;
        QTest::newRow("digits then letters") << "12abc" << 12 << true;
        QTest::newRow("letters") << "junk" << 0 << true;
        QTest::newRow("empty") << "" << 0 << true;
        QTest::newRow("largest") << "32767" << 32767 << true;
        QTest::newRow("one past the largest") << "32768" << 32768 << false;
        QTest::newRow("negative") << "-1" << -1 << false;
        QTest::newRow("exponent") << "4e4" << 40000 << false;
        QTest::newRow("fraction rounds") << "6.6" << 7 << true;
        QTest::newRow("beyond 32 bits") << "99999999999" << 2147483647 << false;
    }
    void counterTextsReadAsTheNumberTheyStartWith()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, holdable);
        // monthCounter gives a value, and counterRangeProblem stays empty, exactly for the
        // holdable rows, whatever counterValue read.
        QCOMPARE(counterValue(text), value);
        QCOMPARE(monthCounter(text).has_value(), holdable);
        QCOMPARE(counterRangeProblem("Checkins", text).isEmpty(), holdable);
    }

    void loadTakesTheStoredCounters()
    {
        SettingsStore settings(dir.path() + "/load");
        storeMonth(settings, "40", "  100", "7abc");
        MonthValues month;
        QCOMPARE(month.load(settings), QString());
        QCOMPARE(month.MonthSessions(), qint16(40));
        QCOMPARE(month.MonthCheckins(), qint16(100));
        QCOMPARE(month.MonthTraffic(), qint16(7));
    }

    void aCounterPast32767IsRefusedAndNothingIsOverwritten_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("sessions too large") << "Sessions" << "40000";
        QTest::newRow("check-ins too large") << "Checkins" << "32768";
        QTest::newRow("negative traffic") << "Traffic" << "-3";
    }
    void aCounterPast32767IsRefusedAndNothingIsOverwritten()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        SettingsStore settings(dir.path() + "/refuse-" + key);
        storeMonth(settings, "4", "123", "7");
        MonthValues month;
        QCOMPARE(month.load(settings), QString());
        // The bad text is stored only after a first good load, so the month holds 4, 123 and 7
        // when the second load is refused.
        settings.SaveSetting("VRAX", "Report", key, text);
        const QStringList before = stored(settings);

        const QString refused = month.load(settings);
        // The refusal names the setting as Report/ plus the key and quotes the stored text, so the
        // user can find it.
        QVERIFY(refused.contains("Report/" + key));
        QVERIFY(refused.contains(text));
        // The counters keep what they held.
        QCOMPARE(month.MonthSessions(), qint16(4));
        QCOMPARE(month.MonthCheckins(), qint16(123));
        QCOMPARE(month.MonthTraffic(), qint16(7));
        // A session closed now would overwrite the stored value: it is refused as well.
        const QString notAdded = month.addSession(settings, 12, 3);
        // addSession names the same key, and the snapshot comparison shows that none of the three
        // counters was written.
        QVERIFY(notAdded.contains("Report/" + key));
        QCOMPARE(stored(settings), before);

        // Once the value is corrected and loaded again, sessions are added as before.
        settings.SaveSetting("VRAX", "Report", key, "5");
        // Once the stored value reads as 5, load() succeeds again, so a refusal lasts only until a
        // holdable value is loaded.
        QCOMPARE(month.load(settings), QString());
        QCOMPARE(month.addSession(settings, 12, 3), QString());
    }

    void resetStoresZerosAndLiftsARefusal()
    {
        SettingsStore settings(dir.path() + "/reset");
        // 40000 in Checkins makes load() refuse, and reset() must succeed anyway.
        storeMonth(settings, "4", "40000", "7");
        MonthValues month;
        QVERIFY(!month.load(settings).isEmpty());
        QVERIFY(month.reset(settings));
        QCOMPARE(stored(settings), (QStringList{"0", "0", "0"}));
        QCOMPARE(settings.GetSetting("VRAX", "Report", "ResetReport"), QString("True"));
        // On the zeroed month, one session of 12 check-ins and 3 traffic gives 1, 12 and 3.
        QCOMPARE(month.addSession(settings, 12, 3), QString());
        QCOMPARE(stored(settings), (QStringList{"1", "12", "3"}));
    }

    void aSessionAddsToTheTotalsUpTo32767()
    {
        SettingsStore settings(dir.path() + "/add");
        storeMonth(settings, "40", "32760", "7");
        MonthValues month;
        month.load(settings);
        // 32760 + 12 = 32772 passes 32767, so the session is refused with a message naming the
        // limit and nothing is written.
        QVERIFY(month.addSession(settings, 12, 3).contains("32767"));
        QCOMPARE(stored(settings), (QStringList{"40", "32760", "7"}));
        // 32760 + 7 lands exactly on 32767, which is allowed, so the totals become 41, 32767 and
        // 10.
        QCOMPARE(month.addSession(settings, 7, 3), QString());
        QCOMPARE(stored(settings), (QStringList{"41", "32767", "10"}));
    }

    void theMainWindowRefusesAnUnholdableCounterAtStartUp()
    {
        WindowFixture f;
        f.settings.SaveSetting("VRAX", "First", "Firstime", "FALSE");
        storeMonth(f.settings, "3", "50000", "2");
        f.open();
        // Opening asks exactly one question, with the exclamation icon, and it names
        // Report/Checkins.
        QCOMPARE(f.messages.asked.size(), 1);
        QVERIFY(f.messages.asked.first().text.contains("Report/Checkins"));
        QCOMPARE(f.messages.asked.first().icon, MessageIcon::Exclamation);

        // 73 with Yes keeps the session open and the stored values as they were.
        f.find<QLabel>("lblChkins")->setText("12");
        f.messages.answers = {Answer::Yes};
        // cmdExit_Click is called directly, with Yes queued as the only answer to the save
        // question.
        f.window->cmdExit_Click();
        QVERIFY(f.window->isVisible());
        QVERIFY(f.messages.asked.last().text.contains("THE SESSION WAS NOT ADDED"));
        QCOMPARE(stored(f.settings), (QStringList{"3", "50000", "2"}));
    }

    void theReportMonthIsTheMonthAsTheSystemSpellsIt()
    {
        WindowFixture f;
        // The fixture clock is pinned to a day in November so the result does not depend on when
        // the test runs. ReportMonth is the full English month name and ReportYear has four
        // digits.
        f.clock.setToday(QDate(2022, 11, 20));
        f.open();
        QCOMPARE(f.window->session().month.ReportMonth, QString("November"));
        QCOMPARE(f.window->session().month.ReportYear, QString("2022"));
    }
};

QTEST_MAIN(MonthValuesTest)
#include "tst_month_values.moc"
