#pragma once

#include "checked_in_calls.h"
#include "month_values.h"

#include <QString>

namespace vrax {

// The state of one net session, owned by the main window for its lifetime.
struct NetSession {
    CheckedInCalls checkedIn;
    bool CheckinMode = true;
    QString CheckinPhase = QStringLiteral("EARLY");
    bool MemberAdded = false;
    bool DeleteCheckinPending = false;
    bool RestoringCheckmarks = false;
    QString SelectedLine;
    QString SelectedCall;

    // The area file of the roster on screen; the member commands act on it, whatever file a
    // typed search opened since.
    QString shownAreaFile;
    // The area handled last, kept for the crash state: a file name after the roster view or
    // an add, a display name after a typed search.
    QString lastAreaHandled;

    MonthValues month;
    bool DstInEffect = false;
};

} // namespace vrax
