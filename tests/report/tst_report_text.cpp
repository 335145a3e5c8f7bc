/*
 * Checks the monthly net report's text helpers against fixed expected strings: the clipboard text
 * built from a subject and body, the month question, the previous year, the new members read from
 * a settings store, the page sent to a fake printer, and the PDF name. Each slot calls one helper
 * directly. The data-driven slots pair a _data table with QFETCH. Only the new-members slot
 * touches disk, through a settings store in a temporary directory.
 */
#include "fake_printer.h"
#include "report_text.h"
#include "settings_store.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;

// The monthly report's texts: e-mail text, questions, the printed page and its new members.
class ReportTextTest : public QObject {
    Q_OBJECT

private slots:
    void clipboardTextIsNineLines()
    {
        // Subject and body come from their own helpers and are joined by clipboardText, so all
        // three are checked together. Splitting on CRLF gives nine lines: the title, a blank line,
        // three counts, three blank lines and the closing line.
        const QString text = clipboardText(reportSubject("NOVEMBER", "2022"), reportBody("4", "123", "7"));
        QCOMPARE(text.split("\r\n"), (QStringList{"VELDORIA SECTION PHONE NET REPORT FOR NOVEMBER 2022",
                                                  "",
                                                  "SESSIONS CALLED: 4",
                                                  "TOTAL CHECKINS: 123",
                                                  "TRAFFIC COUNT: 7",
                                                  "",
                                                  "",
                                                  "",
                                                  "THIS NET REPORT WAS SENT VIA THE VRAX Vx PROGRAM"}));
        // The text ends on its last line with no line break after it.
        QVERIFY(!text.endsWith("\r\n"));
        // Every line break must be CRLF: the pattern matches any LF whose previous character is
        // not a CR.
        QVERIFY(!text.contains(QRegularExpression("[^\r]\n")));
    }

    void questionsDifferOnlyInTheCaseOfMonth()
    {
        // The flag only switches "Month" to "month". The month name itself is passed through in
        // the case it was given.
        QCOMPARE(monthQuestion("November", false), QString("This Net Report is for the Month of November Is this correct?"));
        QCOMPARE(monthQuestion("DECEMBER", true), QString("This Net Report is for the month of DECEMBER Is this correct?"));
    }

    void previousYears_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("previous");
        QTest::newRow("2023") << "2023" << "2022";
        QTest::newRow("twice") << "2022" << "2021";
        // Crossing a century changes every digit, "2000" to "1999", so the result cannot come from
        // editing the last digit alone.
        QTest::newRow("century") << "2000" << "1999";
    }
    void previousYears()
    {
        QFETCH(QString, year);
        QFETCH(QString, previous);
        QCOMPARE(previousYear(year), previous);
    }

    void newMembersToPrint_data()
    {
        QTest::addColumn<QStringList>("stored"); // keys "0", "1", ... in order; "" is an empty key
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("none") << QStringList{} << QStringList{};
        // The empty entry is never saved (see the loop in newMembersToPrint), so key "2" is
        // missing. Reading skips it and goes on to key "3".
        QTest::newRow("a gap is skipped") << QStringList{"A0", "A1", "", "A3"} << QStringList{"A0", "A1", "A3"};
        // With key "0" missing nothing is listed, even though keys "1" and "2" hold values.
        QTest::newRow("key 0 empty lists nothing") << QStringList{"", "A1", "A2"} << QStringList{};
        QStringList sixteen;
        for (int i = 0; i < 16; ++i)
            sixteen.append(QString("K%1").arg(i));
        // Sixteen keys, K0 to K15, are stored, but only the first fifteen, keys "0" to "14", are
        // printed.
        QTest::newRow("only keys 0 to 14") << sixteen << sixteen.mid(0, 15);
    }
    void newMembersToPrint()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, printed);
        // Each row gets a fresh temporary directory, so values stored by one row never reach the
        // next.
        QTemporaryDir dir;
        SettingsStore settings(dir.path());
        // The key is the entry's position in the list, so an empty entry leaves a hole at that
        // key.
        for (int key = 0; key < stored.size(); ++key)
            if (!stored.at(key).isEmpty())
                settings.SaveSetting("VRAX", "NewMember", QString::number(key), stored.at(key));
        QCOMPARE(vrax::newMembersToPrint(settings), printed);
    }

    void thePrintedPage()
    {
        FakePrinter printer;
        auto page = printer.newDocument();
        printReportPage(*page, reportSubject("NOVEMBER", "2022"),
                        {{"SESSIONS CALLED:", "4"}, {"TOTAL CHECKINS:", "123"}, {"TRAFFIC COUNT:", "7"}},
                        {"K8NEW JOHN SMITH ALDER CREEK", "W8OLD MARY JONES BIRCH FALLS"});
        // Ending the document is what makes the fake printer record it in sent; the test reads the
        // first document recorded.
        page->endDocument();
        // Each printed line pairs a number with its text. The title, the new-checkins heading and
        // each member line carry 30; the blank lines and counts carry 0. Each count label is
        // joined to its value with no space between them.
        QCOMPARE(printer.sent.first().lines, (QList<PrintedLine>{{0, ""},
                                                                 {0, ""},
                                                                 {0, ""},
                                                                 {30, "VELDORIA SECTION PHONE NET REPORT FOR NOVEMBER 2022"},
                                                                 {0, ""},
                                                                 {0, "SESSIONS CALLED:4"},
                                                                 {0, "TOTAL CHECKINS:123"},
                                                                 {0, "TRAFFIC COUNT:7"},
                                                                 {0, ""},
                                                                 {0, ""},
                                                                 {30, "NEW CHECKINS ADDED THIS MONTH"},
                                                                 {0, ""},
                                                                 {30, "K8NEW JOHN SMITH ALDER CREEK"},
                                                                 {30, "W8OLD MARY JONES BIRCH FALLS"}}));
    }

    // The name is the fixed prefix, the month as given, a space, the year and ".pdf".
    void pdfName() { QCOMPARE(reportPdfName("NOVEMBER", "2026"), QString("VRAX Net Report NOVEMBER 2026.pdf")); }
};

// Runs without a GUI application; printing goes only to the fake printer.
QTEST_GUILESS_MAIN(ReportTextTest)
#include "tst_report_text.moc"
