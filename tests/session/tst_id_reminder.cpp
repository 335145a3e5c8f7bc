/*
 * Tests the ID-time reminder both as free functions and through an IdReminder wired to a label and
 * two timers. idClockText formats a time of day. idTickAction decides for each tick whether to
 * start the reminder, stop it, stop after a missed stop second, or do nothing. One form judges a
 * single instant; the other judges the span since the previous tick. The Window struct builds the
 * controls with a fake clock, sound player and screen; its tickAt sets the clock and calls the
 * one-second handler directly, while Timer1_Timer is called by hand to step the blink.
 */
#include "fakes.h"
#include "id_reminder.h"
#include "id_schedule.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;

// Registers IdTickAction with the meta-type system so it can serve as a QTest data column and be
// read with QFETCH.
Q_DECLARE_METATYPE(vrax::IdTickAction)

namespace {

// The window's controls as the main window holds them, with a reminder driven by a settable clock.
struct Window {
    // The defaults are standard time, a 1280x1024 screen and an app-data path ending in a slash,
    // since the sound path is formed by appending the file name to it.
    explicit Window(bool dstInEffect = false, QSize screenSize = QSize(1280, 1024),
                    const QString& appDataPath = "/home/op/Orvane Software/")
        : screen(screenSize)
        , reminder(lblIDTime, IDTimer, Timer1, clock, sound, screen, appDataPath, dstInEffect)
    {
        // setUpIdTimeLabel applies the name, text, colour, font and alignment that
        // controlsBeforeAnyReminder checks.
        setUpIdTimeLabel(lblIDTime);
        // The host is shown so that the label's isVisible reflects only its own shown or hidden
        // state.
        host.show();
    }

    // One IDTimer tick at the given time of day.
    void tickAt(const QTime& time)
    {
        // The fake clock is set first because the handler reads the time from it.
        clock.setTime(time);
        reminder.IDTimer_Timer();
    }

    QWidget host;
    // The label and both timers are children of host, which deletes them.
    QLabel* lblIDTime = new QLabel(&host);
    QTimer* IDTimer = new QTimer(&host);
    QTimer* Timer1 = new QTimer(&host);
    FakeClock clock;
    FakeSoundPlayer sound;
    FakeScreenInfo screen;
    // Declared last: its constructor takes the members above, which are initialized in declaration
    // order before it.
    IdReminder reminder;
};

// The file the reminder plays: the default app-data path with the sound file name appended.
const QString idSound = "/home/op/Orvane Software/IDTime.wav";

} // namespace

