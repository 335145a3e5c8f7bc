#include "month_totals.h"

#include <QString>

#include <limits>

namespace vrax {

std::optional<MonthTotals> addSession(const MonthTotals& month, int checkins, int traffic)
{
    const int sums[] = {month.sessions + 1, month.checkins + checkins, month.traffic + traffic};
    for (int sum : sums)
        if (sum > std::numeric_limits<qint16>::max() || sum < std::numeric_limits<qint16>::min())
            return std::nullopt;
    return MonthTotals{qint16(sums[0]), qint16(sums[1]), qint16(sums[2])};
}

int counterValue(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || value != value)
        return 0;
    return int(qBound(-2147483647.0, value, 2147483647.0));
}

} // namespace vrax
