/*
 * Turns times of day into the 12-hour dial that the reminder schedule uses, and decides what each
 * IDTimer tick does. The schedule texts from idStartTexts and idStopTexts are parsed back into
 * milliseconds on that dial. passedInWindow measures how far each schedule time lies behind now,
 * modulo twelve hours, and keeps the most recent one inside a window. The two idTickAction
 * overloads only choose that window: either the elapsed part of the current second, or the time
 * since the previous tick.
 */
#include "id_schedule.h"

namespace vrax {

QString idClockText(const QTime& time)
{
    // Hours 0 and 12 both show as 12, and 18 shows as 6, so morning and evening give the same
    // text.
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    // The numbers are not padded, so 06:09:00 gives "6:9:0", the form the schedule lists use.
    return QStringLiteral("%1:%2:%3").arg(hour).arg(time.minute()).arg(time.second());
}

QStringList idStartTexts(bool dstInEffect)
{
    if (dstInEffect)
        return {"6:9:0", "6:19:0", "6:29:0", "6:39:0", "6:49:0"};
    return {"5:39:0", "5:49:0", "5:59:0", "6:9:0", "6:19:0"};
}

QStringList idStopTexts(bool dstInEffect)
{
    if (dstInEffect)
        return {"6:9:10", "6:19:10", "6:29:10", "6:39:10", "6:49:10"};
    return {"5:39:10", "5:49:10", "5:59:10", "6:9:10", "6:19:10"};
}

namespace {
// Twelve hours in milliseconds, 43,200,000: the length of the dial.
constexpr qint64 DialMs = 12 * 60 * 60 * 1000;

// Milliseconds on the 12-hour dial, on which morning and evening times are the same.
qint64 dialMs(int hour, int minute, int second, int ms)
{
    // Taking the hour modulo 12 puts 18:09 and 06:09 at the same point on the dial.
    return ((qint64(hour % 12) * 60 + minute) * 60 + second) * 1000 + ms;
}

qint64 dialMs(const QString& clockText)
{
    const QStringList parts = clockText.split(u':');
    // This expects exactly three colon-separated fields, as every schedule text has.
    return dialMs(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), 0);
}

// The action of the schedule time that the clock passed last within the `windowMs` up to and
// including `now`, or Nothing.
IdTickAction passedInWindow(const QTime& now, qint64 windowMs, bool dstInEffect, bool blinking)
{
    const qint64 nowMs = dialMs(now.hour(), now.minute(), now.second(), now.msec());
    IdTickAction latest = IdTickAction::Nothing;
    // Starting the best distance at windowMs means that only times strictly less than windowMs
    // behind now are accepted.
    qint64 latestAgo = windowMs;
    const auto consider = [&](const QStringList& texts, IdTickAction action) {
        for (const QString& text : texts) {
            // The double modulo keeps the distance between 0 and one dial length even when now
            // lies before the schedule time. For example, now 6:08:59.500 against "6:9:0" gives
            // -500, which becomes 43,199,500: far outside any window.
            const qint64 ago = ((nowMs - dialMs(text)) % DialMs + DialMs) % DialMs;
            if (ago < latestAgo) {
                latestAgo = ago;
                latest = action;
            }
        }
    };
    // Both lists go through the same scan, so whichever passed time is closest to now decides the
    // action, whether it is a start or a stop.
    consider(idStopTexts(dstInEffect), IdTickAction::Stop);
    consider(idStartTexts(dstInEffect), IdTickAction::Start);
    if (latest != IdTickAction::Nothing)
        return latest;
    // A missed stop is reported only when no schedule time falls inside the window.
    if (blinking && now.second() > 10)
        return IdTickAction::StopSecondMissed;
    return IdTickAction::Nothing;
}
} // namespace

IdTickAction idTickAction(const QTime& now, bool dstInEffect, bool blinking)
{
    // The window covers the current second up to now. At 6:09:00.300 the window is 301 ms, "6:9:0"
    // lies 300 ms back, and the result is Start. At 6:09:01.000 the window is 1 ms, "6:9:0" lies
    // 1000 ms back, and the result is Nothing.
    return passedInWindow(now, now.msec() + 1, dstInEffect, blinking);
}

IdTickAction idTickAction(const QDateTime& previous, const QDateTime& now, bool dstInEffect, bool blinking)
{
    // An invalid previous tick gives -1, and so does a now earlier than previous. Two ticks in the
    // same millisecond give a window of 0, in which nothing can pass.
    const qint64 sincePrevious = previous.isValid() ? previous.msecsTo(now) : -1;
    if (sincePrevious < 0)
        return idTickAction(now.time(), dstInEffect, blinking);
    return passedInWindow(now.time(), sincePrevious, dstInEffect, blinking);
}

} // namespace vrax
