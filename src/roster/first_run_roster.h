#pragma once

#include "roster_store.h"

#include <QString>

#include <array>

namespace vrax {

// The regular stations of the weekday roster written on the very first start, Sunday first.
// Tuesday's entry is not read from the file: it is always the placeholder "ALT NCS", "N0NE".
using DefaultRoster = std::array<RosterStore::Station, 7>;

// Reads the deployment's default roster: "Weekday=NAME CALL" lines, the callsign after the last
// blank, both upper-cased; blank lines, "#" comments and anything else are skipped. A day the file
// lacks stays empty.
DefaultRoster readDefaultRoster(const QString& path);

// Writes the default roster when the roster was never filled (no Sunday station stored): the
// seven weekday stations, and Wednesday's station once more as the net manager, in one write.
// Returns whether it wrote; a roster already there is left as it is. A write that fails stores
// nothing, so the next start tries again.
bool writeFirstRunRoster(RosterStore& store, const DefaultRoster& roster);

} // namespace vrax
