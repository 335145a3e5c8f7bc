/*
 * Drives the roster window through the main window as an operator does. RosterFixture builds a
 * main window over a temporary tree whose settings hold a stored roster, plus a loopback HTTP
 * server that publishes the roster file and a RosterEditor that fetches it when the window opens.
 * Tests click buttons, list lines and pop-up commands, then read the window's boxes, the main
 * window's labels and the stored settings. Server trouble is staged by paths that answer empty,
 * too large, with non-roster bytes, never, or not at all; a full disk is staged by a ScopedFault
 * on the settings folder.
 */
#include "faults.h"
#include "frm_net_ctl.h"
#include "http_client.h"
#include "loopback_http_server.h"
#include "member_panel.h"
#include "roster_editor.h"
#include "roster_files.h"
#include "whole_file.h"
#include "window_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cerrno>

using namespace vrax;
using namespace vrax::test;
using namespace std::chrono_literals;

namespace {

// Path where the fixture publishes the good roster. The editor fetches it when the roster window
// opens.
const QString RosterPath = QStringLiteral("/files/encdb.txt");
// Weekday lines lst1 shows after a good load, Sunday first, with name and call separated by two
// spaces.
const QStringList ServerDays{"SAM  W8SUN", "MONA  K8MON", "TOM  N8TUE", "WENDY  W8WED", "THEO  KD8THU", "FRIEDA  AB8FRI",
                             "SATCHEL  W8SAT"};
// The five alternates lstAltNC shows after a good load.
const QStringList ServerAlternates{"ALAN  K8ALA", "ALBERTA  N8ALB", "ALICE  W8ALC", "ALDO  KC8ALD", "ALEXANDRA  WB8ALE"};
// Stored weekday roster, one space between name and call. It stays shown whenever the server
// roster cannot be used.
const QStringList StoredDays{"OLDSUN W8OSU", "OLDMON W8OMO", "OLDTUE W8OTU", "OLDWED W8OWE", "OLDTHU W8OTH",
                             "OLDFRI W8OFR", "OLDSAT W8OSA"};
// Stored alternates, written under keys "1" to "3".
const QStringList StoredAlternates{"OLD ALT1 W8OA1", "OLD ALT2 W8OA2", "OLD ALT3 W8OA3"};
// The tests match these colours as substrings of style sheets on the status label and the main
// window's CHANGE button.
const QString Green = QStringLiteral("rgb(0, 255, 0)");
const QString Yellow = QStringLiteral("rgb(255, 255, 0)");

// The main window with its member panel and the roster attached, over a temporary tree with a
// stored roster; a server on 127.0.0.1 publishes the net's roster file. The day is a Sunday, the
// operator is SAM, W8SUN, and the stored net manager is GLORIA, KE8PIN.
struct RosterFixture {
    // Owns the settings, temporary tree, clock, screen, message, sound and pop-up fakes and the
    // main window itself.
    WindowFixture f;
    LoopbackHttpServer server;
    QtHttpClient http;
    // Read only when the editor is built, so a test that wants a shorter wait must set it before
    // that.
    std::chrono::milliseconds timeout = 2s;
    // Declared after f, so these are destroyed before the main window they are attached to.
    std::unique_ptr<MemberPanel> panel;
    std::unique_ptr<RosterEditor> editor;

    // Builds the stored state before any window exists: the server file, the weekday and alternate
    // roster, the net manager, the operator, the instructions file and one member area.
    RosterFixture()
    {
        server.serve(RosterPath, joined(serverRosterRecords()));
        // Each stored line is split into name and call and saved under NetCtl and NetCtlCall,
        // keyed by weekday name. Index i follows weekdayNames, whose first entry is the day SAM is
        // stored for.
        for (int i = 0; i < 7; ++i) {
            const SplitStation station = SplitLine(StoredDays.at(i));
            set(QStringLiteral("NetCtl"), weekdayNames().at(i), station.name);
            set(QStringLiteral("NetCtlCall"), weekdayNames().at(i), station.call);
        }
        // Alternate keys start at "1", so key "0" stays empty, as storedAlternates expects.
        for (int i = 0; i < StoredAlternates.size(); ++i)
            set(QStringLiteral("AltNCS"), QString::number(i + 1), StoredAlternates.at(i));
        set(QStringLiteral("Settings"), QStringLiteral("NetMgr"), QStringLiteral("GLORIA"));
        set(QStringLiteral("Settings"), QStringLiteral("NetMgrCall"), QStringLiteral("KE8PIN"));
        set(QStringLiteral("Settings"), QStringLiteral("User Name"), QStringLiteral("SAM"));
        set(QStringLiteral("Settings"), QStringLiteral("User Call"), QStringLiteral("W8SUN"));
        // The file ends in CRLF; the window shows it with a plain LF ending (see
        // opensWithTheServerRoster).
        f.tree.writeFile(f.tree.tree.appDataPath() + QStringLiteral("AltNCS.txt"), "Pick a line, then OK.\r\n");
        // Area 1 holds one member and the end marker; addChangesADayForGood picks this area to
        // fill the main window's list.
        f.writeArea(1, {record("W8ABC", "MARY ANN", "ALDERMERE", "GENERAL", "TARN", "3/4/2026"), record("**EOF*")});
    }
    void set(const QString& section, const QString& key, const QString& value)
    {
        f.settings.SaveSetting(Vrax, section, key, value);
    }
    QString get(const QString& section, const QString& key) const { return f.settings.GetSetting(Vrax, section, key); }

