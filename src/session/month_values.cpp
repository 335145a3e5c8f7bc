/*
 * Keeps the month's three report counters in step with the settings store. load reads Sessions,
 * Checkins and Traffic. A value out of range sets m_refused, and addSession then refuses until a
 * later load succeeds or reset clears it. addSession and reset both write through store, which
 * sends the three keys and any extra values in a single SaveSettings call. The in-memory totals
 * change only after that write has succeeded.
 */
#include "month_values.h"

#include "settings_store.h"

namespace vrax {

QString counterRangeProblem(const QString& key, const QString& text)
{
    // An empty return means the text can be held.
    if (monthCounter(text))
        return QString();
    // The first arg call fills %1 to %3 in one pass, and the second puts the number into %4.
    return QStringLiteral("%1/%2 HOLDS \"%3\", OUTSIDE 0 TO %4, THE MOST THE MONTHLY REPORT CAN HOLD")
        .arg(ReportSection, key, text)
        .arg(MaxMonthCounter);
}

QString MonthValues::load(const SettingsStore& settings)
{
    qint16 values[3] = {};
    // The loop stops at the first key that cannot be held; values read before it are dropped and
    // m_totals keeps what it had.
    for (int i = 0; i < 3; ++i) {
        const QString text = settings.GetSetting(Vrax, ReportSection, MonthCounterKeys[i]);
        const std::optional<qint16> value = monthCounter(text);
        if (!value) {
            // Kept so that addSession can name the same key when it refuses.
            m_refused = counterRangeProblem(MonthCounterKeys[i], text);
            return QStringLiteral("THE MONTHLY REPORT COUNTERS WERE NOT LOADED: %1. NOTHING WAS OVERWRITTEN. "
                                  "CORRECT THE VALUE WITH REPORTS > REPORT EDITOR.")
                .arg(m_refused);
        }
        values[i] = *value;
    }
    // Reached only when all three keys were read; clearing m_refused lets addSession work again.
    m_totals = {values[0], values[1], values[2]};
    m_refused.clear();
    return QString();
}

QString MonthValues::addSession(SettingsStore& settings, int checkins, int traffic)
{
    // After a refused load m_totals does not hold the stored values, so adding would overwrite
    // them with totals built from other numbers.
    if (!m_refused.isEmpty())
        return QStringLiteral("THE SESSION WAS NOT ADDED TO THE MONTHLY REPORT: %1. THE STORED VALUES ARE UNCHANGED. "
                              "CORRECT THE VALUE WITH REPORTS > REPORT EDITOR, OPEN REPORTS > MONTHLY REPORT, "
                              "THEN PRESS 73 AGAIN.")
            .arg(m_refused);
    // Qualified so that the free function from month_totals is called, not this member.
    const std::optional<MonthTotals> totals = vrax::addSession(m_totals, checkins, traffic);
    if (!totals)
        return QStringLiteral("THE MONTHLY REPORT CANNOT HOLD MORE THAN 32767. THE SESSION WAS NOT ADDED AND THE MONTH "
                              "TOTALS ARE UNCHANGED. PRINT AND RESET THE MONTHLY REPORT, THEN PRESS 73 AGAIN.");
    // The session ends only once its totals are on the disk; until then nothing changes.
    if (!store(settings, *totals))
        return settings.notSavedText(QStringLiteral("THE MONTH TOTALS"))
               + QStringLiteral(". THE SESSION STAYS OPEN: PRESS 73 AGAIN WHEN THE PROBLEM IS FIXED, OR ANSWER NO TO "
                                "END WITHOUT SAVING THE SESSION.");
    // Set only after the write succeeded, so a failed write leaves memory and disk agreeing.
    m_totals = *totals;
    return QString();
}

bool MonthValues::reset(SettingsStore& settings)
{
    // All-zero totals and ResetReport=True go in the same write.
    if (!store(settings, {}, {{ReportSection, QStringLiteral("ResetReport"), QStringLiteral("True")}}))
        return false;
    // Clearing m_refused lets a month whose load was refused take sessions again.
    m_totals = {};
    m_refused.clear();
    return true;
}

bool MonthValues::store(SettingsStore& settings, const MonthTotals& totals, const QList<SettingValue>& alongside)
{
    // The three keys reach the disk together or not at all.
    const qint16 values[] = {totals.sessions, totals.checkins, totals.traffic};
    QList<SettingValue> keys;
    for (int i = 0; i < 3; ++i)
        keys.append({ReportSection, MonthCounterKeys[i], QString::number(values[i])});
    // The extra values follow the three counter keys, and the store's own result decides success.
    return settings.SaveSettings(Vrax, keys + alongside);
}

} // namespace vrax
