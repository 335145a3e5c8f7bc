/*
 * Drives the member info panel end to end through a real main window, the way an operator does:
 * each test builds a PanelFixture over a temporary data tree holding two area files, opens the
 * window, then clicks, types and picks pop-up menu commands. Assertions read back the panel's
 * boxes and mode label, the status label, the roster list, settings entries, session flags and the
 * raw bytes of the area files, so each check covers both what is shown and what is written. Most
 * tests start from openAldermere, which puts the ALDERMERE roster on screen and checks N8Z in with
 * a click, so their expected files are built from aldermereAfterClick rather than aldermere.
 * Data-driven tests pair a _data slot that declares columns and rows with the slot of the same
 * name that fetches them.
 */
#include "caret_line_edit.h"
#include "faults.h"
#include "member_panel.h"
#include "member_rules.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include <cerrno>
#include <optional>

using namespace vrax;
using namespace vrax::test;

namespace {

// Date the tests expect in records the program stamps during a test (the click check-in, an add, a
// delete); every expectation built from it only holds if it agrees with the date the fixture's
// window treats as today.
const QByteArray Today = "12/13/2026";

// ALDERMERE (area 1): three members, a vacated slot between them, then the end marker.
QList<QByteArray> aldermere()
{
    // Slot numbers used by areaWith count from 1 in this order: slot 2 is KD8QX, slot 3 the
    // vacated record that an add reuses, slot 4 N8Z after it, and the last record, with only its
    // call given, is the end marker.
    return {record("W8ABC", "MARY ANN", "ALDERMERE", "GENERAL", "TARN", "3/4/2026"),
            record("KD8QX", "JOHN", "ALDERMERE", "EXTRA", "EAST FENWICK", "11/30/2026"),
            record("VACANT", "", "", "", "", "6/1/2026"),
            record("N8Z", "AL", "ALDERMERE", "TECH", "OSK", "12/1/2026"),
            record("**EOF*")};
}
// Area number of the second file the fixture writes; tests compare its bytes to show that commands
// on the ALDERMERE roster leave it alone, and use it to send adds and duplicate-call checks into
// another area.
constexpr int Texas = 124;
// The single member of area Texas unless a test rewrites that file; its call is the target of the
// typed search and of the held-call and duplicate cases.
QByteArray texasMember() { return record("K5TXA", "BOB", "TEXAS", "GENERAL", "AUSTIN TX", "12/1/2026"); }

// A main window with the member panel, over a temporary tree, active so that focus moves as
// the operator sees them.
struct PanelFixture {
    // Holds the window, the temporary tree, settings, sound and message recorders; its startup
    // values and area files must be set before open() so the window starts from them.
    WindowFixture f;
    // Made only in open(), after the window exists, so it stays null for a fixture that is never
    // opened; declared after f, so it is destroyed before the window it was built on.
    std::unique_ptr<MemberPanel> panel;

    // Writing both area files here, before open(), lets a test rewrite one of them (as refusedAdds
    // does for Texas) before the window first reads it.
    PanelFixture(QSize screen = QSize(1280, 1024))
    {
        f.startup.ScreenWidth = screen.width();
        f.startup.ScreenHeight = screen.height();
        f.writeArea(1, aldermere());
        f.writeArea(Texas, {texasMember()});
    }
    // Order matters: the panel is built on an existing window, and the window must be active
    // before any click, because the focus checks rely on focus moving inside the active window.
    void open()
    {
        f.open();
        panel = std::make_unique<MemberPanel>(*f.window);
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    }
    // ALDERMERE on screen, N8Z checked in by a click (which enables the Edit commands).
    void openAldermere()
    {
        open();
        f.chooseArea("ALDERMERE");
        // f.row finds a roster line by its leading text; "N8" matches N8Z, the member in slot 4,
        // and the click checks it in and stamps its record with Today.
        f.clickLine(f.row("N8"));
        // Sounds from the check-in are cleared so notified() in a test sees only what its own
        // steps played.
        f.sound.played.clear();
    }

    CaretLineEdit* box(const QString& name) const { return f.find<CaretLineEdit>(name); }
    QString text(const QString& name) const { return box(name)->text(); }
    QPushButton* button(const QString& name) const { return f.find<QPushButton>(name); }
    // Returns an empty name when nothing has the focus, so a comparison with a box name fails
    // instead of dereferencing null.
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    // isVisible is true only when the widget and all its parents are shown, which is how the
    // layout tests tell hidden boxes from shown ones.
    bool shown(const QString& name) const { return f.find<QWidget>(name)->isVisible(); }

    // A mouse click moves the focus as the operator does, so the focus-in and focus-out handling
    // of the box being left and the box entered both run.
    void click(const QString& name) const { QTest::mouseClick(f.find<QWidget>(name), Qt::LeftButton); }
    // Clicks into a box and types; the box's own focus rules run first.
    void type(const QString& name, const QString& keys) const
    {
        click(name);
        QTest::keyClicks(box(name), keys);
    }
    // Replaces what a box holds, as selecting its text with the mouse and typing over it does.
    void retype(const QString& name, const QString& keys) const
    {
        // The click alone leaves whatever the box's focus rules put there; selecting all after it
        // makes the typed keys replace the whole text.
        click(name);
        box(name)->selectAll();
        QTest::keyClicks(box(name), keys);
    }
    // Chooses a command from the pop-up menu of a member line.
    void choose(const QString& lineStart, const QString& action)
    {
        // The hook fires while the pop-up menu is open, so the command is triggered from inside
        // the right-click handling, as a menu pick would be; clearing it at once keeps a later
        // right click in the same test from choosing again.
        f.onPopup = [this, action](QMenu*) { f.action(action)->trigger(); };
        f.clickLine(f.row(lineStart), Qt::RightButton);
        f.onPopup = {};
    }
    // Walks a whole non-listed add: checking in an unknown call puts it in the early list,
    // clicking that entry opens ADD with the call filled and the focus in the name box, then the
    // other boxes are filled and Save pressed; the county is typed last so leaving it cannot send
    // the focus on to an empty city box.
    void addNonListed(const QString& call, const QString& name, const QString& county, const QString& status,
                      const QString& city) const
    {
        f.checkIn(call);
        QListWidget* early = f.list("lstEarly");
        // The early list holds calls in upper case, hence toUpper; entry.first() needs the
        // check-in to have put exactly this call there.
        const QList<QListWidgetItem*> entry = early->findItems(call.toUpper(), Qt::MatchExactly);
        QTest::mouseClick(early->viewport(), Qt::LeftButton, {}, early->visualItemRect(entry.first()).center());
        QTest::keyClicks(box("txtName"), name); // the click put the focus there
        type("txtCS", city);
        type("txtStatus", status);
        type("txtCounty", county);
        click("cmdSave");
    }
    // True when the tree's notify sound has played since the sounds were last cleared; tests use
    // it with the status label as the sign of a refusal or error.
    bool notified() const { return f.sound.played.contains(f.tree.tree.notifySound()); }
    // Order is call, name, county, class, city, the same order the expected lists in the tests are
    // written in.
    QStringList boxTexts() const
    {
        return {text("txtCall"), text("txtName"), text("txtCounty"), text("txtStatus"), text("txtCS")};
    }
};

// Slot is counted from 1, so slot 2 replaces records[1]; records are joined with no separator, the
// way the area file bytes are compared. Example: areaWith(aldermereAfterClick(), 2, r) is the
// post-click file with KD8QX's record replaced by r and the other four unchanged.
QByteArray areaWith(QList<QByteArray> records, int slot, const QByteArray& replacement)
{
    records[slot - 1] = replacement;
    return records.join();
}
// ALDERMERE as it stands after N8Z's click check-in.
QList<QByteArray> aldermereAfterClick()
{
    // Index 3 is slot 4, N8Z; only its date changes, to Today, because openAldermere's click
    // checks it in.
    QList<QByteArray> records = aldermere();
    records[3] = record("N8Z", "AL", "ALDERMERE", "TECH", "OSK", Today);
    return records;
}

} // namespace

