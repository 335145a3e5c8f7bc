/*
 * Tests for the session journal's text form and its replay. encodeJournalLine turns one
 * JournalEntry into a single newline-ended line. readJournal parses bytes back into entries and
 * counts the lines it could not accept. replayJournal folds entries into a SessionSnapshot of the
 * check-in table, the check-in view's lines, the non-listed stations, the view and the counts, and
 * journalEnded tells whether a session-end line is present. The helpers build entries stamped with
 * one fixed time, so a round trip can be compared field by field.
 */
#include "journal.h"

#include <QtTest>

using namespace vrax;

namespace {
using Kind = SessionEvent::Kind;

const QDateTime Evening(QDate(2026, 12, 13), QTime(19, 2, 11, 250), Qt::OffsetFromUTC, -5 * 3600);

// Leaves the entry's type at its default and fills only the event. start() below is the helper
// that sets Type::Start.
JournalEntry entryOf(Kind kind, const QString& call = {}, int checkins = 0, int traffic = 0)
{
    JournalEntry entry;
    entry.event.kind = kind;
    entry.event.call = call;
    entry.event.checkins = checkins;
    entry.event.traffic = traffic;
    entry.event.at = Evening;
    return entry;
}
// The start line carries the operator's call and, in text, the view shown when the session began.
// Replay takes its view from here until a ViewShown line changes it.
JournalEntry start(const QString& view = QStringLiteral("EARLY CHECKINS"))
{
    JournalEntry entry{JournalEntry::Type::Start, {}};
    entry.event.call = QStringLiteral("W8NCS");
    entry.event.text = view;
    entry.event.at = Evening;
    return entry;
}
// A typed check-in keeps the check-in view's line in text. Replay rebuilds the list from it.
JournalEntry typed(const QString& call, int checkins, const QString& line)
{
    JournalEntry entry = entryOf(Kind::CheckedInTyped, call, checkins);
    entry.event.text = line;
    return entry;
}
// A click check-in records the table slot it filled instead of a line.
JournalEntry clicked(const QString& call, int slot, int checkins)
{
    JournalEntry entry = entryOf(Kind::CheckedInClicked, call, checkins);
    entry.event.slot = slot;
    return entry;
}
// Takes the entry by value and returns the changed copy, so it can wrap the other helpers inline.
JournalEntry withText(JournalEntry entry, const QString& text)
{
    entry.event.text = text;
    return entry;
}
// Joins the lines as a journal file holds them, for tests that go through readJournal.
QByteArray encode(const QList<JournalEntry>& entries)
{
    QByteArray bytes;
    for (const JournalEntry& entry : entries)
        bytes += encodeJournalLine(entry);
    return bytes;
}
// QDateTime equality compares the instant only, so the offset is compared separately. A time read
// back as the same instant in another zone would otherwise pass.
void compareEntries(const JournalEntry& got, const JournalEntry& want)
{
    QCOMPARE(got.type, want.type);
    QCOMPARE(got.event.kind, want.event.kind);
    QCOMPARE(got.event.at, want.event.at);
    QCOMPARE(got.event.at.offsetFromUtc(), want.event.at.offsetFromUtc());
    QCOMPARE(got.event.checkins, want.event.checkins);
    QCOMPARE(got.event.traffic, want.event.traffic);
    QCOMPARE(got.event.slot, want.event.slot);
    QCOMPARE(got.event.call, want.event.call);
    QCOMPARE(got.event.name, want.event.name);
    QCOMPARE(got.event.county, want.event.county);
    QCOMPARE(got.event.city, want.event.city);
    QCOMPARE(got.event.text, want.event.text);
}
} // namespace

// Needed so QFETCH can carry JournalEntry values through the data table.
Q_DECLARE_METATYPE(vrax::JournalEntry)

