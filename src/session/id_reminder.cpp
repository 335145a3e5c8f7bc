/*
 * Drives the on-screen "ID TIME" reminder with two timers. A one-second timer asks idTickAction,
 * given the previous and current clock times, whether to start or stop blinking. A 200 ms timer
 * toggles the label's visibility while blinking runs. start() and stop() run the second timer, and
 * stop() also ends any blink and forgets the previous tick. setUpIdTimeLabel prepares the label
 * hidden, in red 36-point bold Arial.
 */
#include "id_reminder.h"

#include "clock.h"
#include "id_schedule.h"
#include "screen_info.h"
#include "sound_player.h"

#include <QLabel>
#include <QPalette>
#include <QTimer>

#include <utility>

namespace vrax {

void setUpIdTimeLabel(QLabel* lblIDTime)
{
    lblIDTime->setObjectName(QStringLiteral("lblIDTime"));
    lblIDTime->setText(QStringLiteral("ID TIME"));
    QPalette palette = lblIDTime->palette();
    // WindowText is the palette role QLabel draws its text in.
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblIDTime->setPalette(palette);
    lblIDTime->setFont(QFont(QStringLiteral("Arial"), 36, QFont::Bold));
    lblIDTime->setAlignment(Qt::AlignCenter);
    lblIDTime->hide();
}

IdReminder::IdReminder(QLabel* lblIDTime, QTimer* IDTimer, QTimer* Timer1, const Clock& clock,
                       SoundPlayer& sound, const ScreenInfo& screen, QString appDataPath,
                       bool DstInEffect, QObject* parent)
    : QObject(parent)
    , m_lblIDTime(lblIDTime)
    , m_IDTimer(IDTimer)
    , m_Timer1(Timer1)
    , m_clock(clock)
    , m_sound(sound)
    , m_screen(screen)
    , m_appDataPath(std::move(appDataPath))
    , m_DstInEffect(DstInEffect)
{
    m_IDTimer->setInterval(1000); // the schedule is matched on whole seconds
    m_Timer1->setInterval(200);   // 2.5 blinks a second
    connect(m_IDTimer, &QTimer::timeout, this, &IdReminder::IDTimer_Timer);
    connect(m_Timer1, &QTimer::timeout, this, &IdReminder::Timer1_Timer);
}

void IdReminder::start()
{
    m_IDTimer->start();
}

void IdReminder::stop()
{
    m_IDTimer->stop();
    stopBlinking();
    m_previousTick = QDateTime(); // the times passed while stopped do not count at the next start
}

void IdReminder::IDTimer_Timer()
{
    const QDateTime now = m_clock.now();
    // It receives the previous tick, which is null before the first tick and after stop(), and
    // whether the blink timer is running.
    const IdTickAction action = idTickAction(m_previousTick, now, m_DstInEffect, m_Timer1->isActive());
    // Stored before acting, so the next tick is compared against this one.
    m_previousTick = now;
    switch (action) {
    case IdTickAction::Stop:
    case IdTickAction::StopSecondMissed:
        stopBlinking();
        break;
    case IdTickAction::Start:
        // The file name is appended directly, so m_appDataPath must already end in a separator.
        m_sound.play(m_appDataPath + QStringLiteral("IDTime.wav"));
        // On a 1280×960 screen the label's font is set to 28 points here, and nothing in this
        // class restores it.
        if (m_screen.size() == QSize(1280, 960)) {
            QFont font = m_lblIDTime->font();
            font.setPointSize(28);
            m_lblIDTime->setFont(font);
        }
        if (!m_Timer1->isActive()) // restarting would shift the blink that is already running
            m_Timer1->start();
        break;
    case IdTickAction::Nothing:
        break;
    }
}

void IdReminder::Timer1_Timer()
{
    // isHidden, not isVisible: the blink must not depend on whether the window itself is shown.
    m_lblIDTime->setHidden(!m_lblIDTime->isHidden());
}

void IdReminder::stopBlinking()
{
    m_Timer1->stop();
    // Hiding leaves the label hidden, whichever blink phase it stopped in.
    m_lblIDTime->hide();
}

} // namespace vrax
