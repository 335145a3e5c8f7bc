/*
 * Qt Test cases for the monthly report window, its month picker and the report editor, all driven
 * through a real main window that a WindowFixture builds over a temporary settings tree. Each test
 * builds a Fixture, seeds the stored Report counters, opens the main window and reaches the report
 * through the menu action and the ReportCommands object created as the window loads. Message
 * boxes, printer and save dialogs are test doubles: answers are queued beforehand and what was
 * asked, printed or proposed is read back afterwards. Modal windows are handled by a zero-delay
 * timer set before the click that opens them. ScopedFault makes writes to the settings folder
 * fail, so the tests can check that nothing is changed when a save fails.
 */
#include "fake_printer.h"
#include "faults.h"
#include "frm_report.h"
#include "frm_report_editor.h"
#include "pdf_text.h"
#include "page_output.h"
#include "report_commands.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cerrno>

using namespace vrax;
using namespace vrax::test;

// The monthly report window, its month picker and the report editor, driven from the main window.
class ReportWindowsTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // The printer count is passed straight to FakePrinter; a count of 0 is how a machine
        // without printers is set up.
        explicit Fixture(int printers = 1) : printer(printers)
        {
            f.settings.SaveSetting("VRAX", "First", "Firstime", "FALSE");
            // Runs each time the fixture loads a main window, and tests like
            // twoSessionsThenCopyPdfPrintAndReset load several in turn. Resetting first destroys
            // the ReportCommands tied to the previous window before the one for the new window is
            // built.
            f.beforeLoad = [this](MainWindow& window) {
                commands.reset();
                commands = std::make_unique<ReportCommands>(window, printer, dialogs);
            };
        }
        // Writes the three counters as raw strings, so tests can store text that is not a clean
        // number, such as "  123" or "7abc".
        void storeMonth(const QString& sessions, const QString& checkins, const QString& traffic)
        {
            f.settings.SaveSetting("VRAX", "Report", "Sessions", sessions);
            f.settings.SaveSetting("VRAX", "Report", "Checkins", checkins);
            f.settings.SaveSetting("VRAX", "Report", "Traffic", traffic);
        }
        QStringList stored() const
        {
            // GetSetting gives an empty string for a key never written, which the "nothing stored"
            // editor row relies on when it compares with empty strings.
            return {f.settings.GetSetting("VRAX", "Report", "Sessions"), f.settings.GetSetting("VRAX", "Report", "Checkins"),
                    f.settings.GetSetting("VRAX", "Report", "Traffic")};
        }
        // A reference into the live window's session, so tests can both plant and read the
        // in-memory month, year and counters.
        MonthValues& month() const { return f.window->session().month; }

        // Goes through the menu action, as a user would. qFatal stops the whole run, because every
        // later step would use the missing window.
        FrmReport* openReport() const
        {
            f.action("mnuReportsMonthly")->trigger();
            FrmReport* report = commands->monthlyReport();
            if (!report)
                qFatal("no monthly report window");
            return report;
        }
        // findChild searches all descendants by object name, so controls inside layouts or group
        // boxes are found too.
        template <typename T> T* in(QWidget* window, const QString& name) const
        {
            T* child = window->findChild<T*>(name);
            if (!child)
                qFatal("no control %s", qPrintable(name));
            return child;
        }
        QString settingsFolder() const { return f.tree.dir.path() + "/settings"; }
        // The raw bytes of the settings file, compared before and after a failed save to show that
        // not even a partial write reached the disk.
        QByteArray settingsFile() const { return f.tree.readFile(settingsFolder() + "/vrax.json"); }
        QStringList values(FrmReport* report) const
        {
            return {in<QLabel>(report, "lblSC")->text(), in<QLabel>(report, "lblTchkin")->text(),
                    in<QLabel>(report, "lblTC")->text()};
        }
        void click(QWidget* window, const QString& button) const
        {
            QTest::mouseClick(in<QPushButton>(window, button), Qt::LeftButton);
        }
        // Ends a session with the 73 button, saving it to the monthly report.
        void endSession(int checkins, int traffic)
        {
            f.find<QLabel>("lblChkins")->setText(QString::number(checkins));
            f.find<QLabel>("lblTraffic")->setText(QString::number(traffic));
            f.messages.answers = {Answer::Yes, Answer::No};
            QTest::mouseClick(f.find<QPushButton>("cmdExit"), Qt::LeftButton);
            if (f.window->isVisible())
                qFatal("the session did not end");
        }

        WindowFixture f;
        FakePrinter printer;
        FakeStandardDialogs dialogs;
        std::unique_ptr<ReportCommands> commands;
    };

    // Once the next modal window opens, hands it to `act`.
    static void whenModal(const QString& name, std::function<void(QWidget*)> act)
    {
        // A modal window blocks inside its own event loop until it closes. A zero-delay timer set
        // before the click fires from inside that loop, once the modal is the active modal widget.
        // Callers must call this before the action that opens the modal.
        QTimer::singleShot(0, [name, act] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != name)
                qFatal("expected the modal window %s", qPrintable(name));
            act(modal);
        });
    }
    static void pickMonth(const QString& button)
    {
        whenModal("frmMonth", [button](QWidget* picker) {
            QTest::mouseClick(picker->findChild<QPushButton*>(button), Qt::LeftButton);
        });
    }

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }

