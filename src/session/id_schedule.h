#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

namespace vrax {

// What one IDTimer tick does to the station-identification reminder.
enum class IdTickAction {
    Nothing,
    Start,            // play the reminder sound and blink
    Stop,             // a stop time: end the blinking
    StopSecondMissed, // still blinking after second 10 because the stop tick came late: end it now
};

// "h:m:s" without leading zeros on the 12-hour clock (1 to 12), morning and evening alike:
// 18:09:00 and 06:09:00 are both "6:9:0". The schedule is matched on this text.
QString idClockText(const QTime& time);

// The clock texts at which reminders start and stop; daylight saving time moves the schedule.
QStringList idStartTexts(bool dstInEffect);
QStringList idStopTexts(bool dstInEffect);

// The decision of one IDTimer tick at the time now, given whether the reminder is blinking,
// when only the current second counts.
IdTickAction idTickAction(const QTime& now, bool dstInEffect, bool blinking);

// The decision of a tick that follows one at `previous` (invalid for the first tick). Timers
// drift: a schedule time counts when it lies after the previous tick and no later than this one,
// so a late tick still starts or stops the reminder and a second tick within the same second does
// nothing again. Of several times passed the last one decides. Without a previous tick, or with
// the clock set back, only the current second counts.
IdTickAction idTickAction(const QDateTime& previous, const QDateTime& now, bool dstInEffect, bool blinking);

} // namespace vrax
