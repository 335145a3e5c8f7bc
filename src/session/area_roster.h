#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace vrax {

class MemberStore;

constexpr int ExpiryDays = 365;
constexpr int WarningDays = 30;

// Days a member has left before retirement; nothing when the member never expires
// ("CNTY EOC", no date) or the date cannot be read (then `unreadableDate` is set).
struct Expiry {
    bool applies = false;
    bool unreadableDate = false;
    int daysLeft = 0;
};
Expiry expiryOf(const QString& name, const QString& lastDate, const QDate& today);

// One area's roster as the members list shows it.
struct AreaRoster {
    QStringList lines;    // member lines sorted by suffix, prefix, name
    QStringList retired;  // "DELETED STATIONS": call + " " + name
    QStringList warned;   // "Delete in 30 days": call + " " + name
    QStringList problems; // unreadable dates and retirements that could not be written
};

// Reads the area file, retires members a year without a check-in (written at once), and
// builds the sorted member lines. Every member before the first blank slot or the end
// marker is shown. A file that cannot be read is thrown by the store; a retirement that
// cannot be written is a problem, and the member stays in the roster.
AreaRoster buildAreaRoster(MemberStore& store, const QString& path, const QDate& today);

} // namespace vrax
