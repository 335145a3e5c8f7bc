/*
 * Parses the update server's small text files and the deployment's update settings. It reads
 * leading numbers for version and build, rewrites month/day/year dates as "mm/dd/yy", counts the
 * days between two dates and gives a file's modification date in the same form. The date readers
 * all go through readMonthDayYear, so its field checks and century rule hold for reformatDate,
 * daysNewer and readServerDate alike. Text that cannot be read comes back as an empty optional
 * rather than as an exception.
 */
#include "update_rules.h"

#include <QFileInfo>
#include <QList>

#include <cmath>
#include <limits>

namespace vrax {

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
// Only ASCII space, tab, CR and LF count as blanks; other Unicode spaces stop the number.
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Digits only, one to maxDigits of them.
std::optional<int> digitsField(QStringView field, qsizetype maxDigits)
{
    // Empty fields and fields longer than maxDigits are refused before any digit is read, so with
    // at most four digits the value cannot overflow an int.
    if (field.isEmpty() || field.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (QChar c : field) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}
} // namespace

std::optional<float> LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool digits = false;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        digits = true;
    }
    // At most one point is taken: "12.8.3" stops at the second point and reads 12.8. No exponent
    // is read, so "1e5" gives 1.
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            digits = true;
        }
    }
    // A lone sign or point, or text that starts with a letter, holds no digits and reads as 0, not
    // as nothing.
    if (!digits)
        return 0.0f;
    bool ok = false;
    const double value = text.mid(start, i - start).toString().toDouble(&ok);
    // Nothing only for a value beyond the float range, e.g. forty digits in a row; that check
    // keeps the float cast below from overflowing.
    if (!ok || !std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(value);
}

std::optional<QDate> readMonthDayYear(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    // Only the outer blanks are trimmed: in " 3/ 4/25" the field " 4" fails the digit check.
    const QList<QStringView> parts = trimmed.split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    const std::optional<int> month = digitsField(parts[0], 2);
    const std::optional<int> day = digitsField(parts[1], 2);
    // The year's length is taken before parsing because it picks the century: "5" and "05" both
    // become 2005, "1905" stays, and three digits are refused.
    const qsizetype yearDigits = parts[2].size();
    const std::optional<int> year = digitsField(parts[2], 4);
    if (!month || !day || !year || yearDigits == 3)
        return std::nullopt;
    int fullYear = *year;
    // Example: "7/4/29" gives 2029 and "7/4/30" gives 1930.
    if (yearDigits <= 2)
        fullYear += fullYear < 30 ? 2000 : 1900;
    const QDate date(fullYear, *month, *day);
    // QDate checks the calendar, so "2/30/24" or a month of 13 gives nothing.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString mmddyyText(const QDate& date)
{
    // Only the last two digits of the year are written, so 1905 and 2005 both become "05", and
    // reading that back gives 2005.
    return QStringLiteral("%1/%2/%3")
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

std::optional<QString> reformatDate(QStringView text)
{
    const std::optional<QDate> date = readMonthDayYear(text);
    if (!date)
        return std::nullopt;
    return mmddyyText(*date);
}

std::optional<int> daysNewer(const QString& local, const QString& server)
{
    const std::optional<QDate> from = readMonthDayYear(local);
    const std::optional<QDate> to = readMonthDayYear(server);
    if (!from || !to)
        return std::nullopt;
    // Positive when the server's date is later: local "12/30/23" and server "01/02/24" give 3.
    return int(from->daysTo(*to));
}

std::optional<QString> fileDateText(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo file(path);
    if (!file.exists())
        return std::nullopt;
    // lastModified is in local time, so this is the local calendar day of the change.
    const QDateTime modified = file.lastModified();
    if (!modified.isValid())
        return std::nullopt;
    return mmddyyText(modified.date());
}

std::optional<float> readServerNumber(const QByteArray& bytes) { return LeadingNumber(QString::fromLatin1(bytes)); }

std::optional<QString> readServerDate(const QByteArray& bytes) { return reformatDate(QString::fromLatin1(bytes)); }

UpdateConfig readUpdateConfig(const QByteArray& bytes)
{
    UpdateConfig config;
    for (const QByteArray& rawLine : bytes.split('\n')) {
        // Trimming also drops the carriage return of CRLF line ends, so such files read the same.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        // equals <= 0 skips lines with no "=" and lines that begin with it, which have no name.
        if (line.startsWith(u'#') || equals <= 0)
            continue;
        // The name matches in any case and with blanks around it. When it appears more than once,
        // the last line wins; other names are ignored.
        if (line.left(equals).trimmed().compare(QLatin1String("MaintainerCall"), Qt::CaseInsensitive) == 0)
            config.maintainerCall = line.mid(equals + 1).trimmed();
    }
    return config;
}

} // namespace vrax