class IdReminderTest : public QObject {
    Q_OBJECT

private slots:
    void clockText_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // Twelve-hour form with no leading zeros and no AM/PM mark, so 18:09:00 and 06:09:00 both
        // give 6:9:0.
        QTest::newRow("evening") << QTime(18, 9, 0) << "6:9:0";
        QTest::newRow("morning alike") << QTime(6, 9, 0) << "6:9:0";
        QTest::newRow("noon hour") << QTime(12, 5, 7) << "12:5:7";
        // Hour 0 shows as 12, like hour 12.
        QTest::newRow("midnight hour") << QTime(0, 5, 7) << "12:5:7";
        QTest::newRow("one pm") << QTime(13, 0, 0) << "1:0:0";
        QTest::newRow("two digits everywhere") << QTime(22, 39, 10) << "10:39:10";
        QTest::newRow("last second") << QTime(23, 59, 59) << "11:59:59";
        // Milliseconds are dropped, not rounded.
        QTest::newRow("milliseconds ignored") << QTime(17, 39, 10, 999) << "5:39:10";
    }
    void clockText()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(idClockText(time), text);
    }

    void tickDecision_data()
    {
        QTest::addColumn<bool>("dst");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("blinking");
        QTest::addColumn<IdTickAction>("action");
        using A = IdTickAction;
        // In standard time the evening starts fall at second 0 of 17:39, 17:49, 17:59, 18:09 and
        // 18:19, and of the same minutes in the morning.
        QTest::newRow("first start") << false << QTime(17, 39, 0) << false << A::Start;
        QTest::newRow("last start") << false << QTime(18, 19, 0) << false << A::Start;
        QTest::newRow("morning start") << false << QTime(5, 49, 0) << false << A::Start;
        // A start second gives Start even when the label is already blinking.
        QTest::newRow("start while blinking") << false << QTime(17, 59, 0) << true << A::Start;
        QTest::newRow("within the ten seconds") << false << QTime(17, 39, 5) << true << A::Nothing;
        // Second 10 of a scheduled minute gives Stop whether blinking or not; seconds 1 to 9 of it
        // give Nothing.
        QTest::newRow("stop") << false << QTime(17, 39, 10) << true << A::Stop;
        QTest::newRow("stop when idle") << false << QTime(18, 9, 10) << false << A::Stop;
        // StopSecondMissed comes only while blinking and past second 10, in any minute, as
        // 14:02:45 shows.
        QTest::newRow("stop second missed") << false << QTime(17, 39, 11) << true << A::StopSecondMissed;
        QTest::newRow("any minute past second 10") << false << QTime(14, 2, 45) << true << A::StopSecondMissed;
        // Second 10 of a minute with no start gives Nothing even while blinking.
        QTest::newRow("second 10 off schedule") << false << QTime(17, 40, 10) << true << A::Nothing;
        QTest::newRow("idle past second 10") << false << QTime(17, 39, 11) << false << A::Nothing;
        QTest::newRow("one second late") << false << QTime(17, 39, 1) << false << A::Nothing;
        QTest::newRow("after the last") << false << QTime(18, 29, 0) << false << A::Nothing;
        // Daylight saving moves every start 30 minutes later: 17:39 no longer starts, 18:09 is the
        // first evening start, 18:49 the last, and 6:29 falls in the morning run.
        QTest::newRow("dst: standard start") << true << QTime(17, 39, 0) << false << A::Nothing;
        QTest::newRow("dst: first start") << true << QTime(18, 9, 0) << false << A::Start;
        QTest::newRow("dst: last start") << true << QTime(18, 49, 0) << false << A::Start;
        QTest::newRow("dst: morning start") << true << QTime(6, 29, 0) << false << A::Start;
        QTest::newRow("dst: stop") << true << QTime(18, 49, 10) << true << A::Stop;
        QTest::newRow("dst: stop second missed") << true << QTime(18, 49, 12) << true << A::StopSecondMissed;
        QTest::newRow("dst: after the last") << true << QTime(18, 59, 0) << false << A::Nothing;
    }
    void tickDecision()
    {
        QFETCH(bool, dst);
        QFETCH(QTime, time);
        QFETCH(bool, blinking);
        QFETCH(IdTickAction, action);
        QCOMPARE(idTickAction(time, dst, blinking), action);
    }

    // Every second of a day: exactly the scheduled starts, morning and evening, and their stops.
    void wholeDaySchedule_data()
    {
        QTest::addColumn<bool>("dst");
        QTest::addColumn<QList<int>>("startMinutes"); // minutes after 5:00
        // The standard minutes 39 to 79 after five give 5:39, 5:49, 5:59, 6:09 and 6:19, and the
        // same after 17:00.
        QTest::newRow("standard time") << false << QList<int>{39, 49, 59, 69, 79};
        // Under daylight saving the list moves by 30, so 69 gives 6:09 and 109 gives 6:49.
        QTest::newRow("daylight saving") << true << QList<int>{69, 79, 89, 99, 109};
    }
    void wholeDaySchedule()
    {
        QFETCH(bool, dst);
        QFETCH(QList<int>, startMinutes);
        QList<QTime> expectedStarts;
        QList<QTime> expectedStops;
        // Expected times are built morning first, in time order, matching the order in which the
        // loop below visits the seconds.
        for (int hour : {5, 17})
            for (int minutes : startMinutes) {
                expectedStarts.append(QTime(hour, 0).addSecs(minutes * 60));
                expectedStops.append(QTime(hour, 0).addSecs(minutes * 60 + 10));
            }
        QList<QTime> starts;
        QList<QTime> stops;
        // Every second is judged with the label not blinking, so StopSecondMissed must never
        // appear and anything other than Start or Stop must be Nothing.
        for (int second = 0; second < 24 * 60 * 60; ++second) {
            const QTime time = QTime(0, 0).addSecs(second);
            const IdTickAction action = idTickAction(time, dst, false);
            if (action == IdTickAction::Start)
                starts.append(time);
            else if (action == IdTickAction::Stop)
                stops.append(time);
            else
                QCOMPARE(action, IdTickAction::Nothing);
        }
        QCOMPARE(starts, expectedStarts);
        QCOMPARE(stops, expectedStops);
    }

    void controlsBeforeAnyReminder()
    {
        Window w;
        QCOMPARE(w.lblIDTime->objectName(), QString("lblIDTime"));
        QCOMPARE(w.lblIDTime->text(), QString("ID TIME"));
        QCOMPARE(w.lblIDTime->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(w.lblIDTime->font().family(), QString("Arial"));
        QCOMPARE(w.lblIDTime->font().pointSize(), 36);
        QVERIFY(w.lblIDTime->font().bold());
        QCOMPARE(w.lblIDTime->alignment(), Qt::AlignCenter);
        QVERIFY(!w.lblIDTime->isVisible());
        // IDTimer ticks each second and Timer1 every 200 ms for the blink.
        QCOMPARE(w.IDTimer->interval(), 1000);
        QCOMPARE(w.Timer1->interval(), 200);
        QVERIFY(!w.IDTimer->isActive()); // the window decides whether the operator is net control
        QVERIFY(!w.Timer1->isActive());
        // start() runs only the one-second timer; Timer1 waits for a reminder.
        w.reminder.start();
        QVERIFY(w.IDTimer->isActive());
        QVERIFY(!w.Timer1->isActive());
    }

    void timersDriveTheHandlers()
    {
        Window w;
        w.clock.setTime(QTime(17, 39, 0));
        // Invoking each timer's timeout shows that the timers reach the handlers: the tick at a
        // start time starts Timer1, and one Timer1 tick shows the label.
        QVERIFY(QMetaObject::invokeMethod(w.IDTimer, "timeout"));
        QVERIFY(w.Timer1->isActive());
        QVERIFY(QMetaObject::invokeMethod(w.Timer1, "timeout"));
        QVERIFY(w.lblIDTime->isVisible());
    }

    void reminderSoundsBlinksAndStops()
    {
        Window w;
        // A tick one second before the start does nothing.
        w.tickAt(QTime(17, 38, 59));
        QVERIFY(w.sound.played.isEmpty());
        QVERIFY(!w.Timer1->isActive());

        w.tickAt(QTime(17, 39, 0));
        QCOMPARE(w.sound.played, QStringList{idSound});
        QVERIFY(w.Timer1->isActive());
        QList<bool> blink;
        // Each Timer1 tick flips the label, starting from hidden, so four ticks give shown,
        // hidden, shown, hidden.
        for (int i = 0; i < 4; ++i) {
            w.reminder.Timer1_Timer();
            blink.append(w.lblIDTime->isVisible());
        }
        QCOMPARE(blink, (QList<bool>{true, false, true, false}));

        // A fifth flip leaves the label shown, and a tick at second 5 neither stops the blink nor
        // hides the label.
        w.reminder.Timer1_Timer();
        w.tickAt(QTime(17, 39, 5));
        QVERIFY(w.Timer1->isActive());
        QVERIFY(w.lblIDTime->isVisible());

        // Second 10 stops Timer1 and hides the label, and the sound was played only at the start.
        w.tickAt(QTime(17, 39, 10));
        QVERIFY(!w.Timer1->isActive());
        QVERIFY(!w.lblIDTime->isVisible());
        QCOMPARE(w.sound.played.size(), 1);
    }

    void missedStopSecondEndsAtTheNextLateTick()
    {
        Window w(true);
        // The reminder starts at 6:09 under daylight saving; with no tick at second 10, the tick
        // at second 12 finds it still blinking and stops it.
        w.tickAt(QTime(6, 9, 0)); // morning, daylight saving
        w.reminder.Timer1_Timer();
        w.tickAt(QTime(6, 9, 9));
        QVERIFY(w.Timer1->isActive());
        w.tickAt(QTime(6, 9, 12)); // the ticks for seconds 10 and 11 were held up
        QVERIFY(!w.Timer1->isActive());
        QVERIFY(!w.lblIDTime->isVisible());
    }

    void daylightSavingSkipsTheStandardTimes()
    {
        Window w(true);
        // 17:39 starts a reminder only in standard time, so under daylight saving nothing sounds
        // or blinks.
        w.tickAt(QTime(17, 39, 0));
        QVERIFY(w.sound.played.isEmpty());
        QVERIFY(!w.Timer1->isActive());
        QVERIFY(!w.lblIDTime->isVisible());
    }

    void aSecondTickInTheSameSecondKeepsBlinkingWithoutAnotherSound()
    {
        Window w;
        w.tickAt(QTime(17, 49, 0));
        w.reminder.Timer1_Timer();
        // A tick repeating the start second does not start again: there is one sound, and the
        // blink and the shown label carry on.
        w.tickAt(QTime(17, 49, 0)); // a second tick within the same second
        QCOMPARE(w.sound.played, QStringList{idSound});
        QVERIFY(w.Timer1->isActive());
        QVERIFY(w.lblIDTime->isVisible());
    }

    // Ticks drift: a scheduled time counts when it lies after the previous tick and no later than
    // this one. Times are of the same day; the previous tick is "" for the first tick.
    void tickBetweenTicks_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("now");
        QTest::addColumn<bool>("blinking");
        QTest::addColumn<IdTickAction>("action");
        using A = IdTickAction;
        // The previous tick's instant is excluded and this tick's is included: 17:39:00 counts for
        // a tick at that instant after one at 17:38:59, but not for a tick that follows one at
        // 17:39:00.
        QTest::newRow("on time") << "17:38:59.000" << "17:39:00.000" << false << A::Start;
        QTest::newRow("start second skipped") << "17:38:59.000" << "17:39:01.000" << false << A::Start;
        QTest::newRow("late by a few seconds") << "17:38:58.900" << "17:39:04.200" << false << A::Start;
        QTest::newRow("tick just before") << "17:38:58.000" << "17:38:59.999" << false << A::Nothing;
        QTest::newRow("start seen by the previous tick") << "17:39:00.000" << "17:39:01.000" << false << A::Nothing;
        QTest::newRow("twice in the start second") << "17:39:00.100" << "17:39:00.900" << true << A::Nothing;
        QTest::newRow("same instant again") << "17:39:00.000" << "17:39:00.000" << true << A::Nothing;
        QTest::newRow("stop second skipped") << "17:39:09.000" << "17:39:11.000" << true << A::Stop;
        // When both a start and its stop fall in the span, the result is Stop.
        QTest::newRow("start and its stop both passed") << "17:38:50.000" << "17:39:30.000" << false << A::Stop;
        // Crossing the 17:49 stop into the 17:59 start gives Start.
        QTest::newRow("past a stop into the next start") << "17:49:05.000" << "17:59:00.500" << false << A::Start;
        QTest::newRow("morning, skipped") << "05:48:59.500" << "05:49:01.500" << false << A::Start;
        QTest::newRow("dst times") << "18:08:59.000" << "18:09:01.000" << false << A::Start;
        // With no previous tick only the current second counts: 17:39:00.700 starts, but 17:39:01
        // does not.
        QTest::newRow("first tick, on the second") << "" << "17:39:00.700" << false << A::Start;
        QTest::newRow("first tick, a second late") << "" << "17:39:01.000" << false << A::Nothing;
        // When the clock goes back, the previous tick is later than now and only the current
        // second is judged, as for a first tick.
        QTest::newRow("clock set back: only this second") << "17:40:00.000" << "17:39:00.000" << false << A::Start;
        QTest::newRow("clock set back, off schedule") << "17:40:00.000" << "17:39:05.000" << true << A::Nothing;
        // While blinking, StopSecondMissed still comes when the span holds no stop second.
        QTest::newRow("still blinking past second 10") << "17:39:11.000" << "17:39:12.000" << true << A::StopSecondMissed;
    }
    void tickBetweenTicks()
    {
        QFETCH(QString, previous);
        QFETCH(QString, now);
        QFETCH(bool, blinking);
        QFETCH(IdTickAction, action);
        const QDate day(2026, 12, 13);
        const auto at = [&](const QString& time) {
            // All times fall on one fixed day; an empty string yields an invalid QDateTime, the
            // form a first tick's previous time takes.
            return time.isEmpty() ? QDateTime() : QDateTime(day, QTime::fromString(time, "HH:mm:ss.zzz"));
        };
        // Only the row tagged dst times runs with daylight saving.
        const bool dst = QByteArray(QTest::currentDataTag()) == "dst times";
        QCOMPARE(idTickAction(at(previous), at(now), dst, blinking), action);
    }

    void timesPassedWhileStoppedDoNotCount()
    {
        Window w;
        w.reminder.start();
        w.tickAt(QTime(17, 38, 0));
        // stop() and start() drop the previous tick, so the tick at 17:39:04 is judged as a first
        // tick four seconds past the start, and no reminder comes.
        w.reminder.stop();
        w.reminder.start();
        w.tickAt(QTime(17, 39, 4));
        QVERIFY(w.sound.played.isEmpty());
        QVERIFY(!w.Timer1->isActive());
    }

    void aLateTickStillRemindsOnce()
    {
        Window w;
        w.tickAt(QTime(17, 38, 59));
        w.tickAt(QTime(17, 39, 2)); // the timer was held up over the start second
        // The late tick starts the reminder once; later ticks within that minute play no further
        // sound.
        QCOMPARE(w.sound.played, QStringList{idSound});
        QVERIFY(w.Timer1->isActive());
        w.tickAt(QTime(17, 39, 3));
        w.tickAt(QTime(17, 39, 4));
        QCOMPARE(w.sound.played, QStringList{idSound});
        QVERIFY(w.Timer1->isActive());
        w.tickAt(QTime(17, 39, 11)); // and over the stop second
        QVERIFY(!w.Timer1->isActive());
        QVERIFY(!w.lblIDTime->isVisible());
    }

    void missingSoundFileStillBlinks()
    {
        QTemporaryDir appData;
        const QString path = appData.path() + '/';
        // No sound file exists at the path, yet the player is still asked to play it and the blink
        // still starts.
        QVERIFY(!QFile::exists(path + "IDTime.wav"));
        Window w(false, QSize(1024, 768), path);
        w.tickAt(QTime(18, 19, 0));
        QCOMPARE(w.sound.played, QStringList{path + "IDTime.wav"});
        QVERIFY(w.Timer1->isActive());
        w.reminder.Timer1_Timer();
        QVERIFY(w.lblIDTime->isVisible());
    }

    void captionSizeOnScreen_data()
    {
        QTest::addColumn<QSize>("screenSize");
        QTest::addColumn<int>("pointSize");
        // Among these sizes only 1280x960 gives 28 points; the others, including 960x1280 and
        // 1920x960, keep 36.
        QTest::newRow("1280x960") << QSize(1280, 960) << 28;
        QTest::newRow("1280x1024") << QSize(1280, 1024) << 36;
        QTest::newRow("1024x768") << QSize(1024, 768) << 36;
        QTest::newRow("turned 960x1280") << QSize(960, 1280) << 36;
        QTest::newRow("1920x960") << QSize(1920, 960) << 36;
    }
    void captionSizeOnScreen()
    {
        QFETCH(QSize, screenSize);
        QFETCH(int, pointSize);
        Window w(false, screenSize);
        w.tickAt(QTime(17, 38, 0));
        QCOMPARE(w.lblIDTime->font().pointSize(), 36); // set at the first reminder, not before
        w.tickAt(QTime(17, 39, 0));
        // The caption size is chosen at the first start, from the screen size the fake reports.
        QCOMPARE(w.lblIDTime->font().pointSize(), pointSize);
        QVERIFY(w.lblIDTime->font().bold());
        QCOMPARE(w.lblIDTime->font().family(), QString("Arial"));
    }

    void smallerCaptionStaysForTheRun()
    {
        Window w(false, QSize(1280, 960));
        w.tickAt(QTime(17, 39, 0));
        w.tickAt(QTime(17, 39, 10));
        // Changing the fake screen after the first reminder does not change the size at the next
        // one.
        w.screen.screenSize = QSize(1024, 768);
        w.tickAt(QTime(17, 49, 0));
        QCOMPARE(w.lblIDTime->font().pointSize(), 28);
    }
};

// Builds main(), which runs every slot of IdReminderTest.
QTEST_MAIN(IdReminderTest)
#include "tst_id_reminder.moc"