    void openMain()
    {
        // Startup values are read from settings at this point, so anything the test stores before
        // openMain reaches the main window.
        f.startup = StartupValues::fromSettings(f.settings, f.clock, f.screen);
        f.open();
        panel = std::make_unique<MemberPanel>(*f.window);
        // The editor gets the main window, the client, and the URL and time-out it fetches from
        // when the roster window opens.
        editor = std::make_unique<RosterEditor>(*f.window, http, RosterSource{server.url(RosterPath), timeout});
        // Waiting for activation lets clicks and focus checks land on an active window.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    }
    // Opens the roster window with the main window's CHANGE button.
    FrmNetCtl* openFromChange()
    {
        // The main window is opened on first use, so a test may call openMain itself first to
        // change it before the roster window opens.
        if (!f.window)
            openMain();
        QTest::mouseClick(f.find<QPushButton>(QStringLiteral("CmdChange")), Qt::LeftButton);
        return window();
    }
    FrmNetCtl* openFromMenu()
    {
        if (!f.window)
            openMain();
        f.action(QStringLiteral("mnuChgCtl"))->trigger();
        return window();
    }
    // Null whenever no roster window is open; tests use this to see the window close.
    FrmNetCtl* window() const { return editor->openWindow(); }

    template <typename T> T* in(const QString& name) const
    {
        // An unknown name stops the run with that name, instead of failing later on a null
        // pointer.
        T* child = window()->findChild<T*>(name);
        if (!child)
            qFatal("the roster window has no %s", qPrintable(name));
        return child;
    }
    QLineEdit* box(const QString& name) const { return in<QLineEdit>(name); }
    QString text(const QString& name) const { return box(name)->text(); }
    QPushButton* button(const QString& name) const { return in<QPushButton>(name); }
    QListWidget* list(const QString& name) const { return in<QListWidget>(name); }
    // The list is looked up by name on each access, so the texts always come from the window open
    // now.
    QStringList lines(const QString& name) const
    {
        QStringList texts;
        for (int i = 0; i < list(name)->count(); ++i)
            texts.append(list(name)->item(i)->text());
        return texts;
    }
    QString status() const { return in<QLabel>(QStringLiteral("lblRosterStatus"))->text(); }
    void click(const QString& name) const { QTest::mouseClick(in<QWidget>(name), Qt::LeftButton); }
    void clickLine(const QString& listName, int row, Qt::MouseButton button = Qt::LeftButton) const
    {
        QListWidget* l = list(listName);
        // Clicks inside the viewport at the centre of the row's rectangle, as a pointer would.
        QTest::mouseClick(l->viewport(), button, {}, l->visualItemRect(l->item(row)).center());
    }
    // Right-clicks an alternate and picks a command of the pop-up menu.
    void choose(int row, const QString& command)
    {
        // The handler runs when the window shows a pop-up: it records the menu and triggers the
        // named command. It is cleared afterwards, so later pop-ups are not answered.
        QMenu* shown = nullptr;
        f.onPopup = [&](QMenu* menu) {
            shown = menu;
            menu->findChild<QAction*>(command)->trigger();
        };
        QListWidget* l = list(QStringLiteral("lstAltNC"));
        // A negative row presses near the viewport's bottom-left corner instead of on a line.
        const QPoint at = row < 0 ? QPoint(5, l->viewport()->height() - 3) : l->visualItemRect(l->item(row)).center();
        // A press, not a click: the pop-up comes up on the press.
        QTest::mousePress(l->viewport(), Qt::RightButton, {}, at);
        f.onPopup = {};
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), QStringLiteral("mnuAltNC"));
    }
    // Selecting all first makes the typed keys replace whatever the box held. Return is sent only
    // when asked for.
    void type(const QString& name, const QString& keys, bool enter = false) const
    {
        click(name);
        box(name)->selectAll();
        QTest::keyClicks(box(name), keys);
        if (enter)
            QTest::keyClick(box(name), Qt::Key_Return);
    }
    QString mainLabel(const QString& name) const { return f.label(name); }
    QPushButton* mainChange() const { return f.find<QPushButton>(QStringLiteral("CmdChange")); }
    // The ID reminder counts as running while this timer is active.
    bool idTimerRunning() const { return f.window->findChild<QTimer*>(QStringLiteral("IDTimer"))->isActive(); }
    // Name and call are joined with one space, so stored values compare equal to StoredDays'
    // single-space lines.
    QStringList storedDays() const
    {
        QStringList days;
        for (const QString& day : weekdayNames())
            days.append(get(QStringLiteral("NetCtl"), day) + u' ' + get(QStringLiteral("NetCtlCall"), day));
        return days;
    }
    QStringList storedAlternates() const
    {
        QStringList values;
        // Reads keys "0" through "7", eight values, so an unused key shows up as an empty string
        // at its position.
        for (int key = 0; key <= 7; ++key)
            values.append(get(QStringLiteral("AltNCS"), QString::number(key)));
        return values;
    }
    // Empty when no widget has the focus.
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    QString settingsFolder() const { return f.tree.dir.path() + QStringLiteral("/settings"); }
    // The raw settings file bytes; the fault tests compare them to prove nothing was written.
    QByteArray settingsFile() const { return f.tree.readFile(settingsFolder() + QStringLiteral("/vrax.json")); }
};

} // namespace