// The member info panel: its boxes, Edit and Save, adding a non-listed station, change of call
// and delete, driven through the main window as the operator does.
class MemberPanelTest : public QObject {
    Q_OBJECT

private slots:
    // Right after open the panel shows its captions and buttons, keeps the new-call pair hidden,
    // has both modes off, and enables Cancel only once a box gets the focus.
    void panelStartsIdle()
    {
        PanelFixture p;
        p.open();
        const QList<std::pair<const char*, const char*>> captions = {
            {"lblCall", "CALL"}, {"lblName", "NAME"}, {"lblCounty", "COUNTY"}, {"lblStatus1", "CLASS"},
            {"lblCS", "CITY"}, {"LblNew", "NEW CALL"}, {"lblMode", ""}};
        for (const auto& [name, caption] : captions)
            QCOMPARE(p.f.label(name), QString(caption));
        QCOMPARE(p.button("cmdSave")->text(), QString("&Save"));
        QCOMPARE(p.button("cmdCancel")->text(), QString("&Cancel"));
        QVERIFY(!p.button("cmdCancel")->isEnabled());
        // lblMode must be visible even though its caption is empty until a mode starts.
        for (const char* name : {"txtCall", "txtName", "txtCounty", "txtStatus", "txtCS", "lblMode", "cmdSave", "cmdCancel"})
            QVERIFY2(p.shown(name), name);
        QVERIFY(!p.shown("TxtNew"));
        QVERIFY(!p.shown("LblNew"));
        // In the idle layout Save sits below the city box; the change-of-call layout moves it.
        QVERIFY(p.button("cmdSave")->y() > p.box("txtCS")->geometry().bottom());
        QVERIFY(!p.panel->NonListedAddMode());
        QVERIFY(!p.panel->ChangeCallMode());

        // A click into any panel box is what enables Cancel.
        p.click("txtName");
        QVERIFY(p.button("cmdCancel")->isEnabled());
    }