// The journal's lines and the session they put back.
class JournalTest : public QObject {
    Q_OBJECT

private slots:
    // The rows cover each line type, a click into slot 150, text needing escapes (tab, newline,
    // backslash, a literal "\t", CR, NUL, quotes, comma, non-ASCII), every other Kind, and a UTC
    // time.
    void everyKindOfLineReadsBackAsWritten_data()
    {
        QTest::addColumn<JournalEntry>("entry");
        JournalEntry member = typed("W8ABC", 3, "W8ABC MARY ANN ALDERMERE TARN");
        member.event.name = "MARY ANN";
        member.event.county = "ALDERMERE";
        member.event.city = "TARN";
        member.event.traffic = 2;
        QTest::newRow("typed check-in") << member;
        QTest::newRow("start") << start("LATE CHECKINS");
        QTest::newRow("resumed") << JournalEntry{JournalEntry::Type::Resumed, entryOf(Kind::ViewShown, {}, 4, 1).event};
        QTest::newRow("click into the overflow slot") << clicked("KD8QX", 150, 151);
        JournalEntry odd = typed("N8Z", 1, "tab\there, new\nline, back\\slash \\t and CR\r");
        odd.event.name = QString::fromUtf8("JOSÉ, \"PEPE\"");
        odd.event.city = QString(QChar(0)) + "NUL";
        QTest::newRow("text that needs escaping") << odd;
        for (const Kind kind : {Kind::CheckedInAdded, Kind::CheckinTakenBack, Kind::TrafficUp, Kind::TrafficDown,
                                Kind::NonListed, Kind::NonListedCleared, Kind::ViewShown, Kind::CountsRecovered,
                                Kind::MemberRemoved, Kind::CallChanged, Kind::SessionEnded})
            QTest::newRow(qPrintable(QStringLiteral("kind %1").arg(int(kind)))) << entryOf(kind, "K8Q", 7, 2);
        JournalEntry utc = entryOf(Kind::TrafficUp);
        utc.event.at = QDateTime(QDate(2026, 3, 8), QTime(2, 30), Qt::UTC);
        QTest::newRow("utc time") << utc;
    }
    // Exactly one newline proves that newlines inside fields were escaped. Zero lost lines proves
    // the checksum and field count were accepted.
    void everyKindOfLineReadsBackAsWritten()
    {
        QFETCH(JournalEntry, entry);
        const QByteArray line = encodeJournalLine(entry);
        QVERIFY(line.endsWith('\n'));
        QCOMPARE(line.count('\n'), 1);
        const JournalRead read = readJournal(line);
        QCOMPARE(read.linesLost, 0);
        QCOMPARE(read.entries.size(), 1);
        compareEntries(read.entries.first(), entry);
    }

    // The line begins with the local time in ISO form with its milliseconds and offset, then the
    // kind tag and the tab-separated fields.
    void aLineHoldsTheLocalTimeWithItsOffset()
    {
        const QByteArray line = encodeJournalLine(typed("W8ABC", 1, "W8ABC"));
        QVERIFY2(line.startsWith("2026-12-13T19:02:11.250-05:00\tTYPED\t1\t0\t0\tW8ABC\t"), line.constData());
    }

