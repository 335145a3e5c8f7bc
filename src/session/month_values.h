#pragma once

#include "month_totals.h"

#include <QList>
#include <QString>

namespace vrax {

class SettingsStore;
struct SettingValue;

// The month's report values for the run: the three counters that each closed session adds to
// and the monthly report shows, and the month and year the report is for. The session owns the
// one object; the main window's start-up and close and the report windows all work on it.
class MonthValues {
public:
    qint16 MonthSessions() const { return m_totals.sessions; }
    qint16 MonthCheckins() const { return m_totals.checkins; }
    qint16 MonthTraffic() const { return m_totals.traffic; }

    // Loads the counters from the stored Report keys (a text that is not a number counts as 0).
    // A stored number outside 0 to 32767 cannot be held: nothing is loaded, and the month takes
    // no session until a later load succeeds or the report is reset, so that the stored values
    // are not overwritten. Returns the message naming the key, or "" when loaded.
    QString load(const SettingsStore& settings);
    // Adds a closed session and stores the totals, keys Sessions, Checkins and Traffic in that
    // order, in one write. Returns why it refused (a total past 32767, counters that could not be
    // loaded, totals that could not be written) with nothing changed, or "" when added.
    QString addSession(SettingsStore& settings, int checkins, int traffic);
    // The counters become 0: "0" is stored under the three keys, in the same order, and "True" as
    // Report/ResetReport, in one write. False, with nothing changed, when the write failed (the
    // store's notSavedText says why).
    bool reset(SettingsStore& settings);

    // The month the report is for: as the system spells the month at start-up, or an
    // upper-case month chosen in the report's month picker.
    QString ReportMonth;
    // The year the report is for, four digits; a December report lowers it.
    QString ReportYear;

private:
    // The totals, and `alongside` in the same write.
    static bool store(SettingsStore& settings, const MonthTotals& totals, const QList<SettingValue>& alongside = {});

    MonthTotals m_totals;
    // What kept the last load from taking the stored counters, "" when nothing did.
    QString m_refused;
};

// The three keys of section Report that hold the month counters, in the order they are written.
inline const QString ReportSection = QStringLiteral("Report");
inline const QString MonthCounterKeys[] = {QStringLiteral("Sessions"), QStringLiteral("Checkins"), QStringLiteral("Traffic")};

// Why a counter text cannot be stored for the monthly report ("" when it can), naming the key.
QString counterRangeProblem(const QString& key, const QString& text);

} // namespace vrax
