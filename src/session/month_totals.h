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

// The month's totals with one more session added, or nothing when a total would pass
// 32767, the most the monthly report can hold.
std::optional<MonthTotals> addSession(const MonthTotals& month, int checkins, int traffic);

// A counter's stored text as a number; anything unreadable counts as 0.
int counterValue(const QString& text);

} // namespace vrax
