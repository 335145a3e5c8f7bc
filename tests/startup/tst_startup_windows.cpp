/*
 * Qt Test cases that build the start-up windows (about, instructions, Christmas greeting, holiday
 * notice and user-name prompt) over a TempTree, a FakeScreenInfo and FakeMessageBoxes. They check
 * the windows' text, centring, timers, keyboard handling and how the name prompt stores settings.
 * HelpWindows opens the about and instructions windows from the main window's menu actions in a
 * WindowFixture, and a second trigger brings back the same window instead of making another. The
 * helpers in the unnamed namespace write single-colour pictures, read back the colour shown and
 * build a window by object name for the data-driven Enter case. The disk-full case needs
 * ScopedFault and fails outright when it is unavailable.
 */
#include "fakes.h"
#include "faults.h"
#include "frm_about.h"
#include "frm_holiday.h"
#include "frm_instr.h"
#include "frm_user_name.h"
#include "frm_xmas.h"
#include "help_windows.h"
#include "scripted_dialogs.h"
#include "whole_file.h"
#include "window_fixture.h"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <memory>

using namespace vrax;
using namespace vrax::test;

namespace {
// A picture file of one colour, so that the picture on screen tells which file it came from.
void writePicture(const QString& path, const QColor& colour)
{
    // A 40x30 image of one colour, so any sampled pixel tells which file was loaded.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    // PNG is tried when GIF cannot be written, since a Qt build may lack a GIF writer. The file
    // keeps its .gif name either way.
    if (!image.save(path, "GIF") && !image.save(path, "PNG"))
        qFatal("cannot write picture");
}

QColor shownColour(const QDialog& xmas)
{
    const QPixmap picture = xmas.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap();
    // Pixel (5,5) lies well inside the 40x30 picture. A null pixmap gives an invalid QColor, which
    // matches none of the test colours.
    return picture.isNull() ? QColor() : picture.toImage().pixelColor(5, 5);
}

QString instructionsText(QWidget& instr) { return instr.findChild<QTextEdit*>(QStringLiteral("txtInstr"))->toPlainText(); }

// A start-up window by its object name, over the given tree, screen and settings.
std::unique_ptr<QDialog> startupWindow(const QString& name, const TempTree& tree, const FakeScreenInfo& screen,
                                       SettingsStore& settings, FakeMessageBoxes& messages)
{
    // Each name must be one used by the _data rows, because an unknown name stops the whole run
    // through qFatal. frmAbout and frmHoliday take only the screen, while frmUserName also takes
    // the settings and message boxes.
    if (name == QLatin1String("frmAbout"))
        return std::make_unique<frmAbout>(screen);
    if (name == QLatin1String("frmInstr"))
        return std::make_unique<frmInstr>(tree.tree, screen);
    if (name == QLatin1String("frmXmas"))
        return std::make_unique<frmXmas>(tree.tree, screen);
    if (name == QLatin1String("frmHoliday"))
        return std::make_unique<frmHoliday>(screen);
    if (name == QLatin1String("frmUserName"))
        return std::make_unique<frmUserName>(settings, messages, screen);
    qFatal("no window %s", qPrintable(name));
}
} // namespace

class StartupWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void helpInstructionsIsOneWindowBroughtForward()
    {
        WindowFixture f;
        // The file uses CRLF line ends, and the window is expected to show them as plain newlines.
        f.tree.writeFile(f.tree.tree.appDataPath() + QStringLiteral("VraxInst.txt"), "FIRST LINE\r\nSECOND LINE");
        int clears = 0;
        f.open();
        // The callback counts how often printing is set back, which only the EXIT button does.
        HelpWindows help(*f.window, [&] { ++clears; });
        f.action(QStringLiteral("mnuHelpInstructions"))->trigger();
        QPointer<frmInstr> first = help.instructions();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        QCOMPARE(first->windowTitle(), QStringLiteral("VXN - Instructions"));
        QCOMPARE(instructionsText(*first), QStringLiteral("FIRST LINE\nSECOND LINE"));
        // The window is centred on the FakeScreenInfo, using integer halves of the leftover width
        // and height.
        QCOMPARE(first->pos(),
                 QPoint((f.screen.size().width() - first->width()) / 2, (f.screen.size().height() - first->height()) / 2));

        // A second trigger must return the same window and leave exactly one frmInstr under the
        // main window.
        f.action(QStringLiteral("mnuHelpInstructions"))->trigger();
        QCOMPARE(help.instructions(), first.data());
        QCOMPARE(f.window->findChildren<frmInstr*>().size(), 1);

        // The close box leaves printing as it was; EXIT sets it back to the instructions.
        first->close();
        // The window goes away only once the event loop has run, so QTRY_VERIFY waits for the
        // QPointer to clear.
        QTRY_VERIFY(!first);
        QCOMPARE(clears, 0);
        f.action(QStringLiteral("mnuHelpInstructions"))->trigger();
        QVERIFY(help.instructions());
        QTest::mouseClick(help.instructions()->findChild<QPushButton*>(QStringLiteral("cmdExit")), Qt::LeftButton);
        QCOMPARE(clears, 1);
        QTRY_VERIFY(!help.instructions());
    }

    void instructionsFileNamesIgnoreCaseAndAMissingFileIsEmpty()
    {
        TempTree tree;
        const FakeScreenInfo screen;
        {
            // A missing instructions file gives an empty text, not an error.
            frmInstr missing(tree.tree, screen);
            QCOMPARE(instructionsText(missing), QString());
        }
        // A lower-case name with an upper-case extension is still found, so the lookup ignores
        // case.
        tree.writeFile(tree.tree.appDataPath() + QStringLiteral("vraxinst.TXT"), "ANY CASE");
        frmInstr found(tree.tree, screen);
        QCOMPARE(instructionsText(found), QStringLiteral("ANY CASE"));
        // Nothing to save: the text is for reading.
        QVERIFY(found.findChild<QTextEdit*>(QStringLiteral("txtInstr"))->isReadOnly());
    }

    void instructionsAsLargeAsAnyShownText_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("shown");
        // TextFileCap is the largest file that is shown. One byte more and the text is left empty
        // rather than cut short.
        QTest::newRow("the most a shown text may hold") << TextFileCap << true;
        QTest::newRow("one byte more: no such text") << TextFileCap + 1 << false;
    }
    void instructionsAsLargeAsAnyShownText()
    {
        QFETCH(qint64, size);
        QFETCH(bool, shown);
        TempTree tree;
        QByteArray text(size, 'A');
        // A newline every 80th byte gives lines of 79 characters. With no CR to drop, the shown
        // length equals the byte count.
        for (qint64 at = 79; at < size; at += 80)
            text[at] = '\n';
        tree.writeFile(tree.tree.appDataPath() + QStringLiteral("VraxInst.txt"), text);
        const FakeScreenInfo screen;
        frmInstr instr(tree.tree, screen);
        QCOMPARE(instructionsText(instr).size(), shown ? size : 0);
    }

    void aFolderInPlaceOfTheInstructionsShowsAnEmptyText()
    {
        TempTree tree;
        // A folder, here with yet another spelling of the name, sits where the file would be and
        // must give an empty text.
        QDir().mkpath(tree.tree.appDataPath() + QStringLiteral("VRAXInst.txt"));
        const FakeScreenInfo screen;
        frmInstr instr(tree.tree, screen);
        QCOMPARE(instructionsText(instr), QString());
    }

    void aboutIsOneWindowWithVersionAndCredits()
    {
        WindowFixture f;
        f.open();
        HelpWindows help(*f.window);
        QCOMPARE(f.action(QStringLiteral("mnuAbout"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
        f.action(QStringLiteral("mnuAbout"))->trigger();
        QPointer<frmAbout> about = help.about();
        QVERIFY(about && about->isVisible());
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("VXN NET - ABOUT"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("VELDORIA SECTION PHONE NET"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("SOFTWARE"));
        const QStringList lines = about->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText().split(u'\n');
        // The version line keeps its three leading spaces.
        QCOMPARE(lines.first(), QStringLiteral("   VERSION 1.1"));
        QCOMPARE(lines.at(1), QStringLiteral("DECEMBER 2026"));
        QVERIFY(about->findChild<QLabel*>(QStringLiteral("Image1")));

        f.action(QStringLiteral("mnuAbout"))->trigger();
        QCOMPARE(help.about(), about.data());
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdExit")), Qt::LeftButton);
        QTRY_VERIFY(!about);
    }

    void christmasWindowCyclesItsPicturesAndClosesItself()
    {
        TempTree tree;
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 3; ++i)
            writePicture(tree.tree.appDataPath() + QStringLiteral("Xmas-%1.gif").arg(i), colours[i]);
        const FakeScreenInfo screen;
        frmXmas xmas(tree.tree, screen);
        QVERIFY(xmas.windowTitle().contains(QStringLiteral("MERRY CHRISTMAS FROM")));
        auto* timer1 = xmas.findChild<QTimer*>(QStringLiteral("Timer1"));
        auto* timeXmas = xmas.findChild<QTimer*>(QStringLiteral("TimeXmas"));
        // Timer1, at 15.5 s, ends the greeting, and TimeXmas, at 200 ms, advances the picture.
        // Both start when the window is shown.
        QCOMPARE(timer1->interval(), 15500);
        QCOMPARE(timeXmas->interval(), 200);
        xmas.show();
        QVERIFY(timer1->isActive());
        QVERIFY(timeXmas->isActive());

        // The timer slots are called directly so no real time passes. Six ticks show the pictures
        // twice in order 0, 1, 2.
        for (int tick = 0; tick < 6; ++tick) {
            xmas.TimeXmas_Timer();
            QCOMPARE(shownColour(xmas), colours[tick % 3]);
        }
        // Timer1 accepts the dialog and stops both timers.
        xmas.Timer1_Timer();
        QVERIFY(!xmas.isVisible());
        QCOMPARE(xmas.result(), int(QDialog::Accepted));
        QVERIFY(!timer1->isActive());
        QVERIFY(!timeXmas->isActive());
    }

    void aMissingChristmasPictureLeavesThePreviousOne()
    {
        TempTree tree;
        writePicture(tree.tree.appDataPath() + QStringLiteral("Xmas-0.gif"), Qt::red);
        writePicture(tree.tree.appDataPath() + QStringLiteral("Xmas-2.gif"), Qt::blue);
        const FakeScreenInfo screen;
        frmXmas xmas(tree.tree, screen);
        // With Xmas-1 missing, the first tick shows red and the second keeps red while the counter
        // moves on to 2. The third tick shows blue and wraps the counter to 0, so the counter
        // holds the next picture to load.
        xmas.TimeXmas_Timer();
        QCOMPARE(shownColour(xmas), QColor(Qt::red));
        xmas.TimeXmas_Timer();
        QCOMPARE(shownColour(xmas), QColor(Qt::red));
        QCOMPARE(xmas.frameCounter(), 2);
        xmas.TimeXmas_Timer();
        QCOMPARE(shownColour(xmas), QColor(Qt::blue));
        QCOMPARE(xmas.frameCounter(), 0);
    }

    void christmasExitCloses()
    {
        TempTree tree;
        const FakeScreenInfo screen;
        // No pictures exist here, and EXIT must still close the window and stop Timer1.
        frmXmas xmas(tree.tree, screen);
        xmas.show();
        QTest::mouseClick(xmas.findChild<QPushButton*>(QStringLiteral("cmdExit")), Qt::LeftButton);
        QVERIFY(!xmas.isVisible());
        QVERIFY(!xmas.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    }

    void holidayNoticeDefaults()
    {
        const FakeScreenInfo screen(QSize(1024, 768));
        frmHoliday holiday(screen);
        QCOMPARE(holiday.windowTitle(), QStringLiteral("HOLIDAY NOTICE"));
        // Centred on a 1024x768 screen by integer halves.
        QCOMPARE(holiday.pos(), QPoint((1024 - holiday.width()) / 2, (768 - holiday.height()) / 2));
        holiday.show();
        QTest::mouseClick(holiday.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(!holiday.isVisible());
    }

    void enterPressesTheWindowsButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("pressedIn"); // the control that has the focus; "" for the window
        // Return pressed in the named control, or in the window itself for an empty name, must
        // press the window's button and hide it.
        QTest::newRow("about, in its text") << "frmAbout" << "Text1";
        QTest::newRow("instructions, in the text") << "frmInstr" << "txtInstr";
        QTest::newRow("Christmas greeting") << "frmXmas" << "";
        QTest::newRow("holiday notice") << "frmHoliday" << "";
        QTest::newRow("name prompt, in the call box") << "frmUserName" << "TxtUserCall";
    }
    void enterPressesTheWindowsButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, pressedIn);
        TempTree tree;
        SettingsStore settings(tree.dir.path() + QStringLiteral("/settings"));
        const FakeScreenInfo screen;
        FakeMessageBoxes messages;
        std::unique_ptr<QDialog> dialog = startupWindow(window, tree, screen, settings, messages);
        dialog->show();
        // Only the name prompt has txtUser, and it is given a name before Return is pressed.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("txtUser")))
            typeInto(*dialog, name->objectName(), QStringLiteral("walter"));
        QWidget* target = pressedIn.isEmpty() ? dialog.get() : dialog->findChild<QWidget*>(pressedIn);
        QVERIFY(target);
        QTest::keyClick(target, Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
    }

    void namePromptLooksAsDesigned()
    {
        TempTree tree;
        SettingsStore settings(tree.dir.path() + QStringLiteral("/settings"));
        const FakeScreenInfo screen(QSize(1024, 768));
        FakeMessageBoxes messages;
        frmUserName prompt(settings, messages, screen);
        QCOMPARE(prompt.windowTitle(), QStringLiteral("USER NAME"));
        QVERIFY(prompt.isModal());
        QCOMPARE(prompt.findChild<QLabel*>(QStringLiteral("lblUser"))->text(),
                 QStringLiteral("PLEASE ENTER YOUR FIRST NAME AND CALLSIGN INTO THE BOXES BELOW"));
        QCOMPARE(prompt.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("NAME"));
        QCOMPARE(prompt.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("CALL"));
        QCOMPARE(prompt.findChild<QPushButton*>(QStringLiteral("cmdExit"))->text(), QStringLiteral("Continue"));
        QCOMPARE(prompt.pos(), QPoint((1024 - prompt.width()) / 2, (768 - prompt.height()) / 2));
        // Name first, then the call, then Continue.
        prompt.show();
        // The window must be active before focusWidget() is non-null and the Tab order can be
        // followed.
        QVERIFY(QTest::qWaitForWindowActive(&prompt));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtUser"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TxtUserCall"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdExit"));

        // Spaces around the typed name are trimmed, so " walter " is returned as typed without
        // them and stored upper-cased. An empty call is stored as empty and raises no message.
        typeInto(prompt, QStringLiteral("txtUser"), QStringLiteral(" walter "));
        typeInto(prompt, QStringLiteral("TxtUserCall"), QString());
        clickButton(prompt, QStringLiteral("cmdExit"));
        // The name as typed goes back; stored upper-cased, with the empty call.
        QCOMPARE(prompt.typedName(), QStringLiteral("walter"));
        QCOMPARE(settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Name")), QStringLiteral("WALTER"));
        QCOMPARE(settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Call")), QString());
        QVERIFY(messages.asked.isEmpty());
    }

    void namePromptThatCannotBeStoredIsToldAndStays_data()
    {
        // An empty stored name makes the prompt ask for both values and use the longer message; a
        // stored name is passed to the prompt, which then asks only for the call.
        QTest::addColumn<QString>("storedName"); // "" asks for name and call, a name for the call only
        QTest::addColumn<QString>("told");
        const QString after = QStringLiteral(" NOT SAVED: THE DISK IS FULL. PRESS CONTINUE TO TRY AGAIN, OR CLOSE THIS "
                                             "WINDOW TO GO ON; THE PROGRAM WILL ASK AGAIN AT ITS NEXT START.");
        QTest::newRow("name and call") << "" << QStringLiteral("YOUR NAME AND CALLSIGN") + after;
        QTest::newRow("call only") << "WALTER" << QStringLiteral("YOUR CALLSIGN") + after;
    }
    void namePromptThatCannotBeStoredIsToldAndStays()
    {
        QFETCH(QString, storedName);
        QFETCH(QString, told);
        // A missing fault facility fails the case rather than skipping it, so the disk-full path
        // is never passed over unnoticed.
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        const QString section = QStringLiteral("Settings");
        TempTree tree;
        const QString folder = tree.dir.path() + QStringLiteral("/settings");
        SettingsStore settings(folder);
        if (!storedName.isEmpty())
            QVERIFY(settings.SaveSetting(Vrax, section, QStringLiteral("User Name"), storedName));
        const FakeScreenInfo screen;
        FakeMessageBoxes messages;
        frmUserName prompt(settings, messages, screen, storedName);
        prompt.show();
        if (storedName.isEmpty())
            typeInto(prompt, QStringLiteral("txtUser"), QStringLiteral("walter"));
        typeInto(prompt, QStringLiteral("TxtUserCall"), QStringLiteral("kd8wal"));
        {
            // While fullDisk lives, writes under the settings folder fail with ENOSPC, so only the
            // first Continue meets a full disk.
            ScopedFault fullDisk({.ops = FailWrite, .error = ENOSPC, .pathPart = folder});
            clickButton(prompt, QStringLiteral("cmdExit"));
        }
        QCOMPARE(messages.asked.size(), 1);
        QCOMPARE(messages.asked.first().title, QStringLiteral("USER NAME"));
        QCOMPARE(messages.asked.first().text, told);
        QCOMPARE(messages.asked.first().icon, MessageIcon::Exclamation);
        // Neither value is stored, on the disk or for this run; the window stays for another try.
        QVERIFY(prompt.isVisible());
        // After the failure neither the stored values nor typedName change. A fresh SettingsStore
        // read from the same folder confirms that nothing was partly written to disk.
        QCOMPARE(prompt.typedName(), QString());
        const SettingsStore& forThisRun = settings;
        const SettingsStore onDiskBefore(folder);
        for (const SettingsStore* store : {&forThisRun, &onDiskBefore}) {
            QCOMPARE(store->GetSetting(Vrax, section, QStringLiteral("User Name")), storedName);
            QCOMPARE(store->GetSetting(Vrax, section, QStringLiteral("User Call")), QString());
        }

        // With the fault gone, the second Continue stores both values upper-cased, closes the
        // prompt and asks nothing more.
        clickButton(prompt, QStringLiteral("cmdExit"));
        QVERIFY(!prompt.isVisible());
        QCOMPARE(messages.asked.size(), 1);
        const SettingsStore onDisk(folder);
        QCOMPARE(onDisk.GetSetting(Vrax, section, QStringLiteral("User Name")), QStringLiteral("WALTER"));
        QCOMPARE(onDisk.GetSetting(Vrax, section, QStringLiteral("User Call")), QStringLiteral("KD8WAL"));
    }
};

// Widgets are shown here, so a full QApplication is needed.
QTEST_MAIN(StartupWindowsTest)
#include "tst_startup_windows.moc"
