/*
 * Tests the printing layer through three routes. FakePrinter collects each ended document's lines
 * and font in sent. newPdfFile and QtPrinter write PDFs that the pdfLines, pdfLineCorners,
 * pdfWords and popplerOutput helpers read back. A document gathers lines with printLine,
 * printEmptyLine and printTexts and hands them over only in endDocument, which returns an empty
 * string on success and failure text otherwise. All files go into one temporary folder held by the
 * test object, and positions are checked against a Letter page with 54-point margins on every
 * side. The failing-disk cases use ScopedFault and are skipped where it is unavailable.
 */
#include "fake_printer.h"
#include "faults.h"
#include "pdf_text.h"
#include "printer.h"
#include "qt_printer.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;

// The printer seam: the lines a document keeps, and the PDF file that holds the printer's page.
class PrintingTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // 54 points is three quarters of an inch; every position check below measures from this
    // margin.
    const QPageLayout letter{QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(54, 54, 54, 54)};

    QString path(const QString& name) const { return dir.filePath(name); }

    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable file reads as empty, so tests can compare it against an empty
        // array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void documentLinesFollowTheTextsLineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("indent");
        // A PrintedLine pairs an indent with its text, indent first, as the braced rows below
        // show.
        QTest::addColumn<QList<PrintedLine>>("lines");
        QTest::newRow("plain") << "ONE" << 0 << QList<PrintedLine>{{0, "ONE"}};
        QTest::newRow("indented") << "TITLE" << 30 << QList<PrintedLine>{{30, "TITLE"}};
        QTest::newRow("empty text is an empty line") << "" << 0 << QList<PrintedLine>{{0, ""}};
        // The trailing CR LF ends B and opens a third line with no text, so three lines come out.
        QTest::newRow("CR LF, and a last break gives a last empty line")
            << "A\r\nB\r\n" << 0 << QList<PrintedLine>{{0, "A"}, {0, "B"}, {0, ""}};
        QTest::newRow("LF and CR alone") << "A\nB\rC" << 0 << QList<PrintedLine>{{0, "A"}, {0, "B"}, {0, "C"}};
        // The indent applies only to the first line of the text; later lines start at column 0.
        QTest::newRow("indent only on the first line") << "A\r\nB" << 30 << QList<PrintedLine>{{30, "A"}, {0, "B"}};
        QTest::newRow("blank lines of a file are kept") << "A\r\n\r\n\r\nB" << 0
                                                        << QList<PrintedLine>{{0, "A"}, {0, ""}, {0, ""}, {0, "B"}};
    }
    void documentLinesFollowTheTextsLineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(int, indent);
        QFETCH(QList<PrintedLine>, lines);
        FakePrinter printer;
        auto document = printer.newDocument();
        document->printLine(text, indent);
        QCOMPARE(document->endDocument(), QString());
        QCOMPARE(printer.sent.size(), 1);
        QCOMPARE(printer.sent.first().lines, lines);
    }

    void textsOnOneLineAndEmptyLines()
    {
        FakePrinter printer;
        printer.currentFont = {"DejaVu Sans", true, false, 14};
        auto document = printer.newDocument();
        document->printEmptyLine();
        document->printTexts({"SESSIONS CALLED:", "4"});
        QVERIFY(printer.sent.isEmpty()); // nothing goes out before the end
        document->endDocument();
        // printTexts joins its parts with no separator: 'SESSIONS CALLED:' and '4' become one
        // line, 'SESSIONS CALLED:4'.
        QCOMPARE(printer.sent.first().lines, (QList<PrintedLine>{{0, ""}, {0, "SESSIONS CALLED:4"}}));
        QCOMPARE(printer.sent.first().font, (PrinterFont{"DejaVu Sans", true, false, 14}));
    }

    void fontsConvertBothWays()
    {
        const PrinterFont font{"DejaVu Serif", true, true, 14.5f};
        const QFont qfont = toQFont(font);
        QCOMPARE(qfont.family(), QString("DejaVu Serif"));
        QVERIFY(qfont.bold());
        QVERIFY(qfont.italic());
        QCOMPARE(qfont.pointSizeF(), 14.5);
        // Converting back gives the same PrinterFont, fractional size 14.5 included.
        QCOMPARE(fromQFont(qfont), font);
    }

    void pdfHoldsTheLinesWithTheirIndents()
    {
        const QString file = path("page.pdf");
        auto document = newPdfFile(file, {"DejaVu Sans", false, false, 10}, letter);
        document->printEmptyLine();
        document->printLine("VELDORIA SECTION PHONE NET REPORT FOR NOVEMBER 2022", 30);
        document->printEmptyLine();
        document->printTexts({"SESSIONS CALLED:", "4"});
        QCOMPARE(document->endDocument(), QString());

        QStringList lines = pdfLines(file);
        for (QString& line : lines)
            line = line.trimmed();
        // Empty lines leave no text in the PDF, so blank entries are dropped before comparing.
        lines.removeAll(QString());
        QCOMPARE(lines, (QStringList{"VELDORIA SECTION PHONE NET REPORT FOR NOVEMBER 2022", "SESSIONS CALLED:4"}));

        // The indented title starts 30 average characters right of the margin, the other line at
        // it; the empty line above the title leaves room for one line.
        QFont font("DejaVu Sans");
        font.setPointSizeF(10);
        QPdfWriter probe(path("probe.pdf"));
        // Metrics are measured against a PDF writer so they are in its device units. points
        // converts one unit to PDF points at 72 per inch; at 1200 dpi that is 0.06.
        const QFontMetricsF metrics(font, &probe);
        const double points = 72.0 / probe.resolution();
        const QList<QPointF> corners = pdfLineCorners(file);
        QCOMPARE(corners.size(), 2);
        // Expected x is the margin plus 30 average character widths. With a 6-point average width
        // that is 54 + 180 = 234, checked within 2 points.
        QVERIFY2(qAbs(corners.at(0).x() - (54 + 30 * metrics.averageCharWidth() * points)) < 2, qPrintable(QString::number(corners.at(0).x())));
        QVERIFY2(qAbs(corners.at(1).x() - 54) < 2, qPrintable(QString::number(corners.at(1).x())));
        // The title's y is expected one line spacing below the top margin, the room the empty line
        // above it takes, within 3 points.
        QVERIFY2(qAbs(corners.at(0).y() - (54 + metrics.lineSpacing() * points)) < 3, qPrintable(QString::number(corners.at(0).y())));
    }

    void anIndentedLineThatWouldPassTheMarginMovesLeft()
    {
        const QString file = path("heading.pdf");
        auto document = newPdfFile(file, {"DejaVu Sans", true, false, 12}, letter);
        // At 12-point bold, this title plus a 30-column indent would run past the right margin.
        document->printLine("VELDORIA SECTION PHONE NET REPORT FOR SEPTEMBER 2026", 30);
        QCOMPARE(document->endDocument(), QString());
        const QStringList lines = pdfLines(file);
        // A single line: the title is shifted left rather than wrapped.
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().trimmed(), QString("VELDORIA SECTION PHONE NET REPORT FOR SEPTEMBER 2026"));
        const QList<QPointF> corners = pdfLineCorners(file);
        // Right of the margin, but not the full 30 columns: that would pass the right margin.
        QVERIFY2(corners.first().x() > 54 + 20 && corners.first().x() < 200, qPrintable(QString::number(corners.first().x())));
    }

    void pdfUsesThePrintersFont()
    {
        const QString file = path("font.pdf");
        auto document = newPdfFile(file, {"DejaVu Serif", true, false, 14}, letter);
        document->printLine("BOLD");
        QCOMPARE(document->endDocument(), QString());
        const QString fonts = popplerOutput("pdffonts", {file});
        // pdffonts lists the fonts in the file, so the bold serif face must appear by its
        // PostScript name.
        QVERIFY2(fonts.contains("DejaVuSerif-Bold"), qPrintable(fonts));
    }

    void fullPagesBreakAndLongLinesWrapWithoutLosingText()
    {
        const QString file = path("long.pdf");
        auto document = newPdfFile(file, {"DejaVu Sans", false, false, 12}, letter);
        QStringList expected;
        // Even at 12 points per line, 120 lines need 1440 points of height. Two Letter pages
        // inside these margins give only 2 × 684 = 1368, so pages must break.
        for (int i = 1; i <= 120; ++i) {
            document->printLine(QString("LINE %1").arg(i));
            expected << "LINE" << QString::number(i);
        }
        QString paragraph;
        for (int i = 1; i <= 80; ++i)
            paragraph += QString("word%1 ").arg(i);
        document->printLine(paragraph.trimmed());
        QCOMPARE(document->endDocument(), QString());

        QVERIFY(pdfPageCount(file) >= 3);
        for (int i = 1; i <= 80; ++i)
            expected << QString("word%1").arg(i);
        // expected holds LINE and each number as separate words, followed by all 80 paragraph
        // words. An exact match shows no text was dropped at page breaks or wraps.
        QCOMPARE(pdfWords(file), expected);
        // The paragraph is wrapped onto several lines instead of running off the page.
        const QStringList lines = pdfLines(file);
        QVERIFY(lines.last().trimmed().endsWith("word80"));
        // The trailing space keeps word10 to word19 from matching, so this only fails if word1
        // shares the last line.
        QVERIFY(!lines.last().contains("word1 "));
    }

    void aPdfThatCannotBeWrittenSaysSo_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("folder missing") << "no/such/folder/report.pdf";
        QTest::newRow("a file where the folder should be") << "plain-file/report.pdf";
        // A folder already at the target path blocks the file itself.
        QTest::newRow("a folder in the file's place") << "a-folder";
    }
    void aPdfThatCannotBeWrittenSaysSo()
    {
        QFETCH(QString, target);
        // plain-file is created empty and must still be empty afterwards, showing nothing was
        // written into or over it.
        QFile plain(path("plain-file"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QDir().mkpath(path("a-folder"));
        // A default font is enough here; only the path decides the outcome.
        auto document = newPdfFile(path(target), {}, letter);
        document->printLine("TEXT");
        QVERIFY(!document->endDocument().isEmpty());
        QVERIFY(!QFileInfo(path(target)).isFile());
        QCOMPARE(fileBytes(path("plain-file")), QByteArray());
    }

    void aPdfOnAFailingDiskLeavesTheOldFileAndSaysSo_data()
    {
        QTest::addColumn<int>("ops");
        QTest::addColumn<int>("error");
        QTest::addColumn<long>("shortBytes");
        // The rows differ in shortBytes, -1 for a disk full at once and 100 for one that fills
        // part way, as the row names pair them.
        QTest::newRow("full disk at once") << int(FailWrite) << ENOSPC << -1L;
        QTest::newRow("full disk part way") << int(FailWrite) << ENOSPC << 100L;
        QTest::newRow("failing disk, write") << int(FailWrite) << EIO << -1L;
        QTest::newRow("failing disk, fsync") << int(FailSync) << EIO << -1L;
        QTest::newRow("rename refused") << int(FailRename) << EIO << -1L;
    }
    void aPdfOnAFailingDiskLeavesTheOldFileAndSaysSo()
    {
        QFETCH(int, ops);
        QFETCH(int, error);
        QFETCH(long, shortBytes);
        // Fault injection cannot be set up on every machine; there the row is skipped with the
        // reason instead of failing.
        if (!ScopedFault::available())
            QSKIP(qPrintable(ScopedFault::unavailableText()));
        const QString file = path("kept.pdf");
        {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("OLD REPORT");
        }
        auto document = newPdfFile(file, {"DejaVu Sans", false, false, 10}, letter);
        document->printLine("NEW REPORT");
        QString failure;
        {
            // Armed for the whole folder, where the save keeps its temporary copy.
            const ScopedFault fault({ops, error, dir.path(), 0, -1, shortBytes});
            failure = document->endDocument();
            // A hit count above zero shows the fault was actually reached, so a pass cannot come
            // from a save that never touched the disk.
            QVERIFY(fault.hits() > 0);
        }
        QVERIFY2(!failure.isEmpty(), "a PDF that did not reach the disk is told as saved");
        // The earlier file must keep its bytes, so the new PDF must not replace it unless it fully
        // reached the disk.
        QCOMPARE(fileBytes(file), QByteArray("OLD REPORT"));
        // Only kept.pdf itself may match, so no temporary copy from the failed save is left in the
        // folder.
        QCOMPARE(QDir(dir.path()).entryList({"*kept.pdf*"}, QDir::Files | QDir::Hidden), QStringList{"kept.pdf"});
    }

    void theSystemPrinterWritesPdfsWithOrWithoutAPrinter()
    {
        QtPrinter printer;
        // The count may be zero on a machine with no printers; the PDF path below must work either
        // way.
        QVERIFY(printer.count() >= 0);
        printer.setFont({"DejaVu Serif", true, false, 11});
        QCOMPARE(printer.font(), (PrinterFont{"DejaVu Serif", true, false, 11}));
        const QString file = path("system.pdf");
        auto document = printer.newPdfDocument(file);
        document->printLine("HELLO", 30);
        QCOMPARE(document->endDocument(), QString());
        QCOMPARE(pdfWords(file), QStringList{"HELLO"});
        // The font given to setFont reaches the PDF.
        QVERIFY(popplerOutput("pdffonts", {file}).contains("DejaVuSerif-Bold"));
    }
};

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
