/*
 * Checks, through the Format menu and the window's own resizing, the fonts, colours and
 * proportional layout that Presentation applies to the main window. LookFixture wraps
 * WindowFixture and attaches a MemberPanel and a Presentation in its beforeLoad hook, so both
 * exist before Form_Load runs. The answers the fake dialogs give are set in look.dialogs, and the
 * fonts and colours they were started from are read back from fontsAsked and colorsAsked. Each
 * test then compares widget fonts and palettes, pixels grabbed from the client area, and the
 * strings in the settings store. Stored colours are numbers equal to blue*65536 + green*256 + red.
 */
#include "appearance_values.h"
#include "faults.h"
#include "fitting_label.h"
#include "member_panel.h"
#include "presentation.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <cerrno>

#include <stdexcept>

using namespace vrax;
using namespace vrax::test;

namespace {

// Controls the test expects to take the controls' font and background; the members list lst1 is
// kept apart because its family stays fixed pitch.
const QStringList ListsAndBoxes = {"lstCounties", "lstEarly", "lstDS", "txtChkin", "TxtNew", "txtCall",
                                   "txtName", "txtCounty", "txtStatus", "txtCS"};
// Captions and frames the test expects at the full stored caption size of 20, unlike lblStatus1,
// lblCS, lblMode and FraSearch.
const QStringList SizedCaptions = {"Label1", "Label2", "Label4", "Label6", "LblNew", "lblCall", "lblName", "lblCounty",
                                   "fraCounties", "FraStations", "fraPreamble", "fraAdd", "fraFormData",
                                   "fraDeletedStations"};

// Standard dialogs whose font dialog fails.
class FailingDialogs final : public StandardDialogs {
public:
    // Throws from the font dialog so that a failure can be followed into the window's error
    // handling; the other dialogs answer at once without a choice.
    std::optional<QFont> chooseFont(const QFont&, QWidget*) override { throw std::runtime_error("FONT LIST UNREADABLE"); }
    // Hands back the starting colour unchanged, as a choice of the colour already in use.
    std::optional<QColor> chooseColor(const QColor& initial, QWidget*) override { return initial; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString existingFolder(QWidget*, const QString&, const QString&) override { return {}; }
};

// The main window as the program builds it: member panel and presentation attached before the
// start-up. A later start unless told otherwise.
struct LookFixture {
    // The window, its settings, fakes and temporary tree; Presentation and MemberPanel are built
    // over its window.
    WindowFixture f;
    FakeStandardDialogs dialogs;
    // Read when beforeLoad runs inside open(), so a test can point it at other dialogs, such as
    // FailingDialogs, up to that call.
    StandardDialogs* usedDialogs = &dialogs;
    std::unique_ptr<MemberPanel> panel;
    std::unique_ptr<Presentation> presentation;