    // Each row gives the box, the keys sent, the text while the box still has the focus, and the
    // text once the focus has moved on. Example: the name row types "mary7 anz\bn!": the 7 and !
    // are dropped, the backspace removes z, giving "mary ann"; upper case is applied only on
    // leaving, giving "MARY ANN".
    void typedKeys_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        // Hyphen, comma and period are dropped from a call while its digits stay.
        QTest::newRow("call: digits, no punctuation") << "txtCall" << "k-d8,q.x" << "kd8qx" << "KD8QX";
        QTest::newRow("name: no digits, Backspace") << "txtName" << "mary7 anz\bn!" << "mary ann" << "MARY ANN";
        QTest::newRow("county") << "txtCounty" << "alder-mere" << "aldermere" << "ALDERMERE";
        QTest::newRow("class") << "txtStatus" << "tech+1" << "tech" << "TECH";
        // In the city box period and comma are dropped but blanks are kept.
        QTest::newRow("city: no commas") << "txtCS" << "st. louis, mo" << "st louis mo" << "ST LOUIS MO";
    }
    void typedKeys()
    {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        PanelFixture p;
        p.open();
        p.type(box, keys);
        QCOMPARE(p.text(box), typed);
        // Clicking the check-in box takes the focus off the panel box, which is when its text
        // turns to upper case.
        p.click("txtChkin");
        QCOMPARE(p.text(box), left);
    }

    // Return moves the focus on in the order call, name, county, class, city; the city box is last
    // and keeps it. A county naming no area keeps the focus, is emptied and plays the notify
    // sound, while an empty county passes on.
    void enterInABox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("notify");
        QTest::newRow("call") << "txtCall" << "w8abc" << "txtName" << "W8ABC" << false;
        QTest::newRow("name") << "txtName" << "mary" << "txtCounty" << "MARY" << false;
        QTest::newRow("county, lower case") << "txtCounty" << "aldermere" << "txtStatus" << "ALDERMERE" << false;
        QTest::newRow("county, empty") << "txtCounty" << "" << "txtStatus" << "" << false;
        QTest::newRow("county, no area") << "txtCounty" << "nowhere" << "txtCounty" << "" << true;
        QTest::newRow("class") << "txtStatus" << "extra" << "txtCS" << "EXTRA" << false;
        QTest::newRow("city") << "txtCS" << "tarn" << "txtCS" << "TARN" << false;
    }
    void enterInABox()
    {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(QString, text);
        QFETCH(bool, notify);
        PanelFixture p;
        p.open();
        if (box != "txtCS")
            p.type("txtCS", "x"); // a city is there, so leaving the county box does not jump to it
        p.type(box, keys);
        // The box is upper-cased when Return is pressed, not only when the focus leaves it, as the
        // text column shows.
        QTest::keyClick(p.box(box), Qt::Key_Return);
        QCOMPARE(p.focused(), focus);
        QCOMPARE(p.text(box), text);
        QCOMPARE(p.notified(), notify);
    }

    // The same boxes left by a click instead of Return. An invalid call keeps the focus, is
    // emptied and is reported; an empty call in an idle panel passes; a county naming an area
    // sends the focus to the city box only when the city is still empty.
    void leavingABox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("notify");
        // The status is the typed call upper-cased, two blanks, then INVALID CALL; W8 has no
        // suffix, so it is refused.
        QTest::newRow("call, invalid") << "txtCall" << "" << "w8" << "txtCall" << "" << "W8  INVALID CALL" << true;
        QTest::newRow("call, empty, panel idle") << "txtCall" << "" << "" << "txtName" << "" << "" << false;
        QTest::newRow("call, valid") << "txtCall" << "" << "w8abc" << "txtName" << "W8ABC" << "" << false;
        QTest::newRow("county, no area") << "txtCounty" << "" << "zzz" << "txtCounty" << "" << "" << true;
        QTest::newRow("county, no city yet") << "txtCounty" << "" << "texas" << "txtCS" << "TEXAS" << "" << false;
        QTest::newRow("county, city there") << "txtCounty" << "tarn" << "texas" << "txtName" << "TEXAS" << "" << false;
    }
    void leavingABox()
    {
        QFETCH(QString, box);
        QFETCH(QString, city);
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(QString, text);
        QFETCH(QString, status);
        QFETCH(bool, notify);
        PanelFixture p;
        p.open();
        // The city is typed first in the last row so the county rows can tell a filled city box
        // from an empty one.
        if (!city.isEmpty())
            p.type("txtCS", city);
        p.type(box, keys);
        // No row uses txtName as its box, so this click always moves the focus off the box under
        // test, and the expected focus says whether the click was allowed to land.
        p.click("txtName");
        QCOMPARE(p.focused(), focus);
        QCOMPARE(p.text(box), text);
        QCOMPARE(p.f.label("lblStatus"), status);
        QCOMPARE(p.notified(), notify);
    }

    // In an edit a box keeps the member's text when it gets the focus, selected, so that typing
    // replaces it; the panel's boxes are emptied on focus only when no member is in it.
    void gettingTheFocus_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretHeight");
        // The last column is the caret height each box is expected to show; the caret width is 5
        // in every row.
        QTest::newRow("call") << "txtCall" << "KD8QX" << 35;
        QTest::newRow("name") << "txtName" << "JOHN" << 35;
        QTest::newRow("county") << "txtCounty" << "ALDERMERE" << 35;
        QTest::newRow("class") << "txtStatus" << "EXTRA" << 95;
        QTest::newRow("city") << "txtCS" << "EAST FENWICK" << 30;
    }
    void gettingTheFocus()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, caretHeight);
        PanelFixture p;
        p.openAldermere();
        // Opening KD8QX for editing fills every box with its field, so each box has text to keep
        // when it gets the focus.
        p.choose("KD8", "mnuEditEdit");
        p.click(box);
        QCOMPARE(p.focused(), box);
        QCOMPARE(p.text(box), text);
        // The whole text is selected on focus, so the single typed key below replaces all of it.
        QCOMPARE(p.box(box)->selectedText(), text);
        QCOMPARE(p.box(box)->caretSize(), QSize(5, caretHeight));
        QTest::keyClicks(p.box(box), "x");
        QCOMPARE(p.text(box), QString("x"));
    }

    // Columns: the box to change, the keys typed over it (empty means only click into it), the
    // expected slot 2 record and the expected roster line. The roster line holds the call prefix
    // and suffix each padded to 5 columns ("KD8" plus two blanks, "QX" plus three), then name and
    // city; the county is not in it, so the county row changes only the file. Every row keeps the
    // record's own date.
    void editAndSaveKeepTheFieldsNotShown_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QByteArray>("slot2");
        QTest::addColumn<QString>("line");
        QTest::newRow("new city") << "txtCS" << "upper tarn" << record("KD8QX", "JOHN", "ALDERMERE", "EXTRA", "UPPER TARN", "11/30/2026")
                                  << "KD8  QX   JOHN UPPER TARN";
        QTest::newRow("name kept on focus") << "txtName" << "" << record("KD8QX", "JOHN", "ALDERMERE", "EXTRA", "EAST FENWICK", "11/30/2026")
                                            << "KD8  QX   JOHN EAST FENWICK";
        QTest::newRow("county changed in place") << "txtCounty" << "texas" << record("KD8QX", "JOHN", "TEXAS", "EXTRA", "EAST FENWICK", "11/30/2026")
                                                 << "KD8  QX   JOHN EAST FENWICK";
    }
    void editAndSaveKeepTheFieldsNotShown()
    {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QByteArray, slot2);
        QFETCH(QString, line);
        PanelFixture p;
        p.openAldermere();
        // The row is found before the edit so the same roster position can be checked after Save.
        const int row = p.f.row("KD8");
        p.choose("KD8", "mnuEditEdit");
        QCOMPARE(p.f.label("lblMode"), QString("EDIT"));
        QCOMPARE(p.boxTexts(), (QStringList{"KD8QX", "JOHN", "ALDERMERE", "EXTRA", "EAST FENWICK"}));
        QVERIFY(p.button("cmdCancel")->isEnabled());

        // With no keys the box is only entered, so Save must write the record back unchanged even
        // though the box had the focus.
        if (keys.isEmpty())
            p.click(box);
        else
            p.retype(box, keys);
        p.click("cmdSave");
        QCOMPARE(p.f.label("lblStatus"), QString("RECORD UPDATED"));
        // Only slot 2 differs from the post-click file; slot 4 keeps the date of the click
        // check-in.
        QCOMPARE(p.f.areaBytes(1), areaWith(aldermereAfterClick(), 2, slot2));
        QCOMPARE(p.f.lines("lst1").at(row), line);
        QCOMPARE(p.f.label("lblMode"), QString());
        // After a successful save every box is empty and the focus is back in the check-in box,
        // ready for the next station.
        QCOMPARE(p.boxTexts(), QStringList(5, QString()));
        QCOMPARE(p.focused(), QString("txtChkin"));
        QCOMPARE(p.f.areaBytes(Texas), texasMember()); // the record stays in its area's file
    }

    // A Save outside any mode with a call and no county does nothing but send the focus to the
    // county box: status, file and sounds stay as they were.
    void saveWithAnEmptyCountyOnlyMovesTheFocus()
    {
        PanelFixture p;
        p.openAldermere();
        // Marks the status label so the test can tell that the command left it alone.
        p.f.window->setStatus("BEFORE");
        p.type("txtCall", "kd8qx");
        p.click("cmdSave");
        QCOMPARE(p.focused(), QString("txtCounty"));
        QCOMPARE(p.f.label("lblStatus"), QString("BEFORE"));
        QCOMPARE(p.f.areaBytes(1), aldermereAfterClick().join());
        QVERIFY(!p.notified());
    }

    // In an edit, a call changed to one that has no record makes Save report not found, keep the
    // EDIT mode and every typed box, and write nothing.
    void updateOfACallNotInTheAreaLeavesThePanel()
    {
        PanelFixture p;
        p.openAldermere();
        p.choose("KD8", "mnuEditEdit");
        // The click selects KD8QX, so the typed keys replace it with W8ZZZ.
        p.type("txtCall", "w8zzz");
        p.click("cmdSave");
        QCOMPARE(p.f.label("lblStatus"), QString("ERROR! RECORD NOT FOUND!"));
        QCOMPARE(p.f.label("lblMode"), QString("EDIT"));
        QCOMPARE(p.boxTexts(), (QStringList{"W8ZZZ", "JOHN", "ALDERMERE", "EXTRA", "EAST FENWICK"}));
        QCOMPARE(p.f.areaBytes(1), aldermereAfterClick().join());
    }

    // A typed check-in search moves the store's current area; the commands stay with the roster.
    void commandsActOnTheAreaShownAfterATypedSearch_data()
    {
        // The delete row expects slot 2 vacated and stamped with today's date; the update and
        // change rows keep the record's own date.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("slot2");
        QTest::newRow("update") << "mnuEditEdit" << record("KD8QX", "JOHN", "ALDERMERE", "EXTRA", "UPPER TARN", "11/30/2026");
        QTest::newRow("change of call") << "mnuChgCall" << record("KD8QY", "JOHN", "ALDERMERE", "EXTRA", "EAST FENWICK", "11/30/2026");
        QTest::newRow("delete") << "mnuEditDelete" << record("VACANT", "", "", "", "", "12/13/2026");
    }
    void commandsActOnTheAreaShownAfterATypedSearch()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, slot2);
        PanelFixture p;
        p.openAldermere();
        // Checking in K5TXA finds it in Texas and makes that the store's current area file, which
        // is what the commands must then ignore.
        const auto search = [&p] {
            p.f.checkIn("k5txa");
            QCOMPARE(p.f.label("lblStatus"), QString("TEXAS COUNTY"));
            QVERIFY(p.f.store.CurrentAreaFile().endsWith("Texas.dat"));
        };
        search();
        // Delete writes as soon as the queued Yes answers its question, so it needs no Save; the
        // other commands are opened, searched past again, then saved.
        if (command == "mnuEditDelete") {
            p.f.messages.answers = {Answer::Yes};
            p.choose("KD8", command);
            QCOMPARE(p.f.label("lblStatus"), QString("RECORD DELETED"));
        } else {
            p.choose("KD8", command);
            if (command == "mnuEditEdit")
                QCOMPARE(p.text("txtCS"), QString("EAST FENWICK"));
            // A second search between opening the command and Save shows that Save also writes to
            // the roster's area.
            search();
            if (command == "mnuEditEdit")
                p.retype("txtCS", "upper tarn");
            else
                p.type("TxtNew", "kd8qy");
            p.click("cmdSave");
        }
        QCOMPARE(p.f.areaBytes(1), areaWith(aldermereAfterClick(), 2, slot2));
        QCOMPARE(p.f.areaBytes(Texas), texasMember());
    }

    // Full non-listed add: an unknown call checked in lands in the early list; clicking it opens
    // ADD with the call filled and the focus in the name box; Save writes the member into the
    // first vacated slot, checks it in and records the addition.
    void addFromTheNonListedList()
    {
        PanelFixture p;
        // A plain open with no click check-in, so slot 4 keeps its original date and the file is
        // compared against aldermere().
        p.open();
        p.f.checkIn("w8new");
        QCOMPARE(p.f.lines("lstEarly"), QStringList{"W8NEW"});
        QListWidget* early = p.f.list("lstEarly");
        // The click goes to the list's viewport at the centre of the first entry's rectangle, the
        // coordinates the list takes mouse input in.
        QTest::mouseClick(early->viewport(), Qt::LeftButton, {}, early->visualItemRect(early->item(0)).center());
        QCOMPARE(p.f.label("lblMode"), QString("ADD"));
        QVERIFY(p.panel->NonListedAddMode());
        QCOMPARE(p.text("txtCall"), QString("W8NEW"));
        QCOMPARE(p.focused(), QString("txtName"));

        QTest::keyClicks(p.box("txtName"), "pat");
        p.type("txtCS", "old tarn");
        p.type("txtStatus", "general");
        p.type("txtCounty", "aldermere");
        p.click("cmdSave");

        // Into the vacated slot 3, dated today.
        QCOMPARE(p.f.areaBytes(1), areaWith(aldermere(), 3, record("W8NEW", "PAT", "ALDERMERE", "GENERAL", "OLD TARN", Today)));
        QCOMPARE(p.f.label("lblStatus"), QString("W8NEW ADDED"));
        // The add also checks the new member in, so the count goes from 0 to 1.
        QCOMPARE(p.f.label("lblChkins"), QString("1"));
        // The new member is appended as the last roster line and ticked, with call, name and city
        // unpadded.
        QCOMPARE(p.f.lines("lst1").last(), QString("W8NEW PAT OLD TARN"));
        QVERIFY(p.f.lst1()->isTicked(p.f.lst1()->count() - 1));
        // The addition is kept under NewMember key 0 as call, name, county and city separated by
        // blanks.
        QCOMPARE(p.f.settings.GetSetting("VRAX", "NewMember", "0"), QString("W8NEW PAT ALDERMERE OLD TARN"));
        QVERIFY(p.f.window->session().MemberAdded);
        QCOMPARE(p.f.window->session().lastAreaHandled, QString("Aldermere.dat"));
        QVERIFY(!p.panel->NonListedAddMode());
        QCOMPARE(p.f.label("lblMode"), QString());
        QCOMPARE(p.boxTexts(), QStringList(5, QString()));
        QCOMPARE(p.focused(), QString("txtChkin"));
        QVERIFY(!p.notified());
    }

    // With a callbook login setting saved, clicking an early-list entry starts ADD without filling
    // the call box or moving the focus; the test then does by hand what the lookup does and calls
    // beginNonListedAdd itself.
    void addWithACallbookLoginWaitsForTheLookup()
    {
        PanelFixture p;
        p.f.settings.SaveSetting("VRAX", "Settings", "QRZ PW", "password=secret");
        p.open();
        p.f.checkIn("w8new");
        // The focus is put in the city box first, so the later check that it sits on lstEarly
        // shows the list click did not move it to the name box.
        p.click("txtCS");
        QListWidget* early = p.f.list("lstEarly");
        QTest::mouseClick(early->viewport(), Qt::LeftButton, {}, early->visualItemRect(early->item(0)).center());
        QCOMPARE(p.f.label("lblMode"), QString("ADD"));
        QVERIFY(p.panel->NonListedAddMode());
        QCOMPARE(p.text("txtCall"), QString());
        QCOMPARE(p.focused(), QString("lstEarly"));

        // What the lookup does: fill the boxes, then turn the panel to the add.
        p.box("txtName")->setText("PAT");
        p.box("txtCounty")->setText("TEXAS");
        p.box("txtCS")->setText("WACO TX");
        // Called after the boxes are set, it keeps their texts and fills only the call box, as
        // boxTexts below shows.
        p.panel->beginNonListedAdd("W8NEW");
        QCOMPARE(p.boxTexts(), (QStringList{"W8NEW", "PAT", "TEXAS", "", "WACO TX"}));
        p.click("cmdSave");
        // TEXAS in the county box sends the record into the Texas file, which holds one member and
        // no vacated slot, so the new record is appended after it; the class stays empty because
        // nothing was typed there.
        QCOMPARE(p.f.areaBytes(Texas), texasMember() + record("W8NEW", "PAT", "TEXAS", "", "WACO TX", Today));
        QCOMPARE(p.f.label("lblStatus"), QString("W8NEW ADDED"));
    }

    // NewMember keys 0 to 50 all hold values except 17, which is emptied. The first add takes the
    // free key 17; keys 16 and 50 keep their values, the third add is found at 51 and 52 stays
    // empty. Each add also checks its member in, giving a count of 3.
    void newMemberKeysOnceAllAreUsed()
    {
        PanelFixture p;
        for (int key = 0; key <= 50; ++key)
            p.f.settings.SaveSetting("VRAX", "NewMember", QString::number(key), QStringLiteral("K8A%1").arg(key));
        p.f.settings.SaveSetting("VRAX", "NewMember", "17", "");
        p.open();
        p.addNonListed("w8one", "ann", "aldermere", "", "tarn");
        p.addNonListed("w8two", "ben", "texas", "", "osk");
        p.addNonListed("w8tre", "cy", "texas", "", "waco");
        QCOMPARE(p.f.settings.GetSetting("VRAX", "NewMember", "17"), QString("W8ONE ANN ALDERMERE TARN"));
        QCOMPARE(p.f.settings.GetSetting("VRAX", "NewMember", "16"), QString("K8A16"));
        QCOMPARE(p.f.settings.GetSetting("VRAX", "NewMember", "51"), QString("W8TRE CY TEXAS WACO"));
        QCOMPARE(p.f.settings.GetSetting("VRAX", "NewMember", "50"), QString("K8A50"));
        QCOMPARE(p.f.settings.GetSetting("VRAX", "NewMember", "52"), QString());
        QCOMPARE(p.f.label("lblChkins"), QString("3"));
    }

    // hundred builds 100 records with calls K5A plus two letters: i / 26 picks the first letter
    // and i % 26 the second, so i = 27 gives K5ABB and i = 99 gives K5ADV. A file of 100 members
    // with no vacated slot is full, and so is one whose end marker comes first; an invalid call is
    // refused without the notify sound.
    void refusedAdds_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("county");
        QTest::addColumn<QList<QByteArray>>("texas");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("notify");
        QList<QByteArray> hundred;
        for (int i = 0; i < 100; ++i)
            hundred.append(record(QStringLiteral("K5A%1").arg(QChar('A' + i / 26)).append(QChar('A' + i % 26)).toLatin1()));
        QTest::newRow("call already in the area") << "K5TXA" << "texas" << QList<QByteArray>{texasMember()}
                                                  << "CALL ALREADY EXISTS" << true;
        QTest::newRow("end marker first") << "W8NEW" << "texas" << QList<QByteArray>{record("**EOF*"), texasMember()}
                                          << "W8NEW NOT ADDED - THE TEXAS FILE IS FULL" << true;
        QTest::newRow("a hundred members") << "W8NEW" << "texas" << hundred << "W8NEW NOT ADDED - THE TEXAS FILE IS FULL"
                                           << true;
        QTest::newRow("invalid call") << "W8" << "texas" << QList<QByteArray>{texasMember()} << "W8  INVALID CALL" << false;
    }
    // Each refused add leaves the Texas file byte for byte as written, adds no NewMember entry,
    // checks nobody in, and ends the add with the panel emptied.
    void refusedAdds()
    {
        QFETCH(QString, call);
        QFETCH(QString, county);
        QFETCH(QList<QByteArray>, texas);
        QFETCH(QString, status);
        QFETCH(bool, notify);
        PanelFixture p;
        // Written before open() so the window reads this row's Texas file.
        p.f.writeArea(Texas, texas);
        p.open();
        // The add is started directly with the row's call, without going through the early list.
        p.panel->beginNonListedAdd(call);
        p.type("txtName", "pat");
        p.type("txtCS", "waco");
        p.type("txtCounty", county);
        p.click("cmdSave");
        QCOMPARE(p.f.label("lblStatus"), status);
        QCOMPARE(p.notified(), notify);
        QCOMPARE(p.f.areaBytes(Texas), texas.join());
        QCOMPARE(p.f.settings.GetSetting("VRAX", "NewMember", "0"), QString());
        QVERIFY(!p.f.window->session().MemberAdded);
        QCOMPARE(p.f.label("lblChkins"), QString("0"));
        QVERIFY(!p.panel->NonListedAddMode());
        QCOMPARE(p.f.label("lblMode"), QString());
        QCOMPARE(p.boxTexts(), QStringList(5, QString()));
    }

    // Change of call swaps the layout: CALL becomes OLD CALL holding the old call, the other boxes
    // and captions hide, and the NEW CALL pair shows. Save writes the new call into the same slot,
    // keeping every other field and the date, and restores the normal layout.
    void changeOfCall()
    {
        PanelFixture p;
        p.openAldermere();
        const int row = p.f.row("W8");
        p.choose("W8", "mnuChgCall");
        QVERIFY(p.panel->ChangeCallMode());
        QCOMPARE(p.f.label("lblMode"), QString("CHANGE CALL"));
        QCOMPARE(p.f.label("lblCall"), QString("OLD CALL"));
        QCOMPARE(p.text("txtCall"), QString("W8ABC"));
        for (const char* name : {"txtName", "txtCounty", "txtStatus", "txtCS", "lblName", "lblCounty", "lblStatus1", "lblCS"})
            QVERIFY2(!p.shown(name), name);
        QVERIFY(p.shown("TxtNew"));
        QVERIFY(p.shown("LblNew"));

        // A two-character prefix becomes a three-character one.
        p.type("TxtNew", "kd8xyz");
        p.click("cmdSave");
        QCOMPARE(p.f.areaBytes(1), areaWith(aldermereAfterClick(), 1, record("KD8XYZ", "MARY ANN", "ALDERMERE", "GENERAL", "TARN", "3/4/2026")));
        // The roster line keeps its position; the new prefix KD8 is padded to 5 columns and the
        // suffix XYZ likewise.
        QCOMPARE(p.f.lines("lst1").at(row), QString("KD8  XYZ  MARY ANN TARN"));
        QCOMPARE(p.f.label("lblStatus"), QString("W8ABC CHANGED TO KD8XYZ"));
        // The count reads 0 after this change, though the click check-in of N8Z had made it 1.
        QCOMPARE(p.f.label("lblChkins"), QString("0"));
        QVERIFY(!p.panel->ChangeCallMode());
        QCOMPARE(p.f.label("lblMode"), QString());
        QCOMPARE(p.f.label("lblCall"), QString("CALL"));
        for (const char* name : {"txtCall", "txtName", "txtCounty", "txtStatus", "txtCS", "lblName", "lblCounty", "lblStatus1", "lblCS"})
            QVERIFY2(p.shown(name), name);
        QVERIFY(!p.shown("TxtNew"));
        QCOMPARE(p.focused(), QString("txtChkin"));

        // The count does not fall below 0.
        p.choose("N8", "mnuChgCall");
        p.type("TxtNew", "n8y");
        p.click("cmdSave");
        QCOMPARE(p.f.label("lblStatus"), QString("N8Z CHANGED TO N8Y"));
        QCOMPARE(p.f.label("lblChkins"), QString("0"));
    }

    // On 1680 x 1050 the buttons keep their x and only move down; on the other sizes they move to
    // x 33 and 133. On 1024 x 768 their top is fixed at 233, elsewhere it is 47 below the city
    // box's top.
    void changeLayoutMovesTheButtonsByScreenSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("leftEdgesStay");
        QTest::addColumn<bool>("fixedTop");
        QTest::newRow("1680 x 1050") << QSize(1680, 1050) << true << false;
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << false << false;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << false << true;
    }
    void changeLayoutMovesTheButtonsByScreenSize()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, leftEdgesStay);
        QFETCH(bool, fixedTop);
        PanelFixture p(screen);
        p.openAldermere();
        p.f.window->setStatus("BEFORE");
        // Positions are taken in the idle layout so Cancel can be checked to restore them exactly.
        const QPoint save = p.button("cmdSave")->pos();
        const QPoint cancel = p.button("cmdCancel")->pos();
        const int cityTop = p.box("txtCS")->y();

        p.choose("KD8", "mnuChgCall");
        const int top = fixedTop ? 233 : cityTop + 47;
        QCOMPARE(p.button("cmdSave")->pos(), QPoint(leftEdgesStay ? save.x() : 33, top));
        QCOMPARE(p.button("cmdCancel")->pos(), QPoint(leftEdgesStay ? cancel.x() : 133, top));

        p.type("TxtNew", "kd8qy");
        // Cancel with a new call typed writes nothing, leaves the status as it was, restores the
        // idle layout and captions, empties the call box and sends the focus to the check-in box.
        p.click("cmdCancel");
        QVERIFY(!p.panel->ChangeCallMode());
        QCOMPARE(p.button("cmdSave")->pos(), save);
        QCOMPARE(p.button("cmdCancel")->pos(), cancel);
        QVERIFY(p.shown("txtCS"));
        QVERIFY(!p.shown("TxtNew"));
        QCOMPARE(p.text("txtCall"), QString());
        QCOMPARE(p.f.label("lblCall"), QString("CALL"));
        QCOMPARE(p.f.label("lblMode"), QString());
        QCOMPARE(p.f.label("lblStatus"), QString("BEFORE"));
        QCOMPARE(p.focused(), QString("txtChkin"));
        QCOMPARE(p.f.areaBytes(1), aldermereAfterClick().join());
    }

    // An invalid new call reported on leaving the NEW CALL box ends the change but leaves the NEW
    // CALL box shown and the old call in the call box, with the focus there; a later Save then
    // only refuses and brings the normal layout back.
    void invalidNewCallEndsThePendingChange()
    {
        PanelFixture p;
        p.openAldermere();
        p.choose("KD8", "mnuChgCall");
        p.type("TxtNew", "w8");
        p.click("txtChkin");
        QCOMPARE(p.f.label("lblStatus"), QString("W8  INVALID CALL"));
        QVERIFY(p.notified());
        QCOMPARE(p.text("TxtNew"), QString());
        QCOMPARE(p.focused(), QString("txtCall"));
        QCOMPARE(p.text("txtCall"), QString("KD8QX"));
        QVERIFY(!p.panel->ChangeCallMode());
        QVERIFY(p.shown("TxtNew"));

        // With the change ended, Save writes nothing and brings the normal layout back.
        p.type("TxtNew", "kd8qy");
        p.click("cmdSave");
        QCOMPARE(p.f.label("lblStatus"), QString("NO CHANGE OF CALL PENDING - CHOOSE CHANGE CALLSIGN AGAIN"));
        QVERIFY(p.shown("txtCS"));
        QVERIFY(!p.shown("TxtNew"));
        QCOMPARE(p.f.areaBytes(1), aldermereAfterClick().join());
    }

    // The confirmation is answered Yes in one row and No in the other.
    void deleteAMember_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void deleteAMember()
    {
        QFETCH(bool, yes);
        PanelFixture p;
        p.openAldermere();
        p.f.window->setStatus("BEFORE");
        const QStringList lines = p.f.lines("lst1");
        // The answer is queued before the command, since the question is asked inside choose().
        p.f.messages.answers = {yes ? Answer::Yes : Answer::No};
        p.choose("W8", "mnuEditDelete");

        // Exactly one question is asked, with a fixed title, a text built from the member's call
        // and name, a question icon and Yes/No buttons.
        QCOMPARE(p.f.messages.asked.size(), 1);
        const Question& asked = p.f.messages.asked.first();
        QCOMPARE(asked.title, QString("REMOVING RECORD FROM THE DATABASE"));
        QCOMPARE(asked.text, QString("REALLY REMOVE W8ABC MARY ANN FROM THE DATABASE?"));
        QCOMPARE(asked.icon, MessageIcon::Question);
        QCOMPARE(asked.buttons, MessageButtons::YesNo);
        if (yes) {
            // Yes turns slot 1 into a vacated record stamped with today's date, drops its line
            // from the roster and shows a count of 0.
            QCOMPARE(p.f.areaBytes(1), areaWith(aldermereAfterClick(), 1, record("VACANT", "", "", "", "", Today)));
            QVERIFY(!p.f.lines("lst1").join(u'|').contains("MARY ANN"));
            QCOMPARE(p.f.lines("lst1").size(), lines.size() - 1);
            QCOMPARE(p.f.label("lblChkins"), QString("0"));
            QCOMPARE(p.f.label("lblStatus"), QString("RECORD DELETED"));
        } else {
            // No leaves file, roster, count and status exactly as they were; neither answer plays
            // the notify sound.
            QCOMPARE(p.f.areaBytes(1), aldermereAfterClick().join());
            QCOMPARE(p.f.lines("lst1"), lines);
            QCOMPARE(p.f.label("lblChkins"), QString("1"));
            QCOMPARE(p.f.label("lblStatus"), QString("BEFORE"));
        }
        QVERIFY(!p.notified());
    }

    // Edit, change and delete need the current line to be a member line of an area roster. Rows
    // cover a roster with no current line and a line of the early check-ins view; change is not
    // tried on a check-in line.
    void commandsWithoutAMemberLineAreRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("checkinView");
        QTest::addColumn<QString>("status");
        QTest::newRow("edit, no line") << "mnuEditEdit" << false << "You must select a call to edit";
        QTest::newRow("change, no line") << "mnuChgCall" << false << "You must select a call to change";
        QTest::newRow("delete, no line") << "mnuEditDelete" << false << "You must select a call to delete";
        QTest::newRow("edit, check-in line") << "mnuEditEdit" << true << "You must select a call to edit";
        QTest::newRow("delete, check-in line") << "mnuEditDelete" << true << "You must select a call to delete";
    }
    void commandsWithoutAMemberLineAreRefused()
    {
        QFETCH(QString, command);
        QFETCH(bool, checkinView);
        QFETCH(QString, status);
        PanelFixture p;
        p.openAldermere();
        // The EARLY CHECKINS view with KD8QX checked in gives a current line that is a check-in
        // rather than a member line.
        if (checkinView) {
            p.f.chooseArea("EARLY CHECKINS");
            p.f.checkIn("kd8qx");
            p.f.clickLine(0);
        } else {
            p.f.action("mnuOptionsRetainCheckmark")->trigger(); // no check mark put back: no current line
            p.f.chooseArea("ALDERMERE");
            QCOMPARE(p.f.lst1()->currentRow(), -1);
        }
        // Snapshot of roster, count and file bytes, and sounds cleared, so the checks below see
        // only what the refused command did.
        const QStringList lines = p.f.lines("lst1");
        const QString count = p.f.label("lblChkins");
        const QByteArray bytes = p.f.areaBytes(1);
        p.f.sound.played.clear();

        // Triggered as a menu action directly, not through the pop-up, so no line is clicked
        // first.
        p.f.action(command)->trigger();
        QCOMPARE(p.f.label("lblStatus"), status);
        QVERIFY(p.notified());
        QVERIFY(p.f.messages.asked.isEmpty());
        QCOMPARE(p.f.label("lblMode"), QString());
        QVERIFY(!p.panel->ChangeCallMode());
        QCOMPARE(p.boxTexts(), QStringList(5, QString()));
        QCOMPARE(p.f.lines("lst1"), lines);
        QCOMPARE(p.f.label("lblChkins"), count);
        QCOMPARE(p.f.areaBytes(1), bytes);
    }

    // Opening a change of call ends a pending non-listed add; opening an edit ends the change,
    // restores the normal captions and layout and fills the boxes from the edited member.
    void enteringAModeEndsTheOthers()
    {
        PanelFixture p;
        p.openAldermere();
        p.f.checkIn("w8new");
        QListWidget* early = p.f.list("lstEarly");
        QTest::mouseClick(early->viewport(), Qt::LeftButton, {}, early->visualItemRect(early->item(0)).center());
        QVERIFY(p.panel->NonListedAddMode());

        p.choose("W8", "mnuChgCall");
        QVERIFY(!p.panel->NonListedAddMode());
        QVERIFY(p.panel->ChangeCallMode());

        p.choose("KD8", "mnuEditEdit");
        QVERIFY(!p.panel->ChangeCallMode());
        QCOMPARE(p.f.label("lblMode"), QString("EDIT"));
        QCOMPARE(p.f.label("lblCall"), QString("CALL"));
        QVERIFY(p.shown("txtCS"));
        QVERIFY(!p.shown("TxtNew"));
        QCOMPARE(p.boxTexts(), (QStringList{"KD8QX", "JOHN", "ALDERMERE", "EXTRA", "EAST FENWICK"}));

        p.click("cmdSave"); // an update, not an add
        QCOMPARE(p.f.label("lblStatus"), QString("RECORD UPDATED"));
        // Nothing was typed, so the update writes the record back unchanged; NewMember 0 staying
        // empty shows the Save did no add.
        QCOMPARE(p.f.areaBytes(1), aldermereAfterClick().join());
        QCOMPARE(p.f.settings.GetSetting("VRAX", "NewMember", "0"), QString());
    }

    // --- live-net safety: focus, duplicates, overwrites, box lengths ---

    // A stray click into the empty CALL box of an idle panel: the operator clicks back into the
    // check-in box and goes on checking stations in.
    void aStrayClickInTheIdleCallBoxTrapsNothing()
    {
        PanelFixture p;
        p.open();
        p.click("txtCall");
        p.click("txtChkin");
        QCOMPARE(p.focused(), QString("txtChkin"));
        QCOMPARE(p.f.label("lblStatus"), QString());
        QVERIFY(!p.notified());
        // Keys go to whatever has the focus, so the check-in only succeeds if the focus really
        // came back to txtChkin.
        QTest::keyClicks(QApplication::focusWidget(), "kd8qx");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(p.f.label("lblStatus"), QString("KD8QX CHECKED IN"));
        // Leaving an empty call box in an idle panel neither fills nor reports it.
        QCOMPARE(p.text("txtCall"), QString());

        // While a member is being edited the rule holds.
        p.f.chooseArea("ALDERMERE");
        p.choose("KD8", "mnuEditEdit");
        p.click("txtCall");
        // The click selects KD8QX, so one Backspace leaves the call box empty.
        QTest::keyClick(p.box("txtCall"), Qt::Key_Backspace);
        p.click("txtChkin");
        // In an edit an empty call is invalid: the status is the empty call, two blanks and
        // INVALID CALL, and the focus is sent back to the call box.
        QCOMPARE(p.f.label("lblStatus"), QString("  INVALID CALL"));
        QCOMPARE(p.focused(), QString("txtCall"));
        QVERIFY(p.notified());
    }

    // The county box leads on to an empty city box only within the panel: a station calling while
    // the county box has the focus is typed into the check-in box the operator clicked, not into
    // CITY (which would drop the call's digit and record nothing).
    void leavingTheCountyBoxForTheCheckinBoxKeepsTheFocusThere_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QString>("county");
        QTest::newRow("stray click, idle panel") << false << "";
        QTest::newRow("adding, an area typed") << true << "texas";
    }
    // In both rows the county box is left by a click into txtChkin; the focus must stay there, the
    // typed call must check in, the city box stays empty, and the add, when one was started, stays
    // open.
    void leavingTheCountyBoxForTheCheckinBoxKeepsTheFocusThere()
    {
        QFETCH(bool, adding);
        QFETCH(QString, county);
        PanelFixture p;
        p.open();
        if (adding)
            p.panel->beginNonListedAdd("W8NEW");
        p.type("txtCounty", county);
        p.click("txtChkin");
        QCOMPARE(p.focused(), QString("txtChkin"));
        QTest::keyClicks(QApplication::focusWidget(), "kd8qx");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(p.f.label("lblStatus"), QString("KD8QX CHECKED IN"));
        QCOMPARE(p.text("txtCS"), QString());
        QCOMPARE(p.text("txtCounty"), county.toUpper());
        QCOMPARE(p.panel->NonListedAddMode(), adding);
    }

    // A member added when the check-in table is full: added, and said to be not checked in.
    void anAddWithAFullCheckinTableSaysTheCheckInIsMissing()
    {
        PanelFixture p;
        p.open();
        // Fills every regular slot of the session's check-in table from 1 up to LastRegularSlot,
        // so the add finds no free slot.
        for (int slot = 1; slot <= CheckedInCalls::LastRegularSlot; ++slot)
            p.f.window->session().checkedIn.put(slot, QStringLiteral("K8A%1").arg(slot));
        p.panel->beginNonListedAdd("W8NEW");
        p.type("txtName", "pat");
        p.type("txtCS", "old tarn");
        p.type("txtCounty", "aldermere");
        p.click("cmdSave");
        QCOMPARE(p.f.label("lblStatus"), QString("W8NEW ADDED - NOT CHECKED IN: CHECK-IN TABLE FULL"));
        QVERIFY(p.notified());
        // The member is still written into the vacated slot 3, with an empty class since none was
        // typed, and its NewMember entry is kept, while the count stays 0 and the roster empty.
        QCOMPARE(p.f.areaBytes(1), areaWith(aldermere(), 3, record("W8NEW", "PAT", "ALDERMERE", "", "OLD TARN", Today)));
        QCOMPARE(p.f.label("lblChkins"), QString("0"));
        QVERIFY(p.f.lines("lst1").isEmpty());
        QCOMPARE(p.f.settings.GetSetting("VRAX", "NewMember", "0"), QString("W8NEW PAT ALDERMERE OLD TARN"));
    }

    // A change of call to a call some member already holds, in any area, would make two members
    // of one call; it is refused and the change stays open for another call.
    void aChangeOfCallToAHeldCallIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("same area") << "kd8qx";
        QTest::newRow("another area") << "k5txa";
        QTest::newRow("with blanks around") << " n8z ";
    }
    // Every typed call is held: KD8QX in ALDERMERE, K5TXA in Texas, N8Z (after the vacated slot)
    // typed with blanks around it. Nothing is written, the roster is unchanged, the mode stays
    // open with the old call, NEW CALL is emptied for another try, and the count stays 1.
    void aChangeOfCallToAHeldCallIsRefused()
    {
        QFETCH(QString, typed);
        PanelFixture p;
        p.openAldermere();
        const QStringList lines = p.f.lines("lst1");
        p.choose("W8", "mnuChgCall");
        p.type("TxtNew", typed);
        p.click("cmdSave");
        QCOMPARE(p.f.label("lblStatus"), QString("CALL ALREADY EXISTS"));
        QVERIFY(p.notified());
        QCOMPARE(p.f.areaBytes(1), aldermereAfterClick().join());
        QCOMPARE(p.f.areaBytes(Texas), texasMember());
        QCOMPARE(p.f.lines("lst1"), lines);
        QVERIFY(p.panel->ChangeCallMode());
        QCOMPARE(p.f.label("lblMode"), QString("CHANGE CALL"));
        QCOMPARE(p.text("txtCall"), QString("W8ABC"));
        QCOMPARE(p.text("TxtNew"), QString());
        QCOMPARE(p.f.label("lblChkins"), QString("1"));

        // Another call then goes through.
        p.type("TxtNew", "w8abd");
        p.click("cmdSave");
        QCOMPARE(p.f.label("lblStatus"), QString("W8ABC CHANGED TO W8ABD"));
        // Only the first 82 bytes, the first record, are compared: the new call goes into slot 1
        // with every other field and the date kept.
        QCOMPARE(p.f.areaBytes(1).left(82), record("W8ABD", "MARY ANN", "ALDERMERE", "GENERAL", "TARN", "3/4/2026"));
    }

    // Save in an edit writes the member opened for editing, never the member whose call was typed
    // over the CALL box.
    void editSavesTheMemberItOpened()
    {
        PanelFixture p;
        p.openAldermere();
        p.choose("W8", "mnuEditEdit");
        p.retype("txtCS", "upper tarn");
        // A call another member holds, typed over the CALL box, makes Save refuse instead of
        // writing to that member; the typed city goes nowhere and the edit stays open.
        p.retype("txtCall", "kd8qx");
        p.click("cmdSave");
        QCOMPARE(p.f.label("lblStatus"), QString("CALL ALREADY EXISTS"));
        QVERIFY(p.notified());
        QCOMPARE(p.f.areaBytes(1), aldermereAfterClick().join());
        QCOMPARE(p.f.label("lblMode"), QString("EDIT"));

        // With the call back to the member opened for editing, the same Save writes the new city
        // into slot 1.
        p.retype("txtCall", "w8abc");
        p.click("cmdSave");
        QCOMPARE(p.f.label("lblStatus"), QString("RECORD UPDATED"));
        QCOMPARE(p.f.areaBytes(1),
                 areaWith(aldermereAfterClick(), 1, record("W8ABC", "MARY ANN", "ALDERMERE", "GENERAL", "UPPER TARN", "3/4/2026")));
    }

    // Blanks around a typed call do not make it another call, and a member anywhere in the
    // area's file is found, also one after a vacated slot.
    void aTypedCallIsTrimmedBeforeItIsCompared_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("call");
        QTest::newRow("trailing blank") << "kd8qx " << "KD8QX";
        QTest::newRow("leading blank") << " kd8qx" << "KD8QX";
        QTest::newRow("held after a vacated slot") << "n8z" << "N8Z";
    }
    // An add is started with W8NEW, then the call box is retyped to a held call with a blank
    // before or after it; leaving the box trims and upper-cases it, so the comparison finds the
    // member, and N8Z shows the search goes past the vacated slot 3.
    void aTypedCallIsTrimmedBeforeItIsCompared()
    {
        QFETCH(QString, typed);
        QFETCH(QString, call);
        PanelFixture p;
        p.open();
        p.panel->beginNonListedAdd("W8NEW");
        p.retype("txtCall", typed);
        p.type("txtName", "pat");
        // Checked once the focus has left the call box, which is when trimming and upper case are
        // applied.
        QCOMPARE(p.text("txtCall"), call);
        p.type("txtCS", "tarn");
        p.type("txtCounty", "aldermere");
        p.click("cmdSave");
        QCOMPARE(p.f.label("lblStatus"), QString("CALL ALREADY EXISTS"));
        QVERIFY(p.notified());
        // Compared against aldermere() because this plain open did no click check-in.
        QCOMPARE(p.f.areaBytes(1), aldermere().join());
    }

    // A call with a blank inside could never be found again from its roster line.
    void aCallWithAnInnerBlankIsRefused()
    {
        // A call with an inner blank is refused three ways: typed into the call box of an add,
        // handed to beginNonListedAdd and saved, and typed as a new call in a change.
        PanelFixture p;
        p.openAldermere();
        const QByteArray before = p.f.areaBytes(1);

        p.panel->beginNonListedAdd("W8NEW");
        p.retype("txtCall", "w8 ab");
        p.click("txtName");
        QCOMPARE(p.f.label("lblStatus"), QString("W8 AB  INVALID CALL"));
        QCOMPARE(p.focused(), QString("txtCall"));
        // The refused call is removed from the box and the focus is kept there.
        QCOMPARE(p.text("txtCall"), QString());

        // Filled in from outside, as the callbook lookup does.
        p.click("cmdCancel");
        // Cancel has just ended the first add, so this starts a fresh one with a call the call box
        // never checked.
        p.panel->beginNonListedAdd("W8 AB");
        p.box("txtCounty")->setText("ALDERMERE");
        p.click("cmdSave");
        QCOMPARE(p.f.label("lblStatus"), QString("W8 AB  INVALID CALL"));
        QCOMPARE(p.f.areaBytes(1), before);

        p.choose("KD8", "mnuChgCall");
        p.type("TxtNew", "kd8 q");
        p.click("txtChkin");
        QCOMPARE(p.f.label("lblStatus"), QString("KD8 Q  INVALID CALL"));
        QCOMPARE(p.f.areaBytes(1), before);
        // The refused change leaves the click check-in of N8Z counted.
        QCOMPARE(p.f.label("lblChkins"), QString("1"));
    }

    // Enter through the boxes of an edit: every box keeps what it holds, class included.
    void enterThroughAnEditKeepsEveryBox()
    {
        // A one-member file with no end marker; after clicking into the call box, Return walks
        // through name, county, class and city and no box changes its text, THU class included.
        PanelFixture p;
        p.f.writeArea(1, {record("KD8QX", "JOHN", "ALDERMERE", "THU", "EAST FENWICK", "11/30/2026")});
        p.open();
        p.f.chooseArea("ALDERMERE");
        p.f.clickLine(0); // checks KD8QX in, and offers the Edit commands
        p.choose("KD8", "mnuEditEdit");
        p.click("txtCall");
        for (const char* next : {"txtName", "txtCounty", "txtStatus", "txtCS"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(p.focused(), QString(next));
        }
        QCOMPARE(p.boxTexts(), (QStringList{"KD8QX", "JOHN", "ALDERMERE", "THU", "EAST FENWICK"}));
        QTest::keyClicks(p.box("txtCS"), "upper tarn"); // replaces the selected city
        p.click("cmdSave");
        QCOMPARE(p.f.label("lblStatus"), QString("RECORD UPDATED"));
        // The whole file is that one record: city replaced, date from the click check-in, other
        // fields as they were read.
        QCOMPARE(p.f.areaBytes(1), record("KD8QX", "JOHN", "ALDERMERE", "THU", "UPPER TARN", "12/13/2026"));
    }

    // A box holds no more than its field, so the list shows what the file keeps.
    void boxesHoldNoMoreThanTheirFields_data()
    {
        // Widths are the field lengths: 6 for the call, 15 for name and county, 11 for the class,
        // 25 for the city, and 6 for the new call like the call.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("width");
        QTest::newRow("call") << "txtCall" << 6;
        QTest::newRow("name") << "txtName" << 15;
        QTest::newRow("county") << "txtCounty" << 15;
        QTest::newRow("class") << "txtStatus" << 11;
        QTest::newRow("city") << "txtCS" << 25;
        QTest::newRow("new call") << "TxtNew" << 6;
    }
    void boxesHoldNoMoreThanTheirFields()
    {
        QFETCH(QString, box);
        QFETCH(int, width);
        PanelFixture p;
        p.open();
        // TxtNew is hidden in the idle layout and must be shown to take the focus; 40 keys exceed
        // every width, so the text is cut to exactly the width.
        p.box(box)->show();
        p.box(box)->setFocus();
        QTest::keyClicks(p.box(box), QString(40, u'w'));
        QCOMPARE(p.text(box), QString(width, u'w'));
    }
    void aLongCityIsShownAsItIsStored()
    {
        PanelFixture p;
        p.openAldermere();
        const int row = p.f.row("KD8");
        p.choose("KD8", "mnuEditEdit");
        // 27 characters are typed; the city box keeps the first 25, "north fenwick upon the ta".
        p.retype("txtCS", "north fenwick upon the tarn");
        p.click("cmdSave");
        // The second record starts at byte 82, the length of one record, and its city begins 47
        // bytes in, after the call, name, county and class fields whose widths 6, 15, 15 and 11
        // add to 47.
        const QString stored = QString::fromLatin1(p.f.areaBytes(1).mid(82 + 47, 25)).trimmed();
        QCOMPARE(stored, QString("NORTH FENWICK UPON THE TA"));
        QCOMPARE(p.f.lines("lst1").at(row), "KD8  QX   JOHN " + stored);
    }

    // Paste and drop bring text past the key filter: it is filtered by the same rules.
    void pastedAndDroppedTextFollowTheKeyRules_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("brought");
        QTest::addColumn<QString>("after");
        // Expected texts are as brought in, not upper-cased, because the focus stays in the box.
        // City drops period, comma and digits but keeps blanks; call drops the hyphen and newline;
        // name drops hyphen and tab, adding only n after AN; class drops all of "1/2" and keeps
        // TECH.
        QTest::newRow("city") << "txtCS" << "" << "St. Louis, MO 63101" << "St Louis MO ";
        QTest::newRow("call") << "txtCall" << "" << "w8-abc\n" << "w8abc";
        QTest::newRow("name, into the text") << "txtName" << "AN" << "-n\t" << "ANn";
        QTest::newRow("nothing left") << "txtStatus" << "TECH" << "1/2" << "TECH";
    }
    void pastedAndDroppedTextFollowTheKeyRules()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, brought);
        QFETCH(QString, after);
        // Each row is run twice, paste then drop, each with a fresh fixture.
        for (const bool drop : {false, true}) {
            PanelFixture p;
            p.open();
            CaretLineEdit* edit = p.box(box);
            edit->setFocus();
            edit->setText(before);
            // The caret goes to the end without selecting, so pasted text is inserted after what
            // the box holds.
            edit->end(false);
            if (drop) {
                QMimeData data;
                data.setText(brought);
                // The drop point is near the right edge so dropped text lands after the existing
                // text.
                const QPoint at(edit->width() - 2, edit->height() / 2);
                // Drag-enter then drop are sent straight to the box in the order a real drag
                // delivers them.
                QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
                QApplication::sendEvent(edit, &enter);
                QDropEvent dropping(at, Qt::CopyAction, &data, Qt::LeftButton, {});
                QApplication::sendEvent(edit, &dropping);
            } else {
                QGuiApplication::clipboard()->setText(brought);
                edit->paste();
            }
            QCOMPARE(edit->text(), after);
        }
    }

    // Four commands times four failures give 16 rows, named like "add, full disk".
    void fileErrorsAreReportedAndNothingIsHalfDone_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("fault");
        for (const char* command : {"mnuEditEdit", "mnuChgCall", "mnuEditDelete", "add"})
            for (const char* fault : {"folder", "full disk", "failing disk", "failing fsync"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(command, fault))) << command << fault;
    }
    // For each command and each way the write can fail, the command must report the area file by
    // name, play the notify sound and keep its mode and boxes, while file, roster, count, session
    // flag and NewMember entry stay as they were and the program does not end.
    void fileErrorsAreReportedAndNothingIsHalfDone()
    {
        QFETCH(QString, command);
        QFETCH(QString, fault);
        // Only the folder case works without ScopedFault; the other three fail the test where
        // ScopedFault is not available.
        if (fault != "folder" && !ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        PanelFixture p;
        p.openAldermere();
        const QString file = p.f.dataFile(1);
        const QByteArray before = p.f.areaBytes(1);
        // Held in an optional so the injected failure lasts from emplace until reset, which comes
        // before the checks read the file back.
        std::optional<ScopedFault> broken;
        // A folder in place of the file, or a disk that fails the write.
        const auto breakFile = [&] {
            // A folder with the file's name in its place makes the write to that path fail.
            if (fault == "folder") {
                QVERIFY(QFile::remove(file));
                QVERIFY(QDir().mkdir(file));
            } else if (fault == "full disk") {
                // The write is cut; a record in place needs no new blocks, so the old bytes go back.
                broken.emplace(Fault{FailWrite, ENOSPC, p.f.tree.tree.dataPath(), 0, 1, 78});
            } else {
                // Every write, or the sync, under the data path fails with EIO, depending on the
                // row.
                broken.emplace(Fault{fault == "failing disk" ? int(FailWrite) : int(FailSync), EIO, p.f.tree.tree.dataPath()});
            }
        };
        const QStringList lines = p.f.lines("lst1");
        // Delete and add write at their first step after confirmation or Save, so the file is
        // broken before the command starts.
        if (command == "mnuEditDelete") {
            breakFile();
            p.f.messages.answers = {Answer::Yes};
            p.choose("KD8", command);
        } else if (command == "add") {
            breakFile();
            p.panel->beginNonListedAdd("W8NEW");
            p.type("txtCS", "tarn");
            p.type("txtCounty", "aldermere");
            p.click("cmdSave");
            QCOMPARE(p.f.label("lblMode"), QString("ADD"));
            QVERIFY(p.panel->NonListedAddMode());
        } else {
            // Edit and change are opened on a working file; the failure is set only before Save,
            // so only the Save's write meets it.
            p.choose("KD8", command);
            if (command == "mnuChgCall")
                p.type("TxtNew", "kd8qy");
            breakFile();
            p.click("cmdSave");
            // Both edit and change stay in their mode with the member's call in the call box,
            // ready to save again.
            QCOMPARE(p.f.label("lblMode"), command == "mnuChgCall" ? QString("CHANGE CALL") : QString("EDIT"));
            QCOMPARE(p.text("txtCall"), QString("KD8QX"));
        }
        broken.reset();
        const QString status = p.f.label("lblStatus");
        // The folder case has no fixed wording; it only has to name the area file, which the next
        // check requires of every row.
        if (fault == "full disk")
            QCOMPARE(status, QString("CANNOT WRITE Aldermere.dat: THE DISK IS FULL"));
        else if (fault != "folder")
            QCOMPARE(status, QString("CANNOT WRITE Aldermere.dat: THE DISK REPORTED AN ERROR"));
        QVERIFY2(status.contains(p.f.areas.AreaFileNames(1)), qPrintable(status));
        // In the folder case the file itself has been replaced, so its bytes are not compared.
        if (fault != "folder")
            QCOMPARE(p.f.areaBytes(1), before);
        QVERIFY(p.notified());
        QCOMPARE(p.f.lines("lst1"), lines);
        QCOMPARE(p.f.label("lblChkins"), QString("1"));
        QVERIFY(!p.f.window->session().MemberAdded);
        QCOMPARE(p.f.settings.GetSetting("VRAX", "NewMember", "0"), QString());
        QCOMPARE(p.f.programEnds, 0);
    }

    // The onAsk hook rewrites the area file while the confirmation is open, putting another member
    // in slot 1; after Yes the delete must see that the slot no longer holds W8ABC, refuse with a
    // message naming that call, and leave the rewritten file, roster and count as they are.
    void deleteRefusesASlotThatChangedWhileAsked()
    {
        PanelFixture p;
        p.openAldermere();
        const QStringList lines = p.f.lines("lst1");
        // While the question is open, the slot of W8ABC gets another member.
        QList<QByteArray> changed = aldermereAfterClick();
        changed[0] = record("K8OTH", "OTTO", "ALDERMERE", "GENERAL", "TARN", "12/12/2026");
        p.f.messages.onAsk = [&](const Question&) { p.f.writeArea(1, changed); };
        p.f.messages.answers = {Answer::Yes};
        p.choose("W8", "mnuEditDelete");
        QCOMPARE(p.f.label("lblStatus"), QString("W8ABC NOT DELETED - ITS RECORD HAS CHANGED. CHOOSE THE AREA AGAIN"));
        QVERIFY(p.notified());
        QCOMPARE(p.f.areaBytes(1), changed.join());
        QCOMPARE(p.f.lines("lst1"), lines);
        QCOMPARE(p.f.label("lblChkins"), QString("1"));
    }
};

// Creates the QApplication that widgets, focus and the clipboard need, then runs each private slot
// in turn, feeding each test from its _data slot.
QTEST_MAIN(MemberPanelTest)
#include "tst_member_panel.moc"
