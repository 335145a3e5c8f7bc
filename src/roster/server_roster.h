#pragma once

#include "roster_entry.h"

#include <QByteArrayView>
#include <QStringList>

#include <array>
#include <optional>

namespace vrax {

class RosterStore;

// What a roster file fetched from the net's server holds.
struct RosterFile {
    // Records 1 to 12; empty where the file ends before the record ends, where the record is no
    // roster text, and, for records 1 to 7, where its day is no weekday name.
    std::array<std::optional<RosterEntry>, RosterRecordCount> records{};

    static RosterFile read(QByteArrayView bytes);

    // A file whose first record is a weekday's station is taken for a roster file; anything else
    // (an empty reply, a web page, a binary) is not, and nothing of it is used.
    bool isRosterFile() const { return records[0].has_value(); }
    int usableRecords() const;
    bool isComplete() const { return usableRecords() == RosterRecordCount; }
};

// The two lists of the roster editor: the seven weekdays in order, then the alternates.
struct RosterLists {
    QStringList weekdays;
    QStringList alternates;
};

// The lists of the stored roster: weekday lines as name, one blank, callsign; the alternates in
// force.
RosterLists storedRosterLists(const RosterStore& store);

// Stores every usable record of the file, all in one write: a weekday record under its day,
// alternate record n (8 to 12) as alternate n - 7. Nothing else is touched, so what the file lacks
// keeps its stored value, and alternates 6 and 7 always stay. Gives the lists as they now stand:
// each weekday from its record when it had one, otherwise as stored; the five alternates from the
// file when it had all five, otherwise the alternates in force. Nothing when the write failed:
// the stored roster is then as it was.
std::optional<RosterLists> applyServerRoster(const RosterFile& file, RosterStore& store);

} // namespace vrax
