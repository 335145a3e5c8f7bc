/*
 * Scans the fixed slot array from slot 1 up. Slots fill in order and are never emptied, so each
 * scan that meets an empty slot knows nothing beyond it holds a call. DeletedSlotMark is an
 * ordinary non-empty value to these scans, so a deleted slot is passed over and never refilled.
 */
#include "checked_in_calls.h"

namespace vrax {

CheckedInCalls::TypedOutcome CheckedInCalls::recordTyped(const QString& call)
{
    for (int slot = 1; slot <= LastRegularSlot; ++slot) {
        QString& held = m_slots.at(slot);
        if (held.isEmpty()) {
            held = call;
            return TypedOutcome::Recorded;
        }
        // A duplicate is found only in slots before the first empty one, which by the fill order
        // are all used slots.
        if (held == call)
            return TypedOutcome::AlreadyIn;
    }
    return TypedOutcome::Full;
}

int CheckedInCalls::clickTarget(const QString& call) const
{
    for (int slot = 1; slot <= LastRegularSlot; ++slot) {
        if (m_slots.at(slot).isEmpty())
            return slot;
        if (m_slots.at(slot) == call)
            return 0;
    }
    // Slot 150 is returned whatever it holds: this scan never looks at it.
    return OverflowSlot;
}

bool CheckedInCalls::markDeleted(const QString& call)
{
    // Only the first matching slot is marked; the scan does not stop at empty slots.
    for (int slot = 1; slot <= LastRegularSlot; ++slot) {
        if (m_slots.at(slot) == call) {
            m_slots.at(slot) = DeletedSlotMark;
            return true;
        }
    }
    return false;
}

bool CheckedInCalls::contains(const QString& call) const
{
    for (int slot = 1; slot <= LastRegularSlot && !m_slots.at(slot).isEmpty(); ++slot)
        if (m_slots.at(slot) == call)
            return true;
    return false;
}

} // namespace vrax
