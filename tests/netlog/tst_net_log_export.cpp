/*
 * Checks the net log export by building session journals in code, turning them into a summary with
 * summarizeSession, and rendering that summary as CSV with netLogCsv and as ADIF with netLogAdif.
 * The output is read back by a small CSV reader and an ADI reader defined here, then compared
 * field by field. Most tests share the fixed session from sampleNet. Each ADIF call also takes the
 * AdifStation built by station. parseFrequency and areaStateCode are tested directly from data
 * tables.
 */
#include "net_log_export.h"

#include <QtTest>

using namespace vrax;

namespace {
using Kind = SessionEvent::Kind;

// 7 p.m. on December 13 at UTC-5: after 7 p.m. the UTC date is already the 14th.
QDateTime eastern(int hour, int minute, int second = 0)
{
    // The offset is -5 * 3600 seconds, so UTC is local time plus five hours: 19:00 local becomes
    // 00:00 on December 14.
    return QDateTime(QDate(2026, 12, 13), QTime(hour, minute, second), Qt::OffsetFromUTC, -5 * 3600);
}

// The checkins and traffic arguments are the running totals the session holds after this event, as
// sampleNet passes them; they are not per-station counts.
JournalEntry entryOf(Kind kind, const QDateTime& at, const QString& call = {}, int checkins = 0, int traffic = 0)
{
    JournalEntry entry;
    entry.event.kind = kind;
    entry.event.at = at;
    entry.event.call = call;
    entry.event.checkins = checkins;
    entry.event.traffic = traffic;
    return entry;
}
// Adds the station details that only check-ins carry to the common fields.
JournalEntry checkIn(Kind kind, const QDateTime& at, const QString& call, const QString& name, const QString& county,
                     const QString& city, int checkins, int traffic = 0)
{
    JournalEntry entry = entryOf(kind, at, call, checkins, traffic);
    entry.event.name = name;
    entry.event.county = county;
    entry.event.city = city;
    return entry;
}
// Builds a Start entry whose call, W8NCS, the summary test expects back as netControl.
JournalEntry start(const QDateTime& at)
{
    JournalEntry entry{JournalEntry::Type::Start, {}};
    entry.event.at = at;
    entry.event.call = QStringLiteral("W8NCS");
    entry.event.text = QStringLiteral("EARLY CHECKINS");
    return entry;
}

// A net with a name that needs quoting, a station from Texas, one taken back and traffic.
QList<JournalEntry> sampleNet()
{
    // Trace of the totals: three check-ins bring the count to 3, taking back N8Z drops it to 2,
    // and K5TXA makes it 3 again. Traffic goes 1 (W8ABC), then 2 and 3 (K5TXA), then back to 2
    // (taken from K5TXA). K9ZZ is non-listed and never counts. The expected per-station traffic is
    // therefore 1, 0, 1.
    return {start(eastern(18, 58)),
            checkIn(Kind::CheckedInTyped, eastern(18, 59, 30), "W8ABC", "SMITH, JOHN", "ALDERMERE", "TARN", 1),
            entryOf(Kind::TrafficUp, eastern(18, 59, 40), {}, 1, 1),
            checkIn(Kind::CheckedInClicked, eastern(19, 0, 5), "KD8QX", QString::fromUtf8("JOSÉ \"PEPE\""), "ALDERMERE",
                    "EAST FENWICK", 2, 1),
            checkIn(Kind::CheckedInTyped, eastern(19, 1), "N8Z", "AL", "ALDERMERE", "OSK", 3, 1),
            entryOf(Kind::CheckinTakenBack, eastern(19, 2), "N8Z", 2, 1),
            checkIn(Kind::CheckedInAdded, eastern(19, 3, 15), "K5TXA", "BOB", "TEXAS", "AUSTIN TX", 3, 1),
            entryOf(Kind::TrafficUp, eastern(19, 4), {}, 3, 2),
            entryOf(Kind::TrafficUp, eastern(19, 4, 1), {}, 3, 3),
            entryOf(Kind::TrafficDown, eastern(19, 4, 2), {}, 3, 2),
            entryOf(Kind::NonListed, eastern(19, 5), "K9ZZ", 3, 2),
            entryOf(Kind::SessionEnded, eastern(19, 30), {}, 3, 2)};
}

// RFC 4180: fields separated by commas, records by CRLF, quoted fields with doubled quotes.
QList<QStringList> parseCsv(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote character; i skips the second
            // one.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row.append(field);
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Only records closed by CRLF are returned; text after the last CRLF is dropped. There is no
    // BOM handling, so callers strip the first three bytes themselves.
    return rows;
}

// An ADI file read as a logbook program reads it: each field's length counts the bytes of its data.
struct Adi {
    // Holds the text before the first '<', followed by "|NAME=value" for each field before EOH, so
    // tests can check header fields with contains.
    QByteArray header;
    QList<QMap<QByteArray, QByteArray>> records; // field names in upper case
    // Stays empty when the bytes parse; otherwise it names the first problem found.
    QString error;
};
Adi parseAdi(const QByteArray& bytes)
{
    Adi adi;
    qsizetype at = bytes.indexOf('<');
    // Catches both a missing '<' (indexOf returns -1) and a '<' at offset 0, which would leave the
    // header text empty.
    if (at <= 0) {
        adi.error = "the header must not begin with a field";
        return adi;
    }
    adi.header = bytes.left(at);
    QMap<QByteArray, QByteArray> fields;
    bool inHeader = true;
    while ((at = bytes.indexOf('<', at)) >= 0) {
        const qsizetype close = bytes.indexOf('>', at);
        // "<NAME:12>" splits into NAME and 12; a third part, such as a type letter, is ignored.
        const QList<QByteArray> spec = bytes.mid(at + 1, close - at - 1).split(':');
        const QByteArray name = spec.first().toUpper();
        at = close + 1;
        if (name == "EOH") {
            inHeader = false;
            continue;
        }
        // Fields that come after the last EOR never reach records.
        if (name == "EOR") {
            adi.records.append(fields);
            fields.clear();
            continue;
        }
        if (spec.size() < 2) {
            adi.error = "a field without a length: " + name;
            return adi;
        }
        // The length is applied to the QByteArray, so it counts bytes. Then at jumps past the
        // data, so a '<' inside a value is never read as a tag. Example: "<CALL:5>W8ABC " yields
        // W8ABC, and the search resumes at the space.
        const int length = spec.at(1).toInt();
        if (!inHeader)
            fields.insert(name, bytes.mid(at, length));
        else
            adi.header += "|" + name + "=" + bytes.mid(at, length);
        at += length;
    }
    return adi;
}

AdifStation station(double mhz = 3.86, const QString& homeState = "MS")
{
    // Frequency in MHz, home state, station call, program version, and creation time. 01:02:03 UTC
    // on the 14th is expected back as CREATED_TIMESTAMP "20261214 010203".
    return {mhz, homeState, "W8NCS", "1.1 B12.8", QDateTime(QDate(2026, 12, 14), QTime(1, 2, 3), Qt::UTC)};
}
} // namespace

