/*
 * Builds one area's member roster and retires members whose last check-in is ExpiryDays or more
 * old. expiryOf turns a member's last date into days left. buildAreaRoster walks the area file
 * slot by slot through MemberStore::ScanArea and vacates expired slots through the store. It marks
 * each vacated slot vacant in the in-memory page and gathers warnings and problems. Finally it
 * sorts the remaining members by a suffix-first key into display lines.
 */
#include "area_roster.h"

#include "callsign.h"
#include "date_text.h"
#include "member_store.h"

#include <QList>

#include <algorithm>

namespace vrax {

Expiry expiryOf(const QString& name, const QString& lastDate, const QDate& today)
{
    if (lastDate.isEmpty() || name == QLatin1String("CNTY EOC"))
        return {};
    const std::optional<QDate> date = parseMonthDayYear(lastDate);
    if (!date)
        return {false, true, 0};
    // Example: a last date 100 days before today gives 365 - 100 = 265 days left, and a date 365
    // or more days back gives 0 or less, which retires the member.
    return {true, false, ExpiryDays - int(date->daysTo(today))};
}

AreaRoster buildAreaRoster(MemberStore& store, const QString& path, const QDate& today)
{
    AreaRoster roster;
    struct Entry {
        QString key;
        QString call, name, city;
    };
    QList<Entry> entries;
    store.ScanArea(path, [&](int slot) {
        MemberRecord& page = store.areaPage()[slot];
        // The first slot with an empty call ends the scan; slots after it are never read.
        if (page.Call.isEmpty())
            return ScanStep::Stop;
        const Expiry expiry = expiryOf(page.Name, page.LastDate, today);
        if (expiry.unreadableDate)
            roster.problems.append(QStringLiteral("%1: UNREADABLE DATE %2").arg(page.Call, page.LastDate));
        if (expiry.applies) {
            if (expiry.daysLeft < 1) {
                // A member whose slot cannot be written stays a member, and the scan goes on.
                try {
                    store.VacateSlot(path, slot, false);
                    roster.retired.append(page.Call + u' ' + page.Name);
                    // The page slot is rewritten as vacant so the checks below skip it; it takes
                    // its LastDate from the store's record buffer after the vacate.
                    page = MemberRecord{VacantMark, {}, {}, {}, {}, store.RecordBuffer().LastDate};
                } catch (const StoreError& error) {
                    roster.problems.append(QStringLiteral("%1 NOT RETIRED (%2)").arg(page.Call, error.message()));
                }
            }
            // This covers members with 1 to 30 days left, and also a member whose retirement
            // failed (days left below 1, call unchanged), who is then warned as well as reported.
            if (expiry.daysLeft <= WarningDays && page.Call != VacantMark)
                roster.warned.append(page.Call + u' ' + page.Name);
        }
        if (page.Call != VacantMark)
            entries.append({rosterSortKey(page.Call, page.Name, page.City), page.Call, page.Name, page.City});
        return ScanStep::Continue;
    });
    // Stable, so members whose keys match without regard to case keep their file order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return rosterKeyLess(a.key, b.key); });
    for (const Entry& e : entries)
        roster.lines.append(RosterLine(e.call, e.name, e.city));
    return roster;
}

} // namespace vrax