// The roster window, opened from the main window and driven as the operator does.
class FrmNetCtlTest : public QObject {
    Q_OBJECT
private slots:
    // After a good load, both lists show the server lines and the status is green. The weekday
    // roster in settings now holds the server's lines with one space between name and call, and
    // the fetched file is kept as encdb.txt at the drive root.
    void opensWithTheServerRoster()
    {
        RosterFixture r;
        FrmNetCtl* window = r.openFromChange();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Change NET CONTROL/MANAGER"));
        QCOMPARE(r.lines("lst1"), ServerDays);
        QCOMPARE(r.lines("lstAltNC"), ServerAlternates);
        QCOMPARE(r.status(), QStringLiteral("ROSTER UPDATED FROM 127.0.0.1"));
        QVERIFY(r.in<QLabel>("lblRosterStatus")->styleSheet().contains(Green));
        QCOMPARE(r.text("txtDay"), QStringLiteral("Sunday"));
        QCOMPARE(r.text("TxtMgrName"), QStringLiteral("GLORIA"));
        QCOMPARE(r.text("TxtMgrCall"), QStringLiteral("KE8PIN"));
        QCOMPARE(r.text("TxtCtlName"), QString());
        QCOMPARE(r.text("TxtCtlCall"), QString());
        QCOMPARE(r.in<QPlainTextEdit>("txtInstr")->toPlainText(), QStringLiteral("Pick a line, then OK.\n"));
        QCOMPARE(r.storedDays(), (QStringList{"SAM W8SUN", "MONA K8MON", "TOM N8TUE", "WENDY W8WED", "THEO KD8THU",
                                              "FRIEDA AB8FRI", "SATCHEL W8SAT"}));
        // The stored file holds exactly the bytes the server sent.
        QCOMPARE(r.f.tree.readFile(r.f.tree.tree.driveRoot() + "encdb.txt"), joined(serverRosterRecords()));

        const QList<std::pair<const char*, const char*>> captions = {
            {"Frame2", "INSTRUCTIONS"}, {"Frame1", "NET CONTROLS"}, {"fraAltNC", "ALT NET CONTROLS"},
            {"FraNetCtl", "NET CONTROL OPERATIONS"}, {"FraNetMgr", "NET MANAGER"}};
        for (const auto& [name, caption] : captions)
            QCOMPARE(r.in<QGroupBox>(name)->title(), QString(caption));
        const QList<std::pair<const char*, const char*>> labels = {
            {"LblNetCtlName", "NAME"}, {"LblCtlCall", "CALL"}, {"lblDay", "DAY"}, {"Label2", "NAME"}, {"Label1", "CALL"}};
        for (const auto& [name, caption] : labels)
            QCOMPARE(r.in<QLabel>(name)->text(), QString(caption));
        // The third field is whether the button is enabled. EDIT, ADD and OK start disabled and
        // need a picked line or a confirmed day.
        const QList<std::tuple<const char*, const char*, bool>> buttons = {
            {"cmdAddAltNC", "ADD ALT NC", true}, {"cmdEdit", "EDIT", false}, {"cmdAdd", "ADD", false},
            {"cmdOK", "OK", false}, {"cmdClrNC", "&CLEAR", true}, {"CmdChange", "CHANGE", true},
            {"CmdClrNM", "&CLEAR", true}, {"cmdClose", "CLOSE", true}};
        for (const auto& [name, caption, enabled] : buttons) {
            QCOMPARE(r.button(name)->text(), QString(caption));
            QCOMPARE(r.button(name)->isEnabled(), enabled);
        }
        // The pop-up menu and its two actions are children of the roster window.
        QCOMPARE(r.in<QMenu>("mnuAltNC")->title(), QStringLiteral("&AltNC"));
        QCOMPARE(r.in<QAction>("mnuEditEdit")->text(), QStringLiteral("&Edit"));
        QCOMPARE(r.in<QAction>("mnuEditDelete")->text(), QStringLiteral("&Delete"));
    }

