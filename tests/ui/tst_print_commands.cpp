/*
 * Tests the File > Print submenu (page setup, font, preamble and instructions), File > Save as
 * PDF, and how the printer font is stored in the settings and restored from them. Each test builds
 * a Fixture whose WindowFixture calls beforeLoad to attach a new PrintCommands to each window it
 * opens. The test writes text files into the app data folder, opens the window, and triggers
 * actions by object name. It then inspects what the FakePrinter was sent, what the fake dialogs
 * recorded and which messages were asked. PDF tests read the written file back and compare it with
 * the page the printer got for the same text.
 */
#include "fake_printer.h"
#include "page_output.h"
#include "pdf_text.h"
#include "print_commands.h"
#include "printer_font_settings.h"
#include "whole_file.h"
#include "window_fixture.h"

#include <QMenu>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;

// File > Print and File > Save as PDF, and the printer font kept between runs.
class PrintCommandsTest : public QObject {
    Q_OBJECT

    // A main window with the print commands attached, over a fake printer and fake dialogs.
    struct Fixture {
        // The count goes to FakePrinter; 0 means no printer is present.
        explicit Fixture(int printers = 1) : printer(printers)
        {
            // This runs on each f.open(), so a reopened window gets its own PrintCommands. reset()
            // destroys the old one before the new one is built. The lambda captures this, so a
            // Fixture must stay where it was built.
            f.beforeLoad = [this](MainWindow& window) {
                commands.reset();
                commands = std::make_unique<PrintCommands>(window, printer, dialogs);
            };
        }
        // Stores Firstime as FALSE so the window treats the run as a later one; only then is a
        // stored printer font applied.
        void secondRun() { f.settings.SaveSetting("VRAX", "First", "Firstime", "FALSE"); }
        void writeAppData(const QString& name, const QByteArray& text) const
        {
            // The app data folder is where the window looks for VraxPreamble.txt and VraxInst.txt.
            f.tree.writeFile(f.tree.tree.appDataPath() + name, text);
        }
        void trigger(const QString& action) const { f.action(action)->trigger(); }

        WindowFixture f;
        FakePrinter printer;
        FakeStandardDialogs dialogs;
        // Declared last so it is destroyed first, before the printer and dialogs it was given.
        std::unique_ptr<PrintCommands> commands;
    };

    static const QByteArray Preamble;
    static const QByteArray Instructions;

    // Texts of the last page sent; the caller must make sure at least one page was sent, as last()
    // needs a non-empty list.
    static QStringList printedTexts(const FakePrinter& printer)
    {
        QStringList texts;
        for (const PrintedLine& line : printer.sent.last().lines)
            texts.append(line.text);
        return texts;
    }

private slots:
    void withoutAPrinterPrintingIsGreyedAndDoesNothing_data()
    {
        QTest::addColumn<bool>("firstRun");
        QTest::newRow("first run") << true;
        QTest::newRow("later run") << false;
    }
    void withoutAPrinterPrintingIsGreyedAndDoesNothing()
    {
        QFETCH(bool, firstRun);
        Fixture t(0);
        if (!firstRun)
            t.secondRun();
        t.writeAppData("VraxInst.txt", Instructions);
        t.f.open();
        // With no printer the Print entry is greyed on both first and later runs.
        QVERIFY(!t.f.action("mnuFilePrint")->isEnabled());
        // The shortcuts of the submenu's items still reach them: they do nothing.
        for (const char* item : {"mnuFilePrintPageSetup", "mnuFilePrintFont", "mnuFilePrintInstructions", "mnuFilePrintPreamble"})
            t.trigger(item);
        QVERIFY(t.printer.sent.isEmpty());
        QCOMPARE(t.printer.setupsShown, 0);
        QVERIFY(t.dialogs.fontsAsked.isEmpty());
        QVERIFY(t.f.messages.asked.isEmpty());
        // The flag stays false because nothing was printed.
        QVERIFY(!t.commands->PrintPreambleFlag());
        // A PDF needs no printer.
        QVERIFY(t.f.action("mnuFileSavePdf")->isEnabled());
    }