// The net log of a session as CSV for a spreadsheet and as ADIF for a logbook program.
class NetLogExportTest : public QObject {
    Q_OBJECT

private slots:
    void theSummaryKeepsTheCheckinsThatStand()
    {
        const NetLogSummary log = summarizeSession(sampleNet());
        QCOMPARE(log.start, eastern(18, 58));
        QCOMPARE(log.end, eastern(19, 30));
        QVERIFY(log.ended);
        QCOMPARE(log.netControl, QString("W8NCS"));
        QCOMPARE(log.checkinCount, 3);
        QCOMPARE(log.trafficCount, 2);
        QStringList calls;
        QList<int> traffic;
        QStringList how;
        for (const NetLogCheckin& checkin : log.checkins) {
            calls.append(checkin.call);
            traffic.append(checkin.traffic);
            how.append(checkin.how);
        }
        // N8Z was taken back and K9ZZ is non-listed, so neither appears among the check-ins.
        QCOMPARE(calls, (QStringList{"W8ABC", "KD8QX", "K5TXA"}));
        // Traffic goes to the station checked in last before it; taking it back, from the latest with some.
        QCOMPARE(traffic, (QList<int>{1, 0, 1}));
        QCOMPARE(how, (QStringList{"TYPED", "CLICKED", "ADDED"}));
    }

