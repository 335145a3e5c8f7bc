#pragma once

#include <QString>

#include <array>

namespace vrax {

inline const QString DeletedSlotMark = QStringLiteral("DELETED");

// The calls checked in this session, slots 1..150 (slot 0 unused). Slots 1..149 fill in
// order; 150 only takes a click check-in when they are all used. A used slot is never emptied:
// a check-in taken back leaves "DELETED", which is never reused.
class CheckedInCalls {
public:
    static constexpr int LastRegularSlot = 149;
    static constexpr int OverflowSlot = 150;

    enum class TypedOutcome { Recorded, AlreadyIn, Full };
    // A typed check-in: the first empty slot, unless a slot before it already holds the call.
    TypedOutcome recordTyped(const QString& call);

    // A click check-in's target: 0 when a slot before the first empty one holds the call,
    // otherwise the first empty slot, or 150 when 1..149 are all used.
    int clickTarget(const QString& call) const;
    void put(int slot, const QString& call) { m_slots.at(slot) = call; }

    // Takes a check-in back: the first slot 1..149 holding the call becomes "DELETED".
    bool markDeleted(const QString& call);

    // Whether the call is in slots 1..149 before the first empty slot.
    bool contains(const QString& call) const;

    QString at(int slot) const { return m_slots.at(slot); }

private:
    std::array<QString, OverflowSlot + 1> m_slots{};
};

} // namespace vrax