    // With laterStart false no First setting is written, and the start-up takes the first-start
    // path. The screen size goes both into the start-up values and into the fake screen.
    explicit LookFixture(bool laterStart = true, QSize screen = QSize(1280, 960))
    {
        // Marks the start as a later one, so stored fonts and colours are used instead of the
        // designed look.
        if (laterStart)
            f.settings.SaveSetting("VRAX", "First", "Firstime", "FALSE");
        f.startup.ScreenWidth = screen.width();
        f.startup.ScreenHeight = screen.height();
        f.screen.screenSize = screen;
        f.startup.TodayNetControlName = "JANE";
        f.startup.TodayNetControlCall = "W8JNE";
        // Runs after the window is constructed and before Form_Load, so the panel and presentation
        // see the whole start-up.
        f.beforeLoad = [this](MainWindow& window) {
            panel = std::make_unique<MemberPanel>(window);
            presentation = std::make_unique<Presentation>(window, *usedDialogs);
        };
    }
    void store(const char* section, const char* key, const char* value)
    {
        f.settings.SaveSetting("VRAX", section, key, value);
    }
    QString stored(const char* section, const char* key) const { return f.settings.GetSetting("VRAX", section, key); }
    // Opens the window, then waits until it is the active window so that focus checks, such as
    // focused(), see real keyboard focus.
    void open()
    {
        f.open();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    }
    // Closes the window as the close box does and starts the program again over the same settings.
    void restart()
    {
        // Closing first lets the window's close handling write the session's settings before
        // anything is torn down.
        f.window->close();
        // The presentation and panel were built with a reference to the window, so they are
        // released before it.
        presentation.reset();
        panel.reset();
        f.window.reset();
        open();
    }
    QWidget* control(const QString& name) const { return f.find<QWidget>(name); }
    QFont font(const QString& name) const { return control(name)->font(); }
    // Scroll areas and line edits draw their text with the Text role; labels and frames use
    // WindowText.
    QColor text(const QString& name) const
    {
        const QWidget* widget = control(name);
        const bool typed = qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QLineEdit*>(widget);
        return widget->palette().color(typed ? QPalette::Text : QPalette::WindowText);
    }
    // Base for scroll areas and line edits and Window for other widgets, matching the roles used
    // in text().
    QColor background(const QString& name) const
    {
        const QWidget* widget = control(name);
        const bool typed = qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QLineEdit*>(widget);
        return widget->palette().color(typed ? QPalette::Base : QPalette::Window);
    }
    void command(const QString& item) const { f.action(item)->trigger(); }
    // Empty when no widget has focus, so a comparison fails instead of dereferencing null.
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    // Pixels of the window's client area as drawn, the lines included.
    QImage client() const { return f.window->centralWidget()->grab().toImage(); }
    // Twips per pixel as the layout computes them, used to turn twip distances into pixels for the
    // drawn lines.
    double twipsX() const { return presentation->layout().twipsPerPixelX(); }
    double twipsY() const { return presentation->layout().twipsPerPixelY(); }
    QSize clientSize() const { return f.window->centralWidget()->size(); }
};

} // namespace

// The operator's fonts and colours and the proportional layout, on the main window as the
// operator uses it.
class PresentationTest : public QObject {
    Q_OBJECT

private slots:
    // Choosing Arial 12 for the controls changes every listed control's family. The members list
    // only takes the size and stays Consolas, and the choice is stored as the strings Arial,
    // False, False and 12.
    void arialForTheControlsLeavesTheMembersListFixedPitch()
    {
        LookFixture look;
        look.open();
        look.dialogs.fonts = {QFont("Arial", 12)};
        look.command("mnuFormatControlsFont");
        for (const QString& name : ListsAndBoxes)
            QVERIFY2(look.font(name).family() == "Arial", qPrintable(name));
        QCOMPARE(look.font("lst1").family(), QString("Consolas"));
        QVERIFY(QFontInfo(look.font("lst1")).fixedPitch());
        QCOMPARE(look.font("lst1").pointSizeF(), 12.0);
        QCOMPARE(look.stored("Screen", "Font"), QString("Arial"));
        QCOMPARE(look.stored("Screen", "Bold"), QString("False"));
        QCOMPARE(look.stored("Screen", "Italic"), QString("False"));
        QCOMPARE(look.stored("Screen", "Size"), QString("12"));
        QCOMPARE(look.focused(), QString("txtChkin"));
    }

    // Each dialog is started from the look in use: Courier 11 for the controls, 13.5 for the
    // captions, and a line colour stored as 255, read back as pure red.
    void theDialogsStartFromTheLookInUse()
    {
        LookFixture look;
        look.store("Screen", "Font", "Courier");
        look.store("Screen", "Size", "11");
        look.store("Form", "Size", "13.5");
        look.store("Form", "LineColor", "255");
        look.open();
        // Two cancelled answers, one for each font command that follows.
        look.dialogs.fonts = {std::nullopt, std::nullopt};
        look.command("mnuFormatControlsFont");
        look.command("mnuFormatFormFont");
        QCOMPARE(look.dialogs.fontsAsked.at(0).family(), QString("Courier"));
        QCOMPARE(look.dialogs.fontsAsked.at(0).pointSizeF(), 11.0);
        QCOMPARE(look.dialogs.fontsAsked.at(1).pointSizeF(), 13.5);
        look.command("mnuFormatFormLineColor");
        QCOMPARE(look.dialogs.colorsAsked.at(0), QColor(255, 0, 0));
    }

    // Sizes are read differently per group, as the test expects: the controls' 9.75 shows as 9,
    // the captions keep 9.75, and the net info values' 14.6 shows as 14.
    void storedSizesAsEachGroupReadsThem()
    {
        LookFixture look;
        look.store("Screen", "Size", "9.75");
        look.store("Form", "Size", "9.75");
        look.store("FormData", "Font", "Arial");
        look.store("FormData", "Size", "14.6");
        look.open();
        QCOMPARE(look.font("lstCounties").pointSizeF(), 9.0);
        QCOMPARE(look.font("txtCall").pointSizeF(), 9.0);
        QCOMPARE(look.font("Label1").pointSizeF(), 9.75);
        QCOMPARE(look.font("fraAdd").pointSizeF(), 9.75);
        QCOMPARE(look.font("lblNetMgr").pointSizeF(), 14.0);
    }