    void anUnfinishedSessionEndsAtItsLastEvent()
    {
        QList<JournalEntry> entries = sampleNet();
        // Dropping SessionEnded makes the NonListed event at 19:05 the last one.
        entries.removeLast();
        const NetLogSummary log = summarizeSession(entries);
        QVERIFY(!log.ended);
        QCOMPARE(log.end, eastern(19, 5));
        // The BOM is not stripped here because it only touches the first row, and only the last
        // row is compared. The How column reads NOT ENDED and the traffic total is still 2.
        QCOMPARE(parseCsv(netLogCsv(log)).last(), (QStringList{"NET END", "2026-12-13 19:05:00", "", "", "", "", "NOT ENDED", "2"}));
    }

    void csvRowsFieldByField()
    {
        const QByteArray csv = netLogCsv(summarizeSession(sampleNet()));
        QVERIFY(csv.startsWith("\xEF\xBB\xBF")); // UTF-8, said so for the spreadsheet
        QVERIFY(csv.endsWith("\r\n"));
        QVERIFY(!csv.chopped(2).replace("\r\n", "").contains('\n')); // every record ends in CRLF
        QVERIFY(csv.contains("\"SMITH, JOHN\""));
        QVERIFY(csv.contains(QString::fromUtf8("\"JOSÉ \"\"PEPE\"\"\"").toUtf8()));

        // Skips the three BOM bytes so the header row parses cleanly.
        QList<QStringList> rows = parseCsv(csv.mid(3));
        // NET END carries the final traffic total in the Traffic column. The check-in rows carry
        // each station's own traffic.
        const QList<QStringList> expected = {
            {"Record", "Time", "Call", "Name", "County", "City", "How", "Traffic"},
            {"NET START", "2026-12-13 18:58:00", "W8NCS", "", "", "", "", ""},
            {"CHECK-IN", "2026-12-13 18:59:30", "W8ABC", "SMITH, JOHN", "ALDERMERE", "TARN", "TYPED", "1"},
            {"CHECK-IN", "2026-12-13 19:00:05", "KD8QX", QString::fromUtf8("JOSÉ \"PEPE\""), "ALDERMERE", "EAST FENWICK", "CLICKED", "0"},
            {"CHECK-IN", "2026-12-13 19:03:15", "K5TXA", "BOB", "TEXAS", "AUSTIN TX", "ADDED", "1"},
            {"NET END", "2026-12-13 19:30:00", "", "", "", "", "", "2"},
        };
        QCOMPARE(rows.size(), expected.size());
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rows.at(i), expected.at(i));
    }

    void adifRecordsFieldByField()
    {
        const QByteArray bytes = netLogAdif(summarizeSession(sampleNet()), station());
        const Adi adi = parseAdi(bytes);
        QVERIFY2(adi.error.isEmpty(), qPrintable(adi.error));
        QVERIFY(adi.header.contains("|ADIF_VER=3.1.4"));
        QVERIFY(adi.header.contains("|PROGRAMID=VRAX Net Control"));
        QVERIFY(adi.header.contains("|PROGRAMVERSION=1.1 B12.8"));
        QVERIFY(adi.header.contains("|CREATED_TIMESTAMP=20261214 010203"));
        // One record per check-in that still stands; the start and end of the net get none.
        QCOMPARE(adi.records.size(), 3);

        const QMap<QByteArray, QByteArray> first = adi.records.at(0);
        QCOMPARE(first.value("CALL"), QByteArray("W8ABC"));
        // 6:59:30 p.m. at UTC-5 is still the 13th in UTC; 7:00:05 p.m. is the 14th.
        QCOMPARE(first.value("QSO_DATE"), QByteArray("20261213"));
        // 18:59:30 at UTC-5 is 23:59:30 UTC.
        QCOMPARE(first.value("TIME_ON"), QByteArray("235930"));
        QCOMPARE(first.value("BAND"), QByteArray("80m"));
        QCOMPARE(first.value("FREQ"), QByteArray("3.86"));
        QCOMPARE(first.value("MODE"), QByteArray("SSB"));
        QCOMPARE(first.value("SUBMODE"), QByteArray("LSB"));
        QCOMPARE(first.value("NAME"), QByteArray("SMITH, JOHN"));
        QCOMPARE(first.value("QTH"), QByteArray("TARN"));
        // ALDERMERE is not a state name (see 326), so the county is prefixed with the home state
        // MS.
        QCOMPARE(first.value("CNTY"), QByteArray("MS,ALDERMERE"));
        QCOMPARE(first.value("STATE"), QByteArray("MS"));
        QCOMPARE(first.value("STATION_CALLSIGN"), QByteArray("W8NCS"));
        // KD8QX has no traffic, and its comment at 243 has no TRAFFIC part.
        QCOMPARE(first.value("COMMENT"), QByteArray("VRAX NET CHECK-IN, TRAFFIC 1"));

        const QMap<QByteArray, QByteArray> second = adi.records.at(1);
        QCOMPARE(second.value("QSO_DATE"), QByteArray("20261214"));
        QCOMPARE(second.value("TIME_ON"), QByteArray("000005"));
        QCOMPARE(second.value("NAME"), QString::fromUtf8("JOSÉ \"PEPE\"").toUtf8());
        QCOMPARE(second.value("COMMENT"), QByteArray("VRAX NET CHECK-IN"));

        // From another state: the state from the area, the city without its state code, no county.
        const QMap<QByteArray, QByteArray> third = adi.records.at(2);
        QCOMPARE(third.value("QTH"), QByteArray("AUSTIN"));
        QCOMPARE(third.value("STATE"), QByteArray("TX"));
        QVERIFY(!third.contains("CNTY"));
    }

    void adifLengthsCountBytes()
    {
        const QByteArray bytes = netLogAdif(summarizeSession(sampleNet()), station());
        // "JOSÉ \"PEPE\"": 11 characters, 12 bytes in UTF-8.
        QVERIFY(bytes.contains(QString::fromUtf8("<NAME:12>JOSÉ \"PEPE\" ").toUtf8()));
        // The ASCII name is 11 characters and 11 bytes, and each value is followed by a space
        // before the next tag.
        QVERIFY(bytes.contains("<NAME:11>SMITH, JOHN "));
        QVERIFY(bytes.contains("<CALL:5>W8ABC "));
    }

    void adifWithoutAHomeStateLeavesHomeCountiesOut()
    {
        // An empty home state leaves no state to put in CNTY or STATE for home stations.
        const Adi adi = parseAdi(netLogAdif(summarizeSession(sampleNet()), station(3.86, "")));
        QVERIFY(!adi.records.at(0).contains("CNTY"));
        QVERIFY(!adi.records.at(0).contains("STATE"));
        // TX still appears because it comes from the station's area, not from the home state.
        QCOMPARE(adi.records.at(2).value("STATE"), QByteArray("TX"));
    }

    void modeAndBandFollowTheFrequency_data()
    {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<QByteArray>("band");
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QByteArray>("submode");
        // 5.3305 MHz (60 m) expects USB while 3.86 and 7.26 expect LSB. The FM rows expect an
        // empty submode, which value() also returns for a missing field.
        QTest::newRow("75 m phone") << 3.86 << QByteArray("80m") << QByteArray("SSB") << QByteArray("LSB");
        QTest::newRow("60 m is upper sideband") << 5.3305 << QByteArray("60m") << QByteArray("SSB") << QByteArray("USB");
        QTest::newRow("40 m") << 7.26 << QByteArray("40m") << QByteArray("SSB") << QByteArray("LSB");
        QTest::newRow("20 m") << 14.3 << QByteArray("20m") << QByteArray("SSB") << QByteArray("USB");
        QTest::newRow("2 m repeater") << 146.94 << QByteArray("2m") << QByteArray("FM") << QByteArray();
        QTest::newRow("70 cm") << 442.5 << QByteArray("70cm") << QByteArray("FM") << QByteArray();
        // A frequency outside every band still gets a mode, but no BAND field at all.
        QTest::newRow("outside the bands") << 4.5 << QByteArray() << QByteArray("SSB") << QByteArray("LSB");
    }
    void modeAndBandFollowTheFrequency()
    {
        QFETCH(double, mhz);
        QFETCH(QByteArray, band);
        QFETCH(QByteArray, mode);
        QFETCH(QByteArray, submode);
        const Adi adi = parseAdi(netLogAdif(summarizeSession(sampleNet()), station(mhz)));
        const QMap<QByteArray, QByteArray> record = adi.records.at(0);
        QCOMPARE(record.value("BAND"), band);
        // Checks that BAND is missing, not merely empty, when no band applies.
        QCOMPARE(record.contains("BAND"), !band.isEmpty());
        QCOMPARE(record.value("MODE"), mode);
        QCOMPARE(record.value("SUBMODE"), submode);
        // FREQ is compared as a number, so its text form may differ from the table value.
        QCOMPARE(record.value("FREQ").toDouble(), mhz);
    }

    void frequencies_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("mhz"); // 0: refused
        // The default frequency text must parse to the 3.86 MHz used elsewhere in these tests.
        QTest::newRow("default") << DefaultNetFrequency << 3.86;
        QTest::newRow("blanks around") << " 146.94 " << 146.94;
        QTest::newRow("comma") << "3,860" << 0.0;
        // 3860 is refused as too high, while 1296.2 passes, so the upper limit lies between those
        // two values.
        QTest::newRow("kHz by mistake is too high") << "3860" << 0.0;
        QTest::newRow("23 cm") << "1296.2" << 1296.2;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "75M" << 0.0;
        QTest::newRow("negative") << "-3.86" << 0.0;
    }
    void frequencies()
    {
        QFETCH(QString, text);
        QFETCH(double, mhz);
        const std::optional<double> parsed = parseFrequency(text);
        // A table value of 0 means the text must be refused, so no value may come back.
        QCOMPARE(parsed.has_value(), mhz != 0.0);
        if (parsed)
            QCOMPARE(*parsed, mhz);
    }

    void stateCodes()
    {
        QCOMPARE(areaStateCode("TEXAS"), QString("TX"));
        QCOMPARE(areaStateCode("WASHINGTON DC"), QString("DC"));
        QCOMPARE(areaStateCode("NEW YORK"), QString("NY"));
        // A name that is not a state gives an empty QString, which the ADIF tests rely on to treat
        // the area as a home county.
        QCOMPARE(areaStateCode("ALDERMERE"), QString());
    }

    void anEmptySessionGivesOnlyTheFrame()
    {
        const NetLogSummary log = summarizeSession({});
        // Even with no entries, the CSV after its BOM still has three records, while the ADIF
        // holds no records.
        QCOMPARE(parseCsv(netLogCsv(log).mid(3)).size(), 3);
        QCOMPARE(parseAdi(netLogAdif(log, station())).records.size(), 0);
    }
};

// Runs the tests under QCoreApplication, without a GUI. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(NetLogExportTest)
#include "tst_net_log_export.moc"
