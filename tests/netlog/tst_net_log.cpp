/*
 * Tests for NetLog, which journals each change of a net session to disk and offers to restore it
 * after a crash, and for exporting a session as CSV or ADIF. NetLogFixture::start opens the
 * window, attaches a NetLog and asks the restore question. crash() drops the window without its
 * close steps, so the next start() sees the files as a killed program left them. The tests cover
 * the journal lines each action writes, the restore prompt and the state it puts back, the move of
 * an ended journal into the finished folder, and the interplay with the older crash-recovery
 * settings and with the member panel. Write failures in the journal and in the export are forced
 * with folders standing in place of files or with ScopedFault.
 */
#include "faults.h"
#include "member_panel.h"
#include "net_log_export_window.h"
#include "netlog_fixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cerrno>

using namespace vrax;
using namespace vrax::test;

namespace {
using Kind = SessionEvent::Kind;

// Reduces each entry to one comparable string: "START" with the call and view, "RESUMED", or the
// kind number, call and checkins/traffic.
QStringList tags(const QList<JournalEntry>& entries)
{
    QStringList out;
    for (const JournalEntry& entry : entries) {
        if (entry.type == JournalEntry::Type::Start)
            out.append("START " + entry.event.call + " " + entry.event.text);
        else if (entry.type == JournalEntry::Type::Resumed)
            out.append("RESUMED");
        else
            out.append(QStringLiteral("%1 %2 %3/%4").arg(int(entry.event.kind)).arg(entry.event.call).arg(entry.event.checkins).arg(entry.event.traffic));
    }
    return out;
}
// Builds the same string as the last branch of tags(); the two must stay in step for the
// comparisons to match.
QString kindLine(Kind kind, const QString& call, int checkins, int traffic)
{
    return QStringLiteral("%1 %2 %3/%4").arg(int(kind)).arg(call).arg(checkins).arg(traffic);
}

// A net as the operator runs it: typed check-ins, a non-listed station, traffic, the late list,
// a roster with a click check-in. Ends with ALDERMERE on screen.
void runANet(NetLogFixture& n)
{
    WindowFixture& f = n.f;
    // The net checks in W8ABC (a member) and K9ZZ (non-listed), raises traffic, switches to the
    // late list, checks in KD8QX and W9QQ, raises traffic again, then clicks N8Z in the ALDERMERE
    // roster at 19:42. That leaves 3 check-ins and 2 traffic.
    f.clock.setTime(QTime(19, 1));
    f.checkIn("w8abc");
    f.checkIn("k9zz");
    n.raiseTraffic();
    f.clock.setTime(QTime(19, 5));
    f.chooseArea("LATE CHECKINS");
    f.checkIn("kd8qx");
    f.checkIn("w9qq");
    n.raiseTraffic();
    f.chooseArea("ALDERMERE");
    f.clock.setTime(QTime(19, 42));
    n.clickMember("N8");
}
} // namespace

// The session journal, its restore after a crash, and the export of a net log.
class NetLogTest : public QObject {
    Q_OBJECT

private slots:
    // Switching views alone writes nothing. The first check-in starts the journal with a START
    // line, and each later change adds one line carrying the counts after it. Lowering traffic at
    // 0 and clearing an empty non-listed list add no line.
    void theJournalFollowsEveryChangeOfTheSession()
    {
        NetLogFixture n;
        n.start();
        n.f.chooseArea("ALDERMERE");
        n.f.chooseArea("EARLY CHECKINS");
        QVERIFY2(!QFileInfo::exists(n.journalPath()), "a view alone begins no journal");

        n.f.checkIn("w8abc");
        QVERIFY(QFileInfo::exists(n.journalPath())); // on disk before the handler returned
        n.f.checkIn("k9zz");
        n.raiseTraffic();
        QTest::mouseClick(n.f.find<QLabel>("lblTraffic"), Qt::RightButton);
        QTest::mouseClick(n.f.find<QLabel>("lblTraffic"), Qt::RightButton); // at 0: no change, no line
        n.f.lst1()->setCurrentRow(0);
        n.f.action("mnuEditDeleteCheckin")->trigger();
        QTest::mouseClick(n.f.find<QPushButton>("cmdClear"), Qt::LeftButton);
        QTest::mouseClick(n.f.find<QPushButton>("cmdClear"), Qt::LeftButton); // empty already: no line
        n.f.chooseArea("LATE CHECKINS");

        QCOMPARE(tags(n.journal()), (QStringList{"START W8NCS EARLY CHECKINS",
                                                 kindLine(Kind::CheckedInTyped, "W8ABC", 1, 0),
                                                 kindLine(Kind::NonListed, "K9ZZ", 1, 0),
                                                 kindLine(Kind::TrafficUp, "", 1, 1),
                                                 kindLine(Kind::TrafficDown, "", 1, 0),
                                                 kindLine(Kind::CheckinTakenBack, "W8ABC", 0, 0),
                                                 kindLine(Kind::NonListedCleared, "", 0, 0),
                                                 kindLine(Kind::ViewShown, "", 0, 0)}));
        // A typed check-in line carries the member's name, county and city from the area file and
        // the line shown in the check-in view.
        const JournalEntry typed = n.journal().at(1);
        QCOMPARE(typed.event.name, QString("MARY ANN"));
        QCOMPARE(typed.event.county, QString("ALDERMERE"));
        QCOMPARE(typed.event.city, QString("TARN"));
        QCOMPARE(typed.event.text, QString("W8ABC MARY ANN ALDERMERE TARN"));
        QCOMPARE(typed.event.at, QDateTime(QDate(2026, 12, 13), QTime(19, 0)));
        QVERIFY(n.journalBytes().startsWith("2026-12-13T19:00:00"));
    }

