/*
 * Checks the pieces under the roster load: RosterEntry decoding and encoding of 30-byte records,
 * SplitLine, the day box, net control captions, and RosterStore keeping weekdays, the manager and
 * numbered alternates in a SettingsStore. RosterFile::read turns raw bytes into records, and
 * applyServerRoster lays the usable ones over what is stored, returning the lists to show. The
 * default roster file is read into a DefaultRoster, which writeFirstRunRoster stores only into an
 * empty roster. With ScopedFault, the tests show that a change that cannot be written leaves both
 * the disk and memory as they were. Each test builds its own StoreFixture over a fresh temporary
 * folder.
 */
#include "deployment_data.h"
#include "faults.h"
#include "first_run_roster.h"
#include "net_control.h"
#include "roster_entry.h"
#include "roster_files.h"
#include "roster_store.h"
#include "server_roster.h"
#include "settings_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

using namespace vrax;
using namespace vrax::test;

namespace {

// A settings store in a temporary folder, with the roster over it.
struct StoreFixture {
    // Declared before settings, whose folder it is; the settings file vrax.json is written
    // straight into it.
    QTemporaryDir dir;
    SettingsStore settings{dir.path()};
    RosterStore roster{settings};

    // Reads the raw stored value under the Vrax scope, bypassing RosterStore, so the tests see
    // what is actually written.
    QString get(const QString& section, const QString& key) const { return settings.GetSetting(Vrax, section, key); }
    void setAlternates(const QStringList& lines)
    {
        // Element i goes to key i + 1, and empty elements are skipped, so {"A", "B", "", "D"}
        // leaves key 3 unset and makes a gap.
        for (int i = 0; i < lines.size(); ++i)
            if (!lines.at(i).isEmpty())
                roster.setAlternate(i + 1, lines.at(i));
    }
    // AltNCS keys "1" to "7" as stored, "" for a missing key.
    QStringList alternateKeys() const
    {
        // Always seven values, read key by key past any gap, unlike alternates(), which stops at
        // the first gap.
        QStringList values;
        for (int key = 1; key <= 7; ++key)
            values.append(roster.alternate(key));
        return values;
    }
};

} // namespace