    void tabOrderOfTheBoxes()
    {
        RosterFixture r;
        r.openFromChange();
        // The focus arrives after events are processed, so this waits for it.
        QTRY_COMPARE(r.focused(), QStringLiteral("TxtCtlName"));
        QStringList order{r.focused()};
        // Four Tabs visit the other boxes; the day box comes between the manager's name and the
        // manager's call.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.append(r.focused());
        }
        QCOMPARE(order, (QStringList{"TxtCtlName", "TxtCtlCall", "TxtMgrName", "txtDay", "TxtMgrCall"}));
    }

    void windowCentredOnTheScreen()
    {
        RosterFixture r;
        r.f.screen.screenSize = QSize(1600, 1200);
        FrmNetCtl* window = r.openFromChange();
        // With a 1600-pixel-wide screen, the x position is half of what is left after the window's
        // width, using integer division.
        QCOMPARE(window->x(), (1600 - window->width()) / 2);
        QCOMPARE(window->y(), (1200 - window->height()) / 2);
    }

    // Whatever the server does, the window opens in time with the stored roster and says why.
    void opensWhateverTheServerDoes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("status");
        QTest::newRow("empty reply") << "/empty" << "THE ROSTER FILE ON 127.0.0.1 IS EMPTY: THE STORED ROSTER IS SHOWN";
        QTest::newRow("not found") << "/files/none.txt" << "127.0.0.1 ANSWERED WITH ERROR 404: THE STORED ROSTER IS SHOWN";
        QTest::newRow("never answers") << "/silent" << "NO ANSWER FROM 127.0.0.1 IN TIME: THE STORED ROSTER IS SHOWN";
        QTest::newRow("too large") << "/huge" << "THE ANSWER FROM 127.0.0.1 IS TOO LARGE: THE STORED ROSTER IS SHOWN";
        QTest::newRow("garbage") << "/garbage"
                                 << "THE FILE ON 127.0.0.1 IS NOT A ROSTER FILE: THE STORED ROSTER IS SHOWN";
        // An empty path means the test closes the server after taking its URL, so the connection
        // is refused.
        QTest::newRow("server down") << "" << "NO CONNECTION TO 127.0.0.1: THE STORED ROSTER IS SHOWN";
    }
    void opensWhateverTheServerDoes()
    {
        QFETCH(QString, path);
        QFETCH(QString, status);
        RosterFixture r;
        // A 500 ms time-out lets the never-answering row fail well inside the 5-second limit
        // checked below.
        r.timeout = 500ms;
        r.server.serve(QStringLiteral("/empty"), {});
        // A 200 KiB reply of spaces serves the too-large row.
        r.server.serve(QStringLiteral("/huge"), QByteArray(200 * 1024, ' '));
        r.server.serve(QStringLiteral("/garbage"), QByteArray(400, '\x07'));
        r.server.route(QStringLiteral("/silent"), [](const LoopbackHttpServer::Request&) {
            LoopbackHttpServer::Response response;
            response.neverAnswer = true;
            return response;
        });
        // The main window is built by hand, not with openMain, so the editor can get the URL this
        // row chooses.
        r.f.startup = StartupValues::fromSettings(r.f.settings, r.f.clock, r.f.screen);
        r.f.open();
        r.panel = std::make_unique<MemberPanel>(*r.f.window);
        // The URL is taken while the server still listens, so it names the port that closing then
        // leaves unanswered.
        const QUrl url = r.server.url(path.isEmpty() ? RosterPath : path);
        if (path.isEmpty())
            r.server.close();
        r.editor = std::make_unique<RosterEditor>(*r.f.window, r.http, RosterSource{url, r.timeout});

        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(r.mainChange(), Qt::LeftButton);
        // The click returns only once the window has opened, so the elapsed time covers the whole
        // load.
        QVERIFY2(clock.elapsed() < 5000, "the window waited past the time-out");
        QVERIFY(r.window() && r.window()->isVisible());
        QCOMPARE(r.status(), status);
        QVERIFY(!r.in<QLabel>("lblRosterStatus")->styleSheet().contains(Green));
        QCOMPARE(r.lines("lst1"), StoredDays);
        QCOMPARE(r.lines("lstAltNC"), StoredAlternates);
        QCOMPARE(r.storedDays(), StoredDays);
        // After a failed load, keys "1" to "3" still hold the stored alternates and the other keys
        // stay empty.
        QCOMPARE(r.storedAlternates(), (QStringList{"", "OLD ALT1 W8OA1", "OLD ALT2 W8OA2", "OLD ALT3 W8OA3", "", "", "", ""}));
        // No server file is written when the load fails.
        QVERIFY(!QFile::exists(r.f.tree.tree.driveRoot() + "encdb.txt"));
    }

    void shortServerFile()
    {
        RosterFixture r;
        // Only the first nine of the twelve records are served. These are the seven weekdays and
        // the first two alternates; the third alternate slot keeps its stored value.
        r.server.serve(RosterPath, joined(serverRosterRecords(), 9));
        r.openFromChange();
        QCOMPARE(r.status(),
                 QStringLiteral("ONLY 9 OF 12 ROSTER ENTRIES ON 127.0.0.1 COULD BE READ: THE OTHERS ARE AS STORED"));
        QCOMPARE(r.lines("lst1"), ServerDays);
        QCOMPARE(r.lines("lstAltNC"), (QStringList{"ALAN  K8ALA", "ALBERTA  N8ALB", "OLD ALT3 W8OA3"}));
    }

    void blankWeekdayRecord()
    {
        RosterFixture r;
        QList<QByteArray> records = serverRosterRecords();
        // A Tuesday record with empty name and call is shown and stored as VACANT and NONE.
        records[2] = rosterRecord("Tuesday", "", "");
        r.server.serve(RosterPath, joined(records));
        r.openFromChange();
        QCOMPARE(r.lines("lst1").at(2), QStringLiteral("VACANT  NONE"));
        QCOMPARE(r.get("NetCtl", "Tuesday"), QStringLiteral("VACANT"));
        QCOMPARE(r.get("NetCtlCall", "Tuesday"), QStringLiteral("NONE"));
    }

    void modalFromTheMenu()
    {
        RosterFixture r;
        // From the menu the window is application-modal, and the main window's mode label reads
        // "Change Call".
        FrmNetCtl* window = r.openFromMenu();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(r.mainLabel("lblMode"), QStringLiteral("Change Call"));
        QCOMPARE(r.lines("lst1"), ServerDays);
        // Asked again while open: the same window, loaded once.
        r.f.action(QStringLiteral("mnuChgCtl"))->trigger();
        QCOMPARE(r.window(), window);
        // The second request reused the open window and sent no second fetch.
        QCOMPARE(r.server.requests.size(), 1);
        // The focus is taken away first, so the check below shows that closing moved none back.
        r.f.txtChkin()->clearFocus();
        r.click("cmdClose");
        QTRY_VERIFY(!r.window());
        // Opened from the menu, closing moves no focus.
        QVERIFY(r.f.window->focusWidget() != r.f.txtChkin());
    }

    void modelessFromChange()
    {
        RosterFixture r;
        FrmNetCtl* window = r.openFromChange();
        // From CHANGE the window is non-modal and the mode label stays empty.
        QCOMPARE(window->windowModality(), Qt::NonModal);
        QCOMPARE(r.mainLabel("lblMode"), QString());
        QTest::mouseClick(r.mainChange(), Qt::LeftButton);
        QCOMPARE(r.window(), window);
        QCOMPARE(r.server.requests.size(), 1);
        r.click("cmdClose");
        QTRY_VERIFY(!r.window());
        // The main window, active again, has the focus in the check-in box.
        QCOMPARE(r.f.window->focusWidget()->objectName(), QStringLiteral("txtChkin"));
    }

    // With the manager boxes cleared, CLOSE leaves the window open, but the window's own close box
    // still closes it.
    void closeNeedsTheManagersName()
    {
        RosterFixture r;
        FrmNetCtl* window = r.openFromChange();
        r.click("CmdClrNM");
        QCOMPARE(r.text("TxtMgrName"), QString());
        QCOMPARE(r.text("TxtMgrCall"), QString());
        r.click("cmdClose");
        QVERIFY(window->isVisible());
        window->close(); // the window's close box
        QTRY_VERIFY(!r.window());
    }

    void pickingALineFillsTheBoxes()
    {
        RosterFixture r;
        r.openFromChange();
        r.clickLine("lst1", 3);
        QCOMPARE(r.text("TxtCtlName"), QStringLiteral("WENDY"));
        // The call keeps one leading space: the line separates name and call with two spaces, and
        // the second space stays with the call.
        QCOMPARE(r.text("TxtCtlCall"), QStringLiteral(" W8WED"));
        // A weekday line enables OK but not ADD.
        QVERIFY(r.button("cmdOK")->isEnabled());
        QVERIFY(!r.button("cmdAdd")->isEnabled());
        r.clickLine("lstAltNC", 4);
        QCOMPARE(r.text("TxtCtlName"), QStringLiteral("ALEXANDRA"));
        QCOMPARE(r.text("TxtCtlCall"), QStringLiteral(" WB8ALE"));
        // EDIT stays disabled for a picked alternate until the call box is clicked.
        QVERIFY(!r.button("cmdEdit")->isEnabled());
        r.click("TxtCtlCall");
        QVERIFY(r.button("cmdEdit")->isEnabled());
    }

    void okSetsTheSessionsNetControl_data()
    {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("netControl");
        QTest::addColumn<QString>("label4");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("reminder");
        // Today's line for the operator makes the main window show NET CONTROL, turns CHANGE green
        // and keeps its caption, and runs the reminder. Any other station gives ALT NET CONTROL,
        // yellow and "CHANGED", and stops the reminder.
        QTest::newRow("today's line, the operator") << "lst1" << 0 << "SAM    W8SUN" << "NET CONTROL" << Green << "CHANGE" << true;
        QTest::newRow("another day's line") << "lst1" << 3 << "WENDY    W8WED" << "ALT NET CONTROL" << Yellow << "CHANGED" << false;
        QTest::newRow("an alternate") << "lstAltNC" << 1 << "ALBERTA    N8ALB" << "ALT NET CONTROL" << Yellow << "CHANGED"
                                      << false;
    }
    void okSetsTheSessionsNetControl()
    {
        QFETCH(QString, listName);
        QFETCH(int, row);
        QFETCH(QString, netControl);
        QFETCH(QString, label4);
        QFETCH(QString, colour);
        QFETCH(QString, caption);
        QFETCH(bool, reminder);
        RosterFixture r;
        r.openMain();
        // The reminder is set to the opposite of the expected result, so only OK can bring it to
        // the value checked.
        r.f.window->setIdReminderRunning(!reminder);
        r.openFromChange();
        r.clickLine("lst1", 0); // today's line first: an alternate picked after it is still no weekday
        r.clickLine(listName, row);
        r.type("TxtMgrName", "hank");
        r.type("TxtMgrCall", "w8hnk");
        r.click("cmdOK");
        // OK closes the roster window.
        QTRY_VERIFY(!r.window());
        QCOMPARE(r.mainLabel("lblNetCtl"), netControl);
        // The manager is upper-cased, with name and call separated by three spaces.
        QCOMPARE(r.mainLabel("lblNetMgr"), QStringLiteral("HANK   W8HNK"));
        QCOMPARE(r.mainLabel("Label4"), label4);
        QVERIFY2(r.mainChange()->styleSheet().contains(colour), qPrintable(r.mainChange()->styleSheet()));
        QCOMPARE(r.mainChange()->text(), caption);
        QCOMPARE(r.idTimerRunning(), reminder);
        const StartupValues& startup = r.f.window->startup();
        QVERIFY(startup.NetControlChanged);
        // The session's net control is compared by name and by the last word of the expected
        // label, so the spacing in the label does not matter.
        QCOMPARE(startup.TodayNetControlName + u' ' + startup.TodayNetControlCall,
                 SplitLine(netControl).name + u' ' + netControl.split(u' ', Qt::SkipEmptyParts).last());
        // OK stores nothing.
        QCOMPARE(r.get("Settings", "NetMgr"), QStringLiteral("GLORIA"));
        // Opened again, the window shows the manager of the caption.
        r.openFromChange();
        // The new manager is kept for the session only and shown again the next time the window
        // opens.
        QCOMPARE(r.text("TxtMgrName"), QStringLiteral("HANK"));
        QCOMPARE(r.text("TxtMgrCall"), QStringLiteral("W8HNK"));
    }

    // With the reminder running, a blink timer active and the ID time label shown, OK for a
    // non-operator line stops both timers and hides the label.
    void okForSomebodyElseEndsABlinkingReminder()
    {
        RosterFixture r;
        r.openMain();
        r.f.window->setIdReminderRunning(true);
        QTimer* blink = r.f.window->findChild<QTimer*>(QStringLiteral("Timer1"));
        blink->start();
        r.f.window->idTimeLabel()->show();
        r.openFromChange();
        r.clickLine("lst1", 4);
        r.click("cmdOK");
        QVERIFY(!r.idTimerRunning());
        QVERIFY(!blink->isActive());
        QVERIFY(r.f.window->idTimeLabel()->isHidden());
    }

    void okNeedsANameAndTheManagersCall()
    {
        RosterFixture r;
        r.openFromChange();
        r.clickLine("lst1", 0);
        // With the manager's call empty, OK does nothing: the window stays open and the main
        // window keeps the net control it read from settings at startup.
        r.box("TxtMgrCall")->clear();
        r.click("cmdOK");
        QVERIFY(r.window());
        QCOMPARE(r.mainLabel("lblNetCtl"), QStringLiteral("OLDSUN   W8OSU"));
        QVERIFY(!r.f.window->startup().NetControlChanged);
    }

    void dayBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("buttons");
        // A full weekday name in any case is shown capitalised and enables OK and ADD. An
        // abbreviation empties the box, leaves both disabled and keeps the focus in it.
        QTest::newRow("tuesday") << "tuesday" << "Tuesday" << true;
        QTest::newRow("FRIDAY") << "FRIDAY" << "Friday" << true;
        QTest::newRow("tues") << "tues" << "" << false;
    }
    void dayBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, buttons);
        RosterFixture r;
        r.openFromChange();
        r.box("txtDay")->clear();
        r.box("txtDay")->setFocus();
        QTest::keyClicks(r.box("txtDay"), typed);
        QTest::keyClick(r.box("txtDay"), Qt::Key_Return);
        QCOMPARE(r.text("txtDay"), shown);
        QCOMPARE(r.button("cmdOK")->isEnabled(), buttons);
        QCOMPARE(r.button("cmdAdd")->isEnabled(), buttons);
        QVERIFY(r.window()->isVisible()); // Enter presses no button
        if (!buttons)
            QCOMPARE(r.focused(), QStringLiteral("txtDay"));
    }

    void typingAStation()
    {
        RosterFixture r;
        r.openFromChange();
        // Return in the name box upper-cases the name and moves the focus to the call box.
        r.type("TxtCtlName", "hank", true);
        QCOMPARE(r.focused(), QStringLiteral("TxtCtlCall"));
        QCOMPARE(r.text("TxtCtlName"), QStringLiteral("HANK"));
        QTest::keyClicks(r.box("TxtCtlCall"), "w8hn1x");
        QTest::keyClick(r.box("TxtCtlCall"), Qt::Key_Return);
        // A call that is refused is cleared and the focus stays; the notify sound plays once.
        QCOMPARE(r.text("TxtCtlCall"), QString());
        QCOMPARE(r.focused(), QStringLiteral("TxtCtlCall"));
        QCOMPARE(r.f.sound.played, QStringList{r.f.tree.tree.notifySound()});
        QTest::keyClicks(r.box("TxtCtlCall"), "w8hnk");
        QTest::keyClick(r.box("TxtCtlCall"), Qt::Key_Return);
        // An accepted call is kept as typed, in lower case, and the focus moves on to the day box.
        QCOMPARE(r.text("TxtCtlCall"), QStringLiteral("w8hnk"));
        QCOMPARE(r.focused(), QStringLiteral("txtDay"));
        // The day box checked what it holds as it took the focus.
        QCOMPARE(r.text("txtDay"), QStringLiteral("Sunday"));
        QVERIFY(r.button("cmdOK")->isEnabled());
        QVERIFY(r.button("cmdAdd")->isEnabled());
    }

    void addChangesADayForGood_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("netControl");
        // ADD changes the main window's net control only when the day is today. For another day,
        // the main window keeps its stored Sunday line.
        QTest::newRow("today") << "sunday" << "WENDY    W8WED";
        QTest::newRow("another day") << "friday" << "OLDSUN   W8OSU";
    }
    void addChangesADayForGood()
    {
        QFETCH(QString, day);
        QFETCH(QString, netControl);
        RosterFixture r;
        r.openMain();
        r.f.chooseArea("ALDERMERE");
        // Choosing area ALDERMERE fills the main window's list with its one member; after ADD the
        // list is empty.
        QCOMPARE(r.f.lines("lst1").size(), 1);
        r.openFromChange();
        r.clickLine("lst1", 3);
        r.type("txtDay", day, true);
        r.click("cmdAdd");
        // Exactly one question is asked: this text, no title, an exclamation icon, and Yes and No
        // buttons.
        QCOMPARE(r.f.messages.asked.size(), 1);
        const Question asked = r.f.messages.asked.first();
        QCOMPARE(asked.text, QStringLiteral("THIS WILL PERMANENTLY CHANGE THE SELECTED DAY'S NET CONTROL. ARE YOU SURE?"));
        QCOMPARE(asked.title, QString());
        QCOMPARE(asked.icon, MessageIcon::Exclamation);
        QCOMPARE(asked.buttons, MessageButtons::YesNo);

        // weekdayNumber counts from 1, so "sunday" gives row 0 and "friday" gives row 5.
        const int row = weekdayNumber(day) - 1;
        QCOMPARE(r.get("NetCtl", weekdayNames().at(row)), QStringLiteral("WENDY"));
        // The call is stored with its leading space as it stood in the box. That is why the list
        // line below shows two spaces.
        QCOMPARE(r.get("NetCtlCall", weekdayNames().at(row)), QStringLiteral(" W8WED"));
        QCOMPARE(r.lines("lst1").at(row), QStringLiteral("WENDY  W8WED"));
        QCOMPARE(r.lines("lst1").at(2), QStringLiteral("TOM N8TUE")); // the weekday list is now the stored one
        QCOMPARE(r.mainLabel("lblNetCtl"), netControl);
        QVERIFY(r.f.lines("lst1").isEmpty());
        QVERIFY(r.window()->isVisible());
    }

    void addAnsweredNo()
    {
        RosterFixture r;
        r.openFromChange();
        r.clickLine("lst1", 3);
        r.type("txtDay", "friday", true);
        // The queued No answers the confirmation, so nothing is stored and the list keeps the
        // server lines.
        r.f.messages.answers = {Answer::No};
        r.click("cmdAdd");
        QCOMPARE(r.get("NetCtl", "Friday"), QStringLiteral("FRIEDA"));
        QCOMPARE(r.lines("lst1"), ServerDays);
    }

    void addNeedsAWeekdayInTheBox()
    {
        RosterFixture r;
        r.openFromChange();
        r.clickLine("lst1", 3);
        r.type("txtDay", "friday", true);
        // ADD checks the text the box holds when it is pressed, not the day confirmed earlier.
        r.box("txtDay")->setText(QStringLiteral("Fridya")); // typed over after the check
        r.click("cmdAdd");
        QCOMPARE(r.get("NetCtl", "Fridya"), QString());
        QCOMPARE(r.get("NetCtl", "Friday"), QStringLiteral("FRIEDA"));
    }

    void addAlternate()
    {
        RosterFixture r;
        r.openFromChange();
        r.type("TxtCtlName", "hank");
        r.type("TxtCtlCall", "W8HNK");
        r.click("cmdAddAltNC");
        // The server's five alternates fill keys "1" to "5", so the first new one lands at key "6"
        // and the next at "7".
        QCOMPARE(r.get("AltNCS", "6"), QStringLiteral("HANK W8HNK"));
        QCOMPARE(r.lines("lstAltNC"), ServerAlternates + QStringList{"HANK W8HNK"});
        QCOMPARE(r.text("TxtCtlName"), QString());
        QCOMPARE(r.text("TxtCtlCall"), QString());
        r.type("TxtCtlName", "IDA");
        r.type("TxtCtlCall", "N8IDA");
        r.click("cmdAddAltNC");
        r.type("TxtCtlName", "JOE");
        r.type("TxtCtlCall", "K8JOE");
        // Keys "1" to "7" are all in use, so the press stores nothing and the boxes keep what was
        // typed.
        r.click("cmdAddAltNC"); // all seven in use: nothing happens
        QCOMPARE(r.lines("lstAltNC").size(), 7);
        QCOMPARE(r.text("TxtCtlName"), QStringLiteral("JOE"));
        QCOMPARE(r.storedAlternates().last(), QStringLiteral("IDA N8IDA"));
    }

    void editAnAlternate()
    {
        RosterFixture r;
        r.openFromChange();
        r.clickLine("lstAltNC", 2);
        r.choose(2, "mnuEditEdit");
        // Edit mode hides and disables the day box and enables OK.
        QVERIFY(r.window()->EditAlternateMode());
        QVERIFY(r.in<QLabel>("lblDay")->isHidden());
        QVERIFY(r.box("txtDay")->isHidden());
        QVERIFY(!r.box("txtDay")->isEnabled());
        QVERIFY(r.button("cmdOK")->isEnabled());
        r.type("TxtCtlCall", "W8ALX", true); // Enter does nothing while an alternate is edited
        QCOMPARE(r.focused(), QStringLiteral("TxtCtlCall"));
        QVERIFY(r.f.sound.played.isEmpty());
        r.click("cmdEdit");
        // Row 2 of the list is stored under key "3", one past the row.
        QCOMPARE(r.get("AltNCS", "3"), QStringLiteral("ALICE W8ALX"));
        QCOMPARE(r.lines("lstAltNC").at(2), QStringLiteral("ALICE W8ALX"));
        // Saving ends edit mode, disables OK, brings the day box back and clears both boxes.
        QVERIFY(!r.window()->EditAlternateMode());
        QVERIFY(!r.button("cmdOK")->isEnabled());
        QVERIFY(!r.box("txtDay")->isHidden());
        QVERIFY(r.box("txtDay")->isEnabled());
        QCOMPARE(r.text("TxtCtlName"), QString());
        QCOMPARE(r.text("TxtCtlCall"), QString());
    }

    void rightClickPicksTheLineUnderThePointer()
    {
        RosterFixture r;
        r.openFromChange();
        r.clickLine("lstAltNC", 0);
        // A right-click on the line already chosen keeps the typed text. A right-click on another
        // line picks that line as a click would.
        r.type("TxtCtlName", "ALANA"); // typed over the chosen line: kept when it is right-clicked
        r.choose(0, "mnuEditEdit");
        QCOMPARE(r.text("TxtCtlName"), QStringLiteral("ALANA"));
        r.choose(3, "mnuEditEdit"); // another line: chosen as by a click
        QCOMPARE(r.text("TxtCtlName"), QStringLiteral("ALDO"));
        QCOMPARE(r.list("lstAltNC")->currentRow(), 3);
    }

    void editWithNoAlternateChosen()
    {
        RosterFixture r;
        r.openFromChange();
        r.type("TxtCtlName", "NOBODY");
        r.click("cmdEdit");
        // With no alternate chosen, EDIT stores the name, a space and the empty call under key
        // "0", which the list does not show.
        QCOMPARE(r.get("AltNCS", "0"), QStringLiteral("NOBODY "));
        QCOMPARE(r.lines("lstAltNC"), ServerAlternates);
    }

    void deleteAnAlternate()
    {
        RosterFixture r;
        r.openFromChange();
        r.clickLine("lstAltNC", 1);
        r.choose(1, "mnuEditDelete");
        // Deleting row 1 moves the later alternates up one key and empties the last used key, key
        // "5".
        QCOMPARE(r.lines("lstAltNC"), (QStringList{"ALAN  K8ALA", "ALICE  W8ALC", "ALDO  KC8ALD", "ALEXANDRA  WB8ALE"}));
        QCOMPARE(r.storedAlternates(),
                 (QStringList{"", "ALAN  K8ALA", "ALICE  W8ALC", "ALDO  KC8ALD", "ALEXANDRA  WB8ALE", "", "", ""}));
        QCOMPARE(r.text("TxtCtlName"), QString());
        QCOMPARE(r.text("TxtCtlCall"), QString());
    }

    void changeTheNetManager()
    {
        RosterFixture r;
        r.openFromChange();
        r.type("TxtMgrName", "hank");
        r.type("TxtMgrCall", "w8hnk");
        // Without a net control name, CHANGE changes neither the main window nor the settings.
        r.click("CmdChange"); // no net control name: nothing happens
        QCOMPARE(r.mainLabel("lblNetMgr"), QStringLiteral("GLORIA   KE8PIN"));
        QCOMPARE(r.get("Settings", "NetMgr"), QStringLiteral("GLORIA"));

        r.clickLine("lst1", 2);
        r.click("CmdChange");
        // With a line picked, CHANGE both updates the main window's manager and stores it in
        // settings; the window stays open.
        QCOMPARE(r.mainLabel("lblNetMgr"), QStringLiteral("HANK   W8HNK"));
        QCOMPARE(r.get("Settings", "NetMgr"), QStringLiteral("HANK"));
        QCOMPARE(r.get("Settings", "NetMgrCall"), QStringLiteral("W8HNK"));
        QVERIFY(r.window()->isVisible());
        r.click("cmdClose");
        QTRY_VERIFY(!r.window());
        r.openFromChange();
        QCOMPARE(r.text("TxtMgrName"), QStringLiteral("HANK"));
    }

    void clearTheNetControlBoxes()
    {
        RosterFixture r;
        r.openFromChange();
        r.clickLine("lst1", 1);
        // CLEAR empties the name, call and day boxes and puts the focus back in the name box.
        r.click("cmdClrNC");
        QCOMPARE(r.text("TxtCtlName"), QString());
        QCOMPARE(r.text("TxtCtlCall"), QString());
        QCOMPARE(r.text("txtDay"), QString());
        QCOMPARE(r.focused(), QStringLiteral("TxtCtlName"));
    }

    // A change the settings cannot take is told in the status line; the lists, the stored roster
    // and the main window's net control stay as they were, and the same command works once the
    // disk takes writes again.
    void aChangeThatCannotBeSavedIsTold_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("notSaved");
        QTest::addColumn<QString>("saved");
        QTest::newRow("ADD") << "cmdAdd" << "FRIDAY'S NET CONTROL NOT SAVED: THE DISK IS FULL"
                             << "FRIDAY'S NET CONTROL SAVED";
        QTest::newRow("ADD ALT NC") << "cmdAddAltNC" << "ALTERNATE WENDY  W8WED NOT SAVED: THE DISK IS FULL"
                                    << "ALTERNATE WENDY  W8WED SAVED";
        QTest::newRow("EDIT") << "cmdEdit" << "ALTERNATE ALICE W8ALX NOT SAVED: THE DISK IS FULL"
                              << "ALTERNATE ALICE W8ALX SAVED";
        QTest::newRow("Delete") << "mnuEditDelete"
                                << "THE DELETION OF ALTERNATE ALBERTA  N8ALB NOT SAVED: THE DISK IS FULL"
                                << "ALTERNATE ALBERTA  N8ALB DELETED";
        QTest::newRow("CHANGE") << "CmdChange" << "THE NET MANAGER NOT SAVED: THE DISK IS FULL"
                                << "THE NET MANAGER SAVED";
    }
    void aChangeThatCannotBeSavedIsTold()
    {
        QFETCH(QString, command);
        QFETCH(QString, notSaved);
        QFETCH(QString, saved);
        // An unavailable fault hook fails the test, so the disk-full checks are never passed
        // without running.
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        RosterFixture r;
        r.openFromChange();
        // Each command first needs its own input: a confirmed day, a picked line, an alternate in
        // edit mode, or a line plus a new manager.
        if (command == "cmdAdd") {
            r.clickLine("lst1", 3);
            r.type("txtDay", "friday", true);
        } else if (command == "cmdAddAltNC") {
            r.clickLine("lst1", 3);
        } else if (command == "cmdEdit") {
            r.clickLine("lstAltNC", 2);
            r.choose(2, "mnuEditEdit");
            r.type("TxtCtlCall", "W8ALX");
        } else if (command == "CmdChange") {
            r.clickLine("lst1", 2);
            r.type("TxtMgrName", "hank");
            r.type("TxtMgrCall", "w8hnk");
        }
        const auto run = [&] {
            if (command == "mnuEditDelete")
                r.choose(1, command);
            else
                r.click(command);
        };
        // Everything the failed command must leave alone is captured before it runs.
        const QStringList days = r.lines("lst1");
        const QStringList alternates = r.lines("lstAltNC");
        const QStringList storedDays = r.storedDays();
        const QStringList storedAlternates = r.storedAlternates();
        const QByteArray before = r.settingsFile();
        const QString netControl = r.mainLabel("lblNetCtl");
        {
            // Every write inside the settings folder fails with a full disk until the end of this
            // block. hits shows that the command did try to write.
            ScopedFault full({FailWrite, ENOSPC, r.settingsFolder()});
            run();
            QVERIFY(full.hits() > 0);
        }
        QCOMPARE(r.status(), notSaved);
        QVERIFY(!r.in<QLabel>("lblRosterStatus")->styleSheet().contains(Green));
        // The failure plays the notify sound once. The later successful run adds no sound, so the
        // count stays at one.
        QCOMPARE(r.f.sound.played, QStringList{r.f.tree.tree.notifySound()});
        QCOMPARE(r.lines("lst1"), days);
        QCOMPARE(r.lines("lstAltNC"), alternates);
        QCOMPARE(r.storedDays(), storedDays);
        QCOMPARE(r.storedAlternates(), storedAlternates);
        QCOMPARE(r.settingsFile(), before);
        QCOMPARE(r.mainLabel("lblNetCtl"), netControl);
        QVERIFY(r.window()->isVisible());
        if (command == "CmdChange") // the session's manager is changed all the same
            QCOMPARE(r.mainLabel("lblNetMgr"), QStringLiteral("HANK   W8HNK"));

        // Run again with the disk writable, the same command succeeds: the status turns green and
        // the settings file changes.
        run();
        QCOMPARE(r.status(), saved);
        QVERIFY(r.in<QLabel>("lblRosterStatus")->styleSheet().contains(Green));
        QVERIFY(r.settingsFile() != before);
        QCOMPARE(r.f.sound.played.size(), 1);
        if (command == "cmdEdit")
            QCOMPARE(r.get("AltNCS", "3"), QStringLiteral("ALICE W8ALX"));
    }

    void aServerRosterThatCannotBeSavedLeavesTheStoredOneShown()
    {
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        RosterFixture r;
        // The main window opens before the fault, so only the roster load meets the full disk.
        r.openMain();
        const QByteArray before = r.settingsFile();
        {
            ScopedFault full({FailWrite, ENOSPC, r.settingsFolder()});
            r.openFromChange();
        }
        QCOMPARE(r.status(), QStringLiteral("THE ROSTER FROM 127.0.0.1 NOT SAVED: THE DISK IS FULL. THE STORED ROSTER IS SHOWN"));
        QVERIFY(!r.in<QLabel>("lblRosterStatus")->styleSheet().contains(Green));
        QCOMPARE(r.lines("lst1"), StoredDays);
        QCOMPARE(r.lines("lstAltNC"), StoredAlternates);
        QCOMPARE(r.storedDays(), StoredDays);
        QCOMPARE(r.settingsFile(), before);
        // The server's file is kept all the same.
        QCOMPARE(r.f.tree.readFile(r.f.tree.tree.driveRoot() + "encdb.txt"), joined(serverRosterRecords()));
    }

    void instructionsText_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        // A UTF-8 file is decoded as UTF-8. A file with the same character as one byte, which is
        // not valid UTF-8, is read one byte per character.
        QTest::newRow("UTF-8") << QByteArray("Caf\xc3\xa9 line") << QStringLiteral("Caf\u00e9 line");
        QTest::newRow("one byte a character") << QByteArray("Caf\xe9 line") << QStringLiteral("Caf\u00e9 line");
        // TextFileCap bytes is the largest file shown; one byte more and the window shows no text
        // at all.
        QByteArray longest(TextFileCap, 'A');
        // A newline at every 80th byte, from index 79 on, gives lines of 79 characters each.
        for (qsizetype at = 79; at < longest.size(); at += 80)
            longest[at] = '\n';
        QTest::newRow("the most a shown text holds") << longest << QString::fromLatin1(longest);
        QTest::newRow("larger: no such text") << longest + 'A' << QString();
    }
    void instructionsText()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        RosterFixture r;
        r.f.tree.writeFile(r.f.tree.tree.appDataPath() + QStringLiteral("AltNCS.txt"), file);
        r.openFromChange();
        QCOMPARE(r.in<QPlainTextEdit>("txtInstr")->toPlainText(), shown);
    }

    void missingInstructions()
    {
        RosterFixture r;
        // Without the instructions file the box is empty, and the roster still loads from the
        // server.
        QFile::remove(r.f.tree.tree.appDataPath() + QStringLiteral("AltNCS.txt"));
        r.openFromChange();
        QCOMPARE(r.in<QPlainTextEdit>("txtInstr")->toPlainText(), QString());
        QCOMPARE(r.lines("lst1"), ServerDays);
    }
};

// A full application, since the tests show and focus real widgets.
QTEST_MAIN(FrmNetCtlTest)
#include "tst_frm_net_ctl.moc"