    // The restore question names the time of the last journal line, the 19:42 click, and defaults
    // to Yes. Restoring brings back the counts, the non-listed list, the ALDERMERE roster with its
    // three ticks and a status line. It leaves area file 1 byte for byte as the net left it and
    // plays no sound.
    void aCrashedNetComesBackWithOneAnswer()
    {
        NetLogFixture n;
        n.start();
        runANet(n);
        const QByteArray areaAfterNet = n.f.areaBytes(1);
        QCOMPARE(n.checkins(), 3);
        QCOMPARE(n.traffic(), 2);
        n.crash();

        n.f.sound.played.clear();
        n.f.messages.answers = {Answer::Yes};
        n.start();
        QCOMPARE(n.f.messages.asked.size(), 1);
        const Question& asked = n.f.messages.asked.first();
        QCOMPARE(asked.title, QString("RESTORE SESSION"));
        QCOMPARE(asked.text, QString("RESTORE THE SESSION INTERRUPTED AT 12/13/2026 7:42 PM?"));
        QCOMPARE(asked.buttons, MessageButtons::YesNo);
        QCOMPARE(asked.defaultButton, Answer::Yes);

        QCOMPARE(n.checkins(), 3);
        QCOMPARE(n.traffic(), 2);
        QCOMPARE(n.f.lines("lstEarly"), (QStringList{"K9ZZ", "W9QQ"}));
        QCOMPARE(n.f.list("lstCounties")->currentItem()->text(), QString("ALDERMERE"));
        QCOMPARE(n.f.find<QGroupBox>("FraStations")->title(), QString("ALDERMERE COUNTY MEMBERS"));
        for (const char* line : {"W8   ABC", "KD8  QX", "N8   Z"})
            QVERIFY2(n.f.lst1()->isTicked(n.f.row(line)), line);
        QCOMPARE(n.f.label("lblStatus"), QString("SESSION RESTORED: 3 CHECK-INS, 2 TRAFFIC"));
        QCOMPARE(n.f.areaBytes(1), areaAfterNet); // nothing stamped again
        QVERIFY(n.f.sound.played.isEmpty());

        // The check-in table is back: none of the three can check in twice.
        n.clickMember("N8");
        QCOMPARE(n.f.label("lblStatus"), QString("N8Z IS ALREADY CHECKED IN"));
        n.f.chooseArea("EARLY CHECKINS");
        n.f.checkIn("kd8qx");
        QCOMPARE(n.f.label("lblStatus"), QString("KD8QX Is Already Checked in"));
        QCOMPARE(n.checkins(), 3);
    }

    // Before the crash, the late list held KD8QX and N8Z, and N8Z was taken back. The restore
    // shows the late view with KD8QX ticked. W8ABC still counts, so there are 2 check-ins.
    void theCheckinListComesBackWithItsMarks()
    {
        NetLogFixture n;
        n.start();
        n.f.checkIn("w8abc");
        n.f.chooseArea("LATE CHECKINS");
        n.f.checkIn("kd8qx");
        n.f.checkIn("n8z");
        n.f.lst1()->setCurrentRow(1);
        n.f.action("mnuEditDeleteCheckin")->trigger();
        n.crash();

        n.f.messages.answers = {Answer::Yes};
        n.start();
        QCOMPARE(n.f.find<QGroupBox>("FraStations")->title(), QString("LATE CHECKINS"));
        QCOMPARE(n.f.lines("lst1"), QStringList{"KD8QX JOHN ALDERMERE EAST FENWICK"});
        QVERIFY(n.f.lst1()->isTicked(0));
        QCOMPARE(n.checkins(), 2);
        // N8Z was taken back: it checks in again.
        n.f.checkIn("n8z");
        QCOMPARE(n.f.label("lblStatus"), QString("N8Z CHECKED IN"));
        QCOMPARE(n.checkins(), 3);
    }