    // The size FraSearch is expected to show with a stored caption size of 20, for each screen
    // width.
    void largeCaptionsAreCapped_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("nonListedFrame");
        QTest::newRow("1440 wide") << QSize(1440, 900) << 16.0;
        QTest::newRow("1600 wide") << QSize(1600, 900) << 20.0;
    }
    // Listed captions keep the stored 20 at both widths, while lblStatus1, lblCS and lblMode stop
    // at 14.
    void largeCaptionsAreCapped()
    {
        QFETCH(QSize, screen);
        QFETCH(double, nonListedFrame);
        LookFixture look(true, screen);
        look.store("Form", "Size", "20");
        look.open();
        for (const QString& name : SizedCaptions)
            QVERIFY2(look.font(name).pointSizeF() == 20.0, qPrintable(name));
        for (const char* name : {"lblStatus1", "lblCS", "lblMode"})
            QVERIFY2(look.font(name).pointSizeF() == 14.0, name);
        QCOMPARE(look.font("FraSearch").pointSizeF(), nonListedFrame);
    }

    // An italic controls font slants the members list and the boxes but leaves the check-in box
    // upright and at its earlier size; an italic bold captions font makes lblMode bold but not
    // italic.
    void italicSparesTheModeCaptionAndTheCheckinBox()
    {
        LookFixture look;
        look.open();
        const double checkinSize = look.font("txtChkin").pointSizeF();
        look.dialogs.fonts = {QFont("Arial", 16, QFont::Normal, true)};
        look.command("mnuFormatControlsFont");
        QVERIFY(look.font("lst1").italic());
        QVERIFY(look.font("txtCall").italic());
        QCOMPARE(look.font("lst1").pointSizeF(), 16.0);
        QVERIFY(!look.font("txtChkin").italic());
        QCOMPARE(look.font("txtChkin").pointSizeF(), checkinSize);

        look.dialogs.fonts = {QFont("Arial", 11, QFont::Bold, true)};
        look.command("mnuFormatFormFont");
        QVERIFY(look.font("Label1").italic());
        QVERIFY(look.font("fraAdd").italic());
        QVERIFY(look.font("lblMode").bold());
        QVERIFY(!look.font("lblMode").italic());
        // A frame's font does not reach the lists inside it.
        QVERIFY(!look.font("lstCounties").bold());
    }

    // lblChkins first takes the captions font, Courier italic. The net info font then replaces
    // family and weight on all five values, while the slant of each still comes from the captions
    // font: lblChkins turns upright and lblTraffic stays italic.
    void theNetInfoValuesTakeTheLastFontGiven()
    {
        LookFixture look;
        look.open();
        look.dialogs.fonts = {QFont("Courier", 10, QFont::Normal, true), QFont("Serif", 15, QFont::Bold, false)};
        look.command("mnuFormatFormFont");
        QCOMPARE(look.font("lblChkins").family(), QString("Courier"));
        QVERIFY(look.font("lblChkins").italic());
        look.command("mnuFormatFormDataFont");
        for (const char* name : {"lblNetMgr", "lblNetCtl", "lblCallSign", "lblChkins", "lblTraffic"}) {
            QVERIFY2(look.font(name).family() == "Serif", name);
            QVERIFY2(look.font(name).bold(), name);
        }
        QVERIFY(!look.font("lblChkins").italic());
        QVERIFY(look.font("lblTraffic").italic()); // its slant is the captions' alone
        QCOMPARE(look.font("lblNetMgr").pointSizeF(), 15.0);
        // Only lblNetMgr is expected at the chosen 15 points; lblChkins is checked only not to be
        // 15.
        QVERIFY(look.font("lblChkins").pointSizeF() != 15.0);
    }

