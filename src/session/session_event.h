#pragma once

#include "checked_in_calls.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vrax {

// Something that changed the net session, as the main window reports it to the subsystems that
// follow the session (the net log). Raised after the change, with the counts as they now stand.
struct SessionEvent {
    enum class Kind {
        CheckedInTyped,   // call, member fields, text = the check-in line
        CheckedInClicked, // call, slot = the check-in table slot written, member fields
        CheckedInAdded,   // call, member fields, text = the check-in line
        CheckinTakenBack, // call; text = the check-in line removed from the list, if one was
        TrafficUp,
        TrafficDown,
        NonListed,        // call, added to the non-listed stations
        NonListedCleared,
        ViewShown,        // text = the county list entry now shown
        CountsRecovered,  // the crash state's counts put back
        MemberRemoved,    // call; the check-in count was lowered with it
        CallChanged,      // call = the old call, text = the new one; the check-in count was lowered
        SessionEnded,
    };
    Kind kind = Kind::ViewShown;
    QString call{};
    int slot = 0;
    QString name{};
    QString county{};
    QString city{};
    QString text{};
    // Filled in by the main window when it raises the event.
    int checkins = 0;
    int traffic = 0;
    QDateTime at{};
};

// The state of a session to put back on screen: what the check-in table, both counts, the
// non-listed stations and the view held at some moment.
struct SessionSnapshot {
    CheckedInCalls checkedIn;
    int checkins = 0;
    int traffic = 0;
    QStringList nonListed;
    QString view = QStringLiteral("EARLY CHECKINS"); // the county list entry shown
    QStringList checkinLines;                        // lines of the check-in view, all ticked
    bool memberAdded = false;
};

} // namespace vrax
