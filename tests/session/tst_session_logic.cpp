/*
 * Unit tests for the session logic that needs no window: call-sign checks, roster line layout and
 * parsing, roster sort keys, membership expiry, the slots of checked-in calls and the month
 * totals. Each test works on plain values, so QTEST_GUILESS_MAIN is enough.
 */
#include "area_roster.h"
#include "callsign.h"
#include "checked_in_calls.h"
#include "month_totals.h"

#include <QtTest>

using namespace vrax;

class SessionLogicTest : public QObject {
    Q_OBJECT
private slots:
    // The rows mark the accepted shape: upper case, one digit in the second or third place, 1x1 to
    // 2x3 forms, and no trailing digit. A second different digit is refused, but the same digit
    // may come back later. G as a first letter is refused. N0NE passes as a placeholder, while
    // VACANT does not.
    void isValidCall_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("placeholder") << "N0NE" << true;
        QTest::newRow("1x3") << "W8ABC" << true;
        QTest::newRow("1x1") << "K8A" << true;
        QTest::newRow("2x3") << "KD8QXT" << true;
        QTest::newRow("2x1") << "WA8P" << true;
        QTest::newRow("repeated digit later") << "W8A8B" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("lower case") << "w8abc" << false;
        QTest::newRow("two different digits") << "W8A9B" << false;
        QTest::newRow("trailing digit") << "W8ABC1" << false;
        QTest::newRow("six with digit second") << "W8ABCD" << false;
        QTest::newRow("seven characters") << "KD8QXTZ" << false;
        QTest::newRow("first letter not AKNW") << "G4ABC" << false;
        QTest::newRow("digit fourth") << "KDX8AB" << false;
        QTest::newRow("no digit") << "WABCD" << false;
        QTest::newRow("vacant marker") << "VACANT" << false;
        QTest::newRow("digit first") << "8WABC" << false;
    }
    void isValidCall()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(IsValidCall(text), valid);
    }

    void rosterLines_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("line");
        // The prefix through its digit is padded to five columns and the suffix to five, then the
        // name and city follow with single blanks. A city ending in a blank and two letters loses
        // them, and an empty city leaves a trailing blank.
        QTest::newRow("2+3") << "W8ALD" << "MARGARET" << "ALDERMERE" << "W8   ALD  MARGARET ALDERMERE";
        QTest::newRow("3+3") << "KD8QXT" << "HOWARD" << "NORTH LANDING" << "KD8  QXT  HOWARD NORTH LANDING";
        QTest::newRow("2+1") << "K8A" << "AL" << "TARN" << "K8   A    AL TARN";
        QTest::newRow("3+2 state code dropped") << "WA5PQ" << "WALLACE" << "DALLAS TX" << "WA5  PQ   WALLACE DALLAS";
        QTest::newRow("empty city") << "W8ALD" << "MARGARET" << "" << "W8   ALD  MARGARET ";
    }
    void rosterLines()
    {
        QFETCH(QString, call);
        QFETCH(QString, name);
        QFETCH(QString, city);
        QFETCH(QString, line);
        QCOMPARE(RosterLine(call, name, city), line);
        // Both parsers read the call back from the line built above, so layout and parsing stay in
        // step.
        QCOMPARE(ParseMemberLine(line).call, call);
        QCOMPARE(rosterLineCall(line), call);
    }

    void parseMemberLineRejectsOtherShapes_data()
    {
        QTest::addColumn<QString>("line");
        // Check-in lines use single blanks between fields, so they never match the padded roster
        // layout.
        QTest::newRow("check-in line") << "W8ALD MARGARET ALDERMERE ALDERMERE";
        QTest::newRow("check-in line of a three-letter call") << "W8A AL ALDERMERE OSK";
        QTest::newRow("check-in line, three-letter call, short name") << "K8A BO  TARN";
        QTest::newRow("two-letter prefix not followed by blanks") << "W8 X ALD  X";
        QTest::newRow("long prefix") << "WABC ALD  X";
        QTest::newRow("no blank") << "W8ALD";
        QTest::newRow("suffix of four") << "W8   ALDX X";
        QTest::newRow("empty") << "";
    }
    void parseMemberLineRejectsOtherShapes()
    {
        QFETCH(QString, line);
        QCOMPARE(ParseMemberLine(line).call, QString());
    }

    void sortKeysOrderBySuffixThenPrefixWithBlanksFirst()
    {
        // Each key is suffix, prefix, name and city, each followed by a blank. N8A1 has the suffix
        // A1.
        QStringList keys = {rosterSortKey("W8ABC", "ZED", ""), rosterSortKey("K8AB", "AMY", ""),
                            rosterSortKey("KD8ABC", "BOB", ""), rosterSortKey("N8A1", "X", ""),
                            rosterSortKey("W8ABC", "ALF", "")};
        std::stable_sort(keys.begin(), keys.end(), rosterKeyLess);
        // A shorter suffix ends in a blank, so A1 comes before AB and AB before ABC. Equal
        // suffixes fall back to the prefix, then the name.
        QCOMPARE(keys, (QStringList{"A1 N8 X ", "AB K8 AMY ", "ABC KD8 BOB ", "ABC W8 ALF ", "ABC W8 ZED "}));
        QVERIFY(rosterKeyLess("abc W8", "ABD W8")); // case does not matter
    }

    void expiryBoundaries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<bool>("applies");
        QTest::addColumn<int>("daysLeft");
        // Days left is 365 minus the days since the last date: 365 days ago gives 0, and 335 gives
        // 30. A name of CNTY EOC never expires.
        QTest::newRow("365 days") << "ANN" << 365 << true << 0;
        QTest::newRow("364 days") << "ANN" << 364 << true << 1;
        QTest::newRow("335 days") << "ANN" << 335 << true << 30;
        QTest::newRow("334 days") << "ANN" << 334 << true << 31;
        QTest::newRow("county eoc") << "CNTY EOC" << 900 << false << 0;
    }
    void expiryBoundaries()
    {
        QFETCH(QString, name);
        QFETCH(int, daysAgo);
        QFETCH(bool, applies);
        QFETCH(int, daysLeft);
        const QDate today(2026, 12, 13);
        const QDate last = today.addDays(-daysAgo);
        // The date is written as month/day/year without leading zeros.
        const Expiry e = expiryOf(name, QStringLiteral("%1/%2/%3").arg(last.month()).arg(last.day()).arg(last.year()), today);
        QCOMPARE(e.applies, applies);
        if (applies)
            QCOMPARE(e.daysLeft, daysLeft);
        // An empty date means no expiry, while a date that cannot be read is flagged separately.
        QVERIFY(!expiryOf("ANN", "", today).applies);
        QVERIFY(expiryOf("ANN", "99/99/2026", today).unreadableDate);
    }

    void checkedInCallsSlots()
    {
        CheckedInCalls calls;
        // Slots count from 1, so the first call lands in slot 1.
        QCOMPARE(calls.recordTyped("W8A"), CheckedInCalls::TypedOutcome::Recorded);
        QCOMPARE(calls.recordTyped("W8A"), CheckedInCalls::TypedOutcome::AlreadyIn);
        QVERIFY(calls.markDeleted("W8A"));
        // Deleting leaves a mark in the slot. The same call typed again takes the next slot rather
        // than the marked one.
        QCOMPARE(calls.at(1), DeletedSlotMark);
        QCOMPARE(calls.recordTyped("W8A"), CheckedInCalls::TypedOutcome::Recorded); // into a new slot
        QCOMPARE(calls.at(2), QString("W8A"));
        for (int i = 3; i <= 149; ++i)
            calls.put(i, QStringLiteral("K%1").arg(i));
        // With slots 1 to 149 in use, a new typed call is refused as Full. clickTarget then gives
        // 150 for a new call and 0 for one already present.
        QCOMPARE(calls.recordTyped("N8NEW"), CheckedInCalls::TypedOutcome::Full);
        QCOMPARE(calls.clickTarget("N8NEW"), 150);
        QCOMPARE(calls.clickTarget("W8A"), 0);
        QVERIFY(calls.contains("K149"));
    }

    void monthTotals()
    {
        const auto saved = addSession({40, 100, 7}, 12, 3);
        QVERIFY(saved);
        QCOMPARE(saved->sessions, qint16(41));
        QCOMPARE(saved->checkins, qint16(112));
        QCOMPARE(saved->traffic, qint16(10));
        // 32760 + 12 passes 32767, so no totals come back. 32755 + 12 reaches the limit exactly
        // and is allowed.
        QVERIFY(!addSession({40, 32760, 7}, 12, 3)); // would wrap to a negative total
        QVERIFY(addSession({40, 32755, 7}, 12, 3));
        QCOMPARE(counterValue("25"), 25);
        // Text with no leading number counts as 0.
        QCOMPARE(counterValue("junk"), 0);
    }
};

QTEST_GUILESS_MAIN(SessionLogicTest)
#include "tst_session_logic.moc"