    void preamblePrintsUntilTheFlagIsCleared()
    {
        Fixture t;
        t.writeAppData("VraxPreamble.txt", Preamble); // the name the main window loads
        t.writeAppData("VraxInst.txt", Instructions);
        t.f.open();
        QVERIFY(t.f.action("mnuFilePrint")->isEnabled());

        // Each printed page starts with two empty lines. Each \r\n ends a line, so the blank line
        // between the preamble's sentences prints as "".
        t.trigger("mnuFilePrintPreamble");
        QVERIFY(t.commands->PrintPreambleFlag());
        QCOMPARE(t.printer.sent.size(), 1);
        QCOMPARE(printedTexts(t.printer), (QStringList{"", "", "GOOD EVENING, THIS IS NET CONTROL.", "",
                                                        "ANY EMERGENCY OR PRIORITY TRAFFIC?", ""}));
        QCOMPARE(t.printer.sent.last().lines.at(2).indent, 0);

        t.trigger("mnuFilePrintInstructions");
        QCOMPARE(t.printer.sent.size(), 2);
        QCOMPARE(printedTexts(t.printer).at(2), QString("GOOD EVENING, THIS IS NET CONTROL."));

        // The instructions window's exit button clears the flag.
        t.commands->setPrintPreambleFlag(false);
        t.trigger("mnuFilePrintInstructions");
        QCOMPARE(printedTexts(t.printer), (QStringList{"", "", "1. TYPE THE CALL.", "2. PRESS ENTER."}));
        QVERIFY(t.f.messages.asked.isEmpty());
    }

    void aFileThatCannotBeReadIsNamedAndNothingIsPrinted()
    {
        Fixture t;
        t.writeAppData("VraxPreamble.txt", Preamble);
        t.f.open();
        t.trigger("mnuFilePrintPreamble");
        t.commands->setPrintPreambleFlag(false);
        t.trigger("mnuFilePrintInstructions"); // no instructions file
        QCOMPARE(t.printer.sent.size(), 1); // the preamble is not printed again in its place
        QCOMPARE(t.f.messages.asked.size(), 1);
        // The message names the file in upper case.
        QVERIFY(t.f.messages.asked.first().text.contains("VRAXINST.TXT"));
    }

