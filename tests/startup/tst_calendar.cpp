/*
 * Checks the daylight-saving calendar and the date step of start-up, with no windows. Data-driven
 * slots feed dates to daylightSavingTableYear, usDaylightSavingYear and daylightSavingYear, and
 * then to daylightSavingStep, which picks the step for one day. CheckCalendarNotices is then
 * driven with a FakeClock and a SettingsStore in a QTemporaryDir. The test reads back the stored
 * "DST" setting, the notices passed to its callback and the StartupValues it fills. The Christmas
 * sound choice and the two-digit date texts are checked as plain functions, and each slot builds
 * its own store, so no state passes from one row to the next.
 */
#include "calendar_notices.h"
#include "calendar_rules.h"
#include "fakes.h"
#include "settings_store.h"
#include "startup_values.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;

// Registers DaylightSavingStep with Qt's meta-type system, so it can be a QTest column and be
// compared by QCOMPARE in stepOfTheDay.
Q_DECLARE_METATYPE(DaylightSavingStep)

namespace {
// Parses "yyyy-MM-dd" text; malformed text gives an invalid QDate, which then fails the
// comparisons rather than the parse.
QDate d(const char* text) { return QDate::fromString(QLatin1String(text), Qt::ISODate); }
} // namespace

class CalendarTest : public QObject {
    Q_OBJECT
private slots:
    // One row for each table year from 2020 to 2026; 2020 has no spring dates, so its spring
    // columns hold an invalid QDate.
    void publishedTableHasTheNetsDates_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("springReminder");
        QTest::addColumn<QDate>("springChange");
        QTest::addColumn<QDate>("autumnReminder");
        QTest::addColumn<QDate>("autumnChange");
        QTest::newRow("2020") << 2020 << QDate() << QDate() << d("2020-10-31") << d("2020-11-01");
        QTest::newRow("2021") << 2021 << d("2021-03-13") << d("2021-03-14") << d("2021-11-06") << d("2021-11-07");
        QTest::newRow("2022") << 2022 << d("2022-03-12") << d("2022-03-13") << d("2022-11-05") << d("2022-11-06");
        QTest::newRow("2023") << 2023 << d("2023-03-11") << d("2023-03-12") << d("2023-11-04") << d("2023-11-05");
        QTest::newRow("2024") << 2024 << d("2024-03-09") << d("2024-03-10") << d("2024-11-02") << d("2024-11-03");
        QTest::newRow("2025") << 2025 << d("2025-03-08") << d("2025-03-09") << d("2025-11-01") << d("2025-11-02");
        QTest::newRow("2026") << 2026 << d("2026-03-07") << d("2026-03-08") << d("2026-10-31") << d("2026-11-01");
    }
    void publishedTableHasTheNetsDates()
    {
        QFETCH(int, year);
        QFETCH(QDate, springReminder);
        QFETCH(QDate, springChange);
        QFETCH(QDate, autumnReminder);
        QFETCH(QDate, autumnChange);
        // The table must hold a row for each of these years; the spring fields are optional, and
        // value_or(QDate()) turns a missing one into the invalid date that the 2020 row expects.
        const std::optional<DaylightSavingYear> row = daylightSavingTableYear(year);
        QVERIFY(row);
        QCOMPARE(row->springReminder.value_or(QDate()), springReminder);
        QCOMPARE(row->springChange.value_or(QDate()), springChange);
        QCOMPARE(row->autumnReminder, autumnReminder);
        QCOMPARE(row->autumnChange, autumnChange);
        // For a year the table holds, daylightSavingYear must give the table's autumn change.
        QCOMPARE(daylightSavingYear(year)->autumnChange, autumnChange);
    }

    // For 2021 to 2026, the dates worked out by the US rule must equal the table's row exactly, so
    // years past the table can lean on the rule; 2020 lies outside the loop, since its row has no
    // spring dates and the rule would give some.
    void usRuleGivesThePublishedDates()
    {
        for (int year = 2021; year <= 2026; ++year) {
            const DaylightSavingYear rule = usDaylightSavingYear(year);
            const DaylightSavingYear table = *daylightSavingTableYear(year);
            QCOMPARE(rule.springReminder, table.springReminder);
            QCOMPARE(rule.springChange, table.springChange);
            QCOMPARE(rule.autumnReminder, table.autumnReminder);
            QCOMPARE(rule.autumnChange, table.autumnChange);
        }
    }

    // Years the table lacks, taken by the rule of second Sunday in March and first Sunday in
    // November: in 2027 those are 14 March and 7 November.
    void yearsAfterTheTableFollowTheRule_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("springChange");
        QTest::addColumn<QDate>("autumnChange");
        QTest::newRow("2027") << 2027 << d("2027-03-14") << d("2027-11-07");
        QTest::newRow("2028") << 2028 << d("2028-03-12") << d("2028-11-05");
        QTest::newRow("2029") << 2029 << d("2029-03-11") << d("2029-11-04");
        QTest::newRow("2030") << 2030 << d("2030-03-10") << d("2030-11-03");
    }
    void yearsAfterTheTableFollowTheRule()
    {
        QFETCH(int, year);
        QFETCH(QDate, springChange);
        QFETCH(QDate, autumnChange);
        // Each of these years must be missing from the table, so the dates checked below can only
        // come from the rule through daylightSavingYear.
        QVERIFY(!daylightSavingTableYear(year));
        const std::optional<DaylightSavingYear> dates = daylightSavingYear(year);
        QVERIFY(dates);
        QCOMPARE(*dates->springChange, springChange);
        // Each reminder is the day before its change, so 2027-03-14 gives a reminder on
        // 2027-03-13.
        QCOMPARE(*dates->springReminder, springChange.addDays(-1));
        QCOMPARE(dates->autumnChange, autumnChange);
        QCOMPARE(dates->autumnReminder, autumnChange.addDays(-1));
        QCOMPARE(springChange.dayOfWeek(), Qt::Sunday);
        QCOMPARE(autumnChange.dayOfWeek(), Qt::Sunday);
    }

    // N is nothing, F the forward reminder, B the back reminder, T store in effect and S store not
    // in effect. The rows show that T holds from the spring change to 31 March and S from the
    // autumn change to 30 November, so a start late in either month still stores the setting. 1
    // April and 1 December give nothing.
    void stepOfTheDay_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<DaylightSavingStep>("step");
        const auto N = DaylightSavingStep::Nothing;
        const auto F = DaylightSavingStep::RemindClocksForward;
        const auto B = DaylightSavingStep::RemindClocksBack;
        const auto T = DaylightSavingStep::StoreInEffect;
        const auto S = DaylightSavingStep::StoreNotInEffect;
        QTest::newRow("2021-03-12 day before the reminder") << d("2021-03-12") << N;
        QTest::newRow("2021-03-13 forward reminder") << d("2021-03-13") << F;
        QTest::newRow("2021-03-14 change day") << d("2021-03-14") << T;
        QTest::newRow("2021-03-31 last day of March") << d("2021-03-31") << T;
        QTest::newRow("2021-04-01 April") << d("2021-04-01") << N;
        QTest::newRow("2021-11-01 before the autumn reminder") << d("2021-11-01") << N;
        QTest::newRow("2021-11-05") << d("2021-11-05") << N;
        QTest::newRow("2021-11-06 back reminder") << d("2021-11-06") << B;
        QTest::newRow("2021-11-07 change day") << d("2021-11-07") << S;
        QTest::newRow("2021-11-30 last day of November") << d("2021-11-30") << S;
        QTest::newRow("2021-12-01 December") << d("2021-12-01") << N;
        // 2020 has a table row but no spring dates, so a March day gives nothing, while its autumn
        // dates still apply.
        QTest::newRow("2020-03-20 no spring row in 2020") << d("2020-03-20") << N;
        QTest::newRow("2020-10-31 back reminder in October") << d("2020-10-31") << B;
        QTest::newRow("2020-11-01") << d("2020-11-01") << S;
        QTest::newRow("2026-10-31 back reminder in October") << d("2026-10-31") << B;
        QTest::newRow("2026-11-15") << d("2026-11-15") << S;
        // 2019 comes before the table and gets nothing, even though 10 November would fall after a
        // first-Sunday change; only years after the table fall back to the rule.
        QTest::newRow("2019-11-10 before the table") << d("2019-11-10") << N;
        QTest::newRow("2027-03-13 forward reminder by the rule") << d("2027-03-13") << F;
        QTest::newRow("2027-03-14 in effect by the rule") << d("2027-03-14") << T;
        QTest::newRow("2027-11-06 back reminder by the rule") << d("2027-11-06") << B;
        QTest::newRow("2027-11-07 standard time by the rule") << d("2027-11-07") << S;
        QTest::newRow("2030-03-09 forward reminder by the rule") << d("2030-03-09") << F;
        QTest::newRow("2030-11-02 back reminder by the rule") << d("2030-11-02") << B;
        QTest::newRow("2030-07-04 summer") << d("2030-07-04") << N;
    }
    void stepOfTheDay()
    {
        QFETCH(QDate, today);
        QFETCH(DaylightSavingStep, step);
        QCOMPARE(daylightSavingStep(today), step);
    }

    // Month and day are padded to two digits, so 7 March 2026 gives "03" and "07"; a two-digit day
    // such as 25 stays "25".
    void todayTextsAreTwoDigitMonthAndDayAndTheYear()
    {
        const TodayTexts texts = todayTexts(d("2026-03-07"));
        QCOMPARE(texts.month, QStringLiteral("03"));
        QCOMPARE(texts.day, QStringLiteral("07"));
        QCOMPARE(texts.year, QStringLiteral("2026"));
        QCOMPARE(todayTexts(d("2027-12-25")).day, QStringLiteral("25"));
    }

    // An empty sound means none plays. A first run gets "home.wav" on the 18th and the 25th. A
    // later run gets "merryxmas.wav" from the 19th to the 25th but nothing on the 18th. The 17th,
    // the 26th and November give none.
    void christmasGreeting_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<QString>("sound");
        QTest::newRow("Dec 17 first run") << 12 << 17 << true << "";
        QTest::newRow("Dec 18 first run") << 12 << 18 << true << "home.wav";
        QTest::newRow("Dec 18 later run") << 12 << 18 << false << "";
        QTest::newRow("Dec 19 later run") << 12 << 19 << false << "merryxmas.wav";
        QTest::newRow("Dec 25 later run") << 12 << 25 << false << "merryxmas.wav";
        QTest::newRow("Dec 25 first run") << 12 << 25 << true << "home.wav";
        QTest::newRow("Dec 26 later run") << 12 << 26 << false << "";
        QTest::newRow("Dec 26 first run") << 12 << 26 << true << "";
        QTest::newRow("Nov 20 later run") << 11 << 20 << false << "";
    }
    void christmasGreeting()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(bool, firstRun);
        QFETCH(QString, sound);
        QCOMPARE(christmasGreetingSound(month, day, firstRun), sound);
    }

    // CheckCalendarNotices: the shared date values, the stored setting and the notice.
    void noticeAndSetting_data()
    {
        // An empty storedBefore means the "DST" key is never written, and an empty notice means no
        // notice is expected. The rows show that reminder days leave the setting as it was, while
        // change days and the rest of their months write "True" or "False".
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("storedBefore");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QString>("notice");
        QTest::newRow("2021-03-13 forward notice, setting kept")
            << d("2021-03-13") << "False" << "False" << "REMIND THE NET TO SET THEIR CLOCK FORWARD ONE HOUR TONIGHT!!";
        QTest::newRow("2021-03-14 True stored") << d("2021-03-14") << "False" << "True" << "";
        QTest::newRow("2021-03-31 True stored") << d("2021-03-31") << "" << "True" << "";
        QTest::newRow("2021-04-01 nothing stored") << d("2021-04-01") << "False" << "False" << "";
        QTest::newRow("2021-11-06 back notice")
            << d("2021-11-06") << "True" << "True" << "REMIND THE NET TO SET THEIR CLOCK BACK ONE HOUR TONIGHT!!";
        // 3 November 2021 falls before the back reminder and outside any store range, so the
        // spring "True" stays.
        QTest::newRow("2021-11-03 spring True stays") << d("2021-11-03") << "True" << "True" << "";
        QTest::newRow("2021-11-07 False stored") << d("2021-11-07") << "True" << "False" << "";
        QTest::newRow("2021-11-30 False stored") << d("2021-11-30") << "True" << "False" << "";
        QTest::newRow("2020-11-01 False stored") << d("2020-11-01") << "True" << "False" << "";
        QTest::newRow("2026-11-15 False stored") << d("2026-11-15") << "True" << "False" << "";
        QTest::newRow("2020-03-20 nothing") << d("2020-03-20") << "False" << "False" << "";
        QTest::newRow("2027-03-14 True stored after the table") << d("2027-03-14") << "False" << "True" << "";
        QTest::newRow("2028-11-05 False stored after the table") << d("2028-11-05") << "True" << "False" << "";
    }
    void noticeAndSetting()
    {
        QFETCH(QDate, today);
        QFETCH(QString, storedBefore);
        QFETCH(QString, storedAfter);
        QFETCH(QString, notice);
        // A fresh folder for each row, so a setting written by one row is never read by the next.
        QTemporaryDir dir;
        SettingsStore settings(dir.path());
        if (!storedBefore.isEmpty())
            settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("DST"), storedBefore);
        FakeClock clock(QDateTime(today, QTime(18, 30)));
        StartupValues values;
        QList<HolidayNotice> shown;
        // The callback collects each notice instead of showing a window, so their count and text
        // can be checked afterwards.
        CheckCalendarNotices(settings, clock, values, [&](const HolidayNotice& n) { shown.append(n); });

        QCOMPARE(settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("DST")), storedAfter);
        // A day gives at most one notice: the forward or the back reminder.
        QCOMPARE(shown.size(), notice.isEmpty() ? 0 : 1);
        if (!notice.isEmpty()) {
            QCOMPARE(shown.first().caption, QStringLiteral("DAYLIGHT SAVINGS TIME CHANGE"));
            QCOMPARE(shown.first().text, notice);
        }
        // DstInEffect is the setting as it was before this step.
        QCOMPARE(values.DstInEffect, storedBefore == QLatin1String("True"));
        // The shared date texts come from the clock's day in the formats "MM", "dd" and "yyyy", so
        // 2021-03-13 gives "03", "13" and "2021".
        QCOMPARE(values.TodayMonth, today.toString(QStringLiteral("MM")));
        QCOMPARE(values.TodayDay, today.toString(QStringLiteral("dd")));
        QCOMPARE(values.ReportYear, today.toString(QStringLiteral("yyyy")));
    }

    // On 4 July no step applies, so DstInEffect depends only on the stored text. Exactly "True"
    // sets it and exactly "False" clears it. An empty, lower-case or other text leaves whatever
    // the caller put in.
    void anEmptyOrOddSettingKeepsDstInEffect_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("empty keeps true") << "" << true << true;
        QTest::newRow("empty keeps false") << "" << false << false;
        QTest::newRow("odd text keeps true") << "yes" << true << true;
        QTest::newRow("lower-case true is not True") << "true" << false << false;
        QTest::newRow("True sets") << "True" << false << true;
        QTest::newRow("False clears") << "False" << true << false;
    }
    void anEmptyOrOddSettingKeepsDstInEffect()
    {
        QFETCH(QString, stored);
        QFETCH(bool, before);
        QFETCH(bool, after);
        QTemporaryDir dir;
        SettingsStore settings(dir.path());
        if (!stored.isEmpty())
            settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("DST"), stored);
        FakeClock clock(QDateTime(d("2026-07-04"), QTime(12, 0)));
        StartupValues values;
        // Preset to the row's value, so each row shows whether the stored text overwrote it or
        // left it alone.
        values.DstInEffect = before;
        // Any notice in July fails the test at once.
        CheckCalendarNotices(settings, clock, values, [](const HolidayNotice&) { QFAIL("no notice in July"); });
        QCOMPARE(values.DstInEffect, after);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which fits since nothing here opens
// a window.
QTEST_GUILESS_MAIN(CalendarTest)
#include "tst_calendar.moc"
