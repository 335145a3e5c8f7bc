#pragma once

namespace vrax {

class MessageBoxes;
class SettingsStore;
struct StartupValues;

// The last step of the start's load. The day's net control files the monthly report, so only the
// operator who is today's net control (name and callsign exactly as stored) is reminded, on days 1
// to 7 of a month while last month's report has not been reset and holds check-ins. On the 8th a
// reset report ("True") turns back to "False" for every operator, ready for the next month.
// Reads UserName and UserCall into values.
void ReportReminder(SettingsStore& settings, StartupValues& values, MessageBoxes& messages);

} // namespace vrax
