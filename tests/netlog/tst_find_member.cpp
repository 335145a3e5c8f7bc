/*
 * Tests for the Edit > Find Member command, run against real area files. FindFixture writes the
 * area files first, then opens the main window and attaches a FindMember to it. Each test triggers
 * the menu action and types into txtFind, and the search runs on every keystroke. The tests then
 * read the found list and its count label. Pressing Return or double-clicking a row hides the
 * search window and moves the main window to that member's county roster, with the member's line
 * current.
 */
#include "find_member.h"
#include "find_member_window.h"
#include "window_fixture.h"

#include <QGroupBox>
#include <QMenu>
#include <QTreeWidget>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;

namespace {
// Area index of the Texas area file. The last test rewrites that file by this number.
constexpr int Texas = 124;

// The constructor writes the area files, so they are already on disk when open() builds the
// window.
struct FindFixture {
    WindowFixture f;
    FindMember* find = nullptr; // owned by the window

    FindFixture()
    {
        // The empty record sits between KD8QX and N8LAT. The search still reaches N8LAT, but the
        // roster does not show it, as aMemberTheRosterDoesNotShowIsSaid expects.
        f.writeArea(1, {record("W8ABC", "MARY ANN", "ALDERMERE", "GENERAL", "TARN", "3/4/2026"),
                        record("KD8QX", "JOHN", "ALDERMERE", "EXTRA", "EAST FENWICK", "11/30/2026"),
                        record(""),
                        record("N8LAT", "LATER", "ALDERMERE", "TECH", "BEYOND", "12/1/2026"),
                        record("**EOF*")});
        f.writeArea(Texas, {record("K5TXA", "BOB", "TEXAS", "GENERAL", "AUSTIN TX", "12/1/2026")});
    }
    // FindMember needs the window, so it is created only after f.open(), and the window owns it.
    void open()
    {
        f.open();
        find = new FindMember(*f.window);
    }
    // These helpers look the search window and its widgets up by object name on each call and
    // dereference the result. Call them only after search() has opened the window.
    FindMemberWindow* window() const { return f.window->findChild<FindMemberWindow*>("frmFindMember"); }
    QLineEdit* box() const { return window()->findChild<QLineEdit*>("txtFind"); }
    QTreeWidget* found() const { return window()->findChild<QTreeWidget*>("lstFound"); }
    QString foundText() const { return window()->findChild<QLabel*>("lblFound")->text(); }
    // Collects each top-level row as its column texts in order: area, call, name, city, last date
    // (see the expected row at 148).
    QList<QStringList> rows() const
    {
        QList<QStringList> out;
        for (int i = 0; i < found()->topLevelItemCount(); ++i) {
            QStringList row;
            for (int c = 0; c < found()->columnCount(); ++c)
                row.append(found()->topLevelItem(i)->text(c));
            out.append(row);
        }
        return out;
    }
    // Triggers the menu command, then types the keys one at a time, so the list is rebuilt after
    // each key.
    void search(const QString& keys) const
    {
        f.action("mnuEditFindMember")->trigger();
        QTest::keyClicks(box(), keys);
    }
};
} // namespace

// Edit > Find Member: the search window and the jump to a member's roster.
class FindMemberTest : public QObject {
    Q_OBJECT

private slots:
    // Find Member gets Ctrl+Shift+F, and Ctrl+F stays on mnuChgCall.
    void theCommandHasItsOwnShortcut()
    {
        FindFixture t;
        t.open();
        QAction* find = t.f.action("mnuEditFindMember");
        QCOMPARE(find->text(), QString("&Find Member..."));
        QCOMPARE(find->shortcut(), QKeySequence("Ctrl+Shift+F"));
        QCOMPARE(t.f.action("mnuChgCall")->shortcut(), QKeySequence("Ctrl+F")); // stays as it was
        QVERIFY(t.f.find<QMenu>("mnuEdit")->actions().contains(find));
    }

    // The box upper-cases what is typed, so "f" then "e" reads "FE". The label switches between
    // singular, plural and "NO MEMBER FOUND" wording.
    void typingSearchesAsTheOperatorTypes()
    {
        FindFixture t;
        t.open();
        t.search("f");
        QVERIFY(t.window()->isVisible());
        QCOMPARE(t.window()->windowTitle(), QString("FIND MEMBER"));
        QCOMPARE(t.rows().size(), 1); // EAST FENWICK
        QTest::keyClicks(t.box(), "e");
        QCOMPARE(t.box()->text(), QString("FE"));
        QCOMPARE(t.rows(), (QList<QStringList>{{"ALDERMERE", "KD8QX", "JOHN", "EAST FENWICK", "11/30/2026"}}));
        QCOMPARE(t.foundText(), QString("1 MEMBER FOUND"));

        t.box()->clear();
        QTest::keyClicks(t.box(), "a");
        QCOMPARE(t.rows().size(), 4); // MARY ANN, TARN, LATER, BOB's AUSTIN
        QCOMPARE(t.foundText(), QString("4 MEMBERS FOUND"));
        // Rows come in area order, so the Texas member (area 124) is last of the four.
        QCOMPARE(t.rows().at(3).at(0), QString("TEXAS"));

        // "zz" is added to the "A" already typed, giving "AZZ", which matches nothing.
        QTest::keyClicks(t.box(), "zz");
        QVERIFY(t.rows().isEmpty());
        QCOMPARE(t.foundText(), QString("NO MEMBER FOUND"));
    }