    // Each restore adds a RESUMED line to the same journal and keeps writing there, so the second
    // restore replays both sessions' check-ins under the original START.
    void theRestoredJournalGoesOnAndSurvivesASecondCrash()
    {
        NetLogFixture n;
        n.start();
        n.f.checkIn("w8abc");
        n.crash();
        n.f.messages.answers = {Answer::Yes};
        n.start();
        n.f.checkIn("kd8qx");
        n.crash();

        n.f.messages.answers = {Answer::Yes};
        n.start();
        QCOMPARE(n.f.lines("lst1"), (QStringList{"W8ABC MARY ANN ALDERMERE TARN", "KD8QX JOHN ALDERMERE EAST FENWICK"}));
        QCOMPARE(n.checkins(), 2);
        const QStringList kinds = tags(n.journal());
        QCOMPARE(kinds.count("RESUMED"), 2);
        QCOMPARE(kinds.first(), QString("START W8NCS EARLY CHECKINS"));
    }

    // No moves the journal into the finished folder under a name built from the session's date and
    // time. The new session starts empty, W8ABC can check in again, and a later restore sees only
    // the new journal's one check-in.
    void noPutsTheJournalAwayAndStartsAfresh()
    {
        NetLogFixture n;
        n.start();
        n.f.checkIn("w8abc");
        n.crash();

        n.f.messages.answers = {Answer::No};
        n.start();
        QCOMPARE(n.checkins(), 0);
        QVERIFY(n.f.lines("lst1").isEmpty());
        QVERIFY(!QFileInfo::exists(n.journalPath()));
        QCOMPARE(n.finished(), QStringList{"net-20261213-190000.netlog"});
        n.f.checkIn("w8abc");
        QCOMPARE(n.f.label("lblStatus"), QString("W8ABC CHECKED IN"));
        n.crash();

        // The new session's journal only.
        n.f.messages.asked.clear();
        n.f.messages.answers = {Answer::Yes};
        n.start();
        QCOMPARE(n.f.messages.asked.size(), 1);
        QCOMPARE(n.checkins(), 1);
    }

    // Chopping 25 bytes cuts the third check-in's line. The restore keeps two check-ins and
    // reports one damaged line. The next write rewrites the journal whole, so it reads back with
    // no loss and three check-ins.
    void aLineCutOffByAPowerLossLosesOnlyThatEvent()
    {
        NetLogFixture n;
        n.start();
        n.f.checkIn("w8abc");
        n.f.checkIn("kd8qx");
        n.f.checkIn("n8z");
        n.crash();
        QByteArray bytes = n.journalBytes();
        bytes.chop(25); // the last check-in's line, cut mid-write
        n.f.tree.writeFile(n.journalPath(), bytes);

        n.f.messages.answers = {Answer::Yes};
        n.start();
        QCOMPARE(n.checkins(), 2);
        QCOMPARE(n.f.lines("lst1"), (QStringList{"W8ABC MARY ANN ALDERMERE TARN", "KD8QX JOHN ALDERMERE EAST FENWICK"}));
        QCOMPARE(n.f.label("lblStatus"), QString("SESSION RESTORED: 2 CHECK-INS, 0 TRAFFIC (1 DAMAGED LINE(S) OF THE NET LOG LEFT OUT)"));
        // The journal is written whole again: the cut line is gone, and what follows is readable.
        n.f.checkIn("n8z");
        const JournalRead read = readJournal(n.journalBytes());
        QCOMPARE(read.linesLost, 0);
        QCOMPARE(replayJournal(read.entries).checkins, 3);
    }

