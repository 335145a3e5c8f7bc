/*
 * Adds one closed session's counts to the month's totals, and refuses when any total would leave
 * the qint16 range. Also turns a counter's stored text into a number: counterValue takes the
 * text's leading number, rounds it and clamps it to int, and monthCounter then keeps it only when
 * it lies from 0 to MaxMonthCounter.
 */
#include "month_totals.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <limits>

namespace vrax {

std::optional<MonthTotals> addSession(const MonthTotals& month, int checkins, int traffic)
{
    // The sums are made in int before narrowing, so 32767 sessions plus one gives 32768, which is
    // caught below; the session count always grows by one.
    const int sums[] = {month.sessions + 1, month.checkins + checkins, month.traffic + traffic};
    for (int sum : sums)
        if (sum > std::numeric_limits<qint16>::max() || sum < std::numeric_limits<qint16>::min())
            return std::nullopt;
    return MonthTotals{qint16(sums[0]), qint16(sums[1]), qint16(sums[2])};
}

int counterValue(const QString& text)
{
    // After leading whitespace this takes an optional sign, then digits with an optional point and
    // fraction or a point with digits, then an optional exponent; "  -2.5e1x" captures "-2.5e1".
    static const QRegularExpression leadingNumber(
        QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    if (!match.hasMatch())
        return 0;
    // std::round rounds halves away from zero: "2.5" gives 3 and "-2.5" gives -3.
    const double value = std::round(match.captured(1).toDouble());
    if (std::isnan(value))
        return 0;
    // Clamping before the conversion keeps huge values in range: "1e20" gives the int maximum.
    return int(qBound(double(std::numeric_limits<int>::min()), value, double(std::numeric_limits<int>::max())));
}

std::optional<qint16> monthCounter(const QString& text)
{
    const int value = counterValue(text);
    // "32768" and "-1" are refused, while "abc" reads as 0 and is kept.
    if (value < 0 || value > MaxMonthCounter)
        return std::nullopt;
    return qint16(value);
}

} // namespace vrax
