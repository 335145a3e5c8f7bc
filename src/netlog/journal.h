#pragma once

// The session journal: one line per session event, written as the event happens, so that a
// session cut off by a crash or a power loss can be put back as it stood at its last event.
//
// A line holds, separated by tabs: the local time with its UTC offset, the kind, the check-in and
// traffic counts after the event, the check-in table slot, call, name, county, city, a text (the
// check-in line, the view shown, a new call), and a checksum of everything before it. Text fields
// escape backslash, tab, CR and LF. A line without its newline (cut off mid-write) or whose
// checksum does not match is not used.

#include "session_event.h"

#include <QByteArray>
#include <QList>

namespace vrax {

struct JournalEntry {
    enum class Type {
        Start,   // the first line: event.call = the net control station, event.text = the view
        Event,   // a session event
        Resumed, // the session was restored after the program ended without closing
    };
    Type type = Type::Event;
    SessionEvent event;
};

// One journal line, newline included, UTF-8.
QByteArray encodeJournalLine(const JournalEntry& entry);

struct JournalRead {
    QList<JournalEntry> entries; // the usable lines, in order
    int linesLost = 0;           // damaged lines skipped, and a last line cut off mid-write
};
JournalRead readJournal(const QByteArray& bytes);

// The session as it stood after the entries, built the way the main window built it.
SessionSnapshot replayJournal(const QList<JournalEntry>& entries);

// Whether the entries end with the end of the session.
bool journalEnded(const QList<JournalEntry>& entries);

} // namespace vrax