    void theEndOfTheSessionFinishesTheJournal_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("73") << false;
        QTest::newRow("close box") << true;
    }
    // Both ways out answer the two closing questions No. Either way, the journal ends with a
    // SessionEnded line and is moved to the finished folder, and the next start asks no restore
    // question.
    void theEndOfTheSessionFinishesTheJournal()
    {
        QFETCH(bool, byCloseBox);
        NetLogFixture n;
        n.start();
        n.f.checkIn("w8abc");
        n.f.messages.answers = {Answer::No, Answer::No};
        if (byCloseBox)
            n.f.window->close();
        else
            QTest::mouseClick(n.f.find<QPushButton>("cmdExit"), Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(n.journalPath()));
        QCOMPARE(n.finished().size(), 1);
        const QList<JournalEntry> ended = readJournal(n.f.tree.readFile(n.folder() + "/finished/" + n.finished().first())).entries;
        QVERIFY(journalEnded(ended));

        n.crash();
        n.f.messages.asked.clear();
        n.start();
        QVERIFY(n.f.messages.asked.isEmpty()); // nothing to restore
    }

    // A session with only a view change never starts a journal, so closing leaves nothing in
    // either place.
    void aSessionWithoutChangesLeavesNoJournal()
    {
        NetLogFixture n;
        n.start();
        n.f.chooseArea("ALDERMERE");
        n.f.messages.answers = {Answer::No, Answer::No};
        n.f.window->close();
        QVERIFY(!QFileInfo::exists(n.journalPath()));
        QVERIFY(n.finished().isEmpty());
    }

    // ErrorHandler stores the crash state and ends the program. Restoring the journal then resets
    // that state to "False" and disables File > Crash Recovery. Calling the recovery handler
    // anyway adds nothing: after N8Z the count is 3, not more. The month's report settings get 3
    // and 1 once, and the next start finds nothing to restore or recover.
    void crashRecoveryAndTheRestoreNeverCountTwice()
    {
        NetLogFixture n;
        n.f.settings.SaveSetting("VRAX", "First", "Firstime", "FALSE");
        n.start();
        n.f.checkIn("w8abc");
        n.f.checkIn("kd8qx");
        n.raiseTraffic();
        n.f.window->ErrorHandler("SOMETHING WENT WRONG"); // stores the crash state and ends the program
        QCOMPARE(n.f.programEnds, 1);
        QCOMPARE(n.f.settings.GetSetting("VRAX", "Crash", "Crash"), QString("True"));
        n.crash();

        n.f.messages.answers = {Answer::Yes};
        n.start();
        QCOMPARE(n.checkins(), 2);
        QCOMPARE(n.traffic(), 1);
        // The restore took the crash state's place.
        QCOMPARE(n.f.settings.GetSetting("VRAX", "Crash", "Crash"), QString("False"));
        QVERIFY(!n.f.action("mnuFileCrashRecovery")->isEnabled());
        n.f.checkIn("n8z");
        n.f.window->mnuFileCrashRecovery_Click();
        QCOMPARE(n.checkins(), 3);

        // The session reaches the month once, and the next start has nothing to recover.
        n.f.messages.answers = {Answer::Yes, Answer::No};
        n.f.window->cmdExit_Click();
        QCOMPARE(n.f.settings.GetSetting("VRAX", "Report", "Checkins"), QString("3"));
        QCOMPARE(n.f.settings.GetSetting("VRAX", "Report", "Traffic"), QString("1"));
        n.crash();
        n.f.messages.asked.clear();
        n.start();
        QVERIFY(n.f.messages.asked.isEmpty());
        QVERIFY(!n.f.action("mnuFileCrashRecovery")->isEnabled());
        n.f.window->mnuFileCrashRecovery_Click();
        QCOMPARE(n.checkins(), 0);
    }

    // Answering No leaves the crash state in place, so Crash Recovery brings back 1 check-in and 1
    // traffic. Those counts start the new journal, and a second crash restores them.
    void answeringNoLeavesCrashRecoveryAsItWas()
    {
        NetLogFixture n;
        n.f.settings.SaveSetting("VRAX", "First", "Firstime", "FALSE");
        n.start();
        n.f.checkIn("w8abc");
        n.raiseTraffic();
        n.f.window->ErrorHandler("SOMETHING WENT WRONG");
        n.crash();

        n.f.messages.answers = {Answer::No};
        n.start();
        QCOMPARE(n.checkins(), 0);
        QVERIFY(n.f.action("mnuFileCrashRecovery")->isEnabled());
        n.f.window->mnuFileCrashRecovery_Click();
        QCOMPARE(n.checkins(), 1);
        QCOMPARE(n.traffic(), 1);
        // The recovered counts are the new journal's first line, so a crash now keeps them.
        n.crash();
        n.f.messages.answers = {Answer::Yes};
        n.start();
        QCOMPARE(n.checkins(), 1);
        QCOMPARE(n.traffic(), 1);
    }

    // MemberPanel is attached to the window. onPopup triggers mnuEditDelete when the right-click
    // menu opens, and the queued Yes confirms the delete. The count falls from 1 to 0, and a
    // restore after a crash agrees.
    void changesByTheMemberPanelKeepTheCountsExact()
    {
        NetLogFixture n;
        n.start();
        MemberPanel panel(*n.f.window);
        n.f.chooseArea("ALDERMERE");
        n.clickMember("N8");
        QCOMPARE(n.checkins(), 1);
        // Deleting a member lowers the count as the operators know it.
        n.f.messages.answers = {Answer::Yes};
        n.f.onPopup = [&n](QMenu*) { n.f.action("mnuEditDelete")->trigger(); };
        n.f.clickLine(n.f.row("W8"), Qt::RightButton);
        QCOMPARE(n.checkins(), 0);
        n.crash();

        n.f.messages.answers = {Answer::Yes};
        n.start();
        QCOMPARE(n.checkins(), 0);
    }

    // offerRestore is not called, and a folder stands at the journal path. The first failed write
    // adds a note to the status line and plays the notify sound once. Later failures stay silent.
    // Once the folder is gone, the whole journal is written: the START line plus three check-ins,
    // 4 entries.
    void aJournalThatCannotBeWrittenIsToldOnceAndTheNetGoesOn()
    {
        NetLogFixture n;
        n.f.open();
        n.log = new NetLog(*n.f.window, n.dialogs, n.folder());
        QDir().mkpath(n.journalPath()); // a folder where the journal belongs

        n.f.checkIn("w8abc");
        QCOMPARE(n.f.label("lblStatus"), QString("W8ABC CHECKED IN  -  NET LOG NOT SAVED: A FOLDER STANDS WHERE THE FILE BELONGS"));
        QCOMPARE(n.f.sound.played, QStringList{n.f.tree.tree.notifySound()});
        n.f.checkIn("kd8qx");
        QCOMPARE(n.f.label("lblStatus"), QString("KD8QX CHECKED IN"));
        QCOMPARE(n.checkins(), 2);

        // Once the journal can be written, it is written whole: nothing of the net is missing.
        QDir(n.journalPath()).removeRecursively();
        n.f.checkIn("n8z");
        QCOMPARE(n.f.label("lblStatus"), QString("N8Z CHECKED IN"));
        const JournalRead read = readJournal(n.journalBytes());
        QCOMPARE(read.linesLost, 0);
        QCOMPARE(read.entries.size(), 4);
        QCOMPARE(replayJournal(read.entries).checkinLines.size(), 3);
    }

    // A journal that cannot be read is left in place. No question is asked, and the status line
    // says why.
    void anUnreadableJournalIsToldAndKept()
    {
        NetLogFixture n;
        QDir().mkpath(n.journalPath());
        n.start();
        QVERIFY(n.f.messages.asked.isEmpty());
        QVERIFY(n.f.label("lblStatus").startsWith("THE NET LOG OF THE LAST SESSION CANNOT BE READ: "));
    }

    void exportIsInTheFileMenuAboveExit()
    {
        NetLogFixture n;
        n.start();
        QStringList names;
        for (const QAction* action : n.f.find<QMenu>("mnuFile")->actions())
            names.append(action->objectName());
        QCOMPARE(names, (QStringList{"mnuFileCrashRecovery", "mnuFilePrint", "mnuFileExportNetLog", "Hyphen1", "mnuFileExit"}));
        QCOMPARE(n.f.action("mnuFileExportNetLog")->text(), QString("Export Net &Log..."));
    }

    // With no current or finished journal, a message is shown and no export window is created.
    void withNothingToExportTheOperatorIsTold()
    {
        NetLogFixture n;
        n.start();
        n.f.action("mnuFileExportNetLog")->trigger();
        QCOMPARE(n.f.messages.asked.size(), 1);
        QVERIFY(n.f.messages.asked.first().text.startsWith("THERE IS NO NET LOG TO EXPORT YET"));
        QVERIFY(!n.f.window->findChild<NetLogExportWindow*>());
    }

    // While the export window is open, caps lock is off so file names keep their case; it is back
    // on once the window is gone. The path has no extension, so ".csv" is added. mid(3) skips
    // three leading bytes ahead of the header row. Rows end in CR LF, so each split row keeps its
    // "\r". The folder chosen is stored for the next export.
    void theCurrentSessionIsExportedAsCsv()
    {
        NetLogFixture n;
        n.start();
        runANet(n);
        n.f.action("mnuFileExportNetLog")->trigger();
        auto* window = n.f.window->findChild<NetLogExportWindow*>("frmExportNetLog");
        QVERIFY(window && window->isVisible());
        QVERIFY(!n.f.locks.caps); // file names are typed as meant
        auto* sessions = window->findChild<QComboBox*>("cboSession");
        QCOMPARE(sessions->count(), 1);
        QCOMPARE(sessions->currentText(), QString("THIS SESSION, SINCE 7:01 PM, 3 CHECK-INS"));
        QVERIFY(window->findChild<QRadioButton*>("OptCSV")->isChecked());
        QVERIFY(!window->findChild<QLineEdit*>("txtFrequency")->isEnabled());

        const QString path = n.f.tree.dir.path() + "/export/net";
        QDir().mkpath(n.f.tree.dir.path() + "/export");
        n.dialogs.saveNames = {path};
        QTest::mouseClick(window->findChild<QPushButton*>("cmdExport"), Qt::LeftButton);
        QCOMPARE(n.dialogs.saveCaptions, QStringList{"EXPORT NET LOG"});
        QVERIFY(n.dialogs.proposedPaths.first().endsWith("VRAX net 2026-12-13.csv"));
        const QByteArray csv = n.f.tree.readFile(path + ".csv");
        const QList<QByteArray> rows = csv.mid(3).split('\n');
        QCOMPARE(rows.at(1), QByteArray("NET START,2026-12-13 19:01:00,W8NCS,,,,,\r"));
        QCOMPARE(rows.at(2), QByteArray("CHECK-IN,2026-12-13 19:01:00,W8ABC,MARY ANN,ALDERMERE,TARN,TYPED,1\r"));
        QCOMPARE(rows.at(3), QByteArray("CHECK-IN,2026-12-13 19:05:00,KD8QX,JOHN,ALDERMERE,EAST FENWICK,TYPED,1\r"));
        QCOMPARE(rows.at(4), QByteArray("CHECK-IN,2026-12-13 19:42:00,N8Z,AL,ALDERMERE,OSK,CLICKED,0\r"));
        QCOMPARE(rows.at(5), QByteArray("NET END,2026-12-13 19:42:00,,,,,NOT ENDED,2\r"));
        QCOMPARE(n.f.label("lblStatus"), "NET LOG WRITTEN TO " + QDir::toNativeSeparators(path + ".csv"));
        QCOMPARE(n.f.settings.GetSetting("VRAX", "NetLog", "Folder"), n.f.tree.dir.path() + "/export");
        // The window is removed later through the event loop, so QTRY_VERIFY waits for it.
        QTRY_VERIFY(!n.f.window->findChild<NetLogExportWindow*>()); // closed and gone
        QVERIFY(n.f.locks.caps); // on again for the net
    }

    // A finished session is offered by its date and time span. "3,86" is refused with a hint
    // before the save dialog opens. ADIF fields are prefixed with their length: "MS,ALDERMERE" is
    // 12 characters. The band follows from 146.94, and "AUSTIN TX" splits into QTH and STATE. The
    // frequency, home state and format are stored in the settings.
    void theLastFinishedSessionIsExportedAsAdif()
    {
        NetLogFixture n;
        n.start();
        n.f.checkIn("w8abc");
        n.f.checkIn("k5txa");
        n.f.messages.answers = {Answer::No, Answer::No};
        n.f.window->close();
        n.crash();
        n.start();

        n.f.action("mnuFileExportNetLog")->trigger();
        auto* window = n.f.window->findChild<NetLogExportWindow*>("frmExportNetLog");
        auto* sessions = window->findChild<QComboBox*>("cboSession");
        QCOMPARE(sessions->count(), 1);
        QCOMPARE(sessions->currentText(), QString("12/13/2026 7:00 PM - 7:00 PM, 2 CHECK-INS"));
        window->findChild<QRadioButton*>("OptADIF")->setChecked(true);
        auto* frequency = window->findChild<QLineEdit*>("txtFrequency");
        QVERIFY(frequency->isEnabled());
        QCOMPARE(frequency->text(), QString("3.860"));

        // A frequency that is none is refused before any file is asked for.
        frequency->setText("3,86");
        QTest::mouseClick(window->findChild<QPushButton*>("cmdExport"), Qt::LeftButton);
        QVERIFY(n.dialogs.saveCaptions.isEmpty());
        QCOMPARE(window->findChild<QLabel*>("lblExportStatus")->text(), QString("TYPE THE NET FREQUENCY IN MHz, FOR EXAMPLE 3.860"));

        frequency->setText("146.94");
        QTest::keyClicks(window->findChild<QLineEdit*>("txtHomeState"), "ms");
        QCOMPARE(window->findChild<QLineEdit*>("txtHomeState")->text(), QString("MS"));
        const QString path = n.f.tree.dir.path() + "/net.adi";
        n.dialogs.saveNames = {path};
        QTest::mouseClick(window->findChild<QPushButton*>("cmdExport"), Qt::LeftButton);
        const QByteArray adif = n.f.tree.readFile(path);
        QVERIFY(adif.contains("<CALL:5>W8ABC <QSO_DATE:8>20261213 "));
        QVERIFY(adif.contains("<BAND:2>2m <FREQ:6>146.94 <MODE:2>FM <NAME:8>MARY ANN <QTH:4>TARN <CNTY:12>MS,ALDERMERE <STATE:2>MS "
                              "<STATION_CALLSIGN:5>W8NCS "));
        QVERIFY(adif.contains("<CALL:5>K5TXA "));
        QVERIFY(adif.contains("<QTH:6>AUSTIN <STATE:2>TX "));
        QCOMPARE(adif.count("<EOR>"), 2);
        QCOMPARE(n.f.settings.GetSetting("VRAX", "NetLog", "Net Frequency"), QString("146.94"));
        QCOMPARE(n.f.settings.GetSetting("VRAX", "NetLog", "Home State"), QString("MS"));
        QCOMPARE(n.f.settings.GetSetting("VRAX", "NetLog", "Format"), QString("ADIF"));
    }

    // Writes under "/exported" fail with ENOSPC. The test fails, rather than skips, when fault
    // injection is unavailable. The earlier file keeps its bytes, and the folder holds no leftover
    // file, hidden ones included.
    void anExportOnAFullDiskLeavesTheFileItWouldReplace()
    {
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        NetLogFixture n;
        n.start();
        n.f.checkIn("w8abc");
        n.f.action("mnuFileExportNetLog")->trigger();
        auto* window = n.f.window->findChild<NetLogExportWindow*>("frmExportNetLog");
        const QString path = n.f.tree.dir.path() + "/exported/net.csv";
        QDir().mkpath(n.f.tree.dir.path() + "/exported");
        n.f.tree.writeFile(path, "the export of last week");
        n.dialogs.saveNames = {path};
        {
            ScopedFault full({FailWrite, ENOSPC, "/exported"});
            QTest::mouseClick(window->findChild<QPushButton*>("cmdExport"), Qt::LeftButton);
            QVERIFY(full.hits() > 0);
        }
        QVERIFY(window->isVisible());
        QCOMPARE(n.f.messages.asked.size(), 1);
        QCOMPARE(n.f.messages.asked.first().text,
                 "THE NET LOG COULD NOT BE WRITTEN TO " + QDir::toNativeSeparators(path) + ": THE DISK IS FULL");
        QCOMPARE(n.f.tree.readFile(path), QByteArray("the export of last week"));
        QCOMPARE(QDir(n.f.tree.dir.path() + "/exported").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"net.csv"});
    }

    // The file settings of the run cannot be written: the export goes on and the window says which
    // choice will not be offered at the next start.
    void aChoiceThatCannotBeStoredIsToldAndTheExportGoesOn_data()
    {
        // In "only the folder", the first settings write passes and the rename fails with EIO, so
        // only the folder is reported unsaved. In "no file chosen", the format alone is tried and
        // fails.
        QTest::addColumn<bool>("adif");
        QTest::addColumn<int>("ops");   // of the fault on the settings files
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("pass");  // settings writes that still succeed
        QTest::addColumn<bool>("cancel"); // in the save dialog
        QTest::addColumn<QString>("told"); // %1: the file written
        QTest::newRow("ADIF on a full disk")
            << true << int(FailWrite) << ENOSPC << 0 << false
            << "NET LOG WRITTEN TO %1. THE FORMAT, THE NET FREQUENCY, THE HOME STATE AND THE EXPORT FOLDER NOT SAVED: "
               "THE DISK IS FULL. THIS WINDOW STILL OFFERS THEM UNTIL THE PROGRAM ENDS.";
        QTest::newRow("only the folder")
            << false << int(FailRename) << EIO << 1 << false
            << "NET LOG WRITTEN TO %1. THE EXPORT FOLDER NOT SAVED: THE DISK REPORTED AN ERROR. THIS WINDOW STILL "
               "OFFERS IT UNTIL THE PROGRAM ENDS.";
        QTest::newRow("no file chosen")
            << false << int(FailWrite) << ENOSPC << 0 << true
            << "THE FORMAT NOT SAVED: THE DISK IS FULL. THIS WINDOW STILL OFFERS IT UNTIL THE PROGRAM ENDS.";
    }
    // Faults hit only paths under "/settings/", so the export file itself is still written unless
    // the dialog is cancelled. The in-memory settings hold every choice for this run. A separate
    // store read from the settings folder shows what reached the disk: the format only when a
    // write passed, and never the folder.
    void aChoiceThatCannotBeStoredIsToldAndTheExportGoesOn()
    {
        QFETCH(bool, adif);
        QFETCH(int, ops);
        QFETCH(int, error);
        QFETCH(int, pass);
        QFETCH(bool, cancel);
        QFETCH(QString, told);
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        NetLogFixture n;
        n.start();
        n.f.checkIn("w8abc");
        n.f.action("mnuFileExportNetLog")->trigger();
        auto* window = n.f.window->findChild<NetLogExportWindow*>("frmExportNetLog");
        window->findChild<QRadioButton*>(adif ? "OptADIF" : "OptCSV")->setChecked(true);
        window->findChild<QLineEdit*>("txtFrequency")->setText("146.94");
        const QString folder = n.f.tree.dir.path() + "/exported";
        QDir().mkpath(folder);
        const QString path = folder + (adif ? "/net.adi" : "/net.csv");
        if (!cancel)
            n.dialogs.saveNames = {path};
        {
            ScopedFault fault({ops, error, "/settings/", pass});
            QTest::mouseClick(window->findChild<QPushButton*>("cmdExport"), Qt::LeftButton);
            QVERIFY(fault.hits() > 0);
        }
        QCOMPARE(n.dialogs.saveCaptions.size(), 1);
        QCOMPARE(QFileInfo::exists(path), !cancel);
        QCOMPARE(window->findChild<QLabel*>("lblExportStatus")->text(), told.replace("%1", QDir::toNativeSeparators(path)));
        QVERIFY(window->isVisible()); // open until the operator has read it
        QVERIFY(n.f.messages.asked.isEmpty());
        if (!cancel) {
            QCOMPARE(n.f.label("lblStatus"), "NET LOG WRITTEN TO " + QDir::toNativeSeparators(path));
            QCOMPARE(window->findChild<QPushButton*>("cmdCancel")->text(), QString("&Close"));
        }
        // Each choice holds for this run; on the disk only what could be written.
        const QString format = adif ? "ADIF" : "CSV";
        QCOMPARE(n.f.settings.GetSetting("VRAX", "NetLog", "Format"), format);
        const SettingsStore onDisk(n.f.tree.dir.path() + "/settings");
        QCOMPARE(onDisk.GetSetting("VRAX", "NetLog", "Format"), pass > 0 ? format : QString());
        QCOMPARE(onDisk.GetSetting("VRAX", "NetLog", "Folder"), QString());
        if (!cancel)
            QCOMPARE(n.f.settings.GetSetting("VRAX", "NetLog", "Folder"), folder);
    }

    // With no name queued, the save dialog returns as cancelled and nothing is shown. A folder
    // named "taken.csv" then makes the write fail with one exclamation message, and the window
    // stays open both times.
    void aCancelledOrFailedExportKeepsTheWindow()
    {
        NetLogFixture n;
        n.start();
        n.f.checkIn("w8abc");
        n.f.action("mnuFileExportNetLog")->trigger();
        auto* window = n.f.window->findChild<NetLogExportWindow*>("frmExportNetLog");
        auto* exportButton = window->findChild<QPushButton*>("cmdExport");
        QTest::mouseClick(exportButton, Qt::LeftButton); // Cancel in the save dialog
        QVERIFY(window->isVisible());
        QVERIFY(n.f.messages.asked.isEmpty());

        const QString folder = n.f.tree.dir.path() + "/taken.csv";
        QDir().mkpath(folder);
        n.dialogs.saveNames = {folder};
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QVERIFY(window->isVisible());
        QCOMPARE(n.f.messages.asked.size(), 1);
        QVERIFY(n.f.messages.asked.first().text.startsWith("THE NET LOG COULD NOT BE WRITTEN TO "));
        QCOMPARE(n.f.messages.asked.first().icon, MessageIcon::Exclamation);
    }
};

QTEST_MAIN(NetLogTest)
#include "tst_net_log.moc"