    // Three whole lines come first, then one last line in various damaged forms. Each damaged
    // variant loses just one line and keeps the other three.
    void damagedAndCutOffLinesAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("lost");
        const QByteArray lines = encode({start(), typed("W8ABC", 1, "A"), typed("KD8QX", 2, "B")});
        const QByteArray last = encodeJournalLine(typed("N8Z", 3, "C"));
        QTest::newRow("whole") << lines + last << 4 << 0;
        QTest::newRow("last line cut before its newline") << lines + last.chopped(1) << 3 << 1;
        QTest::newRow("last line cut in the middle") << lines + last.left(20) << 3 << 1;
        // 4096 trailing zero bytes count as one lost line, not many.
        QTest::newRow("zeros after the last line") << lines + QByteArray(4096, '\0') << 3 << 1;
        QByteArray changed = lines + last;
        changed.replace("KD8QX", "KD8QY");
        // Changing KD8QX to KD8QY spoils the third line's checksum, so START, A and C remain.
        QTest::newRow("a changed byte fails its checksum") << changed << 3 << 1;
        QByteArray fewer = lines + last;
        // Removing the "B" field leaves the KD8QX line one field short, and it is rejected.
        fewer.replace("\tB\t", "\t");
        QTest::newRow("a missing field") << fewer << 3 << 1;
        QTest::newRow("empty lines are passed over") << QByteArray("\n") + lines + "\n" + last << 4 << 0;
        QTest::newRow("empty") << QByteArray() << 0 << 0;
        // Each unparsable line counts as lost, so two lines give 2.
        QTest::newRow("not a journal") << QByteArray("hello\nworld\n") << 0 << 2;
    }
    void damagedAndCutOffLinesAreLeftOut()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kept);
        QFETCH(int, lost);
        const JournalRead read = readJournal(bytes);
        QCOMPARE(read.entries.size(), kept);
        QCOMPARE(read.linesLost, lost);
    }

    // table holds CheckedInCalls from slot 1 up to the first empty slot. lines holds the check-in
    // view's list. The counts are those of the restored session.
    void replayPutsBackTheSessionAsItStood_data()
    {
        QTest::addColumn<QList<JournalEntry>>("entries");
        QTest::addColumn<QStringList>("table");      // CheckedInCalls 1.., up to the first empty slot
        QTest::addColumn<QStringList>("lines");      // the check-in view's lines
        QTest::addColumn<QStringList>("nonListed");
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("checkins");
        QTest::addColumn<int>("traffic");

        QTest::newRow("typed check-ins")
            << QList<JournalEntry>{start(), typed("W8ABC", 1, "W8ABC L1"), typed("KD8QX", 2, "KD8QX L2")}
            << QStringList{"W8ABC", "KD8QX"} << QStringList{"W8ABC L1", "KD8QX L2"} << QStringList{} << "EARLY CHECKINS" << 2 << 0;
        // Taking a typed check-in back marks its slot "DELETED" and removes its line. Checking
        // W8ABC in again takes a new slot, 3, rather than reusing slot 1.
        QTest::newRow("taken back in the check-in view")
            << QList<JournalEntry>{start(), typed("W8ABC", 1, "W8ABC L1"), typed("KD8QX", 2, "KD8QX L2"),
                                   withText(entryOf(Kind::CheckinTakenBack, "W8ABC", 1), "W8ABC L1"), typed("W8ABC", 2, "W8ABC L3")}
            << QStringList{"DELETED", "KD8QX", "W8ABC"} << QStringList{"KD8QX L2", "W8ABC L3"} << QStringList{}
            << "EARLY CHECKINS" << 2 << 0;
        // Showing the ALDERMERE view empties the line list. Clicks fill slots 2 and 3 without
        // adding lines, and taking N8Z back marks slot 2 "DELETED".
        QTest::newRow("a roster with click check-ins and one taken back")
            << QList<JournalEntry>{start(), typed("W8ABC", 1, "W8ABC L1"), withText(entryOf(Kind::ViewShown, {}, 1), "ALDERMERE"),
                                   clicked("N8Z", 2, 2), clicked("KD8QX", 3, 3), entryOf(Kind::CheckinTakenBack, "N8Z", 2)}
            << QStringList{"W8ABC", "DELETED", "KD8QX"} << QStringList{} << QStringList{} << "ALDERMERE" << 2 << 0;
        QTest::newRow("late view empties the list, not the table")
            << QList<JournalEntry>{start(), typed("W8ABC", 1, "W8ABC L1"), withText(entryOf(Kind::ViewShown, {}, 1), "LATE CHECKINS"),
                                   typed("KD8QX", 2, "KD8QX L2")}
            << QStringList{"W8ABC", "KD8QX"} << QStringList{"KD8QX L2"} << QStringList{} << "LATE CHECKINS" << 2 << 0;
        QTest::newRow("non-listed stations and clear")
            << QList<JournalEntry>{start(), entryOf(Kind::NonListed, "K9ZZ"), entryOf(Kind::NonListed, "K9ZZ"),
                                   entryOf(Kind::NonListedCleared), entryOf(Kind::NonListed, "W9QQ")}
            << QStringList{} << QStringList{} << QStringList{"W9QQ"} << "EARLY CHECKINS" << 0 << 0;
        // The counts are not summed from the events. They are the checkins and traffic of the last
        // line, here MemberRemoved at 24/4.
        QTest::newRow("counts come from the last line")
            << QList<JournalEntry>{start(), typed("W8ABC", 1, "A"), entryOf(Kind::TrafficUp, {}, 1, 1), entryOf(Kind::TrafficUp, {}, 1, 2),
                                   entryOf(Kind::TrafficDown, {}, 1, 1), entryOf(Kind::CountsRecovered, {}, 25, 4),
                                   entryOf(Kind::MemberRemoved, "N8Z", 24, 4)}
            << QStringList{"W8ABC"} << QStringList{"A"} << QStringList{} << "EARLY CHECKINS" << 24 << 4;
        QTest::newRow("the start's view")
            << QList<JournalEntry>{start("HALLOWAY"), clicked("N8Z", 1, 1)}
            << QStringList{"N8Z"} << QStringList{} << QStringList{} << "HALLOWAY" << 1 << 0;
        // With no lines, the snapshot has the default view "EARLY CHECKINS" and zero counts.
        QTest::newRow("nothing") << QList<JournalEntry>{} << QStringList{} << QStringList{} << QStringList{} << "EARLY CHECKINS"
                                 << 0 << 0;
    }
    void replayPutsBackTheSessionAsItStood()
    {
        QFETCH(QList<JournalEntry>, entries);
        QFETCH(QStringList, table);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, nonListed);
        QFETCH(QString, view);
        QFETCH(int, checkins);
        QFETCH(int, traffic);
        // Through the file, as a restore reads it.
        const SessionSnapshot state = replayJournal(readJournal(encode(entries)).entries);
        QStringList held;
        // Stops at the first empty slot or at OverflowSlot, whichever comes first, so a full table
        // is read to its end.
        for (int slot = 1; slot <= CheckedInCalls::OverflowSlot && !state.checkedIn.at(slot).isEmpty(); ++slot)
            held.append(state.checkedIn.at(slot));
        QCOMPARE(held, table);
        QCOMPARE(state.checkinLines, lines);
        QCOMPARE(state.nonListed, nonListed);
        QCOMPARE(state.view, view);
        QCOMPARE(state.checkins, checkins);
        QCOMPARE(state.traffic, traffic);
    }

    // memberAdded turns true only when a CheckedInAdded line is replayed. A plain typed check-in
    // leaves it false.
    void anAddedMemberIsRemembered()
    {
        QVERIFY(!replayJournal({start(), typed("W8ABC", 1, "A")}).memberAdded);
        QVERIFY(replayJournal({start(), withText(entryOf(Kind::CheckedInAdded, "W8NEW", 1), "W8NEW PAT OLD TARN")}).memberAdded);
    }

    // Calls are made distinct by a letter and the number n; for example, n = 1 gives "W8AB1". The
    // 149 typed check-ins fill slots 1 to 149, and both clicks land in slot 150. The later click
    // replaces the earlier one there, while the count of 151 comes from the last line.
    void aFullTableTakesClicksInSlot150()
    {
        QList<JournalEntry> entries{start()};
        for (int n = 1; n <= 149; ++n)
            entries.append(typed(QStringLiteral("W8A%1").arg(QChar(u'A' + n % 26)) + QString::number(n), n, "L"));
        entries.append(clicked("N8Z", 150, 150));
        entries.append(clicked("KD8QX", 150, 151));
        const SessionSnapshot state = replayJournal(entries);
        QCOMPARE(state.checkedIn.at(150), QString("KD8QX"));
        QCOMPARE(state.checkins, 151);
    }

    // An empty journal and one without a SessionEnded line both count as not ended.
    void theEndOfTheSessionIsKnown()
    {
        QVERIFY(!journalEnded({}));
        QVERIFY(!journalEnded({start(), typed("W8ABC", 1, "A")}));
        QVERIFY(journalEnded({start(), typed("W8ABC", 1, "A"), entryOf(Kind::SessionEnded, {}, 1)}));
    }
};

QTEST_GUILESS_MAIN(JournalTest)
#include "tst_journal.moc"
