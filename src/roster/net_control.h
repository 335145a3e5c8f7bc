#pragma once

#include <QString>

namespace vrax {

// The main window's net control and net manager captions: name, three blanks, callsign.
QString netInfoCaption(const QString& name, const QString& call);

// Who the net control caption names, read back as the identification reminder reads it: the name
// is the text before the first blank, the callsign the last six characters without blanks.
struct NetControlStation {
    QString name;
    QString call;
};
NetControlStation netControlFromCaption(const QString& caption);

// The identification reminder runs only for the operator who calls the net: exact comparisons.
bool operatorIsNetControl(const NetControlStation& station, const QString& userName, const QString& userCall);

// The day box of the roster editor: a weekday name in any case comes back with an initial
// capital ("tuesday" -> "Tuesday"); anything else, a short form included, comes back empty.
QString weekdayOfDayBox(const QString& text);

// The station chosen with OK is the day's own net control when its line is today's line of the
// weekday list (row from 0, -1 for none; today 1 = Sunday ... 7 = Saturday).
bool isTodaysLine(int todayWeekday, int selectedWeekdayRow);

} // namespace vrax