    // Each row names the menu item, the settings section and key it writes, a control that shows
    // the colour, and whether that colour is text or background.
    void cancellingAColourStoresTheColourInUse_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("textColour");
        QTest::newRow("controls text") << "mnuFormatControlsColor" << "Screen" << "FGColor" << "lst1" << true;
        QTest::newRow("controls background") << "mnuFormatControlsBackgroundColor" << "Screen" << "BGColor" << "lst1" << false;
        QTest::newRow("captions") << "mnuFormatFormFontColor" << "Form" << "FGColor" << "Label1" << true;
        QTest::newRow("net info") << "mnuFormatFormDataFontColor" << "FormData" << "FontColor" << "lblChkins" << true;
    }
    // A cancelled colour dialog still writes the colour in use, in colorSetting's form, and leaves
    // the control and the focus as they were.
    void cancellingAColourStoresTheColourInUse()
    {
        QFETCH(QString, item);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, element);
        QFETCH(bool, textColour);
        LookFixture look;
        look.open();
        // Read before the command, since the dialog must be started from this colour.
        const QColor inUse = textColour ? look.text(element) : look.background(element);
        look.dialogs.colors = {std::nullopt};
        look.command(item);
        QCOMPARE(look.dialogs.colorsAsked, QList<QColor>{inUse});
        QCOMPARE(look.f.settings.GetSetting("VRAX", section, key), colorSetting(inUse));
        QCOMPARE(textColour ? look.text(element) : look.background(element), inUse);
        QCOMPARE(look.focused(), QString("txtChkin"));
    }

    // Cancelling the window and line colours stores the current window colour and 0 for the line,
    // which is black.
    void cancellingTheWindowAndLineColoursKeepsThem()
    {
        LookFixture look;
        look.open();
        const QColor window = look.f.window->palette().color(QPalette::Window);
        look.dialogs.colors = {std::nullopt, std::nullopt};
        look.command("mnuFormatFormBackgroundColor");
        look.command("mnuFormatFormLineColor");
        QCOMPARE(look.stored("Form", "BGcolor"), colorSetting(window));
        QCOMPARE(look.stored("Form", "LineColor"), QString("0"));
        QCOMPARE(look.presentation->appearance().CurrentLineColor, QColor(Qt::black));
    }

    // Cancelling all three fonts keeps every font shown. The controls and the net info values
    // still store their current family and size, while the caption keys Form Size and Form Bold
    // stay empty.
    void cancellingAFontKeepsTheLookButOnlyTheCaptionsStoreNothing()
    {
        LookFixture look;
        look.open();
        const QFont controls = look.font("lstCounties");
        const QFont values = look.font("lblNetMgr");
        const QFont captions = look.font("Label1");
        look.dialogs.fonts = {std::nullopt, std::nullopt, std::nullopt};
        look.command("mnuFormatControlsFont");
        look.command("mnuFormatFormFont");
        look.command("mnuFormatFormDataFont");
        QCOMPARE(look.stored("Screen", "Font"), controls.family());
        QCOMPARE(look.stored("Screen", "Size"), sizeSetting(controls.pointSizeF()));
        QCOMPARE(look.stored("FormData", "Size"), sizeSetting(values.pointSizeF()));
        QCOMPARE(look.stored("Form", "Size"), QString());
        QCOMPARE(look.stored("Form", "Bold"), QString());
        QCOMPARE(look.font("lstCounties"), controls);
        QCOMPARE(look.font("lblNetMgr"), values);
        QCOMPARE(look.font("Label1"), captions);
        QCOMPARE(look.focused(), QString("txtChkin"));
    }

    // The number checked is 205*65536 + 250*256 + 255 = 13499135, blue first.
    void aNewBackgroundShowsAtOnceOnListsBoxesAndPreamble()
    {
        LookFixture look;
        look.open();
        const QColor cream(255, 250, 205);
        look.dialogs.colors = {cream};
        look.command("mnuFormatControlsBackgroundColor");
        QCOMPARE(look.stored("Screen", "BGcolor"), QString::number(205 * 65536 + 250 * 256 + 255));
        // The members list and the preamble box take the new background along with the other lists
        // and boxes; a caption such as Label1 does not.
        for (const QString& name : ListsAndBoxes + QStringList{"lst1", "rtxtPreamble"})
            QVERIFY2(look.background(name) == cream, qPrintable(name));
        QVERIFY(look.background("Label1") != cream);
        // What the operator sees inside the members list.
        const QImage members = look.control("lst1")->grab().toImage();
        QCOMPARE(members.pixelColor(members.width() / 2, members.height() / 2), cream);
    }

    // The window colour reaches frames and captions but not the members list or the menu bar.
    void theWindowBackgroundReachesFramesAndCaptionsOnly()
    {
        LookFixture look;
        look.open();
        const QColor sky(200, 220, 255);
        look.dialogs.colors = {sky};
        look.command("mnuFormatFormBackgroundColor");
        QCOMPARE(look.f.window->palette().color(QPalette::Window), sky);
        for (const char* name : {"fraCounties", "FraSearch", "lblCall", "lblCS"})
            QVERIFY2(look.background(name) == sky, name);
        QVERIFY(look.background("lst1") != sky);
        QVERIFY(look.f.window->menuBar()->palette().color(QPalette::Window) != sky);
    }

    void aNewLineColourIsDrawnAtOnce()
    {
        LookFixture look;
        look.open();
        // The border runs 120 twips inside the client area.
        const int borderX = qRound(120 / look.twipsX());
        const int middleY = look.clientSize().height() / 2;
        // Black is the line colour before any choice, matching the LineColor 0 expected when that
        // dialog is cancelled.
        QCOMPARE(look.client().pixelColor(borderX, middleY), QColor(Qt::black));
        look.dialogs.colors = {QColor(255, 0, 0)};
        look.command("mnuFormatFormLineColor");
        // Pure red is stored as 255, the red part alone.
        QCOMPARE(look.stored("Form", "LineColor"), QString("255"));
        QCOMPARE(look.client().pixelColor(borderX, middleY), QColor(255, 0, 0));
        // The separator between the counties and the members as well.
        const int separatorX = int(look.clientSize().width() * look.twipsX() / 4.8 / look.twipsX());
        QCOMPARE(look.client().pixelColor(separatorX, middleY), QColor(255, 0, 0));
        QCOMPARE(look.focused(), QString("txtChkin"));
    }

    // Each format command, whether the dialog returns a font or a colour, ends with the focus back
    // in the check-in box.
    void everyFormatCommandEndsInTheCheckinBox()
    {
        LookFixture look;
        look.open();
        const QStringList items = {"mnuFormatControlsFont", "mnuFormatControlsColor", "mnuFormatControlsBackgroundColor",
                                   "mnuFormatFormFont", "mnuFormatFormFontColor", "mnuFormatFormBackgroundColor",
                                   "mnuFormatFormLineColor", "mnuFormatFormDataFont", "mnuFormatFormDataFontColor"};
        for (const QString& item : items) {
            look.dialogs.fonts = {QFont("Arial", 12)};
            look.dialogs.colors = {QColor(10, 20, 30)};
            // Moving the focus away before each command makes the check prove that the command
            // itself returns it.
            look.control("lstCounties")->setFocus();
            look.command(item);
            QVERIFY2(look.focused() == "txtChkin", qPrintable(item));
        }
    }

    // On the first start the stored size 20 and background 255 are ignored, and Arial is written
    // for the captions and the net info values.
    void theFirstStartKeepsTheDesignedLook()
    {
        LookFixture look(false);
        look.store("Screen", "Size", "20");
        look.store("Screen", "BGColor", "255");
        look.open();
        QVERIFY(look.font("lstCounties").pointSizeF() != 20.0);
        QVERIFY(look.background("lst1") != QColor(255, 0, 0));
        QCOMPARE(look.stored("Form", "Font"), QString("Arial"));
        QCOMPARE(look.stored("FormData", "Font"), QString("Arial"));
    }

    void theLookChosenSurvivesACloseAndANewStart()
    {
        LookFixture look;
        look.open();
        // Set through setPointSizeF so the fractional size survives and can be compared with the
        // stored string 9.75.
        QFont captions("Serif");
        captions.setPointSizeF(9.75);
        // Fonts in menu order: controls, then captions, then net info. The colours follow the six
        // colour commands in the loop's order.
        look.dialogs.fonts = {QFont("Courier", 14, QFont::Bold, true), captions, QFont("Arial", 13, QFont::Bold)};
        look.dialogs.colors = {QColor(0, 0, 128), QColor(255, 255, 224), QColor(128, 0, 0), QColor(230, 230, 250),
                               QColor(0, 128, 0), QColor(0, 0, 255)};
        for (const char* item : {"mnuFormatControlsFont", "mnuFormatFormFont", "mnuFormatFormDataFont",
                                 "mnuFormatControlsColor", "mnuFormatControlsBackgroundColor", "mnuFormatFormFontColor",
                                 "mnuFormatFormBackgroundColor", "mnuFormatFormLineColor", "mnuFormatFormDataFontColor"})
            look.command(item);
        // The close writes the session's settings and the new start reads them back into every
        // control.
        look.restart();

        // On disk, as another run of the program reads them.
        const SettingsStore disk(look.f.tree.dir.path() + "/settings");
        QCOMPARE(disk.GetSetting("VRAX", "Screen", "Font"), QString("Courier"));
        QCOMPARE(disk.GetSetting("VRAX", "Screen", "Size"), QString("14"));
        QCOMPARE(disk.GetSetting("VRAX", "Form", "Size"), QString("9.75"));
        // Green (0,128,0) is 128*256 = 32768; the blue (0,0,255) chosen for the net info text is
        // 255*65536 = 16711680.
        QCOMPARE(disk.GetSetting("VRAX", "Form", "LineColor"), QString("32768"));
        QCOMPARE(disk.GetSetting("VRAX", "FormData", "FontColor"), QString("16711680"));

        QCOMPARE(look.font("lstCounties").family(), QString("Courier"));
        QVERIFY(look.font("lstCounties").bold() && look.font("lstCounties").italic());
        // The members list again keeps Consolas but takes the controls' 14 points.
        QCOMPARE(look.font("lst1").family(), QString("Consolas"));
        QCOMPARE(look.font("lst1").pointSizeF(), 14.0);
        QCOMPARE(look.font("Label1").family(), QString("Serif"));
        QCOMPARE(look.font("Label1").pointSizeF(), 9.75);
        QCOMPARE(look.font("lblNetMgr").family(), QString("Arial"));
        QCOMPARE(look.font("lblNetMgr").pointSizeF(), 13.0);
        QCOMPARE(look.text("lst1"), QColor(0, 0, 128));
        QCOMPARE(look.background("txtName"), QColor(255, 255, 224));
        QCOMPARE(look.text("Label1"), QColor(128, 0, 0));
        QCOMPARE(look.f.window->palette().color(QPalette::Window), QColor(230, 230, 250));
        QCOMPARE(look.presentation->appearance().CurrentLineColor, QColor(0, 128, 0));
        QCOMPARE(look.text("lblNetCtl"), QColor(0, 0, 255));
    }

    // Setting up faults is required here: without it the test fails with the reason rather than
    // passing untested.
    void aLookThatCannotBeSavedAtTheCloseIsTold()
    {
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        LookFixture look;
        look.open();
        look.dialogs.colors = {QColor(0, 0, 128)};
        look.command("mnuFormatControlsColor");
        {
            // The close's first write (the Ding option) reaches the disk; the fonts and colours after it do not.
            ScopedFault fault({FailRename, EIO, "/settings/", 1});
            look.f.window->close();
            // The fault must have been hit, or the close wrote everything and the test would prove
            // nothing.
            QVERIFY(fault.hits() > 0);
        }
        QStringList told;
        for (const Question& question : look.f.messages.asked)
            told.append(question.text);
        // The first message the operator is given must report the unsaved session; all messages
        // are joined into the failure text.
        QVERIFY2(told.first().startsWith("THE SETTINGS OF THIS SESSION WERE NOT SAVED: "), qPrintable(told.join(" | ")));
        const SettingsStore disk(look.f.tree.dir.path() + "/settings");
        // The controls text colour was stored when chosen, as (0,0,128) = 128*65536 = 8388608, so
        // only the close's later writes are lost.
        QCOMPARE(disk.GetSetting("VRAX", "Screen", "FGColor"), QString("8388608")); // as chosen, before the close
        QCOMPARE(disk.GetSetting("VRAX", "Form", "LineColor"), QString());
    }

    // The error handler ends the program once and stores the controls' and captions' font and
    // background, but neither the net info colour nor the line colour.
    void theErrorHandlerSavesTheControlsAndCaptionsOnly()
    {
        LookFixture look;
        look.open();
        look.f.window->ErrorHandler("SUBSCRIPT OUT OF RANGE");
        QCOMPARE(look.f.programEnds, 1);
        QVERIFY(!look.stored("Screen", "Font").isEmpty());
        QVERIFY(!look.stored("Screen", "BGColor").isEmpty());
        QVERIFY(!look.stored("Form", "Size").isEmpty());
        QVERIFY(!look.stored("Form", "BGColor").isEmpty());
        QCOMPARE(look.stored("FormData", "FontColor"), QString());
        QCOMPARE(look.stored("Form", "LineColor"), QString());
    }

    // The throwing font dialog is swapped in before open(), which is when beforeLoad passes it to
    // Presentation.
    void aFailingCaptionsFontGoesToTheErrorHandler()
    {
        FailingDialogs failing;
        LookFixture look;
        look.usedDialogs = &failing;
        look.open();
        look.command("mnuFormatControlsFont");
        QCOMPARE(look.f.programEnds, 0); // the controls' font only skips what failed
        QCOMPARE(look.focused(), QString("txtChkin"));
        // A failing captions font goes to the error handler: the program ends, the thrown text is
        // shown, and the Crash flag is stored as True.
        look.command("mnuFormatFormFont");
        QCOMPARE(look.f.programEnds, 1);
        QCOMPARE(look.f.messages.asked.last().text, QString("FONT LIST UNREADABLE"));
        QCOMPARE(look.stored("Crash", "Crash"), QString("True"));
    }

    // A colour that cannot be stored is still shown, with a status beginning FORMAT NOT SAVED, the
    // notify sound, and the focus back in the check-in box.
    void aChoiceThatCannotBeStoredIsToldAndStillShown()
    {
        LookFixture look;
        look.open();
        // A folder where the settings file belongs: no write can replace it.
        const QString file = look.f.tree.dir.path() + "/settings/vrax.json";
        // Replacing the settings file with a folder of the same name makes any later write of it
        // fail.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
        look.dialogs.colors = {QColor(255, 255, 0)};
        look.command("mnuFormatControlsBackgroundColor");
        QVERIFY(look.f.label("lblStatus").startsWith("FORMAT NOT SAVED: "));
        QVERIFY(look.f.sound.played.contains(look.f.tree.tree.notifySound()));
        QCOMPARE(look.background("lst1"), QColor(255, 255, 0));
        QCOMPARE(look.focused(), QString("txtChkin"));
    }

    // Hiding the preamble makes FraStations 96% of the client height and moves FraSearch under
    // fraAdd at the same left and width; showing it again brings back 63.49% and puts FraSearch to
    // the right of the preamble.
    void turningThePreambleOffRelaysTheMiddleColumn()
    {
        LookFixture look;
        look.open();
        const QSize client = look.clientSize();
        look.command("mnuOptionsDisablePreambleWindow");
        QVERIFY(look.control("fraPreamble")->isHidden());
        const QRect stations = look.control("FraStations")->geometry();
        // A difference of up to one pixel is allowed, for rounding.
        QVERIFY(qAbs(stations.height() - client.height() * 0.96) <= 1);
        const QRect add = look.control("fraAdd")->geometry();
        const QRect search = look.control("FraSearch")->geometry();
        QCOMPARE(search.left(), add.left());
        QCOMPARE(search.width(), add.width());
        QVERIFY(search.top() > add.bottom());

        look.command("mnuOptionsDisablePreambleWindow");
        QVERIFY(!look.control("fraPreamble")->isHidden());
        QVERIFY(qAbs(look.control("FraStations")->height() - client.height() * 0.6349) <= 1);
        QVERIFY(look.control("FraSearch")->x() > look.control("fraPreamble")->geometry().right());
    }

    // Frames follow the current client size. Fonts and the controls the layout does not place
    // follow the ratio of the new height to the height at start-up.
    void thePanelsFollowTheWindowsSize()
    {
        LookFixture look;
        look.open();
        const double lst1Size = look.font("lst1").pointSizeF();
        const QRect preamble = look.control("rtxtPreamble")->geometry();
        const QSize before = look.clientSize();
        // Halves the width and takes half the client height off the window, so a 900-pixel client
        // becomes 450 high.
        look.f.window->resize(look.f.window->width() / 2, look.f.window->height() - before.height() / 2);
        // QTRY_COMPARE waits for the resize to be handled before the layout is measured.
        QTRY_COMPARE(look.clientSize().height(), before.height() - before.height() / 2);
        const QSize after = look.clientSize();
        const QRect counties = look.control("fraCounties")->geometry();
        // fraCounties is expected at 19.27% of the new client width and 96.33% of its height, to
        // within one pixel.
        QVERIFY(qAbs(counties.width() - after.width() * 0.1927) <= 1);
        QVERIFY(qAbs(counties.height() - after.height() * 0.9633) <= 1);
        // Fonts and what the layout leaves alone follow the height from the start-up record.
        const double y = double(after.height()) / before.height();
        QVERIFY(qAbs(look.font("lst1").pointSizeF() - lst1Size * y) < 0.01);
        QVERIFY(qAbs(look.control("rtxtPreamble")->y() - preamble.y() * y) <= 1);

        // Back to the start size: back to the start look, not a rescale of the rescale.
        look.f.window->resize(look.f.window->width() * 2, look.f.window->height() + before.height() / 2);
        // Exact comparisons here show that sizes are derived from the start-up record each time,
        // so going back to the start size gives back the start values exactly.
        QTRY_COMPARE(look.clientSize(), before);
        QCOMPARE(look.font("lst1").pointSizeF(), lst1Size);
        QCOMPARE(look.control("rtxtPreamble")->geometry(), preamble);
    }

    // On a small screen a long status is drawn inside its place, its beginning readable and the
    // whole text in the tool tip; a short one keeps the label's full size.
    void aLongStatusStaysInsideItsPlaceOnASmallScreen()
    {
        LookFixture look(true, QSize(1024, 768));
        look.open();
        auto* status = qobject_cast<FittingLabel*>(look.control("lblStatus"));
        QVERIFY(status);
        const QString text = "W8ALD DATE NOT SAVED (CANNOT WRITE Aldermere.dat: THE DISK IS FULL)  -  BRINDLE NOT "
                             "SEARCHED (THE FILE CANNOT BE READ)";
        // Wrapped in the label's own font, the text needs far more room than its place has.
        const QRect place = status->contentsRect();
        // The wrapped text needs more than twice the label's height, so it cannot fit at the
        // label's own font size.
        QVERIFY(QFontMetrics(status->font()).boundingRect(QRect(0, 0, place.width(), 0), Qt::TextWordWrap, text).height()
                > 2 * place.height());

        look.f.window->setStatus(text);
        // Rendering the label before shown() is read.
        status->grab();
        const FittedText shown = status->shown();
        QCOMPARE(status->text(), text);
        QVERIFY(shown.cut);
        QVERIFY(shown.lines.first().startsWith("W8ALD DATE"));
        // Every shown line, at the shrunk font's line spacing, fits within the label's height; the
        // font may shrink only as far as SmallestShare of the label's own size.
        QVERIFY(shown.lines.size() * QFontMetrics(shown.font).lineSpacing() <= place.height());
        QVERIFY(shown.font.pointSizeF() >= status->font().pointSizeF() * FittingLabel::SmallestShare - 0.01);
        QCOMPARE(status->toolTip(), text);

        // A short status is drawn at the label's own size, uncut and without a tool tip.
        look.f.window->setStatus("W8ZZ NOT FOUND");
        status->grab();
        QVERIFY(!status->shown().cut);
        QCOMPARE(status->shown().font.pointSizeF(), status->font().pointSizeF());
        QCOMPARE(status->toolTip(), QString());
    }

    // Minimising leaves the members list's geometry and font as they were.
    void minimisingLeavesTheControlsAlone()
    {
        LookFixture look;
        look.open();
        const QRect members = look.control("lst1")->geometry();
        const QFont font = look.font("lst1");
        look.f.window->showMinimized();
        QTRY_VERIFY(look.f.window->isMinimized());
        QCOMPARE(look.control("lst1")->geometry(), members);
        QCOMPARE(look.font("lst1"), font);
    }

    // After a half-height resize shrinks the members list below 11 points, maximising shows the
    // stored 12 on the controls again and sets MaximizedRefresh.
    void maximisingShowsTheStoredControlsFont()
    {
        LookFixture look;
        look.store("Screen", "Size", "12");
        look.open();
        look.f.window->resize(look.f.window->width(), look.f.window->height() / 2);
        QTRY_VERIFY(look.font("lst1").pointSizeF() < 11);
        look.f.window->showMaximized();
        QTRY_VERIFY(look.f.window->isMaximized());
        QTRY_COMPARE(look.font("lst1").pointSizeF(), 12.0);
        QCOMPARE(look.font("lstCounties").pointSizeF(), 12.0);
        QVERIFY(look.presentation->appearance().MaximizedRefresh);
    }
};

QTEST_MAIN(PresentationTest)
#include "tst_presentation.moc"
