/*
 * Drives the main window through WindowFixture. Each test writes area files as 82-byte records and
 * opens the window. It then types calls into the check-in box, clicks lines or presses keys, and
 * checks the status label, the check-in count, the lists, the sounds played and the area file's
 * bytes. A member check-in rewrites only that record's date field in place, and a call found in no
 * area goes to the non-listed list with the tada sound. Each test builds its own fixture, so no
 * state passes between tests.
 */
#include "caret_line_edit.h"
#include "unwritable_file.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QAbstractScrollArea>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;

// Typing callsigns into the check-in box and pressing Enter.
class CheckinTest : public QObject {
    Q_OBJECT

    static QList<QByteArray> aldermere()
    {
        // Four records for area 1: the second call has a leading space, the third record is the
        // end marker, and the fourth lies after it, so the outcomes rows expect that call not to
        // be found.
        return {record("W8ALD", "MARGARET", "ALDERMERE", "EXTRA", "ALDERMERE", "11/29/2026"),
                record(" N8EOC", "CNTY EOC", "ALDERMERE", "EXTRA", "ALDERMERE", "1/15/2024"),
                record("**EOF*"),
                record("KA8LAT", "DORIS", "ALDERMERE", "GENERAL", "FERNHOLM", "11/1/2026")};
    }

private slots:
    void typedMemberIsCheckedInOnceAndDated()
    {
        WindowFixture f;
        f.writeArea(1, aldermere());
        f.open();
        // Surrounding spaces and lowercase are accepted; the status shows the call trimmed and in
        // capitals.
        f.checkIn("  w8ald ");
        QCOMPARE(f.label("lblStatus"), QString("W8ALD CHECKED IN"));
        QCOMPARE(f.label("lblChkins"), QString("1"));
        // The check-in line joins the call, the name and the third and fifth fields; the class and
        // date fields are not shown.
        QCOMPARE(f.lines("lst1"), QStringList{"W8ALD MARGARET ALDERMERE ALDERMERE"});
        QVERIFY(f.sound.played.isEmpty());
        QCOMPARE(f.txtChkin()->text(), QString());
        QByteArray expected = aldermere().join();
        // Records are 82 bytes, so bytes 72 to 81 of the first record hold its date; only those
        // ten bytes change, to the fixture's current date, and every other record stays exactly as
        // written.
        expected.replace(72, 10, QByteArray("12/13/2026"));
        QCOMPARE(f.areaBytes(1), expected);

        // A repeat check-in keeps the count at 1, plays the notify sound once and says the call is
        // already in.
        f.checkIn("W8ALD");
        QCOMPARE(f.label("lblStatus"), QString("W8ALD Is Already Checked in"));
        QCOMPARE(f.label("lblChkins"), QString("1"));
        QCOMPARE(f.sound.played, QStringList{f.tree.tree.notifySound()});
    }