private slots:
    // With no stored counters the year planted in memory stays untouched, unlike the next test,
    // where stored counters replace it.
    void firstUseShowsZerosAndKeepsTheYear()
    {
        Fixture t;
        t.f.open();
        t.month().ReportYear = "2025";
        FrmReport* report = t.openReport();
        QCOMPARE(report->windowTitle(), QString("VRAX MONTHLY REPORT"));
        QVERIFY(!report->isModal());
        QVERIFY(report->isVisible());
        QCOMPARE(t.values(report), (QStringList{"0", "0", "0"}));
        const QList<QPair<QString, QString>> captions = {
            {"lblSessions", "SESSIONS CALLED:"}, {"Label1", "TOTAL CHECKINS:"}, {"Label2", "TRAFFIC COUNT:"}};
        for (const auto& [name, caption] : captions)
            QCOMPARE(t.in<QLabel>(report, name)->text(), caption);
        const QList<QPair<QString, QString>> buttons = {{"CmdCopy", "COPY REPORT TO CLIPBOARD"},
                                                        {"cmdPrint", "&PRINT"},
                                                        {"cmdSavePdf", "SAVE AS PDF"},
                                                        {"cmdReset", "RESET REPORT"},
                                                        {"cmdClose", "&CLOSE"}};
        for (const auto& [name, caption] : buttons) {
            QCOMPARE(t.in<QPushButton>(report, name)->text(), caption);
            QVERIFY(t.in<QPushButton>(report, name)->isEnabled());
        }
        QCOMPARE(t.month().ReportYear, QString("2025"));
        // The report's controls are its own: the main window's labels of the same names are not replaced.
        QCOMPARE(t.f.label("Label1"), QString("TRAFFIC"));
        QVERIFY(report->findChild<QLabel*>("lblChkins") == nullptr);
    }

    void storedCountersAreShownAndTheYearIsThisYear()
    {
        Fixture t;
        // The stored text is read as its leading number: leading blanks are skipped and trailing
        // letters are dropped, so "  123" shows 123 and "7abc" shows 7.
        t.storeMonth("4", "  123", "7abc");
        t.f.open();
        t.month().ReportYear = "2021";
        FrmReport* report = t.openReport();
        QCOMPARE(t.values(report), (QStringList{"4", "123", "7"}));
        // Loading stored counters overwrites the planted 2021 with the year the window takes for
        // this year.
        QCOMPARE(t.month().ReportYear, QString("2026"));
        QVERIFY(t.f.messages.asked.isEmpty());
    }

    void anUnholdableStoredCounterIsRefusedAndNothingChanges()
    {
        Fixture t;
        t.storeMonth("4", "123", "7");
        t.f.open();
        // 40000 is past 32767, the largest qint16 that MonthCheckins returns. The window reports
        // the key, shows zeros and leaves the in-memory 123 and the stored text as they were.
        t.storeMonth("4", "40000", "7"); // after start-up, for instance by another copy of the program
        FrmReport* report = t.openReport();
        QCOMPARE(t.f.messages.asked.size(), 1);
        QVERIFY(t.f.messages.asked.first().text.contains("Report/Checkins"));
        QCOMPARE(t.values(report), (QStringList{"0", "0", "0"}));
        QCOMPARE(t.month().MonthCheckins(), qint16(123));
        QCOMPARE(t.stored(), (QStringList{"4", "40000", "7"}));
    }

    void twoSessionsThenCopyPdfPrintAndReset()
    {
        Fixture t;
        t.f.clock.setToday(QDate(2022, 11, 28));
        t.storeMonth("2", "100", "4");
        t.f.settings.SaveSetting("VRAX", "NewMember", "0", "K8NEW JOHN SMITH ALDER CREEK");
        t.f.settings.SaveSetting("VRAX", "NewMember", "1", "W8OLD MARY JONES BIRCH FALLS");
        t.f.open();
        // Two sessions add to the stored 2/100/4: sessions 2+1+1 = 4, checkins 100+12+11 = 123,
        // traffic 4+1+2 = 7, as checked below.
        t.endSession(12, 1);
        t.f.open();
        t.endSession(11, 2);
        t.f.open();
        QCOMPARE(t.stored(), (QStringList{"4", "123", "7"}));
        t.f.messages.asked.clear();

        FrmReport* report = t.openReport();
        QCOMPARE(t.values(report), (QStringList{"4", "123", "7"}));

        // Copy: the month as the system spells it, corrected in the picker.
        t.f.messages.answers = {Answer::No};
        // The picker is armed before the copy click, and the copy's "is this correct?" question is
        // answered No, so the picker opens and November is chosen there.
        pickMonth("cmdNov");
        t.click(report, "CmdCopy");
        QCOMPARE(t.f.messages.asked.size(), 1);
        const Question& question = t.f.messages.asked.first();
        // Before the picker, the month comes from the clock (28 November 2022) in mixed case. The
        // chosen month appears later in capitals.
        QCOMPARE(question.text, QString("This Net Report is for the Month of November Is this correct?"));
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(question.icon, MessageIcon::Exclamation);
        QCOMPARE(clipboard().split("\r\n"), (QStringList{"VELDORIA SECTION PHONE NET REPORT FOR NOVEMBER 2022",
                                                         "",
                                                         "SESSIONS CALLED: 4",
                                                         "TOTAL CHECKINS: 123",
                                                         "TRAFFIC COUNT: 7",
                                                         "",
                                                         "",
                                                         "",
                                                         "THIS NET REPORT WAS SENT VIA THE VRAX Vx PROGRAM"}));
        QCOMPARE(t.f.settings.GetSetting("VRAX", "Report", "Subject"), QString("VELDORIA SECTION PHONE NET REPORT FOR NOVEMBER 2022"));
        // section from index 2 drops the subject line and the blank line after it, so MsgText
        // holds only the body, from "SESSIONS CALLED: 4" to the closing line.
        QCOMPARE(t.f.settings.GetSetting("VRAX", "Report", "MsgText"), clipboard().section("\r\n", 2));
        QPushButton* copy = t.in<QPushButton>(report, "CmdCopy");
        QCOMPARE(copy->text(), QString("REPORT COPIED"));
        QVERIFY(copy->isEnabled());

        // Print: the month chosen is asked about again, with "month" in lower case.
        t.click(report, "cmdPrint");
        // The month picked during the copy is still used here, now in capitals, and the question's
        // wording differs from the copy's.
        QCOMPARE(t.f.messages.asked.last().text, QString("This Net Report is for the month of NOVEMBER Is this correct?"));
        QCOMPARE(t.printer.sent.size(), 1);
        // The printed page puts no space after the colons, unlike the clipboard text. It lists the
        // stored NewMember entries indented 30 spaces under their heading.
        QCOMPARE(t.printer.lastPage(), (QStringList{"",
                                                    "",
                                                    "",
                                                    QString(30, ' ') + "VELDORIA SECTION PHONE NET REPORT FOR NOVEMBER 2022",
                                                    "",
                                                    "SESSIONS CALLED:4",
                                                    "TOTAL CHECKINS:123",
                                                    "TRAFFIC COUNT:7",
                                                    "",
                                                    "",
                                                    QString(30, ' ') + "NEW CHECKINS ADDED THIS MONTH",
                                                    "",
                                                    QString(30, ' ') + "K8NEW JOHN SMITH ALDER CREEK",
                                                    QString(30, ' ') + "W8OLD MARY JONES BIRCH FALLS"}));

        // Save as PDF: the same page, in the same font, under the report's name.
        t.printer.currentFont = {"DejaVu Sans", true, false, 11};
        // Printing again after setting the font makes the last sent page carry that font. The PDF
        // is then checked against that page's lines and for the embedded bold face.
        t.click(report, "cmdPrint");
        const QString file = t.f.tree.dir.filePath("report.pdf");
        t.dialogs.saveNames = {file};
        t.click(report, "cmdSavePdf");
        // The save dialog is offered the documents folder, with a name built from the chosen month
        // and year.
        QCOMPARE(t.dialogs.proposedPaths, QStringList{QDir(documentsFolder()).filePath("VRAX Net Report NOVEMBER 2022.pdf")});
        const QString difference = pdfDifference(file, t.printer.sent.last().lines);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(popplerOutput("pdffonts", {file}).contains("DejaVuSans-Bold"));
        QCOMPARE(t.in<QPushButton>(report, "cmdSavePdf")->text(), QString("PDF SAVED"));

        // Reset, without a question.
        const qsizetype asked = t.f.messages.asked.size();
        t.click(report, "cmdReset");
        QCOMPARE(t.f.messages.asked.size(), asked);
        QCOMPARE(t.values(report), (QStringList{"0", "0", "0"}));
        // Reset zeroes both the labels and the stored counters, disables itself and sets
        // ResetReport. NewMember entry 1 is left in place.
        QCOMPARE(t.stored(), (QStringList{"0", "0", "0"}));
        QVERIFY(!t.in<QPushButton>(report, "cmdReset")->isEnabled());
        QCOMPARE(t.f.settings.GetSetting("VRAX", "Report", "ResetReport"), QString("True"));
        QCOMPARE(t.f.settings.GetSetting("VRAX", "NewMember", "1"), QString("W8OLD MARY JONES BIRCH FALLS"));

        // Closed and opened again: zeros, and reset and copy as designed.
        t.click(report, "cmdClose");
        // The window is not gone as soon as Close is clicked, so QTRY_VERIFY keeps processing
        // events until the command object no longer holds it.
        QTRY_VERIFY(t.commands->monthlyReport() == nullptr);
        report = t.openReport();
        QCOMPARE(t.values(report), (QStringList{"0", "0", "0"}));
        // A freshly opened window enables Reset and restores the copy caption, even after a reset
        // in the last window.
        QVERIFY(t.in<QPushButton>(report, "cmdReset")->isEnabled());
        QCOMPARE(t.in<QPushButton>(report, "CmdCopy")->text(), QString("COPY REPORT TO CLIPBOARD"));

        // The session open during the reset adds only its own numbers.
        t.endSession(9, 2);
        // The main window loaded after the reset ends its session on the zeroed totals, so the
        // store holds only this session: 0+1, 0+9, 0+2.
        QCOMPARE(t.stored(), (QStringList{"1", "9", "2"}));
    }

    void decemberLowersTheYearEachTime()
    {
        Fixture t;
        // Today is 5 January 2023, so the clock's month is January and picking December moves the
        // report into the year before.
        t.f.clock.setToday(QDate(2023, 1, 5));
        t.storeMonth("8", "200", "10");
        t.f.open();
        FrmReport* report = t.openReport();
        t.f.messages.answers = {Answer::No};
        pickMonth("cmdDec");
        t.click(report, "CmdCopy");
        QCOMPARE(t.f.messages.asked.first().text, QString("This Net Report is for the Month of January Is this correct?"));
        QVERIFY(clipboard().startsWith("VELDORIA SECTION PHONE NET REPORT FOR DECEMBER 2022\r\n"));

        t.f.messages.answers = {Answer::No};
        pickMonth("cmdDec");
        t.click(report, "CmdCopy");
        // Each December pick lowers the year again: 2023 to 2022 on the first copy, then to 2021
        // on the second.
        QVERIFY(clipboard().startsWith("VELDORIA SECTION PHONE NET REPORT FOR DECEMBER 2021\r\n"));
        QCOMPARE(t.f.messages.asked.size(), 2); // one question per copy

        // Opening the window again with stored counters sets this year again.
        t.click(report, "cmdClose");
        QTRY_VERIFY(t.commands->monthlyReport() == nullptr);
        t.openReport();
        // Reopening with stored counters sets the year back to this year, 2023, while the picked
        // month DECEMBER stays in memory.
        QCOMPARE(t.month().ReportYear, QString("2023"));
        QCOMPARE(t.month().ReportMonth, QString("DECEMBER"));
    }

    void thePickerClosedByItsFrameChangesNothing()
    {
        Fixture t;
        t.f.clock.setToday(QDate(2023, 1, 5));
        t.f.open();
        FrmReport* report = t.openReport();
        t.f.messages.answers = {Answer::No};
        // Closing the picker through its frame picks no month, so the clock's "January" in mixed
        // case and this year stay in the report heading.
        whenModal("frmMonth", [](QWidget* picker) {
            QCOMPARE(picker->windowTitle(), QString("REPORT MONTH"));
            QCOMPARE(picker->findChild<QLabel*>("lblMonth")->text(), QString("Select Correct Month for Report "));
            QCOMPARE(picker->findChild<QPushButton*>("cmdMay")->text(), QString("MAY"));
            QCOMPARE(picker->findChild<QPushButton*>("cmdSep")->text(), QString("&SEPTEMBER"));
            QCOMPARE(picker->findChildren<QPushButton*>().size(), 12);
            picker->close();
        });
        t.click(report, "CmdCopy");
        QVERIFY(clipboard().startsWith("VELDORIA SECTION PHONE NET REPORT FOR January 2023\r\n"));
    }

    void withoutAPrinterPrintIsDisabledAndPdfStillWorks()
    {
        Fixture t(0);
        t.f.open();
        FrmReport* report = t.openReport();
        QVERIFY(!t.in<QPushButton>(report, "cmdPrint")->isEnabled());
        // The slot is called directly to stand for a click that reaches a disabled button. It must
        // neither ask a question nor print.
        report->cmdPrint_Click(); // a click that arrives anyway
        QVERIFY(t.f.messages.asked.isEmpty());
        QVERIFY(t.printer.sent.isEmpty());

        const QString file = t.f.tree.dir.filePath("report.pdf");
        t.dialogs.saveNames = {file};
        t.click(report, "cmdSavePdf");
        // The PDF holds text even with no printer; "NEW" comes from the new-checkins heading.
        QVERIFY(pdfWords(file).contains("NEW"));
    }

    void aFailingPrinterSaysPrinterError()
    {
        Fixture t;
        t.f.open();
        FrmReport* report = t.openReport();
        // A non-empty failure string makes the printer double fail the job, and the window then
        // shows its printer-error message.
        t.printer.failure = "offline";
        t.click(report, "cmdPrint");
        QCOMPARE(t.f.messages.asked.last().text, QString("PRINTER ERROR - FIX PROBLEM AND TRY AGAIN!"));
    }

    void theOpenReportIsBroughtForwardNotOpenedTwice()
    {
        Fixture t;
        t.f.open();
        FrmReport* first = t.openReport();
        t.month().ReportYear = "1999";
        // A second menu trigger returns the same window. ReportYear keeps 1999, which shows the
        // counters were not loaded again.
        QCOMPARE(t.openReport(), first);
        QCOMPARE(t.month().ReportYear, QString("1999")); // not loaded again
        // The main window stays usable beside it.
        t.f.checkIn("k8zzz");
        QCOMPARE(t.f.lines("lstEarly"), QStringList{"K8ZZZ"});
    }

    void anOpenReportDoesNotKeepTheProgramRunning()
    {
        Fixture t;
        t.f.open();
        FrmReport* report = t.openReport();
        // The application quits when the last window that counts closes: the main window.
        QVERIFY(!report->testAttribute(Qt::WA_QuitOnClose));
        // With no QObject parent and WA_QuitOnClose off, the report neither keeps the application
        // alive nor counts for quitting. Its transient parent ties it to the main window in the
        // window system.
        QVERIFY(report->parent() == nullptr);
        QCOMPARE(report->windowHandle()->transientParent(), t.f.window->windowHandle());
    }

    // The report editor.

    void editorOpensWithTheNormalisedValuesAndSaveDisabled_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("nothing stored") << QStringList{"", "", ""} << QStringList{"0", "0", "0"};
        // Each box shows the leading number of its stored text: "12abc" gives 12, "  7" gives 7
        // and "junk" gives 0.
        QTest::newRow("digits then letters") << QStringList{"12abc", "  7", "junk"} << QStringList{"12", "7", "0"};
    }
    void editorOpensWithTheNormalisedValuesAndSaveDisabled()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, shown);
        Fixture t;
        // Empty entries are not written, so the "nothing stored" row tests keys that are absent,
        // not keys holding empty strings.
        for (int i = 0; i < 3; ++i)
            if (!stored.at(i).isEmpty())
                t.f.settings.SaveSetting("VRAX", "Report", QStringList{"Sessions", "Checkins", "Traffic"}.at(i), stored.at(i));
        frmReportEditor editor(t.f.settings, t.f.messages, nullptr, QSize(1280, 1024));
        editor.show();
        QCOMPARE(editor.windowTitle(), QString("Report Editor"));
        QCOMPARE((QStringList{t.in<QLineEdit>(&editor, "txtSessions")->text(), t.in<QLineEdit>(&editor, "txtCheckins")->text(),
                              t.in<QLineEdit>(&editor, "txtTraffic")->text()}),
                 shown);
        QCOMPARE(t.in<QLabel>(&editor, "lblSessions")->text(), QString("SESSIONS CALLED"));
        QCOMPARE(t.in<QLabel>(&editor, "lblcheckin")->text(), QString("TOTAL CHECKINS"));
        QCOMPARE(t.in<QLabel>(&editor, "lblTraffic")->text(), QString("TRAFFIC COUNT"));
        QCOMPARE(t.in<QPushButton>(&editor, "cmdSave")->text(), QString("SAVE CHANGES"));
        QVERIFY(!t.in<QPushButton>(&editor, "cmdSave")->isEnabled());

        // Leaving without typing writes nothing.
        t.click(&editor, "cmdExit");
        QVERIFY(!editor.isVisible());
        QVERIFY(!t.in<QPushButton>(&editor, "cmdSave")->isEnabled());
        // Exit with no typing writes nothing back, not even the normalised values the boxes show.
        QCOMPARE(t.stored(), stored);
    }

    void editorSavesTheBoxesAsTyped()
    {
        Fixture t;
        t.storeMonth("12abc", "50", "3");
        t.f.open();
        frmReportEditor editor(t.f.settings, t.f.messages, t.f.window.get(), QSize(1280, 1024));
        editor.show();
        QLineEdit* traffic = t.in<QLineEdit>(&editor, "txtTraffic");
        traffic->selectAll();
        QTest::keyClicks(traffic, "  7");
        QVERIFY(t.in<QPushButton>(&editor, "cmdSave")->isEnabled());
        t.click(&editor, "cmdSave");
        // Save writes each box's text as it stands. The Sessions box was normalised to "12" when
        // the editor opened, and Traffic keeps the typed blanks. Save stays enabled and the editor
        // stays open.
        QCOMPARE(t.stored(), (QStringList{"12", "50", "  7"}));
        QVERIFY(t.in<QPushButton>(&editor, "cmdSave")->isEnabled());
        QVERIFY(editor.isVisible());
        QVERIFY(t.f.messages.asked.isEmpty());
        // The in-memory counters wait for the report window, which reads the blanks as 7.
        QCOMPARE(t.month().MonthTraffic(), qint16(3));
        QCOMPARE(t.values(t.openReport()), (QStringList{"12", "50", "7"}));

        // Text that is not a number is stored as typed and reads as 0.
        traffic->selectAll();
        QTest::keyClicks(traffic, "seven");
        t.click(&editor, "cmdSave");
        QCOMPARE(t.stored().at(2), QString("seven"));
    }

    void editorRefusesANumberTheReportCannotHold_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        // Each row breaks qint16 in one box: 40000 is far over, -2 is negative and 32768 is one
        // past 32767.
        QTest::newRow("too large") << "txtCheckins" << "40000" << "Report/Checkins";
        QTest::newRow("negative") << "txtSessions" << "-2" << "Report/Sessions";
        QTest::newRow("just past the limit") << "txtTraffic" << "32768" << "Report/Traffic";
    }
    void editorRefusesANumberTheReportCannotHold()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, key);
        Fixture t;
        t.storeMonth("4", "123", "7");
        frmReportEditor editor(t.f.settings, t.f.messages, nullptr, QSize(1280, 1024));
        editor.show();
        // Sessions is changed as well, so the unchanged 4/123/7 below shows the valid box was not
        // saved either.
        t.in<QLineEdit>(&editor, "txtSessions")->setText("5");
        t.in<QLineEdit>(&editor, box)->setText(text);
        t.click(&editor, "cmdSave");
        QCOMPARE(t.f.messages.asked.size(), 1);
        QVERIFY(t.f.messages.asked.first().text.contains(key));
        QVERIFY(t.f.messages.asked.first().text.contains("NOTHING WAS SAVED"));
        QCOMPARE(t.stored(), (QStringList{"4", "123", "7"}));
    }

    // Saves the settings cannot take are told and leave the stored values and the window as they were.
    void aResetOrCopyThatCannotBeSavedIsTold()
    {
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        Fixture t;
        t.f.clock.setToday(QDate(2022, 11, 28));
        t.storeMonth("4", "123", "7");
        t.f.settings.SaveSetting("VRAX", "Report", "ResetReport", "False");
        t.f.open();
        FrmReport* report = t.openReport();
        const QByteArray before = t.settingsFile();
        {
            // The fault lasts for this scope only, so the checks after it run on a working disk.
            ScopedFault full({FailWrite, ENOSPC, t.settingsFolder()});
            t.click(report, "cmdReset");
        }
        QCOMPARE(t.f.messages.asked.size(), 1);
        QCOMPARE(t.f.messages.asked.last().text,
                 QString("THE RESET OF THE REPORT NOT SAVED: THE DISK IS FULL. THE MONTH TOTALS ARE UNCHANGED."));
        QCOMPARE(t.f.messages.asked.last().icon, MessageIcon::Exclamation);
        QCOMPARE(t.values(report), (QStringList{"4", "123", "7"}));
        QCOMPARE(t.stored(), (QStringList{"4", "123", "7"}));
        QCOMPARE(t.f.settings.GetSetting("VRAX", "Report", "ResetReport"), QString("False"));
        QCOMPARE(t.month().MonthCheckins(), qint16(123));
        QVERIFY(t.in<QPushButton>(report, "cmdReset")->isEnabled());
        // A failed reset leaves the labels, the stored counters, ResetReport, the in-memory
        // counters, the enabled button and every byte of the file unchanged.
        QCOMPARE(t.settingsFile(), before);

        t.f.messages.answers = {Answer::Yes};
        {
            // The answer Yes keeps the clock's month, so no picker opens. The failure comes at
            // sync, after the write.
            ScopedFault failing({FailSync, EIO, t.settingsFolder()});
            t.click(report, "CmdCopy");
        }
        QCOMPARE(t.f.messages.asked.last().text,
                 QString("THE REPORT TEXT NOT SAVED: THE DISK REPORTED AN ERROR. IT IS ON THE CLIPBOARD ALL THE SAME."));
        // The clipboard and the button caption are updated even though Subject and MsgText did not
        // reach the file.
        QVERIFY(clipboard().startsWith("VELDORIA SECTION PHONE NET REPORT FOR November 2022\r\n"));
        QCOMPARE(t.in<QPushButton>(report, "CmdCopy")->text(), QString("REPORT COPIED"));
        QCOMPARE(t.f.settings.GetSetting("VRAX", "Report", "Subject"), QString());
        QCOMPARE(t.settingsFile(), before);

        // On a sound disk both work.
        t.click(report, "cmdReset");
        QCOMPARE(t.values(report), (QStringList{"0", "0", "0"}));
        // A new SettingsStore reads the folder from scratch, which shows the reset reached the
        // disk and not just memory.
        QCOMPARE(SettingsStore(t.settingsFolder()).GetSetting("VRAX", "Report", "ResetReport"), QString("True"));
        QVERIFY(!t.in<QPushButton>(report, "cmdReset")->isEnabled());
    }

    void editorSavesTheThreeCountersTogetherOrNotAtAll()
    {
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        Fixture t;
        t.storeMonth("4", "123", "7");
        frmReportEditor editor(t.f.settings, t.f.messages, nullptr, QSize(1280, 1024));
        editor.show();
        t.in<QLineEdit>(&editor, "txtSessions")->setText("5");
        t.in<QLineEdit>(&editor, "txtCheckins")->setText("130");
        t.in<QLineEdit>(&editor, "txtTraffic")->setText("8");
        const QByteArray before = t.settingsFile();
        {
            ScopedFault full({FailWrite, ENOSPC, t.settingsFolder()});
            // One failed write must leave all three counters as they were, with no partial update
            // of Sessions or Traffic.
            t.click(&editor, "cmdSave");
        }
        QCOMPARE(t.f.messages.asked.size(), 1);
        QCOMPARE(t.f.messages.asked.first().text,
                 QString("THE REPORT VALUES NOT SAVED: THE DISK IS FULL. THE STORED VALUES ARE UNCHANGED."));
        QCOMPARE(t.stored(), (QStringList{"4", "123", "7"}));
        QCOMPARE(t.settingsFile(), before);
        // The boxes keep what was typed, so the same Save can be tried again without retyping.
        QCOMPARE(t.in<QLineEdit>(&editor, "txtCheckins")->text(), QString("130"));

        // The retry asks nothing more (still one question) and its values are read back from the
        // disk.
        t.click(&editor, "cmdSave");
        QCOMPARE(t.f.messages.asked.size(), 1);
        QCOMPARE(SettingsStore(t.settingsFolder()).GetSetting("VRAX", "Report", "Checkins"), QString("130"));
    }

    void theMenuOpensTheEditorModally()
    {
        Fixture t;
        t.storeMonth("4", "123", "7");
        t.f.open();
        bool seen = false;
        // Armed before the trigger, since the menu action blocks while the modal editor is open;
        // the flag is set from inside that loop.
        whenModal("frmReportEditor", [&seen](QWidget* editor) {
            seen = editor->findChild<QLineEdit*>("txtCheckins")->text() == "123";
            QTest::mouseClick(editor->findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
        });
        t.f.action("mnuReportEditor")->trigger();
        QVERIFY(seen);
    }
};

// QTEST_MAIN builds the QApplication the widgets and the clipboard need, then runs every private
// slot in turn.
QTEST_MAIN(ReportWindowsTest)
#include "tst_report.moc"
