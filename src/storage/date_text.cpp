/*
 * Writes and reads the month/day/year dates stored in member records, with one unpadded writer,
 * one zero-padded writer and one parser that accepts both forms.
 */
#include "date_text.h"

#include <QStringList>

namespace vrax {

QString shortDateText(const QDate& date)
{
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

QString paddedDateText(const QDate& date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

std::optional<QDate> parseMonthDayYear(const QString& text)
{
    const QStringList parts = text.split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        const QString& part = parts.at(i);
        // Nothing is trimmed: a space anywhere fails the digit check below.
        if (part.isEmpty() || part.size() > 4)
            return std::nullopt;
        for (QChar c : part)
            if (c < u'0' || c > u'9')
                return std::nullopt;
        numbers[i] = part.toInt();
    }
    int year = numbers[2];
    // A year of one or two digits gets a century, with 2000 below 50: "3/7/49" is 2049 and
    // "3/7/50" is 1950. Three or four digits are used as written.
    if (parts.at(2).size() <= 2)
        year += year < 50 ? 2000 : 1900; // two-digit years from older files
    const QDate date(year, numbers[0], numbers[1]);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace vrax