    void leadingSpacesAreTrimmedAndTheRecordWrittenLeftAligned()
    {
        WindowFixture f;
        f.writeArea(1, aldermere());
        f.open();
        f.checkIn("N8EOC");
        QCOMPARE(f.label("lblStatus"), QString("N8EOC CHECKED IN"));
        // The second record starts at byte 82; it matched although stored with a leading space,
        // and its call is written back without that space.
        QCOMPARE(f.areaBytes(1).mid(82, 82), record("N8EOC", "CNTY EOC", "ALDERMERE", "EXTRA", "ALDERMERE", "12/13/2026"));
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QStringList>("nonListed");
        // The empty box still yields a status: an empty call followed by the two spaces of the
        // invalid message.
        QTest::newRow("empty box") << "" << "  INVALID CALL" << "notify" << QStringList{};
        QTest::newRow("invalid") << "g4abc" << "G4ABC  INVALID CALL" << "notify" << QStringList{};
        // A call found in no area goes to the non-listed list in capitals, with the tada sound
        // rather than notify.
        QTest::newRow("unknown") << "k9zz" << "K9ZZ NOT FOUND" << "tada" << QStringList{"K9ZZ"};
        // The end-marker record stops the search, so a call stored after it counts as unknown.
        QTest::newRow("after the end marker") << "KA8LAT" << "KA8LAT NOT FOUND" << "tada" << QStringList{"KA8LAT"};
    }
    void outcomes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, status);
        QFETCH(QString, sound);
        QFETCH(QStringList, nonListed);
        WindowFixture f;
        f.writeArea(1, aldermere());
        f.open();
        // None of these rows may change the area file or the count, and each must leave the box
        // empty.
        const QByteArray before = f.areaBytes(1);
        f.checkIn(typed);
        QCOMPARE(f.label("lblStatus"), status);
        QCOMPARE(f.sound.played, QStringList{sound == "tada" ? f.tree.tree.tadaSound() : f.tree.tree.notifySound()});
        QCOMPARE(f.lines("lstEarly"), nonListed);
        QCOMPARE(f.label("lblChkins"), QString("0"));
        QCOMPARE(f.areaBytes(1), before);
        QCOMPARE(f.txtChkin()->text(), QString());
    }

    void aStationTypedTwiceIsListedTwice()
    {
        WindowFixture f;
        f.open();
        f.checkIn("K9ZZ");
        f.checkIn("K9ZZ");
        // Non-listed calls are not deduplicated: each Enter adds another line.
        QCOMPARE(f.lines("lstEarly"), (QStringList{"K9ZZ", "K9ZZ"}));
    }

    void aMemberTypedWhileARosterIsShownOnlyTellsItsArea()
    {
        WindowFixture f;
        f.writeArea(1, aldermere());
        f.writeArea(124, {record("K5TXA", "WALLACE", "TEXAS", "EXTRA", "DALLAS TX", "11/30/2026")});
        f.open();
        // While the roster of one area is shown, a member of another area is not checked in; the
        // status only names that member's area and its file stays unchanged.
        f.chooseArea("ALDERMERE");
        const QByteArray before = f.areaBytes(124);
        f.checkIn("K5TXA");
        QCOMPARE(f.label("lblStatus"), QString("TEXAS COUNTY"));
        QCOMPARE(f.sound.played.last(), f.tree.tree.notifySound());
        QCOMPARE(f.label("lblChkins"), QString("0"));
        QCOMPARE(f.areaBytes(124), before);
    }

    void weekdayMarksShrinkTheStatusFontOnNarrowScreens()
    {
        WindowFixture f;
        f.startup.ScreenWidth = 1024;
        // The class field of the first record holds a weekday name; with the screen width set to
        // 1024 the status font after an ordinary check-in is 14 points.
        f.writeArea(1, {record("KB8THU", "LUCILLE", "ALDERMERE", "THURSDAY", "FERNHOLM", "12/7/2026"),
                        record("W8ALD", "MARGARET", "ALDERMERE", "EXTRA", "ALDERMERE", "11/29/2026")});
        f.open();
        f.checkIn("W8ALD");
        QCOMPARE(f.label("lblStatus"), QString("W8ALD CHECKED IN"));
        QCOMPARE(f.find<QLabel>("lblStatus")->font().pointSize(), 14);
    }

    void theCheckinBoxHasItsWideCaret()
    {
        WindowFixture f;
        f.open();
        f.checkIn("K9ZZ");
        // The caret size and the box font are read after a check-in has cleared the box, so
        // clearing keeps them.
        QCOMPARE(f.find<CaretLineEdit>("txtChkin")->caretSize(), QSize(5, 95));
        QCOMPARE(f.find<QLineEdit>("txtChkin")->font().pointSize(), 36);
        QVERIFY(f.find<QLineEdit>("txtChkin")->font().bold());
    }

    void oddBytesAndShortRecordsAreReadAndKept()
    {
        WindowFixture f;
        // The name and city fields hold bytes above 0x7F and byte 60 is zeroed; this record must
        // come back byte for byte after another record's date is written.
        QByteArray odd = record("W8ODD", "J\xc9R\xd4ME", "ALDERMERE", "GEN", "CAF\xc9", "1/2/2026");
        odd[60] = '\0';
        // The second record is cut to 40 bytes, so its class, city and date fields are missing;
        // checking it in writes a full 82-byte record with those fields empty and the date filled
        // in.
        const QByteArray shortLast = record("KA8SHR", "SHORTY", "ALDERMERE").left(40);
        f.tree.writeFile(f.dataFile(1), odd + shortLast);
        f.open();
        f.checkIn("KA8SHR");
        QCOMPARE(f.label("lblStatus"), QString("KA8SHR CHECKED IN"));
        const QByteArray after = f.areaBytes(1);
        QCOMPARE(after.left(82), odd);
        QCOMPARE(after.mid(82), record("KA8SHR", "SHORTY", "ALDERMERE", "", "", "12/13/2026"));
    }

    void anUnreadableAreaIsNamedAndTheSearchGoesOn()
    {
        WindowFixture f;
        f.writeArea(124, {record("K5TXA", "WALLACE", "TEXAS", "EXTRA", "DALLAS TX", "11/30/2026")});
        f.open();
        // The area 2 file is swapped for a folder after open, so the search meets a read error
        // there.
        QFile::remove(f.dataFile(2));
        QDir().mkpath(f.dataFile(2)); // a folder where an area file belongs
        f.checkIn("K5TXA");
        // The member of area 124 is still checked in; the status adds area 2's name with NOT
        // SEARCHED.
        QVERIFY2(f.label("lblStatus").startsWith("K5TXA CHECKED IN"), qPrintable(f.label("lblStatus")));
        QVERIFY2(f.label("lblStatus").contains(f.areas.AreaNames(2) + " NOT SEARCHED"), qPrintable(f.label("lblStatus")));
        QCOMPARE(f.label("lblChkins"), QString("1"));
        QVERIFY(f.areaBytes(124).contains("12/13/2026"));

        // An unknown call also names the unreadable area in its status.
        f.checkIn("K9ZZ");
        QVERIFY(f.label("lblStatus").startsWith("K9ZZ NOT FOUND"));
        QVERIFY(f.label("lblStatus").contains(f.areas.AreaNames(2)));
    }
    // A check-in line of a three-letter call ("W8A AL ...") looks like a member line to a loose
    // parser; clicking it must not look for a member in any file, whatever was shown before.
    void aClickOnACheckinLineSearchesNoFile_data()
    {
        QTest::addColumn<bool>("rosterShownBefore");
        QTest::newRow("no roster opened yet") << false;
        QTest::newRow("after a roster") << true;
    }
    void aClickOnACheckinLineSearchesNoFile()
    {
        QFETCH(bool, rosterShownBefore);
        WindowFixture f;
        // W8AL begins with the same three letters as W8A; only the W8A line may appear in the
        // check-in list.
        f.writeArea(1, {record("W8A", "AL", "ALDERMERE", "TECH", "OSK", "12/1/2026"),
                        record("W8AL", "ALAN", "ALDERMERE", "TECH", "OSK", "12/1/2026")});
        f.open();
        // Opening a roster and then returning to the early check-ins list covers a click made
        // after the lists were switched.
        if (rosterShownBefore) {
            f.chooseArea(f.areas.AreaNames(1));
            f.chooseArea("EARLY CHECKINS");
        }
        f.checkIn("W8A");
        const QByteArray before = f.areaBytes(1);
        // Sounds are cleared after the check-in so that only a sound caused by the click would be
        // seen.
        f.sound.played.clear();
        f.clickLine(0);
        QCOMPARE(f.programEnds, 0);
        QVERIFY(f.messages.asked.isEmpty());
        QCOMPARE(f.lines("lst1"), QStringList{"W8A AL ALDERMERE OSK"});
        QCOMPARE(f.label("lblChkins"), QString("1"));
        QCOMPARE(f.label("lblStatus"), QString());
        QVERIFY(f.sound.played.isEmpty());
        QCOMPARE(f.areaBytes(1), before);
        // After the click the edit menu stays enabled and SelectedCall stays empty.
        QVERIFY(f.action("mnuEditEdit")->isEnabled());
        QCOMPARE(f.window->session().SelectedCall, QString());
    }

    // A file error on a roster-line click is told in the status line; the net goes on.
    void aFileErrorOnARosterClickIsReportedAndTheNetGoesOn_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("count");
        QTest::newRow("file cannot be read") << false << "W8ALD NOT CHECKED IN - " << 2;
        QTest::newRow("date cannot be written") << true << "W8ALD DATE NOT SAVED (" << 3;
    }
    void aFileErrorOnARosterClickIsReportedAndTheNetGoesOn()
    {
        QFETCH(bool, readable);
        QFETCH(QString, status);
        QFETCH(int, count);
        WindowFixture f;
        f.writeArea(1, {record("W8ALD", "MARGARET", "ALDERMERE", "EXTRA", "ALDERMERE", "12/1/2026")});
        f.open();
        f.chooseArea(f.areas.AreaNames(1));
        // With a roster of area 1 shown and the count preset to 2, a click whose read succeeds
        // raises it to 3 and a failed read leaves it at 2.
        f.window->setCheckinCount(2);
        const QString file = f.dataFile(1);
        std::unique_ptr<UnwritableFile> locked;
        // Readable rows lock the file against writing, so the record is read but its date cannot
        // be saved; the other rows replace the file with a folder. Where a file cannot be locked,
        // the row is skipped.
        if (readable) {
            locked = std::make_unique<UnwritableFile>(file);
            if (!locked->isActive())
                QSKIP("files cannot be made unwritable here");
        } else {
            QVERIFY(QFile::remove(file));
            QVERIFY(QDir().mkpath(file));
        }
        f.sound.played.clear();
        f.clickLine(0);
        QCOMPARE(f.programEnds, 0);
        QVERIFY(f.messages.asked.isEmpty());
        // Both statuses begin with the call and name the area file, and neither asks a question
        // nor ends the program.
        QVERIFY2(f.label("lblStatus").startsWith(status), qPrintable(f.label("lblStatus")));
        QVERIFY2(f.label("lblStatus").contains(f.areas.AreaFileNames(1)), qPrintable(f.label("lblStatus")));
        QCOMPARE(f.sound.played.last(), f.tree.tree.notifySound());
        QCOMPARE(f.label("lblChkins"), QString::number(count));
        // Only when the file was read is the line ticked and the call recorded as checked in.
        QCOMPARE(f.lst1()->isTicked(0), readable);
        QCOMPARE(f.window->session().checkedIn.contains("W8ALD"), readable);
        // The Crash setting of the VRAX section must stay empty after the error.
        QCOMPARE(f.settings.GetSetting("VRAX", "Crash", "Crash"), QString());
    }

    // The 150th station: nothing can be recorded, and the operator is told so.
    void aFullCheckinTableIsToldAloud()
    {
        WindowFixture f;
        f.writeArea(1, {record("W8ALD", "MARGARET", "ALDERMERE", "EXTRA", "ALDERMERE", "11/29/2026")});
        f.open();
        // Every regular slot is filled with a made-up call and the count is set to 149, so the
        // next member check-in finds no free slot.
        for (int slot = 1; slot <= CheckedInCalls::LastRegularSlot; ++slot)
            f.window->session().checkedIn.put(slot, QStringLiteral("K8A%1").arg(slot));
        f.window->setCheckinCount(149);
        const QByteArray before = f.areaBytes(1);
        f.checkIn("W8ALD");
        // The member is found but nothing is recorded: no line, no count change and no date
        // written, and the box is still cleared.
        QCOMPARE(f.label("lblStatus"), QString("W8ALD NOT RECORDED - CHECK-IN TABLE FULL"));
        QCOMPARE(f.sound.played, QStringList{f.tree.tree.notifySound()});
        QCOMPARE(f.label("lblChkins"), QString("149"));
        QVERIFY(f.lines("lst1").isEmpty());
        QCOMPARE(f.areaBytes(1), before);
        QCOMPARE(f.txtChkin()->text(), QString());
    }

    // The check-in box has the focus nearly always: the menus' Ctrl shortcuts must work from it
    // rather than cut or copy the typed text.
    void menuShortcutsWinOverTheBoxsEditingKeys()
    {
        WindowFixture f;
        f.open();
        f.window->activateWindow();
        // Key clicks reach the menu shortcuts only in an active window; the wait fails the test if
        // activation never comes.
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QGuiApplication::clipboard()->setText("BEFORE");
        QLineEdit* box = f.txtChkin();
        box->setFocus();
        QTest::keyClicks(box, "w8a");
        // With all text selected, a Ctrl+C or Ctrl+X handled by the box would copy or cut all of
        // it, which the clipboard and text checks below would catch.
        box->selectAll();

        QSignalSpy changeNetControl(f.action("mnuChgCtl"), &QAction::triggered);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        // Ctrl+C triggers the change-net-control action once instead of copying.
        QCOMPARE(changeNetControl.size(), 1);

        // Ctrl+X asks the save-session question; Cancel is queued as the answer so the program
        // does not end.
        f.messages.answers = {Answer::Cancel};
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(f.messages.asked.size(), 1);
        QCOMPARE(f.messages.asked.first().title, QString("SAVE SESSION"));

        QCOMPARE(box->text(), QString("w8a"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("BEFORE"));
        QCOMPARE(f.programEnds, 0);
        QVERIFY(f.window->isVisible());

        // Editing keys that no menu claims still edit the box.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A selected the whole text, so Delete empties the box.
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), QString());
    }

    // Lists and the preamble that the operator only reads, and a list's room beside its entries,
    // keep no keyboard focus: a call typed after a click there still reaches the check-in box. (A click beside the
    // county list's entries left the focus there, so that the call's first letter opened the roster
    // of an area, the check-in lines went from the screen and the call was refused.)
    void aClickIntoAListOnlyReadKeepsTheTypingInTheCheckinBox_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("county list, beside the entries") << "lstCounties" << Qt::LeftButton;
        QTest::newRow("non-listed stations, beside the entries") << "lstEarly" << Qt::LeftButton;
        QTest::newRow("deleted stations") << "lstDS" << Qt::LeftButton;
        QTest::newRow("delete in 30 days") << "lst30" << Qt::LeftButton;
        QTest::newRow("preamble") << "rtxtPreamble" << Qt::LeftButton;
        // The only right-button row is the one on the check-in lines.
        QTest::newRow("check-in lines, right button") << "lst1" << Qt::RightButton;
    }
    void aClickIntoAListOnlyReadKeepsTheTypingInTheCheckinBox()
    {
        QFETCH(QString, control);
        QFETCH(Qt::MouseButton, button);
        WindowFixture f;
        f.writeArea(1, aldermere());
        // A second area is found by name so that K0KS is a member of some area and can be checked
        // in.
        f.writeArea(f.areas.indexOf("KANSAS"), {record("K0KS", "KAY", "KANSAS", "EXTRA", "TOPEKA KS", "11/30/2026")});
        f.open();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        // A first check-in puts a line into the check-in list before the click.
        f.checkIn("w8ald");

        auto* area = f.find<QAbstractScrollArea>(control);
        QWidget* inside = area->viewport();
        // The click lands at the viewport's horizontal centre, three pixels above its bottom edge.
        QTest::mouseClick(inside, button, {}, QPoint(inside->width() / 2, inside->height() - 3));
        // The keys go wherever the focus is at each press, as the keyboard's do.
        for (const QChar c : QStringLiteral("k0ks"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        // The second call reached the box: it is checked in, both lines are listed, the count is 2
        // and the window is still in check-in mode.
        QCOMPARE(f.label("lblStatus"), QString("K0KS CHECKED IN"));
        QCOMPARE(f.lines("lst1"), (QStringList{"W8ALD MARGARET ALDERMERE ALDERMERE", "K0KS KAY KANSAS TOPEKA KS"}));
        QCOMPARE(f.label("lblChkins"), QString("2"));
        QVERIFY(f.window->session().CheckinMode);
    }
};

// Builds main(), which creates the application object and runs every slot of CheckinTest.
QTEST_MAIN(CheckinTest)
#include "tst_checkin.moc"
