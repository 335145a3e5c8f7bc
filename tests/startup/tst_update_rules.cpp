/*
 * Checks the rules the update check applies to text fetched from the update server: reading a
 * leading version or build number, comparing two such numbers, reformatting and reading
 * month/day/year dates with a two-digit-year century rule, counting days between dates, dating a
 * local file, and reading the maintainer setting from the update configuration. Each rule has a
 * data table and one test slot. The number and date rules are also run on the Latin-1 bytes the
 * server would send, so both entry points must agree on every row.
 */
#include "update_rules.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vrax;

class UpdateRulesTest : public QObject {
    Q_OBJECT
private slots:
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<float>("number");
        // The number is read as a single-precision float, so a trailing zero after the point
        // disappears: 12.10 reads as 12.1.
        QTest::newRow("plain") << "1.2" << true << 1.2f;
        QTest::newRow("blanks and line end") << "  12.9\r\n" << true << 12.9f;
        QTest::newRow("tab before") << "\t1.1" << true << 1.1f;
        QTest::newRow("12.10 is 12.1") << "12.10" << true << 12.1f;
        QTest::newRow("whole number") << "13" << true << 13.0f;
        QTest::newRow("stops at second point") << "1.2.3" << true << 1.2f;
        QTest::newRow("stops at letter") << "1.3beta" << true << 1.3f;
        // Only the point is a decimal separator; the comma ends the number, so 12,5 reads as 12.
        QTest::newRow("comma is not a separator") << "12,5" << true << 12.0f;
        QTest::newRow("point first") << ".5" << true << 0.5f;
        QTest::newRow("trailing point") << "7." << true << 7.0f;
        QTest::newRow("signs") << "-1.5" << true << -1.5f;
        QTest::newRow("plus") << "+3" << true << 3.0f;
        // Text with no leading number still counts as readable and gives 0. The last row is the
        // only refused case here.
        QTest::newRow("no number") << "<html>" << true << 0.0f;
        QTest::newRow("empty") << "" << true << 0.0f;
        QTest::newRow("sign alone") << "-" << true << 0.0f;
        QTest::newRow("point alone") << "." << true << 0.0f;
        QTest::newRow("blank inside stops") << "1 2" << true << 1.0f;
        // Fifty nines exceed the largest single-precision value, so no value is returned at all.
        QTest::newRow("too large for single precision") << QString(50, u'9') << false << 0.0f;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(float, number);
        const std::optional<float> read = LeadingNumber(text);
        QCOMPARE(read.has_value(), readable);
        // The number is compared only for readable rows, because dereferencing an empty optional
        // is undefined.
        if (readable)
            QCOMPARE(*read, number);
        // The server's bytes read the same.
        QCOMPARE(readServerNumber(text.toLatin1()), read);
    }

    void newerRelease_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("own");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same version") << "1.1" << "1.1" << false;
        QTest::newRow("next version") << "1.2" << "1.1" << true;
        QTest::newRow("older version") << "1.0" << "1.1" << false;
        QTest::newRow("next build") << "12.9" << "12.8" << true;
        // 12.10 reads as 12.1, which is below 12.8, so a build numbered this way is not reported
        // as newer.
        QTest::newRow("build 12.10 is lower than 12.8") << "12.10" << "12.8" << false;
        QTest::newRow("version 1.10 equals 1.1") << "1.10" << "1.1" << false;
        QTest::newRow("whole number above") << "13" << "12.8" << true;
        // 1.10000001 rounds to the same single-precision value as 1.1, so the two compare equal
        // and nothing is newer.
        QTest::newRow("beyond single precision") << "1.10000001" << "1.1" << false;
        // This text reads as 0, which is below 1.1. Every row in this table is readable, so
        // newerRelease dereferences both optionals without checking them.
        QTest::newRow("no number on the server") << "Not Found" << "1.1" << false;
    }
    void newerRelease()
    {
        QFETCH(QString, server);
        QFETCH(QString, own);
        QFETCH(bool, newer);
        QCOMPARE(isNewerRelease(*LeadingNumber(server), *LeadingNumber(own)), newer);
    }

    void reformat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mmddyy"); // "" = not a date
        QTest::newRow("already mm/dd/yy") << "11/05/22" << "11/05/22";
        // The month and day are padded to two digits and the year is cut to its last two: 1/2/05
        // gives 01/02/05, and 11/5/2022 gives 11/05/22.
        QTest::newRow("short month and day") << "1/2/05" << "01/02/05";
        QTest::newRow("four-digit year") << "11/5/2022" << "11/05/22";
        QTest::newRow("blanks and line end") << " 11/05/22\r\n" << "11/05/22";
        QTest::newRow("one-digit year") << "3/4/5" << "03/04/05";
        QTest::newRow("year 1999") << "12/31/1999" << "12/31/99";
        QTest::newRow("leap day") << "02/29/24" << "02/29/24";
        // Dates are checked against the calendar. 2024 has a leap day and 2023 does not, so
        // 02/29/23 is refused.
        QTest::newRow("no leap day") << "02/29/23" << "";
        QTest::newRow("month 13") << "13/01/22" << "";
        QTest::newRow("day 32") << "01/32/22" << "";
        // A year must have one, two or four digits; three digits are refused.
        QTest::newRow("three-digit year") << "01/02/202" << "";
        QTest::newRow("two parts") << "11/05" << "";
        QTest::newRow("four parts") << "11/05/22/1" << "";
        QTest::newRow("dashes") << "11-05-22" << "";
        QTest::newRow("letters") << "Nov/05/22" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("html page") << "<html>404</html>" << "";
    }
    void reformat()
    {
        QFETCH(QString, text);
        QFETCH(QString, mmddyy);
        const std::optional<QString> read = reformatDate(text);
        // An unreadable date is compared as an empty string, matching the column's convention.
        QCOMPARE(read.value_or(QString()), mmddyy);
        QCOMPARE(readServerDate(text.toLatin1()).value_or(QString()), mmddyy);
    }

    // Years 00 to 29 fall in the 2000s and 30 to 99 in the 1900s. The rows pin both edges of that
    // split.
    void centuryRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("00 is 2000") << "01/01/00" << QDate(2000, 1, 1);
        QTest::newRow("29 is 2029") << "12/31/29" << QDate(2029, 12, 31);
        QTest::newRow("30 is 1930") << "01/01/30" << QDate(1930, 1, 1);
        QTest::newRow("99 is 1999") << "12/31/99" << QDate(1999, 12, 31);
        QTest::newRow("22 is 2022") << "11/05/22" << QDate(2022, 11, 5);
    }
    void centuryRule()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(readMonthDayYear(text), std::optional<QDate>(date));
    }

    void daysNewer_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("days"); // -99999 = unreadable
        QTest::newRow("one day newer") << "11/04/22" << "11/05/22" << 1;
        QTest::newRow("same day") << "11/05/22" << "11/05/22" << 0;
        QTest::newRow("server older") << "11/05/22" << "11/04/22" << -1;
        QTest::newRow("across the year") << "12/31/22" << "01/01/23" << 1;
        // 12/31/99 is in 1999 and 01/01/00 is in 2000, so crossing the century is one day.
        QTest::newRow("across the century") << "12/31/99" << "01/01/00" << 1;
        // With the split, 01/01/30 is 1930. The 100 years from 1930 to 2029 hold 25 leap days,
        // 36525 days in all. From 12/31/2029 back to 01/01/1930 is one less, so the result is
        // -36524.
        QTest::newRow("2030 reads as 1930") << "12/31/29" << "01/01/30" << -36524;
        QTest::newRow("local unreadable") << "" << "11/05/22" << -99999;
        QTest::newRow("server unreadable") << "11/05/22" << "soon" << -99999;
    }
    void daysNewer()
    {
        QFETCH(QString, local);
        QFETCH(QString, server);
        QFETCH(int, days);
        // The result is positive when the server date is later than the local one. If either date
        // is unreadable, there is no value.
        const std::optional<int> difference = vrax::daysNewer(local, server);
        QCOMPARE(difference.value_or(-99999), days);
    }

    void fileDates()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("VraxInst.txt"));
        // A missing file and an empty path both give no date.
        QVERIFY(!fileDateText(path));
        QVERIFY(!fileDateText(QString()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is dated one minute before midnight and the expected text is still 11/04/22, so
        // the date must be read in the same time zone it was set in.
        QVERIFY(file.setFileTime(QDateTime(QDate(2022, 11, 4), QTime(23, 59)), QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(fileDateText(path), std::optional<QString>(QStringLiteral("11/04/22")));
    }

    void updateConfig_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("maintainer");
        QTest::newRow("plain") << QByteArray("MaintainerCall=W0VRX\n") << "W0VRX";
        QTest::newRow("comments, blanks and CRLF") << QByteArray("# who keeps the database\r\n  MaintainerCall = K9ABC \r\n")
                                                   << "K9ABC";
        // The key name matches without regard to case. As the row above shows, blanks around the
        // name and value are trimmed, # lines are skipped and CR LF endings are accepted.
        QTest::newRow("name in another case") << QByteArray("maintainercall=K9ABC") << "K9ABC";
        QTest::newRow("commented out") << QByteArray("#MaintainerCall=K9ABC\n") << "";
        QTest::newRow("empty value") << QByteArray("MaintainerCall=\n") << "";
        // Only the exact key counts: a shorter name, or a line with nothing before the =, gives
        // nothing.
        QTest::newRow("other names only") << QByteArray("Maintainer=K9ABC\n=K9ABC\n") << "";
        // The explicit length of five keeps the leading NUL byte in the array.
        QTest::newRow("binary garbage") << QByteArray("\x00\xff=\n\x01", 5) << "";
    }
    void updateConfig()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, maintainer);
        // When no line sets the key, maintainerCall is an empty string.
        QCOMPARE(readUpdateConfig(bytes).maintainerCall, maintainer);
    }
};

QTEST_GUILESS_MAIN(UpdateRulesTest)
#include "tst_update_rules.moc"
