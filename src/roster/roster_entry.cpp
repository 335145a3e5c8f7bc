/*
 * Reads and writes the fixed 30-byte roster records, trims their fields with the VACANT and NONE
 * placeholders, maps weekday names to 1 to 7, and splits or joins the editor's station lines.
 * decode checks the size and every byte before field slices anything, so field never reads past
 * the record. encode cuts each value to its width before padding it, so an encoded record is
 * always 30 bytes.
 */
#include "roster_entry.h"

#include "member_record.h"

namespace vrax {

namespace {
QString field(QByteArrayView bytes, int offset, int width)
{
    // Callers pass only ranges inside the 30 bytes that decode has already checked.
    return QString::fromLatin1(bytes.sliced(offset, width));
}

QByteArray padded(const QString& value, int width)
{
    return value.left(width).toLatin1().leftJustified(width, ' ');
}
} // namespace

std::optional<RosterEntry> RosterEntry::decode(QByteArrayView bytes)
{
    if (bytes.size() < Length)
        return std::nullopt;
    const QByteArrayView record = bytes.first(Length);
    for (const char byte : record) {
        const auto value = static_cast<unsigned char>(byte);
        // Bytes below 0x20 and DEL mark a foreign file; bytes from 0x80 up pass as Latin-1
        // letters.
        if (value < 0x20 || value == 0x7F)
            return std::nullopt;
    }
    // The fields start at bytes 0, 9 and 15: day, call, name.
    return RosterEntry{field(record, 0, DayWidth), field(record, DayWidth, CallWidth),
                       field(record, DayWidth + CallWidth, NameWidth)};
}

QByteArray RosterEntry::encode() const
{
    return padded(RosterDay, DayWidth) + padded(RosterCall, CallWidth) + padded(RosterName, NameWidth);
}

QString RosterEntry::name() const
{
    const QString trimmed = trimSpaces(RosterName);
    return trimmed.isEmpty() ? VacantName : trimmed;
}

QString RosterEntry::call() const
{
    const QString trimmed = trimSpaces(RosterCall);
    return trimmed.isEmpty() ? NoCall : trimmed;
}

QString RosterEntry::day() const { return trimSpaces(RosterDay); }

QString RosterEntry::serverLine() const { return name() + QStringLiteral("  ") + call(); }

const QStringList& weekdayNames()
{
    static const QStringList names{QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                                   QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                                   QStringLiteral("Saturday")};
    return names;
}

int weekdayNumber(const QString& name)
{
    const QStringList& names = weekdayNames();
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

SplitStation SplitLine(const QString& line)
{
    const qsizetype blank = line.indexOf(u' ');
    if (blank < 0)
        return {line, QString()};
    // Example: "ANN  AB1CD" splits into "ANN" and " AB1CD".
    return {line.left(blank), line.mid(blank + 1)};
}

QString stationLine(const QString& name, const QString& call) { return name + u' ' + call; }

} // namespace vrax
