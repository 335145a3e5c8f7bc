#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace vrax {

// M/D/YYYY, month and day without leading zeros (the date a typed check-in or an add writes).
QString shortDateText(const QDate& date);

// MM/DD/YYYY (the date a click check-in writes).
QString paddedDateText(const QDate& date);

// Month/day/year in either form above; nothing for anything else.
std::optional<QDate> parseMonthDayYear(const QString& text);

} // namespace vrax
