#pragma once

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

// The decision of one IDTimer tick at the time now, given whether the reminder is blinking.
IdTickAction idTickAction(const QTime& now, bool dstInEffect, bool blinking);

} // namespace vrax
