/*
 * Reads the default roster file into a seven-entry array, Sunday first, and writes it to the
 * roster store only when no Sunday station is stored yet. Tuesday is preset to a placeholder that
 * the file cannot override. Wednesday's entry is written a second time as the net manager, in the
 * same batch.
 */
#include "first_run_roster.h"

#include "roster_entry.h"
#include "whole_file.h"

namespace vrax {

namespace {
constexpr qint64 DefaultRosterSizeCap = 16 * 1024;
constexpr int Tuesday = 2, Wednesday = 3; // indexes from Sunday = 0
} // namespace

DefaultRoster readDefaultRoster(const QString& path)
{
    // Every day starts empty. Any read outcome other than Read returns just the Tuesday
    // placeholder.
    DefaultRoster roster{};
    roster[Tuesday] = {QStringLiteral("ALT NCS"), QStringLiteral("N0NE")};
    const FileRead file = readRegularFile(path, DefaultRosterSizeCap);
    if (file.kind != ReadKind::Read)
        return roster;
    for (const QByteArray& rawLine : file.bytes.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        // Comment lines are skipped, as are lines with no '=' or with nothing before it.
        if (line.startsWith(u'#') || equals <= 0)
            continue;
        // weekdayNumber counts Sunday as 1, so subtracting 1 gives the array index. A name that it
        // maps below 1 is skipped by day < 0.
        const int day = weekdayNumber(line.left(equals).trimmed()) - 1;
        const QString station = line.mid(equals + 1).trimmed().toUpper();
        // Splits at the last blank: "JOHN SMITH K1ABC" gives name "JOHN SMITH" and call "K1ABC". A
        // station with no inner blank is skipped. A later line for the same day overwrites an
        // earlier one.
        const qsizetype blank = station.lastIndexOf(u' ');
        if (day < 0 || day == Tuesday || blank <= 0)
            continue;
        roster[size_t(day)] = {station.left(blank).trimmed(), station.mid(blank + 1)};
    }
    return roster;
}

bool writeFirstRunRoster(RosterStore& store, const DefaultRoster& roster)
{
    // A stored Sunday name marks the roster as already filled.
    if (!store.weekday(weekdayNames().first()).name.isEmpty())
        return false;
    RosterStore::Batch batch;
    for (size_t day = 0; day < roster.size(); ++day)
        batch.setWeekday(weekdayNames().at(int(day)), roster[day].name, roster[day].call);
    batch.setManager(roster[Wednesday].name, roster[Wednesday].call);
    return store.save(batch);
}

} // namespace vrax
