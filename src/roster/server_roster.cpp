/*
 * Reads a roster file fetched from the net's server into twelve optional records, and writes the
 * usable records into the roster store in one batch. read() cuts the bytes into fixed-length
 * slots. It drops weekday records that name no weekday, and it empties the whole file unless the
 * first record survives. applyServerRoster() queues each weekday record under its day and records
 * 8 to 12 as alternates 1 to 5, then saves once. It rebuilds the editor lists from the file where
 * the file has records and from the store everywhere else.
 */
#include "server_roster.h"

#include "roster_store.h"

namespace vrax {

RosterFile RosterFile::read(QByteArrayView bytes)
{
    RosterFile file;
    for (int i = 0; i < RosterRecordCount; ++i) {
        // Record i starts at i * RosterEntry::Length; the loop breaks at the first record whose
        // start lies at or past the end, so that record and all later ones stay empty.
        const qsizetype offset = qsizetype(i) * RosterEntry::Length;
        if (offset >= bytes.size())
            break;
        std::optional<RosterEntry> entry = RosterEntry::decode(bytes.sliced(offset));
        if (entry && i < RosterWeekdayRecords && weekdayNumber(entry->day()) == 0)
            entry.reset();
        file.records[size_t(i)] = std::move(entry);
    }
    // A reply whose first record is unusable keeps none of its records, so usableRecords() is then
    // 0.
    if (!file.isRosterFile())
        file.records = {};
    return file;
}

int RosterFile::usableRecords() const
{
    int count = 0;
    for (const auto& record : records)
        count += record.has_value() ? 1 : 0;
    return count;
}

RosterLists storedRosterLists(const RosterStore& store)
{
    return {store.weekdayLines(), store.alternates()};
}

std::optional<RosterLists> applyServerRoster(const RosterFile& file, RosterStore& store)
{
    RosterStore::Batch batch;
    // Turns false at the first empty record among 8 to 12; empty weekday records leave it
    // untouched.
    bool allAlternates = true;
    for (int i = 0; i < RosterRecordCount; ++i) {
        const std::optional<RosterEntry>& entry = file.records[size_t(i)];
        if (!entry) {
            allAlternates = allAlternates && i < RosterWeekdayRecords;
            continue;
        }
        if (i < RosterWeekdayRecords) {
            // The weekday's own spelling: the store matches keys in any case.
            const QString day = weekdayNames().at(weekdayNumber(entry->day()) - 1);
            batch.setWeekday(day, entry->name(), entry->call());
        } else {
            // Record index 7 becomes alternate key 1 and index 11 becomes key 5, so keys 6 and 7
            // are never written here.
            batch.setAlternate(i - RosterWeekdayRecords + 1, entry->serverLine());
        }
    }
    if (!store.save(batch))
        return std::nullopt;

    RosterLists lists;
    // Read back after the save so a weekday the file lacks shows the value that stayed stored.
    const QStringList stored = store.weekdayLines();
    for (int i = 0; i < RosterWeekdayRecords; ++i) {
        const std::optional<RosterEntry>& entry = file.records[size_t(i)];
        lists.weekdays.append(entry ? entry->serverLine() : stored.at(i));
    }
    if (allAlternates) {
        // allAlternates guarantees that each of these five records holds a value.
        for (int i = RosterWeekdayRecords; i < RosterRecordCount; ++i)
            lists.alternates.append(file.records[size_t(i)]->serverLine());
    } else {
        lists.alternates = store.alternates();
    }
    return lists;
}

} // namespace vrax
