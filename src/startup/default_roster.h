#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace vrax {

class SettingsStore;

// The weekday roster a program starts with: the net's six regular net control stations, Tuesday
// kept for an alternate, Wednesday's station also the net manager.
struct DefaultRoster {
    struct Station {
        QString name;
        QString call;
    };
    std::array<Station, 7> weekdays; // Sunday ... Saturday

    // Tuesday's placeholder, until the roster editor names an alternate for the day.
    static constexpr int Tuesday = 2;
    static constexpr int Wednesday = 3;
};

// The deployment's file of regular stations, beside the starter database.
inline constexpr char DefaultRosterFile[] = "default-roster.txt";

// Reads "Weekday=NAME CALL" lines ('#' starts a comment) for Sunday, Monday and Wednesday to
// Saturday: a one-word upper-case first name and a valid callsign each. Nothing unless all six are
// there and valid; Tuesday is always "ALT NCS" with "N0NE".
std::optional<DefaultRoster> readDefaultRoster(const QByteArray& text);

// On the very first start (NetCtl/"Sunday" empty): writes the fourteen NetCtl and NetCtlCall keys
// and Wednesday's station as the net manager. True when it wrote them.
bool writeFirstRunRoster(SettingsStore& settings, const DefaultRoster& roster);

} // namespace vrax
