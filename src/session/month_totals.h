#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace vrax {

struct MonthTotals {
    qint16 sessions = 0;
    qint16 checkins = 0;
    qint16 traffic = 0;
};

// The most a month counter can hold.
inline constexpr int MaxMonthCounter = 32767;

// The month's totals with one more session added, or nothing when a total would pass
// 32767, the most the monthly report can hold.
std::optional<MonthTotals> addSession(const MonthTotals& month, int checkins, int traffic);

// The number a counter's text starts with, after leading blanks ("  7" is 7, "12abc" is 12),
// rounded to a whole number; text that does not start with a number counts as 0.
int counterValue(const QString& text);

// A stored month counter, or nothing when its number lies outside 0 to 32767 and cannot be held.
std::optional<qint16> monthCounter(const QString& text);

} // namespace vrax