class RosterModelTest : public QObject {
    Q_OBJECT
private slots:
    void recordFields_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("call");
        // A record is 9 bytes of day, 6 of call and 15 of name, in that order, and each field is
        // trimmed on both sides.
        QTest::newRow("padded fields") << rosterRecord("Wednesday", "W8WED", "WENDY") << "Wednesday" << "WENDY" << "W8WED";
        // Day field " Monday  ", call " K8MO ", name " MONA" with blanks; encode() must still give
        // back the 30 bytes as read, leading blank included.
        QTest::newRow("leading blanks too") << QByteArray(" Monday   K8MO  MONA          ") << "Monday" << "MONA" << "K8MO";
        // Blank fields read as the placeholders VACANT and NONE, so serverLine gives VACANT  NONE.
        QTest::newRow("blank name and call") << rosterRecord("Tuesday", "", "") << "Tuesday" << "VACANT" << "NONE";
        QTest::newRow("name with a blank") << rosterRecord("", "N8AB", "MARY ANN") << "" << "MARY ANN" << "N8AB";
        // Each byte is read as one character, so 0xC9 becomes U+00C9.
        QTest::newRow("single-byte text") << rosterRecord("Friday", "W8XYZ", "J\xc9R\xd4ME") << "Friday"
                                          << QStringLiteral("J\u00c9R\u00d4ME") << "W8XYZ";
        // The input is 31 bytes and nothing separates the fields; the widths alone split it.
        // MAXIMILIANOVICHX is cut to 15 characters, and encode() matches only the first 30 bytes.
        QTest::newRow("fields run into each other") << QByteArray("SaturdayXKD8ABCMAXIMILIANOVICHX") << "SaturdayX"
                                                    << "MAXIMILIANOVICH" << "KD8ABC";
    }
    void recordFields()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, day);
        QFETCH(QString, name);
        QFETCH(QString, call);
        const std::optional<RosterEntry> entry = RosterEntry::decode(bytes);
        QVERIFY(entry);
        QCOMPARE(entry->day(), day);
        QCOMPARE(entry->name(), name);
        QCOMPARE(entry->call(), call);
        // serverLine always joins name and call with two blanks.
        QCOMPARE(entry->serverLine(), name + QStringLiteral("  ") + call);
        QCOMPARE(entry->encode(), bytes.left(30));
    }

    void notARecord_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // A record needs at least 30 bytes, so 29 is rejected.
        QTest::newRow("29 bytes") << rosterRecord("Sunday", "W8SUN", "SAM").left(29);
        // The CR and LF within the first 30 bytes make it no record, even though the length is
        // enough.
        QTest::newRow("line break") << QByteArray("Sunday   W8SUN SAM\r\nMonday   K8");
        // The length is given because the literal holds NUL bytes, which would otherwise end the
        // array early.
        QTest::newRow("nul padding") << QByteArray("Sunday\0\0\0W8SUN\0SAM\0\0\0\0\0\0\0\0\0\0\0\0", 30);
        // DEL (0x7F) in the name field rejects the record, as other control characters do.
        QTest::newRow("delete character") << QByteArray("Sunday   W8SUN SAM\x7f           ");
    }
    void notARecord()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!RosterEntry::decode(bytes));
    }

    void encodeCutsAndPads()
    {
        const RosterEntry entry{QStringLiteral("Wednesdays"), QStringLiteral("KD8ABCD"), QStringLiteral("A")};
        // Cut and pad to the field widths: Wednesdays loses its s to fit 9 bytes, KD8ABCD becomes
        // KD8ABC for 6 bytes, and A is padded with 14 blanks to fill 15.
        QCOMPARE(entry.encode(), QByteArray("WednesdayKD8ABCA              "));
    }

    void splitLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("call");
        // SplitLine splits at the first blank only, so the second blank of a server line stays at
        // the front of the call.
        QTest::newRow("server line keeps a blank before the call") << "WENDY  W8WED" << "WENDY" << " W8WED";
        QTest::newRow("line typed by hand") << "WENDY W8WED" << "WENDY" << "W8WED";
        // The name ends at the first blank, so a two-word name loses its second word to the call.
        QTest::newRow("name with a blank") << "MARY ANN N8AB" << "MARY" << "ANN N8AB";
        // A stored empty weekday line is one blank, which splits into an empty name and an empty
        // call.
        QTest::newRow("empty weekday entry") << " " << "" << "";
        QTest::newRow("no blank at all") << "WENDY" << "WENDY" << "";
    }
    void splitLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, name);
        QFETCH(QString, call);
        const SplitStation station = SplitLine(line);
        QCOMPARE(station.name, name);
        QCOMPARE(station.call, call);
    }

    void dayBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("lower case") << "tuesday" << "Tuesday";
        QTest::newRow("upper case") << "SATURDAY" << "Saturday";
        QTest::newRow("as shown") << "Sunday" << "Sunday";
        // Only a whole weekday name matches, in any case, and it comes back spelled as shown;
        // short forms and trailing blanks give an empty string.
        QTest::newRow("short form") << "tues" << "";
        QTest::newRow("trailing blank") << "monday " << "";
        QTest::newRow("empty") << "" << "";
    }
    void dayBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QCOMPARE(weekdayOfDayBox(typed), result);
    }

    void netControlCaption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("readName");
        QTest::addColumn<QString>("readCall");
        QTest::newRow("typed") << "WENDY" << "W8WED" << "WENDY" << "W8WED";
        QTest::newRow("six-character call") << "THEO" << "KD8THU" << "THEO" << "KD8THU";
        QTest::newRow("call from a server line") << "WENDY" << " W8WED" << "WENDY" << "W8WED";
        QTest::newRow("name with a blank") << "MARY ANN" << "N8AB" << "MARY" << "N8AB";
        QTest::newRow("placeholder") << "VACANT" << "NONE" << "VACANT" << "NONE";
    }
    void netControlCaption()
    {
        QFETCH(QString, name);
        QFETCH(QString, call);
        QFETCH(QString, readName);
        QFETCH(QString, readCall);
        const QString caption = netInfoCaption(name, call);
        // The caption is the name, three blanks and the call, taken as given, blanks included.
        QCOMPARE(caption, name + QStringLiteral("   ") + call);
        const NetControlStation station = netControlFromCaption(caption);
        // Reading back takes the name as its first word only, so MARY ANN comes back as MARY, and
        // the call without the blank that a server line carries.
        QCOMPARE(station.name, readName);
        QCOMPARE(station.call, readCall);
    }

    void operatorRule()
    {
        const NetControlStation wendy{QStringLiteral("WENDY"), QStringLiteral("W8WED")};
        QVERIFY(operatorIsNetControl(wendy, QStringLiteral("WENDY"), QStringLiteral("W8WED")));
        // Name and call must both match exactly; the comparison is case-sensitive, so w8wed does
        // not count as W8WED.
        QVERIFY(!operatorIsNetControl(wendy, QStringLiteral("WENDY"), QStringLiteral("w8wed")));
        QVERIFY(!operatorIsNetControl(wendy, QStringLiteral("SAM"), QStringLiteral("W8WED")));
        QVERIFY(isTodaysLine(3, 2));
        QVERIFY(!isTodaysLine(3, 1));
        QVERIFY(!isTodaysLine(3, -1));
    }

    void weekdayRoster()
    {
        StoreFixture f;
        // The name goes under NetCtl and the call under NetCtlCall, with the weekday as the key in
        // both.
        f.roster.setWeekday(QStringLiteral("Monday"), QStringLiteral("MONA"), QStringLiteral("K8MON"));
        // Written straight into settings, with no call, to show that weekdayLines reads what is
        // stored.
        f.settings.SaveSetting(Vrax, QStringLiteral("NetCtl"), QStringLiteral("Friday"), QStringLiteral("FRIEDA"));
        QCOMPARE(f.get(QStringLiteral("NetCtl"), QStringLiteral("Monday")), QStringLiteral("MONA"));
        QCOMPARE(f.get(QStringLiteral("NetCtlCall"), QStringLiteral("Monday")), QStringLiteral("K8MON"));
        // A missing value reads as empty; the blank is always there.
        QCOMPARE(f.roster.weekdayLines(), (QStringList{" ", "MONA K8MON", " ", " ", " ", "FRIEDA ", " "}));

        // The manager is kept under Settings, as NetMgr and NetMgrCall.
        f.roster.setManager(QStringLiteral("WENDY"), QStringLiteral("W8WED"));
        QCOMPARE(f.get(QStringLiteral("Settings"), QStringLiteral("NetMgr")), QStringLiteral("WENDY"));
        QCOMPARE(f.get(QStringLiteral("Settings"), QStringLiteral("NetMgrCall")), QStringLiteral("W8WED"));
        QCOMPARE(f.roster.manager().name, QStringLiteral("WENDY"));
    }

    void alternatesInForce_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("none") << QStringList{} << QStringList{};
        QTest::newRow("three") << QStringList{"A 1", "B 2", "C 3"} << QStringList{"A 1", "B 2", "C 3"};
        // The list runs from key 1 and stops at the first missing key, so D at key 4 is not
        // listed.
        QTest::newRow("gap at 3") << QStringList{"A 1", "B 2", "", "D 4"} << QStringList{"A 1", "B 2"};
        QTest::newRow("all seven") << QStringList{"A", "B", "C", "D", "E", "F", "G"}
                                   << QStringList{"A", "B", "C", "D", "E", "F", "G"};
    }
    void alternatesInForce()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, listed);
        StoreFixture f;
        f.setAlternates(stored);
        // Key 8 lies past the seven alternate keys, so even with all seven set it is never listed.
        f.roster.setAlternate(8, QStringLiteral("never listed"));
        QCOMPARE(f.roster.alternates(), listed);
    }

    void addAlternate_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QStringList>("after");
        // The new line goes into the first empty key from 1 to 7.
        QTest::newRow("first") << QStringList{} << true << QStringList{"NEW N8EW", "", "", "", "", "", ""};
        QTest::newRow("after two") << QStringList{"A", "B"} << true << QStringList{"A", "B", "NEW N8EW", "", "", "", ""};
        // A gap is filled before the keys after the last one in use.
        QTest::newRow("into the gap") << QStringList{"A", "B", "", "D"} << true
                                      << QStringList{"A", "B", "NEW N8EW", "D", "", "", ""};
        // With all seven keys in use, AllInUse comes back and nothing is written.
        QTest::newRow("all seven in use") << QStringList{"A", "B", "C", "D", "E", "F", "G"} << false
                                          << QStringList{"A", "B", "C", "D", "E", "F", "G"};
    }
    void addAlternate()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, added);
        QFETCH(QStringList, after);
        StoreFixture f;
        f.setAlternates(stored);
        const RosterStore::AddOutcome outcome = f.roster.addAlternate(QStringLiteral("NEW N8EW"));
        QCOMPARE(outcome, added ? RosterStore::AddOutcome::Added : RosterStore::AddOutcome::AllInUse);
        QCOMPARE(f.alternateKeys(), after);
    }

    void deleteAlternate_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("after");
        // Deleting moves each later key down by one, and the last key that was used is cleared.
        QTest::newRow("second of four") << QStringList{"A", "B", "C", "D"} << 2 << QStringList{"A", "C", "D", "", "", "", ""};
        QTest::newRow("first of seven") << QStringList{"A", "B", "C", "D", "E", "F", "G"} << 1
                                        << QStringList{"B", "C", "D", "E", "F", "G", ""};
        QTest::newRow("the seventh") << QStringList{"A", "B", "C", "D", "E", "F", "G"} << 7
                                     << QStringList{"A", "B", "C", "D", "E", "F", ""};
        QTest::newRow("the last one") << QStringList{"A", "B"} << 2 << QStringList{"A", "", "", "", "", "", ""};
        // Key 0 means that no line was chosen, and nothing changes.
        QTest::newRow("no line chosen") << QStringList{"A", "B"} << 0 << QStringList{"A", "B", "", "", "", "", ""};
        // The move stops at the first gap: B goes to key 1, key 2 is cleared, and D at key 4 stays
        // where it is.
        QTest::newRow("stops at a gap") << QStringList{"A", "B", "", "D"} << 1 << QStringList{"B", "", "", "D", "", "", ""};
    }
    void deleteAlternate()
    {
        QFETCH(QStringList, stored);
        QFETCH(int, key);
        QFETCH(QStringList, after);
        StoreFixture f;
        f.setAlternates(stored);
        f.roster.deleteAlternate(key);
        QCOMPARE(f.alternateKeys(), after);
    }

    void fullServerFile()
    {
        StoreFixture f;
        // Keys 6 and 7 lie beyond the five alternates of the file, so the load must not touch
        // them.
        f.roster.setAlternate(6, QStringLiteral("HAND ADDED"));
        f.roster.setAlternate(7, QStringLiteral("ALSO HAND ADDED"));
        // A complete file has twelve records: seven weekdays from Sunday, then alternates 1 to 5.
        const RosterFile file = RosterFile::read(joined(serverRosterRecords()));
        QVERIFY(file.isRosterFile());
        QVERIFY(file.isComplete());
        // value() expects success here; when the write fails, the result converts to false, as in
        // the server row of the fault test.
        const RosterLists lists = applyServerRoster(file, f.roster).value();
        QCOMPARE(lists.weekdays, (QStringList{"SAM  W8SUN", "MONA  K8MON", "TOM  N8TUE", "WENDY  W8WED", "THEO  KD8THU",
                                              "FRIEDA  AB8FRI", "SATCHEL  W8SAT"}));
        QCOMPARE(lists.alternates,
                 (QStringList{"ALAN  K8ALA", "ALBERTA  N8ALB", "ALICE  W8ALC", "ALDO  KC8ALD", "ALEXANDRA  WB8ALE"}));
        QCOMPARE(f.get(QStringLiteral("NetCtl"), QStringLiteral("Thursday")), QStringLiteral("THEO"));
        QCOMPARE(f.get(QStringLiteral("NetCtlCall"), QStringLiteral("Thursday")), QStringLiteral("KD8THU"));
        // Alternates from the file are stored as the lines shown; 6 and 7 stay.
        QCOMPARE(f.alternateKeys(), (QStringList{"ALAN  K8ALA", "ALBERTA  N8ALB", "ALICE  W8ALC", "ALDO  KC8ALD",
                                                 "ALEXANDRA  WB8ALE", "HAND ADDED", "ALSO HAND ADDED"}));
    }

    void placeholdersAndPadding()
    {
        StoreFixture f;
        QList<QByteArray> records = serverRosterRecords();
        // Index 2 is Tuesday; with blank fields, the placeholders are stored as well as shown.
        records[2] = rosterRecord("Tuesday", "", "");
        // The literal is 31 bytes and is cut to the 30 of a record. Blank day field, call field
        // N8QQ with two blanks, and name QUINCY Q, trimmed. Index 7 is the first alternate.
        records[7] = QByteArray("         N8QQ   QUINCY Q       ");
        records[7].truncate(30);
        const RosterLists lists = applyServerRoster(RosterFile::read(joined(records)), f.roster).value();
        QCOMPARE(lists.weekdays.at(2), QStringLiteral("VACANT  NONE"));
        QCOMPARE(f.get(QStringLiteral("NetCtl"), QStringLiteral("Tuesday")), QStringLiteral("VACANT"));
        QCOMPARE(f.get(QStringLiteral("NetCtlCall"), QStringLiteral("Tuesday")), QStringLiteral("NONE"));
        // An alternate is stored as its server line, with two blanks.
        QCOMPARE(f.roster.alternate(1), QStringLiteral("QUINCY Q  N8QQ"));
    }

    // What the file does not hold keeps its stored value; what it holds is used.
    void shortOrDamagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("rosterFile");
        QTest::addColumn<int>("usable");
        QTest::addColumn<QStringList>("weekdays");
        QTest::addColumn<QStringList>("alternates");
        const QList<QByteArray> all = serverRosterRecords();
        const QStringList storedDays{"OLD W8OLD", "OLD W8OLD", "OLD W8OLD", "OLD W8OLD", "OLD W8OLD", "OLD W8OLD", "OLD W8OLD"};
        // Six stored alternates, one more than the file can set, so the rows show when key 6
        // appears in the lists.
        const QStringList storedAlternates{"OLD ALT 1", "OLD ALT 2", "OLD ALT 3", "OLD ALT 4", "OLD ALT 5", "OLD ALT 6"};

        // Not a roster file: nothing is applied, and the lists are read from the store.
        QTest::newRow("empty") << QByteArray() << false << 0 << storedDays << storedAlternates;
        QTest::newRow("a web page") << QByteArray("<!DOCTYPE html><html><head><title>Not Found</title></head>"
                                                  "<body>The page you asked for is not here.</body></html>\n")
                                    << false << 0 << storedDays << storedAlternates;
        // Sunday to Tuesday come from the file. With no alternate records, the alternates list is
        // the stored one, key 6 included.
        QTest::newRow("three records") << joined(all, 3) << true << 3
                                       << QStringList{"SAM  W8SUN", "MONA  K8MON", "TOM  N8TUE", "OLD W8OLD", "OLD W8OLD",
                                                      "OLD W8OLD", "OLD W8OLD"}
                                       << storedAlternates;
        // Nine records are usable: seven weekdays and alternates 1 and 2. The half record after
        // them is ignored, and keys 3 to 6 keep their stored text.
        QTest::newRow("nine records and a half") << joined(all, 9) + all.at(9).left(15) << true << 9
                                                 << QStringList{"SAM  W8SUN", "MONA  K8MON", "TOM  N8TUE", "WENDY  W8WED",
                                                                "THEO  KD8THU", "FRIEDA  AB8FRI", "SATCHEL  W8SAT"}
                                                 << QStringList{"ALAN  K8ALA", "ALBERTA  N8ALB", "OLD ALT 3", "OLD ALT 4",
                                                                "OLD ALT 5", "OLD ALT 6"};
        QList<QByteArray> badDay = all;
        // Thurs names no weekday, so only that record goes unused and Thursday stays OLD. All five
        // alternates come from the file, and the list then holds just those five.
        badDay[4] = rosterRecord("Thurs", "KD8THU", "THEO");
        QTest::newRow("a record without its weekday") << joined(badDay) << true << 11
                                                      << QStringList{"SAM  W8SUN", "MONA  K8MON", "TOM  N8TUE", "WENDY  W8WED",
                                                                     "OLD W8OLD", "FRIEDA  AB8FRI", "SATCHEL  W8SAT"}
                                                      << QStringList{"ALAN  K8ALA", "ALBERTA  N8ALB", "ALICE  W8ALC",
                                                                     "ALDO  KC8ALD", "ALEXANDRA  WB8ALE"};
        QList<QByteArray> brokenAlternate = all;
        // Thirty NUL bytes at index 9 spoil only alternate 3. Records are fixed width, so the ones
        // after it are still read.
        brokenAlternate[9] = QByteArray(30, '\0');
        QTest::newRow("a garbled alternate") << joined(brokenAlternate) << true << 11
                                             << QStringList{"SAM  W8SUN", "MONA  K8MON", "TOM  N8TUE", "WENDY  W8WED",
                                                            "THEO  KD8THU", "FRIEDA  AB8FRI", "SATCHEL  W8SAT"}
                                             << QStringList{"ALAN  K8ALA", "ALBERTA  N8ALB", "OLD ALT 3", "ALDO  KC8ALD",
                                                            "ALEXANDRA  WB8ALE", "OLD ALT 6"};
        // A spoiled first record makes the whole file no roster file, even though the 11 records
        // after it are sound.
        QTest::newRow("first record garbled") << QByteArray(30, '\x01') + joined(all).mid(30) << false << 0 << storedDays
                                              << storedAlternates;
        // Records past the twelfth are ignored, so usableRecords stops at 12.
        QTest::newRow("more than twelve records") << joined(all) + rosterRecord("", "W8XXX", "THIRTEEN") << true << 12
                                                  << QStringList{"SAM  W8SUN", "MONA  K8MON", "TOM  N8TUE", "WENDY  W8WED",
                                                                 "THEO  KD8THU", "FRIEDA  AB8FRI", "SATCHEL  W8SAT"}
                                                  << QStringList{"ALAN  K8ALA", "ALBERTA  N8ALB", "ALICE  W8ALC",
                                                                 "ALDO  KC8ALD", "ALEXANDRA  WB8ALE"};
    }
    void shortOrDamagedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, rosterFile);
        QFETCH(int, usable);
        QFETCH(QStringList, weekdays);
        QFETCH(QStringList, alternates);
        StoreFixture f;
        for (const QString& day : weekdayNames())
            f.roster.setWeekday(day, QStringLiteral("OLD"), QStringLiteral("W8OLD"));
        for (int key = 1; key <= 6; ++key)
            f.roster.setAlternate(key, QStringLiteral("OLD ALT %1").arg(key));

        const RosterFile file = RosterFile::read(bytes);
        QCOMPARE(file.isRosterFile(), rosterFile);
        QCOMPARE(file.usableRecords(), usable);
        // applyServerRoster is called only for a roster file; otherwise storedRosterLists builds
        // the lists from the store unchanged.
        const RosterLists lists = file.isRosterFile() ? applyServerRoster(file, f.roster).value() : storedRosterLists(f.roster);
        QCOMPARE(lists.weekdays, weekdays);
        QCOMPARE(lists.alternates, alternates);
        // What the lists show is what is stored.
        for (int i = 0; i < 7; ++i) {
            // The call is trimmed before comparing, because SplitLine keeps the leading blank of a
            // server line while the call is stored without it.
            const SplitStation shown = SplitLine(lists.weekdays.at(i));
            QCOMPARE(f.get(QStringLiteral("NetCtl"), weekdayNames().at(i)), shown.name);
            QCOMPARE(f.get(QStringLiteral("NetCtlCall"), weekdayNames().at(i)), shown.call.trimmed());
        }
        for (int i = 0; i < alternates.size(); ++i)
            QCOMPARE(f.roster.alternate(i + 1), alternates.at(i));
    }

    void weekdayStoredUnderItsDay()
    {
        StoreFixture f;
        QList<QByteArray> records = serverRosterRecords();
        // The day field is matched in any case, and the entry is stored under Monday; weekdayLines
        // then shows the stored form, with one blank.
        records[1] = rosterRecord("MONDAY", "K8MON", "MONA");
        applyServerRoster(RosterFile::read(joined(records)), f.roster);
        QCOMPARE(f.get(QStringLiteral("NetCtl"), QStringLiteral("Monday")), QStringLiteral("MONA"));
        QCOMPARE(f.roster.weekdayLines().at(1), QStringLiteral("MONA K8MON"));
    }

    void firstRunRosterFromTheDeployment()
    {
        StoreFixture f;
        // The reader fills every day, so each station must have a name and a call.
        const DefaultRoster roster = readDefaultRoster(DeploymentData::forProgram().path(QStringLiteral("default-roster.txt")));
        for (const RosterStore::Station& station : roster) {
            QVERIFY(!station.name.isEmpty());
            QVERIFY(!station.call.isEmpty());
        }
        QVERIFY(writeFirstRunRoster(f.roster, roster));
        // The deployed roster leaves Tuesday to the ALT NCS placeholder, and the manager is taken
        // from the Wednesday entry.
        QCOMPARE(f.get(QStringLiteral("NetCtl"), QStringLiteral("Tuesday")), QStringLiteral("ALT NCS"));
        QCOMPARE(f.get(QStringLiteral("NetCtlCall"), QStringLiteral("Tuesday")), QStringLiteral("N0NE"));
        QCOMPARE(f.roster.manager().name, f.roster.weekday(QStringLiteral("Wednesday")).name);
        QCOMPARE(f.roster.manager().call, f.roster.weekday(QStringLiteral("Wednesday")).call);
        // A line longer than 3 characters shows that no weekday was left as the lone blank of an
        // empty entry.
        for (const QString& line : f.roster.weekdayLines())
            QVERIFY2(line.size() > 3, qPrintable(line));
    }

    void defaultRosterFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("default-roster.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Lines starting with # are skipped, CRLF and LF endings are both accepted, case and
        // blanks around = do not matter, and a day name that is not a weekday is ignored.
        file.write("# comment\r\nsunday = mary ann w8ma\r\nTuesday=SOMEBODY W8SB\r\nMonday=NOCALL\r\nFunday=X W8X\r\n"
                   "Wednesday=WENDY W8WED\n");
        file.close();
        const DefaultRoster roster = readDefaultRoster(path);
        // The text is upper-cased and its last word is the call; the words before it form the
        // name.
        QCOMPARE(roster[0].name, QStringLiteral("MARY ANN"));
        QCOMPARE(roster[0].call, QStringLiteral("W8MA"));
        QCOMPARE(roster[1].name, QString()); // no callsign: skipped
        // Tuesday is ALT NCS with N0NE whatever the file gives, and the next check shows the same
        // for a missing file.
        QCOMPARE(roster[2].name, QStringLiteral("ALT NCS"));
        QCOMPARE(roster[2].call, QStringLiteral("N0NE"));
        QCOMPARE(roster[3].call, QStringLiteral("W8WED"));
        QCOMPARE(readDefaultRoster(dir.filePath(QStringLiteral("missing.txt")))[2].name, QStringLiteral("ALT NCS"));
    }

    void firstRunRosterOnlyOnce()
    {
        StoreFixture f;
        f.roster.setWeekday(QStringLiteral("Sunday"), QStringLiteral("OWN"), QStringLiteral("W8OWN"));
        DefaultRoster roster{};
        roster[3] = {QStringLiteral("WENDY"), QStringLiteral("W8WED")};
        // A weekday already stored blocks the first-run write: it returns false and writes
        // nothing, so Wednesday and the manager stay empty.
        QVERIFY(!writeFirstRunRoster(f.roster, roster));
        QCOMPARE(f.roster.weekday(QStringLiteral("Wednesday")).name, QString());
        QCOMPARE(f.roster.manager().name, QString());
    }

    // A change that cannot be written leaves the whole roster as it was, on the disk and in
    // memory: no name without its callsign, no alternate moved halfway.
    void aChangeThatCannotBeWrittenChangesNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("weekday") << "weekday";
        QTest::newRow("manager") << "manager";
        QTest::newRow("alternate") << "alternate";
        QTest::newRow("added alternate") << "add";
        QTest::newRow("deleted alternate") << "delete";
        QTest::newRow("deleted last alternate") << "delete last";
        QTest::newRow("server roster") << "server";
    }
    void aChangeThatCannotBeWrittenChangesNothing()
    {
        QFETCH(QString, change);
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        StoreFixture f;
        for (const QString& day : weekdayNames())
            f.roster.setWeekday(day, QStringLiteral("OLD"), QStringLiteral("W8OLD"));
        f.roster.setManager(QStringLiteral("GLORIA"), QStringLiteral("KE8PIN"));
        f.setAlternates({"A W8A", "B W8B", "C W8C", "D W8D"});
        const QStringList days = f.roster.weekdayLines();
        // alternateKeys is taken rather than alternates(), so a key moved past a gap would also
        // show.
        const QStringList alternates = f.alternateKeys();
        QFile file(f.dir.filePath(QStringLiteral("vrax.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        {
            // Every write under the fixture's folder fails with ENOSPC while full is alive.
            ScopedFault full({FailWrite, ENOSPC, f.dir.path()});
            if (change == "weekday")
                QVERIFY(!f.roster.setWeekday(QStringLiteral("Monday"), QStringLiteral("MONA"), QStringLiteral("K8MON")));
            else if (change == "manager")
                QVERIFY(!f.roster.setManager(QStringLiteral("HANK"), QStringLiteral("W8HNK")));
            else if (change == "alternate")
                QVERIFY(!f.roster.setAlternate(2, QStringLiteral("BEA W8B")));
            else if (change == "add")
                QCOMPARE(f.roster.addAlternate(QStringLiteral("E W8E")), RosterStore::AddOutcome::NotSaved);
            else if (change == "delete")
                QVERIFY(!f.roster.deleteAlternate(2));
            else if (change == "delete last")
                QVERIFY(!f.roster.deleteAlternate(4));
            else
                QVERIFY(!applyServerRoster(RosterFile::read(joined(serverRosterRecords())), f.roster));
            // At least one hit shows that the change really tried to write, so a change that
            // skipped the write cannot pass here.
            QVERIFY(full.hits() > 0);
        }
        // The store keeps the last error as text for the status line.
        QCOMPARE(f.settings.lastWriteError(), QStringLiteral("THE DISK IS FULL"));
        QCOMPARE(f.roster.weekdayLines(), days);
        QCOMPARE(f.roster.manager().name, QStringLiteral("GLORIA"));
        QCOMPARE(f.roster.manager().call, QStringLiteral("KE8PIN"));
        QCOMPARE(f.alternateKeys(), alternates);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The settings file must hold exactly the bytes it had before the failed change.
        QCOMPARE(file.readAll(), before);
    }

    void aFirstRunRosterThatCannotBeWrittenIsTriedAgain()
    {
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        StoreFixture f;
        const DefaultRoster roster = readDefaultRoster(DeploymentData::forProgram().path(QStringLiteral("default-roster.txt")));
        {
            // Here the sync fails with EIO instead of the write.
            ScopedFault failing({FailSync, EIO, f.dir.path()});
            QVERIFY(!writeFirstRunRoster(f.roster, roster));
        }
        QCOMPARE(f.roster.weekdayLines(), QStringList(7, QStringLiteral(" ")));
        QCOMPARE(f.roster.manager().name, QString());
        // No settings file may be left after the failed sync, so nothing counts as stored.
        QVERIFY(!QFile::exists(f.dir.filePath(QStringLiteral("vrax.json"))));
        // Nothing was stored, so the next start writes the roster.
        QVERIFY(writeFirstRunRoster(f.roster, roster));
        // A fresh SettingsStore reads the disk, which shows that the second try really wrote the
        // roster.
        QCOMPARE(SettingsStore(f.dir.path()).GetSetting(Vrax, QStringLiteral("NetCtl"), QStringLiteral("Tuesday")),
                 QStringLiteral("ALT NCS"));
    }
};

QTEST_GUILESS_MAIN(RosterModelTest)
#include "tst_roster_model.moc"
