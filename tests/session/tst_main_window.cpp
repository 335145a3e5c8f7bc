/*
 * Drives the main window through a WindowFixture: each test writes area files, settings and
 * start-up values into a fresh fixture, calls open(), and then reads back labels, list lines,
 * action states, played sounds, asked messages and the raw bytes of the area files. Clicks, key
 * presses and menu triggers go through the real widgets, so each check covers both what is shown
 * and what reached the disk. Data-driven cases pair a _data method with the test of the same name
 * and read each row through QFETCH. The last test calls fitText directly, with no window.
 */
#include "fitting_label.h"
#include "unwritable_file.h"
#include "window_fixture.h"

#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;

// The main window's start-up, its lists and counters, and the area roster view.
class MainWindowTest : public QObject {
    Q_OBJECT

    static QByteArray dated(const QByteArray& call, const QByteArray& name, int daysAgo)
    {
        // Counts back from a fixed reference day, the same day the window title expects as today,
        // so daysAgo 365 gives a record exactly one year old. The date goes in as month/day/year
        // with no zero padding, the form the hand-written records in these tests also use.
        const QDate d = QDate(2026, 12, 13).addDays(-daysAgo);
        return record(call, name, "ALDERMERE", "GENERAL", "TARN", QStringLiteral("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year()).toLatin1());
    }
    // Marks the first run as done so open() takes the later-run path; the first-run test shows
    // that on the first run option defaults are not written and crash recovery is enabled
    // regardless of the stored flag.
    static void secondRun(WindowFixture& f) { f.settings.SaveSetting("VRAX", "First", "Firstime", "FALSE"); }

private slots:
    // An area is listed when it holds a member call: area 3 counts through the member after the
    // end marker, area 2 holds only vacant and blank lines, and area 1's only call starts with a
    // letter the list does not accept.
    void countyListShowsPopulatedAreasInTableOrder()
    {
        WindowFixture f;
        f.writeArea(124, {record("K5TXA")});
        f.writeArea(3, {record(""), record("VACANT"), record("**EOF*"), record("W8HID")}); // member after the marker
        f.writeArea(2, {record("VACANT"), record(""), record("**EOF*")});
        f.writeArea(1, {record("G4ABC")}); // no call beginning K, A, N or W
        f.open();
        // Early check-ins first and late check-ins last, with the listed areas in area-number
        // order between them, so area 3 comes before area 124.
        QCOMPARE(f.lines("lstCounties"), (QStringList{"EARLY CHECKINS", f.areas.AreaNames(3), "TEXAS", "LATE CHECKINS"}));
        // Area 50 had no file before open(); its existence afterwards shows every missing area
        // file is created.
        QVERIFY(QFile::exists(f.dataFile(50))); // missing files are created empty
        QCOMPARE(f.list("lstCounties")->currentRow(), 0);
        QCOMPARE(f.find<QGroupBox>("FraStations")->title(), QString("EARLY CHECKINS"));
        QCOMPARE(f.label("lblChkins"), QString("0"));
        QCOMPARE(f.label("lblTraffic"), QString("0"));
        // Opening the window turns caps lock on and num lock off.
        QVERIFY(f.locks.caps);
        QVERIFY(!f.locks.num);
        // Edit and Delete stay disabled until a line is checked in; the check-in test below shows
        // Edit enabled after one.
        QVERIFY(!f.action("mnuEditEdit")->isEnabled());
        QVERIFY(!f.action("mnuEditDelete")->isEnabled());
    }

    void titleShowsTheDatabaseDate_data()
    {
        QTest::addColumn<bool>("flagFile");
        QTest::addColumn<bool>("updateStarted");
        QTest::addColumn<QString>("serverDate");
        QTest::addColumn<QString>("titleEnd");
        QTest::addColumn<QString>("message");
        // The title ends with the flag file's modification time, which is set below, in a
        // two-digit-year form. A message appears only when an update was started: it reports
        // success when the server date equals that flag-file date and failure when they differ.
        QTest::newRow("no update") << true << false << "" << "12/01/26" << "";
        QTest::newRow("updated") << true << true << "12/01/26" << "12/01/26" << "THE DATABASE HAS BEEN UPDATED";
        QTest::newRow("not updated") << true << true << "12/10/26" << "12/01/26" << "THE DATABASE DID NOT UPDATE";
        // Without the flag file the title ends in "unknown" and no message is asked.
        QTest::newRow("flag file missing") << false << false << "" << "unknown" << "";
    }
    void titleShowsTheDatabaseDate()
    {
        QFETCH(bool, flagFile);
        QFETCH(bool, updateStarted);
        QFETCH(QString, serverDate);
        QFETCH(QString, titleEnd);
        QFETCH(QString, message);
        WindowFixture f;
        if (flagFile) {
            f.tree.writeFile(f.tree.tree.dbFlagFile(), "flag");
            QFile flag(f.tree.tree.dbFlagFile());
            QVERIFY(flag.open(QIODevice::ReadWrite));
            // Set after writing, because writing the file would otherwise leave its modification
            // time at now.
            QVERIFY(flag.setFileTime(QDateTime(QDate(2026, 12, 1), QTime(8, 0)), QFileDevice::FileModificationTime));
        }
        f.startup.DatabaseUpdateStarted = updateStarted;
        f.startup.ServerDatabaseDate = serverDate;
        f.open();
        // Two spaces separate the version text from today's date.
        QCOMPARE(f.window->windowTitle(), "VRAX V1.1 B12.8  12/13/2026  - Current dB Date: " + titleEnd);
        QCOMPARE(f.messages.asked.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(f.messages.asked.first().text, message);
    }

    void firstRunLeavesOptionsAloneAndLaterRunsWriteDefaults()
    {
        WindowFixture first;
        first.open();
        // On the first run the Options keys stay unset, yet the Retain Checkmark action still
        // starts checked.
        QCOMPARE(first.settings.GetSetting("VRAX", "Options", "RetainCheckmark"), QString());
        QCOMPARE(first.settings.GetSetting("VRAX", "Options", "Ding"), QString());
        QCOMPARE(first.settings.GetSetting("VRAX", "Form", "Font"), QString("Arial"));
        QCOMPARE(first.settings.GetSetting("VRAX", "FormData", "Font"), QString("Arial"));
        QVERIFY(first.action("mnuOptionsRetainCheckmark")->isChecked());
        QVERIFY(first.action("mnuFileCrashRecovery")->isEnabled());

        WindowFixture later;
        secondRun(later);
        later.settings.SaveSetting("VRAX", "Options", "Ding", "True");
        later.settings.SaveSetting("VRAX", "Settings", "Top", "1200");
        later.settings.SaveSetting("VRAX", "Settings", "Width", "9000");
        later.open();
        QCOMPARE(later.settings.GetSetting("VRAX", "Options", "RetainCheckmark"), QString("True"));
        QCOMPARE(later.settings.GetSetting("VRAX", "Options", "DisablePreambleWindow"), QString("False"));
        QVERIFY(later.action("mnuOptionsDisableDing")->isChecked());
        // The fourth argument is the fallback, so getting "gone" back shows open() removed the
        // stored Top and Width keys.
        QCOMPARE(later.settings.GetSetting("VRAX", "Settings", "Top", "gone"), QString("gone"));
        QCOMPARE(later.settings.GetSetting("VRAX", "Settings", "Width", "gone"), QString("gone"));
        // Later runs do not write the form font that the first run wrote.
        QCOMPARE(later.settings.GetSetting("VRAX", "Form", "Font"), QString());
    }

    // The comparison is case-sensitive, and a missing key counts as not true.
    void crashRecoveryIsOfferedOnlyForExactlyTrue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("missing") << "" << false;
    }
    void crashRecoveryIsOfferedOnlyForExactlyTrue()
    {
        QFETCH(QString, value);
        QFETCH(bool, enabled);
        WindowFixture f;
        secondRun(f);
        if (!value.isEmpty())
            f.settings.SaveSetting("VRAX", "Crash", "Crash", value);
        f.open();
        QCOMPARE(f.action("mnuFileCrashRecovery")->isEnabled(), enabled);
    }

    void netControlCaptionsAndTheIdReminder_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("reminder");
        QTest::addColumn<QString>("label4");
        // The ID reminder timer runs only when the stored user name equals today's net control
        // name; NetControlChanged switches the caption to the alternate one without affecting the
        // timer.
        QTest::newRow("own net") << "HOWARD" << false << true << "NET CONTROL";
        QTest::newRow("someone else's net") << "MARGARET" << false << false << "NET CONTROL";
        QTest::newRow("alternate") << "HOWARD" << true << true << "ALT NET CONTROL";
    }
    void netControlCaptionsAndTheIdReminder()
    {
        QFETCH(QString, userName);
        QFETCH(bool, changed);
        QFETCH(bool, reminder);
        QFETCH(QString, label4);
        WindowFixture f;
        f.settings.SaveSetting("VRAX", "Settings", "User Name", userName);
        f.settings.SaveSetting("VRAX", "Settings", "User Call", "KD8QXT");
        f.startup.TodayNetControlName = "HOWARD";
        f.startup.TodayNetControlCall = "KD8QXT";
        f.startup.NetManagerName = "GLORIA";
        f.startup.NetManagerCall = "KE8PIN";
        f.startup.NetControlChanged = changed;
        f.open();
        // Name and call are joined by three spaces.
        QCOMPARE(f.label("lblNetCtl"), QString("HOWARD   KD8QXT"));
        QCOMPARE(f.label("lblNetMgr"), QString("GLORIA   KE8PIN"));
        QCOMPARE(f.label("Label4"), label4);
        QCOMPARE(f.find<QTimer>("IDTimer")->isActive(), reminder);
    }

    void preambleIsLoadedWithItsHighlight()
    {
        WindowFixture f;
        // A text long enough to contain the whole highlighted range.
        QByteArray text(2000, 'x');
        f.tree.writeFile(f.tree.tree.appDataPath() + "VraxPreamble.txt", text);
        f.open();
        QTextEdit* preamble = f.find<QTextEdit>("rtxtPreamble");
        QCOMPARE(preamble->toPlainText().size(), 2000);
        QTextCursor at(preamble->document());
        const auto colourAt = [&](int position) {
            at.setPosition(position);
            return at.charFormat().foreground().color();
        };
        // The test expects the range 1232 to 1456, both ends included, to be blue and both
        // neighbours outside it not to be.
        QVERIFY(colourAt(1231) != QColor(0, 0, 255)); // character 1231 is before the highlight
        QCOMPARE(colourAt(1232), QColor(0, 0, 255)); // characters 1232..1456
        QCOMPARE(colourAt(1456), QColor(0, 0, 255));
        QVERIFY(colourAt(1457) != QColor(0, 0, 255));
        // After loading, the caret is back at the start of the text.
        QCOMPARE(preamble->textCursor().position(), 0);

        WindowFixture none; // no preamble file: the window still opens
        none.open();
        QVERIFY(none.find<QTextEdit>("rtxtPreamble")->toPlainText().isEmpty());
        // programEnds counts exits the window asked for; a missing preamble must cause none.
        QCOMPARE(none.programEnds, 0);
    }

    void clickCheckInStampsThePaddedDateAndDings()
    {
        WindowFixture f;
        f.clock.setToday(QDate(2026, 3, 7));
        f.writeArea(1, {record("W8ALD", "MARGARET", "ALDERMERE", "EXTRA", "ALDERMERE", "3/1/2026"),
                        record("KD8QXT", "HOWARD", "ALDERMERE", "GENERAL", "NORTH LANDING", "3/2/2026")});
        f.open();
        f.chooseArea(f.areas.AreaNames(1));
        // Roster lines put the call in two columns five characters wide, split after the digit, so
        // lines are found by that padded form.
        const int row = f.row("KD8  QXT");
        f.clickLine(row);
        QCOMPARE(f.label("lblStatus"), QString("KD8QXT CHECKED IN"));
        QCOMPARE(f.label("lblChkins"), QString("1"));
        QVERIFY(f.lst1()->isTicked(row));
        QCOMPARE(f.sound.played, QStringList{f.tree.tree.dingSound()});
        // Each record takes 82 bytes, so mid(82) is the second record; its date is rewritten as
        // today with zero-padded month and day while the other fields stay as written.
        QCOMPARE(f.areaBytes(1).mid(82), record("KD8QXT", "HOWARD", "ALDERMERE", "GENERAL", "NORTH LANDING", "03/07/2026"));
        QVERIFY(f.action("mnuEditEdit")->isEnabled());

        // A second click on the same line is reported, plays the notify sound instead of the ding
        // and leaves the count at 1.
        f.clickLine(row);
        QCOMPARE(f.label("lblStatus"), QString("KD8QXT IS ALREADY CHECKED IN"));
        QCOMPARE(f.label("lblChkins"), QString("1"));
        QCOMPARE(f.sound.played.last(), f.tree.tree.notifySound());

        // Triggering the action stores Ding as "True", which then silences the check-in sound.
        f.action("mnuOptionsDisableDing")->trigger();
        QCOMPARE(f.settings.GetSetting("VRAX", "Options", "Ding"), QString("True"));
        f.sound.played.clear();
        f.clickLine(f.row("W8   ALD"));
        QCOMPARE(f.label("lblStatus"), QString("W8ALD CHECKED IN"));
        QVERIFY(f.sound.played.isEmpty());
    }

    void aClickOnTheCheckBoxIsOneClickOnTheLine()
    {
        WindowFixture f;
        f.writeArea(1, {record("W8ALD", "MARGARET", "ALDERMERE", "EXTRA", "ALDERMERE", "12/1/2026")});
        f.open();
        f.chooseArea(f.areas.AreaNames(1));
        CheckList* list = f.lst1();
        const QRect line = list->visualItemRect(list->item(0));
        // Eight pixels in from the line's left edge hits the check box; the count of 1 shows the
        // box click and the line click are not both handled.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(line.left() + 8, line.center().y()));
        QCOMPARE(f.label("lblStatus"), QString("W8ALD CHECKED IN"));
        QCOMPARE(f.label("lblChkins"), QString("1"));
        QVERIFY(list->isTicked(0));
    }

    void clickCheckInAfterATypedSearchStillFindsTheShownArea()
    {
        WindowFixture f;
        f.writeArea(1, {record("W8ALD", "MARGARET", "ALDERMERE", "EXTRA", "ALDERMERE", "3/1/2026")});
        f.open();
        f.chooseArea(f.areas.AreaNames(1));
        // The lookup fails, and the click on the shown roster must still resolve against the
        // chosen area rather than the last one searched.
        f.checkIn("K9ZZ"); // a miss leaves the store at the last area
        f.clickLine(f.row("W8   ALD"));
        QCOMPARE(f.label("lblStatus"), QString("W8ALD CHECKED IN"));
    }

    void deleteCheckinTakesACheckInBack()
    {
        WindowFixture f;
        f.writeArea(1, {record("W8ALD", "MARGARET", "ALDERMERE", "EXTRA", "ALDERMERE", "12/1/2026"),
                        record("KD8QXT", "HOWARD", "ALDERMERE", "GENERAL", "NORTH LANDING", "12/2/2026")});
        f.open();
        // Typed check-ins leave the window in the check-in view, whose lines read call, name,
        // county and the full fifth field.
        f.checkIn("W8ALD");
        f.checkIn("KD8QXT");
        f.lst1()->setCurrentRow(0);
        f.action("mnuEditDeleteCheckin")->trigger();
        // Row 0 is the first check-in, so it is taken back and the other stays, and the count
        // drops from 2 to 1.
        QCOMPARE(f.label("lblStatus"), QString("W8ALD REMOVED"));
        QCOMPARE(f.lines("lst1"), QStringList{"KD8QXT HOWARD ALDERMERE NORTH LANDING"});
        QCOMPARE(f.label("lblChkins"), QString("1"));

        f.chooseArea(f.areas.AreaNames(1));
        const int row = f.row("KD8  QXT");
        // The roster restores the tick of a checked-in member when it is shown.
        QVERIFY(f.lst1()->isTicked(row)); // retained check mark
        f.lst1()->setCurrentRow(row);
        f.action("mnuEditDeleteCheckin")->trigger();
        // In the roster view, deleting a checked-in member clears its tick and reports it as no
        // longer checked in, with a differently cased message.
        QCOMPARE(f.label("lblStatus"), QString("KD8QXT is NOT checked in"));
        QCOMPARE(f.label("lblChkins"), QString("0"));
        QVERIFY(!f.lst1()->isTicked(row));
        f.action("mnuEditDeleteCheckin")->trigger(); // not checked in: nothing taken back, count stays 0
        QCOMPARE(f.label("lblChkins"), QString("0"));
        f.clickLine(row); // checks in again, into a new slot
        QCOMPARE(f.label("lblStatus"), QString("KD8QXT CHECKED IN"));
        QCOMPARE(f.label("lblChkins"), QString("1"));

        // With no current row nothing is taken back.
        f.lst1()->setCurrentRow(-1);
        f.action("mnuEditDeleteCheckin")->trigger();
        QCOMPARE(f.label("lblChkins"), QString("1"));
    }

    void rightButtonOpensTheEditMenuOnlyOnAMemberLine()
    {
        WindowFixture f;
        f.writeArea(1, {record("W8ALD", "MARGARET", "ALDERMERE", "EXTRA", "ALDERMERE", "12/1/2026")});
        f.open();
        f.checkIn("W8ALD");
        f.clickLine(0, Qt::RightButton);
        // onPopup and poppedUp record the menu the window pops up; null means none was shown.
        QVERIFY(!f.poppedUp); // check-in list: no menu
        f.chooseArea(f.areas.AreaNames(1));
        bool changeWasDisabled = false;
        // Runs while the menu is open, to see the Change Control entry's state during the popup.
        f.onPopup = [&](QMenu*) { changeWasDisabled = !f.action("mnuChgCtl")->isEnabled(); };
        f.clickLine(0, Qt::RightButton);
        QCOMPARE(f.poppedUp, f.find<QMenu>("mnuEdit"));
        QVERIFY(changeWasDisabled);
        // The entry is enabled again once the menu closes.
        QVERIFY(f.action("mnuChgCtl")->isEnabled());
        QCOMPARE(f.label("lblChkins"), QString("1")); // a right click is no check-in
    }

    void trafficCounterAndClear()
    {
        WindowFixture f;
        f.open();
        QLabel* traffic = f.find<QLabel>("lblTraffic");
        // A right click on zero leaves the counter at zero instead of going negative.
        QTest::mouseClick(traffic, Qt::RightButton);
        QCOMPARE(traffic->text(), QString("0"));
        QTest::mouseClick(traffic, Qt::LeftButton);
        QTest::mouseClick(traffic, Qt::LeftButton);
        // Left clicks add one and right clicks take one away: 0, 1, 2, then back to 1.
        QTest::mouseClick(traffic, Qt::RightButton);
        QCOMPARE(traffic->text(), QString("1"));
        // The call matches no area; Clear must still leave the early list empty afterwards.
        f.checkIn("K9ZZ");
        QTest::mouseClick(f.find<QPushButton>("cmdClear"), Qt::LeftButton);
        QVERIFY(f.lines("lstEarly").isEmpty());
    }

    void optionTogglesAreStoredAtOnce()
    {
        WindowFixture f;
        f.open();
        f.action("mnuOptionsRetainCheckmark")->trigger();
        // Each toggle is written to the settings at once, without closing the window.
        QCOMPARE(f.settings.GetSetting("VRAX", "Options", "RetainCheckmark"), QString("False"));
        f.action("mnuOptionsDisablePreambleWindow")->trigger();
        QCOMPARE(f.settings.GetSetting("VRAX", "Options", "DisablePreambleWindow"), QString("True"));
        // The same action hides the preamble frame and, when triggered again, shows it.
        QVERIFY(f.find<QGroupBox>("fraPreamble")->isHidden());
        f.action("mnuOptionsDisablePreambleWindow")->trigger();
        QVERIFY(!f.find<QGroupBox>("fraPreamble")->isHidden());
    }

    void rosterRetiresWarnsAndSorts()
    {
        WindowFixture f;
        // Kept so its bytes can be compared after the roster is shown: a record dated 900 days ago
        // with this name is neither retired nor rewritten.
        QByteArray eoc = dated("N8EOC", "CNTY EOC", 900);
        // 365 days old is retired, 364 and 335 days old land in the 30-day warning list, and 334
        // days old is shown as a normal member; an undated member stays, and the blank record ends
        // the roster, so the member after it is never shown.
        f.writeArea(1, {dated("W8OLD", "OTTO", 365), dated("KD8NER", "NED", 364), dated("W8AAA", "ANN", 335),
                        dated("N8FAR", "FAY", 334), eoc, record("K8NOD", "NODATE", "ALDERMERE", "", "TARN"),
                        record("VACANT", "", "", "TECH", "", "1/1/2025"),
                        record("WA5PQ", "WALLACE", "ALDERMERE", "", "DALLAS TX", "12/1/2026"), record(""),
                        dated("K8HID", "HIDDEN", 1)});
        f.writeArea(124, {record("K5TXA", "WALLACE", "TEXAS", "EXTRA", "DALLAS TX", "11/30/2026")});
        f.open();
        f.chooseArea(f.areas.AreaNames(1));
        // Numbered areas get " COUNTY MEMBERS" after their name, while area 124 gets only "
        // MEMBERS", as checked further down.
        QCOMPARE(f.find<QGroupBox>("FraStations")->title(), f.areas.AreaNames(1) + " COUNTY MEMBERS");
        // The old vacant slot appears in the retired list as "VACANT " with an empty name.
        QCOMPARE(f.lines("lstDS"), (QStringList{"W8OLD OTTO", "VACANT "}));
        QCOMPARE(f.lines("lst30"), (QStringList{"KD8NER NED", "W8AAA ANN"}));
        // Lines are sorted by the part of the call after the digit (AAA, EOC, FAR, NER, NOD, PQ),
        // not by the whole call, and only the first word of the fifth field is shown.
        QCOMPARE(f.lines("lst1"), (QStringList{"W8   AAA  ANN TARN", "N8   EOC  CNTY EOC TARN", "N8   FAR  FAY TARN",
                                               "KD8  NER  NED TARN", "K8   NOD  NODATE TARN", "WA5  PQ   WALLACE DALLAS"}));
        const QByteArray bytes = f.areaBytes(1);
        // The retired member's slot is replaced by a vacant GENERAL record dated today.
        QCOMPARE(bytes.left(82), record("VACANT", "", "", "GENERAL", "", "12/13/2026"));
        // The old vacant record is re-dated today but keeps its TECH class.
        QCOMPARE(bytes.mid(6 * 82, 82), record("VACANT", "", "", "TECH", "", "12/13/2026"));
        QCOMPARE(bytes.mid(4 * 82, 82), eoc);
        // Choosing an area roster leaves check-in mode; choosing Late Check-ins enters it again.
        QVERIFY(!f.window->session().CheckinMode);

        f.chooseArea("TEXAS");
        QCOMPARE(f.find<QGroupBox>("FraStations")->title(), QString("TEXAS MEMBERS"));
        QCOMPARE(f.lines("lst1"), QStringList{"K5   TXA  WALLACE DALLAS"});

        f.chooseArea("LATE CHECKINS");
        QCOMPARE(f.find<QGroupBox>("FraStations")->title(), QString("LATE CHECKINS"));
        QVERIFY(f.lines("lst1").isEmpty());
        QVERIFY(f.window->session().CheckinMode);
    }

    void rosterShowsMoreThanFiftyMembers()
    {
        WindowFixture f;
        QList<QByteArray> records;
        for (int i = 0; i < 100; ++i)
            records.append(record(QByteArray("W8") + char('A' + i / 26) + char('A' + i % 26), "MEMBER", "ALDERMERE", "", "TARN", "12/1/2026"));
        f.writeArea(1, records);
        f.open();
        f.chooseArea(f.areas.AreaNames(1));
        QCOMPARE(f.lines("lst1").size(), 100);
        // With sorting by suffix, DV is the last line.
        QCOMPARE(f.lines("lst1").last(), QString("W8   DV   MEMBER TARN"));
    }

    void unreadableRosterDateIsReportedAndTheRosterShown()
    {
        WindowFixture f;
        // The first record's date cannot be read, while the second is a normal member.
        f.writeArea(1, {record("W8ALD", "MARGARET", "ALDERMERE", "", "TARN", "13/45/20X6"), record("K8OK", "OK", "", "", "TARN", "12/1/2026")});
        f.open();
        f.checkIn("K8OK"); // its restored check mark must not wipe the report
        f.chooseArea(f.areas.AreaNames(1));
        // The member with the bad date is still shown, and the status line names it.
        QCOMPARE(f.lines("lst1").size(), 2);
        QVERIFY(f.label("lblStatus").contains("W8ALD"));
    }

    void retainCheckmarkRestoresTicksSilently()
    {
        // The same steps run with retaining on and then off.
        for (const bool retain : {true, false}) {
            WindowFixture f;
            f.writeArea(1, {record("W8ALD", "MARGARET", "ALDERMERE", "EXTRA", "ALDERMERE", "12/1/2026"),
                            record("KD8QXT", "HOWARD", "ALDERMERE", "GENERAL", "NORTH LANDING", "12/2/2026")});
            f.open();
            if (!retain)
                f.action("mnuOptionsRetainCheckmark")->trigger();
            f.checkIn("KD8QXT");
            f.sound.played.clear();
            f.chooseArea(f.areas.AreaNames(1));
            // The tick of a checked-in member comes back only while Retain Checkmark is on, and
            // never for a member who did not check in.
            QCOMPARE(f.lst1()->isTicked(f.row("KD8  QXT")), retain);
            QVERIFY(!f.lst1()->isTicked(f.row("W8   ALD")));
            // Restoring ticks is silent and does not count as a new check-in.
            QVERIFY(f.sound.played.isEmpty());
            QCOMPARE(f.label("lblChkins"), QString("1"));
        }
    }
    // A member due for retirement whose slot cannot be written stays a member: the roster is
    // shown, and the status line names the member.
    void aRetirementThatCannotBeWrittenLeavesTheRosterShown()
    {
        WindowFixture f;
        f.writeArea(1, {dated("W8OLD", "OTTO", 400), dated("KD8NEW", "NED", 3), dated("N8OLD", "NORA", 500)});
        f.open();
        const QByteArray before = f.areaBytes(1);
        // Made unwritable only after open(), so start-up can still read and create the files.
        UnwritableFile locked(f.dataFile(1));
        // Some environments cannot make a file unwritable; the test is skipped there rather than
        // failed.
        if (!locked.isActive())
            QSKIP("files cannot be made unwritable here");
        f.chooseArea(f.areas.AreaNames(1));
        // Both old members stay in the roster, sorted by suffix with the unretired members in
        // place.
        QCOMPARE(f.lines("lst1"), (QStringList{"KD8  NEW  NED TARN", "N8   OLD  NORA TARN", "W8   OLD  OTTO TARN"}));
        QVERIFY(f.lines("lstDS").isEmpty()); // nothing was retired
        QVERIFY2(f.label("lblStatus").contains("W8OLD NOT RETIRED"), qPrintable(f.label("lblStatus")));
        QVERIFY2(f.label("lblStatus").contains("N8OLD NOT RETIRED"), qPrintable(f.label("lblStatus")));
        // The failure is signalled with the notify sound.
        QCOMPARE(f.sound.played.last(), f.tree.tree.notifySound());
        // The area file is left exactly as it was before the roster was shown.
        QCOMPARE(f.areaBytes(1), before);
        QCOMPARE(f.programEnds, 0);
    }

    // An area file that cannot be read at start-up is left out of the county list and named in
    // the status line when the window shows.
    void anUnreadableAreaAtStartUpStaysNamed()
    {
        WindowFixture f;
        f.writeArea(124, {record("K5TXA")});
        // A directory at the area's file path makes the file unreadable as a file.
        QVERIFY(QDir().mkpath(f.dataFile(2)));
        f.open();
        QCOMPARE(f.lines("lstCounties"), (QStringList{"EARLY CHECKINS", "TEXAS", "LATE CHECKINS"}));
        // The status line carries both the area name and its file name.
        QVERIFY2(f.label("lblStatus").contains(f.areas.AreaNames(2) + " NOT LISTED"), qPrintable(f.label("lblStatus")));
        QVERIFY2(f.label("lblStatus").contains(f.areas.AreaFileNames(2)), qPrintable(f.label("lblStatus")));
        // Exactly one notify sound, for the start-up report.
        QCOMPARE(f.sound.played, QStringList{f.tree.tree.notifySound()});
        QCOMPARE(f.find<QGroupBox>("FraStations")->title(), QString("EARLY CHECKINS"));
        QCOMPARE(f.programEnds, 0);
    }

    // Moving through the county list with the keyboard shows what is highlighted, as a click does;
    // a click still runs the handling once.
    void theCountyListFollowsTheKeyboard()
    {
        WindowFixture f;
        f.writeArea(1, {dated("W8OLD", "OTTO", 400), dated("KD8NEW", "NED", 3)});
        f.writeArea(124, {record("K5TXA", "WALLACE", "TEXAS", "EXTRA", "DALLAS TX", "11/30/2026")});
        f.open();
        QListWidget* counties = f.list("lstCounties");
        counties->setFocus();
        // One step down from Early Check-ins reaches area 1, the first listed area.
        QTest::keyClick(counties, Qt::Key_Down);
        QCOMPARE(counties->currentItem()->text(), f.areas.AreaNames(1));
        QCOMPARE(f.find<QGroupBox>("FraStations")->title(), f.areas.AreaNames(1) + " COUNTY MEMBERS");
        QCOMPARE(f.lines("lst1"), QStringList{"KD8  NEW  NED TARN"});
        QCOMPARE(f.lines("lstDS"), QStringList{"W8OLD OTTO"});
        QVERIFY(!f.window->session().CheckinMode);

        counties->setFocus();
        // End jumps to Late Check-ins, and Up from there goes to the TEXAS entry just before it.
        QTest::keyClick(counties, Qt::Key_End);
        QCOMPARE(f.find<QGroupBox>("FraStations")->title(), QString("LATE CHECKINS"));
        QVERIFY(f.window->session().CheckinMode);
        counties->setFocus();
        QTest::keyClick(counties, Qt::Key_Up);
        QCOMPARE(f.find<QGroupBox>("FraStations")->title(), QString("TEXAS MEMBERS"));
        QCOMPARE(f.lines("lst1"), QStringList{"K5   TXA  WALLACE DALLAS"});
        // The retired list is cleared when an area with nothing to retire is shown.
        QVERIFY(f.lines("lstDS").isEmpty());

        // One click on another entry: the retirement list of that one run stays.
        f.writeArea(1, {dated("W8OLD", "OTTO", 400), dated("KD8NEW", "NED", 3)});
        // The first visit already wrote the retirement, so the area is rewritten to retire the
        // same member again on this one choice.
        f.chooseArea(f.areas.AreaNames(1));
        QCOMPARE(f.lines("lstDS"), QStringList{"W8OLD OTTO"});
        // Lets queued events run; a second handling run would find the slot already vacant and
        // empty the retired list.
        QCoreApplication::processEvents();
        QCOMPARE(f.lines("lstDS"), QStringList{"W8OLD OTTO"});
        QCOMPARE(counties->currentItem()->text(), f.areas.AreaNames(1));
    }

    // A status text always ends inside its room: whole, a little smaller, or cut with "…".
    void aStatusTextFitsItsRoom_data()
    {
        QTest::addColumn<QString>("text");
        // Each name selects one of the sizes set in the test below.
        QTest::addColumn<QString>("room"); // "wide", "two small lines", "tiny"
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<bool>("cut");
        const QString longText = "W8ALD DATE NOT SAVED (CANNOT WRITE Aldermere.dat: THE DISK IS FULL)  -  BRINDLE NOT "
                                 "SEARCHED (THE FILE CANNOT BE READ); PINECREST NOT SEARCHED (NO PERMISSION); 3 MORE "
                                 "AREAS NOT SEARCHED";
        QTest::newRow("short text, wide room") << "W8ZZ NOT FOUND" << "wide" << false << false;
        QTest::newRow("long text, wide room") << longText << "wide" << false << false;
        QTest::newRow("two lines only at a smaller size") << "W8ALD DATE NOT SAVED (A B C D E F G H)" << "two small lines"
                                                          << true << false;
        QTest::newRow("long text, tiny room") << longText << "tiny" << true << true;
        QTest::newRow("one long word") << QString(80, 'W') << "tiny" << true << true;
    }
    void aStatusTextFitsItsRoom()
    {
        QFETCH(QString, text);
        QFETCH(QString, room);
        QFETCH(bool, smaller);
        QFETCH(bool, cut);
        // Bold 12 pt is the starting size and 9 pt the smallest size fitText may use.
        QFont font("DejaVu Sans", 12, QFont::Bold);
        QFont smallest = font;
        smallest.setPointSizeF(9);
        QSize size(900, 300);
        if (room == "two small lines")
            size = QSize(QFontMetrics(smallest).horizontalAdvance(text) * 6 / 10, 2 * QFontMetrics(smallest).lineSpacing());
        else if (room == "tiny")
            size = QSize(190, 30);

        // The last argument is the smallest point size allowed.
        const FittedText fitted = fitText(text, font, size, 9);
        QCOMPARE(fitted.cut, cut);
        QCOMPARE(fitted.font.pointSizeF() < 12, smaller);
        QVERIFY(fitted.font.pointSizeF() >= 9);
        const QFontMetrics metrics(fitted.font);
        QVERIFY(!fitted.lines.isEmpty());
        // All lines together must fit the height, and every line must fit the width.
        QVERIFY(fitted.lines.size() * metrics.lineSpacing() <= size.height());
        for (const QString& line : fitted.lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= size.width(), qPrintable(line));
        if (cut) {
            // A cut text ends in the ellipsis character, U+2026.
            QVERIFY(fitted.lines.last().endsWith(QChar(0x2026)));
            // The beginning of the text is shown.
            QVERIFY(QString(text).remove(' ').startsWith(fitted.lines.join("").remove(' ').chopped(1)));
        } else {
            // Spaces are removed before comparing, because wrapping may drop the spaces where
            // lines break.
            QCOMPARE(fitted.lines.join("").remove(' '), QString(text).remove(' ')); // every word shown
        }
    }
};

// QTEST_MAIN creates the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