    void aFileTooLargeForATextIsRefusedAndNamed_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("print") << "mnuFilePrintInstructions";
        QTest::newRow("save as PDF") << "mnuFileSavePdfInstructions";
    }
    void aFileTooLargeForATextIsRefusedAndNamed()
    {
        QFETCH(QString, command);
        Fixture t;
        // No text of the program is that large: a damaged or wrong file in the text's place.
        t.writeAppData("VraxInst.txt", QByteArray(TextFileCap + 1, 'X'));
        t.f.open();
        t.dialogs.saveNames = {t.f.tree.dir.path() + "/instructions.pdf"};
        t.trigger(command);
        QVERIFY(t.printer.sent.isEmpty());
        // An empty list of save captions shows the refusal comes before the save dialog for the
        // PDF case.
        QVERIFY(t.dialogs.saveCaptions.isEmpty());
        QCOMPARE(t.f.messages.asked.size(), 1);
        const QString text = t.f.messages.asked.first().text;
        QVERIFY2(text.startsWith("THE FILE VRAXINST.TXT COULD NOT BE READ: IT HOLDS MORE THAN 1048576 BYTES"), qPrintable(text));
        QVERIFY(text.contains("NOTHING WAS PRINTED OR SAVED."));
    }

    void aFailingPrinterSaysPrinterError()
    {
        Fixture t;
        t.writeAppData("VraxInst.txt", Instructions);
        t.f.open();
        // Any failure text makes the fake printer fail the job.
        t.printer.failure = "out of paper";
        t.trigger("mnuFilePrintInstructions");
        QCOMPARE(t.f.messages.asked.size(), 1);
        const Question& error = t.f.messages.asked.first();
        QCOMPARE(error.text, QString("PRINTER ERROR - FIX PROBLEM AND TRY AGAIN!"));
        QCOMPARE(error.buttons, MessageButtons::OkCancel);
        QCOMPARE(error.icon, MessageIcon::Exclamation);
    }

    // Only a failed setup raises the printer error; cancelling is silent.
    void pageSetup_data()
    {
        QTest::addColumn<Printer::SetupResult>("result");
        QTest::addColumn<bool>("error");
        QTest::newRow("accepted") << Printer::SetupResult::Accepted << false;
        QTest::newRow("cancelled") << Printer::SetupResult::Cancelled << false;
        QTest::newRow("failed") << Printer::SetupResult::Failed << true;
    }
    void pageSetup()
    {
        QFETCH(Printer::SetupResult, result);
        QFETCH(bool, error);
        Fixture t;
        t.f.open();
        t.printer.setupResult = result;
        t.trigger("mnuFilePrintPageSetup");
        QCOMPARE(t.printer.setupsShown, 1);
        QCOMPARE(t.f.messages.asked.size(), error ? 1 : 0);
        if (error)
            QCOMPARE(t.f.messages.asked.first().text, QString("PRINTER ERROR - FIX PROBLEM AND TRY AGAIN!"));
    }

    // No font is queued for the dialog yet, so it acts as cancelled. The test checks that the
    // dialog was offered the printer's current font and that the font stays unchanged.
    void theFontDialogSetsThePrinterFontAndCancelChangesNothing()
    {
        Fixture t;
        t.f.open();
        t.printer.currentFont = {"DejaVu Sans", false, true, 11};
        t.trigger("mnuFilePrintFont");
        QCOMPARE(t.dialogs.fontsAsked.size(), 1);
        QCOMPARE(fromQFont(t.dialogs.fontsAsked.first()), (PrinterFont{"DejaVu Sans", false, true, 11}));
        QCOMPARE(t.printer.currentFont, (PrinterFont{"DejaVu Sans", false, true, 11}));
        QVERIFY(t.f.messages.asked.isEmpty());

        // PrinterFont's fields are name, bold, italic and size, so this bold 14-point serif is
        // expected as {"DejaVu Serif", true, false, 14}.
        QFont serif("DejaVu Serif");
        serif.setPointSizeF(14);
        serif.setBold(true);
        t.dialogs.fonts = {serif};
        t.trigger("mnuFilePrintFont");
        QCOMPARE(t.printer.currentFont, (PrinterFont{"DejaVu Serif", true, false, 14}));
        // Chosen, not stored: the end of the run stores it.
        QCOMPARE(t.f.settings.GetSetting("VRAX", "Print", "Size"), QString());
    }

    void aFontChosenInOneRunPrintsInTheNext()
    {
        Fixture t;
        t.secondRun();
        t.writeAppData("VraxInst.txt", Instructions);
        t.f.open();
        QFont chosen("DejaVu Sans");
        chosen.setPointSizeF(14);
        chosen.setBold(true);
        t.dialogs.fonts = {chosen};
        t.trigger("mnuFilePrintFont");
        // Closing the window writes the four Print keys; bold is written as True, and the size in
        // the short decimal form.
        t.f.window->close();
        QCOMPARE(t.f.settings.GetSetting("VRAX", "Print", "Font"), QString("DejaVu Sans"));
        QCOMPARE(t.f.settings.GetSetting("VRAX", "Print", "Bold"), QString("True"));
        QCOMPARE(t.f.settings.GetSetting("VRAX", "Print", "Italic"), QString("False"));
        QCOMPARE(t.f.settings.GetSetting("VRAX", "Print", "Size"), QString("14"));

        t.printer.currentFont = PrinterFont{}; // the next run starts with the printer's own font
        t.f.open();
        // This is a later run, so opening applies the stored keys to the printer before anything
        // is printed.
        QCOMPARE(t.printer.currentFont, (PrinterFont{"DejaVu Sans", true, false, 14}));
        t.trigger("mnuFilePrintInstructions");
        QCOMPARE(t.printer.sent.last().font, (PrinterFont{"DejaVu Sans", true, false, 14}));
    }

    // Both cases ignore the stored size of 20 and keep the fake printer's 10. Without a printer,
    // closing also writes no font keys, so the 20 survives.
    void thePrinterFontIsLeftAloneOnTheFirstRunAndWithoutAPrinter()
    {
        Fixture first;
        first.f.settings.SaveSetting("VRAX", "Print", "Size", "20");
        first.f.open();
        QCOMPARE(first.printer.currentFont.size, 10.0f);

        Fixture none(0);
        none.secondRun();
        none.f.settings.SaveSetting("VRAX", "Print", "Size", "20");
        none.f.open();
        QCOMPARE(none.printer.currentFont.size, 10.0f);
        none.f.window->close();
        QCOMPARE(none.f.settings.GetSetting("VRAX", "Print", "Font"), QString());
        QCOMPARE(none.f.settings.GetSetting("VRAX", "Print", "Size"), QString("20"));
    }

    void theErrorHandlerStoresThePrinterFont()
    {
        Fixture t;
        t.f.open();
        t.printer.currentFont = {"DejaVu Serif", false, false, 9.5f};
        // The error handler ends the program once, counted in programEnds, and stores the current
        // printer font on the way out; 9.5 is written as "9.5".
        t.f.window->ErrorHandler("Overflow");
        QCOMPARE(t.f.programEnds, 1);
        QCOMPARE(t.f.settings.GetSetting("VRAX", "Print", "Font"), QString("DejaVu Serif"));
        QCOMPARE(t.f.settings.GetSetting("VRAX", "Print", "Size"), QString("9.5"));
    }

    void storedPrinterFontKeys_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("bold");
        QTest::addColumn<QString>("italic");
        QTest::addColumn<QString>("size");
        QTest::addColumn<PrinterFont>("expected");
        // current stands for the printer's own font. Each key that cannot be used keeps its value
        // from current: for "size out of range", -4 leaves the size at 10 while bold and italic
        // are taken.
        const PrinterFont current{"Arial", false, true, 10};
        QTest::newRow("all stored") << "Courier New" << "True" << "False" << "12" << PrinterFont{"Courier New", true, false, 12};
        QTest::newRow("single-precision size") << "Arial" << "False" << "True" << "10.5" << PrinterFont{"Arial", false, true, 10.5f};
        // Keys that once stopped the program at start-up now leave the printer's font as it is.
        QTest::newRow("empty bold and italic") << "Courier New" << "" << "" << "12" << PrinterFont{"Courier New", false, true, 12};
        QTest::newRow("nothing stored") << "" << "" << "" << "" << current;
        QTest::newRow("damaged values") << "  " << "maybe" << "1" << "big" << current;
        QTest::newRow("size out of range") << "Arial" << "True" << "True" << "-4" << PrinterFont{"Arial", true, true, 10};
    }
    void storedPrinterFontKeys()
    {
        QFETCH(QString, font);
        QFETCH(QString, bold);
        QFETCH(QString, italic);
        QFETCH(QString, size);
        QFETCH(PrinterFont, expected);
        QTemporaryDir dir;
        SettingsStore settings(dir.path());
        settings.SaveSetting("VRAX", "Print", "Font", font);
        settings.SaveSetting("VRAX", "Print", "Bold", bold);
        settings.SaveSetting("VRAX", "Print", "Italic", italic);
        settings.SaveSetting("VRAX", "Print", "Size", size);
        // Read straight from a SettingsStore in a temporary folder, without a window.
        QCOMPARE(storedPrinterFont(settings, {"Arial", false, true, 10}), expected);
    }

    // The File menu must run Print, Save as PDF, then the Hyphen1 separator. The PDF submenu must
    // hold exactly two items, Preamble then Instructions.
    void saveAsPdfSitsBesidePrint()
    {
        Fixture t;
        t.f.open();
        const QList<QAction*> file = t.f.find<QMenu>("mnuFile")->actions();
        const qsizetype print = file.indexOf(t.f.action("mnuFilePrint"));
        QCOMPARE(file.at(print + 1), t.f.action("mnuFileSavePdf"));
        QCOMPARE(file.at(print + 1)->text(), QString("Save as P&DF"));
        QCOMPARE(file.at(print + 2), t.f.action("Hyphen1"));
        const QList<QAction*> items = t.f.find<QMenu>("mnuFileSavePdfMenu")->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->text(), QString("Preamble"));
        QCOMPARE(items.at(1)->text(), QString("Instructions"));
    }

    void aPdfHoldsThePrintedPage_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("printItem");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("preamble") << "mnuFileSavePdfPreamble" << "mnuFilePrintPreamble" << "VRAX Preamble.pdf";
        QTest::newRow("instructions") << "mnuFileSavePdfInstructions" << "mnuFilePrintInstructions" << "VRAX Instructions.pdf";
    }
    void aPdfHoldsThePrintedPage()
    {
        QFETCH(QString, item);
        QFETCH(QString, printItem);
        QFETCH(QString, proposed);
        Fixture t;
        t.writeAppData("VraxPreamble.txt", Preamble);
        t.writeAppData("VraxInst.txt", Instructions);
        t.f.open();
        t.printer.currentFont = {"DejaVu Serif", true, false, 12};
        const QString file = t.f.tree.dir.filePath("page.pdf");
        t.dialogs.saveNames = {file};
        t.trigger(item);
        QCOMPARE(t.dialogs.saveCaptions, QStringList{"SAVE AS PDF"});
        // The proposed name is placed in the documents folder.
        QCOMPARE(t.dialogs.proposedPaths, QStringList{QDir(documentsFolder()).filePath(proposed)});
        QVERIFY(t.f.messages.asked.isEmpty());
        QCOMPARE(t.f.label("lblStatus"), QString("SAVED AS PDF: page.pdf"));

        t.trigger(printItem);
        // Printing the same text afterwards gives the page the PDF is compared with. pdffonts must
        // list the bold serif, which shows the printer font was used in the PDF.
        const QString difference = pdfDifference(file, t.printer.sent.last().lines);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(popplerOutput("pdffonts", {file}).contains("DejaVuSerif-Bold"));
    }

    void aLongPreambleLosesNoWordInThePdf()
    {
        // No printer: saving a PDF must still work.
        Fixture t(0);
        QByteArray preamble;
        // 400 numbered words, with a line break after every 60th, so any lost or reordered word
        // changes the count, the first word or the last.
        for (int i = 1; i <= 400; ++i)
            preamble += "word" + QByteArray::number(i) + (i % 60 == 0 ? "\r\n" : " ");
        t.writeAppData("VraxPreamble.txt", preamble);
        t.f.open();
        const QString file = t.f.tree.dir.filePath("long.pdf");
        t.dialogs.saveNames = {file};
        t.trigger("mnuFileSavePdfPreamble");
        const QStringList words = pdfWords(file);
        QCOMPARE(words.size(), 400);
        QCOMPARE(words.first(), QString("word1"));
        QCOMPARE(words.last(), QString("word400"));
    }

    void aPdfCancelledOrNotWritten()
    {
        Fixture t;
        t.writeAppData("VraxInst.txt", Instructions);
        t.f.open();
        t.f.window->setStatus("BEFORE");
        t.trigger("mnuFileSavePdfInstructions"); // Cancel in the save dialog
        QVERIFY(t.f.messages.asked.isEmpty());
        QVERIFY(t.printer.pdfPaths.isEmpty());

        // A missing folder makes the write fail. The message must quote the path with native
        // separators, no file may be left behind, and the status label keeps its earlier text.
        const QString file = t.f.tree.dir.filePath("no-such-folder/page.pdf");
        t.dialogs.saveNames = {file};
        t.trigger("mnuFileSavePdfInstructions");
        QCOMPARE(t.f.messages.asked.size(), 1);
        QVERIFY(t.f.messages.asked.first().text.startsWith("THE PDF FILE COULD NOT BE WRITTEN"));
        QVERIFY(t.f.messages.asked.first().text.contains(QDir::toNativeSeparators(file)));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(t.f.label("lblStatus"), QString("BEFORE"));
    }
};

// Lines end in \r\n, and the empty line in the middle prints as "".
const QByteArray PrintCommandsTest::Preamble = "GOOD EVENING, THIS IS NET CONTROL.\r\n\r\nANY EMERGENCY OR PRIORITY TRAFFIC?\r\n";
const QByteArray PrintCommandsTest::Instructions = "1. TYPE THE CALL.\r\n2. PRESS ENTER.";

// Runs with a full application, since the window and menus are widgets.
QTEST_MAIN(PrintCommandsTest)
#include "tst_print_commands.moc"
