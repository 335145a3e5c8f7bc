#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class QLabel;
class QTimer;

namespace vrax {

class Clock;
class ScreenInfo;
class SoundPlayer;

// Names and styles the "ID TIME" caption: red, bold Arial 36 point, centred, hidden until a reminder.
void setUpIdTimeLabel(QLabel* lblIDTime);

// The station-identification reminder of the main window: IDTimer looks at the clock once a second
// and, at the scheduled times, plays "IDTime.wav" and lets Timer1 blink lblIDTime for ten seconds.
// The label and both timers belong to the window; the constructor sets the timers' intervals and
// wires their ticks but enables neither.
class IdReminder final : public QObject {
    Q_OBJECT
public:
    IdReminder(QLabel* lblIDTime, QTimer* IDTimer, QTimer* Timer1, const Clock& clock,
               SoundPlayer& sound, const ScreenInfo& screen, QString appDataPath, bool DstInEffect,
               QObject* parent = nullptr);

    // Enables IDTimer; the window calls it only when the operator is the day's net control.
    void start();
    // Disables IDTimer and ends a reminder that is blinking.
    void stop();

public slots:
    void IDTimer_Timer();
    void Timer1_Timer();

private:
    void stopBlinking();

    QLabel* m_lblIDTime;
    QTimer* m_IDTimer;
    QTimer* m_Timer1;
    const Clock& m_clock;
    SoundPlayer& m_sound;
    const ScreenInfo& m_screen;
    QString m_appDataPath;
    bool m_DstInEffect;
    QDateTime m_previousTick; // invalid until the first tick
};

} // namespace vrax