    // Return only shows the member. The roster line is not ticked, the check-in count stays 0, and
    // area file 1 keeps its bytes.
    void enterShowsTheMembersRosterWithItsLine()
    {
        FindFixture t;
        t.open();
        const QByteArray before = t.f.areaBytes(1);
        t.search("fenwick");
        QTest::keyClick(t.box(), Qt::Key_Return);
        QVERIFY(!t.window()->isVisible());
        QCOMPARE(t.f.list("lstCounties")->currentItem()->text(), QString("ALDERMERE"));
        QCOMPARE(t.f.find<QGroupBox>("FraStations")->title(), QString("ALDERMERE COUNTY MEMBERS"));
        // The roster line splits the call into prefix and suffix columns, here "KD8" and "QX".
        QCOMPARE(t.f.lst1()->currentItem()->text(), QString("KD8  QX   JOHN EAST FENWICK"));
        QVERIFY(!t.f.lst1()->isTicked(t.f.lst1()->currentRow())); // shown, not checked in
        QCOMPARE(t.f.label("lblChkins"), QString("0"));
        QCOMPARE(t.f.areaBytes(1), before);
        // The Edit commands act on the line shown.
        QCOMPARE(t.f.window->currentMemberLine(), QString("KD8  QX   JOHN EAST FENWICK"));
    }

    // Three Downs from the first row land on row 3 (K5TXA), so the first row is current once the
    // search has run.
    void theArrowKeysAndADoubleClickChooseAnotherMember()
    {
        FindFixture t;
        t.open();
        t.search("a");
        QTest::keyClick(t.box(), Qt::Key_Down);
        QTest::keyClick(t.box(), Qt::Key_Down);
        QTest::keyClick(t.box(), Qt::Key_Down);
        QCOMPARE(t.found()->currentItem()->text(1), QString("K5TXA"));
        QTest::keyClick(t.box(), Qt::Key_Up);
        QCOMPARE(t.found()->currentItem()->text(1), QString("N8LAT"));

        QTreeWidgetItem* texas = t.found()->topLevelItem(3);
        const QRect rect = t.found()->visualItemRect(texas);
        // A double click as the window system delivers it: a click, then the double click.
        QTest::mouseClick(t.found()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(t.found()->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(t.f.find<QGroupBox>("FraStations")->title(), QString("TEXAS MEMBERS"));
        // The roster line shows the city without the "TX" that the area file holds after it.
        QCOMPARE(t.f.lst1()->currentItem()->text(), QString("K5   TXA  BOB AUSTIN"));
    }

    // N8LAT follows the blank slot in area 1. The roster still switches to its county, and the
    // status line says the member is not shown.
    void aMemberTheRosterDoesNotShowIsSaid()
    {
        FindFixture t;
        t.open();
        t.search("beyond");
        QCOMPARE(t.rows().size(), 1);
        QTest::keyClick(t.box(), Qt::Key_Return);
        QCOMPARE(t.f.find<QGroupBox>("FraStations")->title(), QString("ALDERMERE COUNTY MEMBERS"));
        QCOMPARE(t.f.label("lblStatus"), QString("N8LAT IS NOT SHOWN IN THE ALDERMERE ROSTER"));
    }

    // Areas 2 to 4 get 100 SMITH members each, 300 in all. The call is built from the area number
    // and two letters taken from slot/26 and slot%26. For example, area 2, slot 27 gives "W2ABB",
    // so every call is distinct.
    void manyMatchesListTheFirstAndSayHowMany()
    {
        FindFixture t;
        for (int area = 2; area <= 4; ++area) {
            QList<QByteArray> members;
            for (int slot = 0; slot < 100; ++slot)
                members.append(record(QStringLiteral("W%1A%2%3").arg(area).arg(QChar(u'A' + slot / 26)).arg(QChar(u'A' + slot % 26)).toLatin1(),
                                      "SMITH", "", "GENERAL", "TOWN", "12/1/2026"));
            t.f.writeArea(area, members);
        }
        t.open();
        t.search("smith");
        QCOMPARE(t.rows().size(), FindMemberWindow::MaxShown);
        // Only MaxShown rows are listed, and the label still gives the full count of 300.
        QCOMPARE(t.foundText(), QString("THE FIRST 200 OF 300 MEMBERS FOUND - TYPE MORE"));
    }

    // The area file is rewritten between the two openings. Reopening keeps "BOB" selected in the
    // box and searches again, so the new W5BOB row also appears.
    void openingAgainKeepsTheTextAndSearchesAfresh()
    {
        FindFixture t;
        t.open();
        t.search("bob");
        QTest::keyClick(t.box(), Qt::Key_Return);
        t.f.writeArea(Texas, {record("K5TXA", "BOB", "TEXAS", "GENERAL", "AUSTIN TX", "12/1/2026"),
                              record("W5BOB", "BOBBY", "TEXAS", "TECH", "WACO TX", "12/2/2026")});
        t.f.action("mnuEditFindMember")->trigger();
        QCOMPARE(t.box()->text(), QString("BOB"));
        QCOMPARE(t.box()->selectedText(), QString("BOB"));
        QCOMPARE(t.rows().size(), 2);
    }
};

QTEST_MAIN(FindMemberTest)
#include "tst_find_member.moc"
