/*
 * Formats the main window's net control and manager captions and reads them back, compares the
 * caption's station with the operator, and normalises the day box and today's weekday row.
 */
#include "net_control.h"

#include "member_record.h"
#include "roster_entry.h"

namespace vrax {

QString netInfoCaption(const QString& name, const QString& call) { return name + QStringLiteral("   ") + call; }

NetControlStation netControlFromCaption(const QString& caption)
{
    const qsizetype blank = caption.indexOf(u' ');
    // Example: "ANN   AB1CD" gives the name "ANN" and, from the last six characters " AB1CD", the
    // call "AB1CD"; a longer callsign would be cut.
    return {blank < 0 ? caption : caption.left(blank), trimSpaces(caption.right(6))};
}

bool operatorIsNetControl(const NetControlStation& station, const QString& userName, const QString& userCall)
{
    return station.name == userName && station.call == userCall;
}

QString weekdayOfDayBox(const QString& text)
{
    const QString lower = text.toLower();
    for (const QString& day : weekdayNames())
        if (day.toLower() == lower)
            return day;
    return {};
}

bool isTodaysLine(int todayWeekday, int selectedWeekdayRow) { return todayWeekday == selectedWeekdayRow + 1; }

} // namespace vrax
