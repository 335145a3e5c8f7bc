#include "id_schedule.h"

namespace vrax {

QString idClockText(const QTime& time)
{
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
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

IdTickAction idTickAction(const QTime& now, bool dstInEffect, bool blinking)
{
    const QString text = idClockText(now);
    if (idStopTexts(dstInEffect).contains(text))
        return IdTickAction::Stop;
    if (idStartTexts(dstInEffect).contains(text))
        return IdTickAction::Start;
    if (blinking && now.second() > 10)
        return IdTickAction::StopSecondMissed;
    return IdTickAction::Nothing;
}

} // namespace vrax
