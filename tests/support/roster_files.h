#pragma once

#include <QByteArray>
#include <QList>

namespace vrax::test {

// One 30-byte record of encdb.txt from its three fields, each blank-padded to its width (day 9,
// call 6, name 15) and cut when longer.
inline QByteArray rosterRecord(const QByteArray& day, const QByteArray& call, const QByteArray& name)
{
    return day.left(9).leftJustified(9, ' ') + call.left(6).leftJustified(6, ' ') + name.left(15).leftJustified(15, ' ');
}

// The net's whole roster file: Sunday to Saturday, then five alternates.
inline QList<QByteArray> serverRosterRecords()
{
    return {rosterRecord("Sunday", "W8SUN", "SAM"),         rosterRecord("Monday", "K8MON", "MONA"),
            rosterRecord("Tuesday", "N8TUE", "TOM"),        rosterRecord("Wednesday", "W8WED", "WENDY"),
            rosterRecord("Thursday", "KD8THU", "THEO"),     rosterRecord("Friday", "AB8FRI", "FRIEDA"),
            rosterRecord("Saturday", "W8SAT", "SATCHEL"),   rosterRecord("", "K8ALA", "ALAN"),
            rosterRecord("", "N8ALB", "ALBERTA"),           rosterRecord("", "W8ALC", "ALICE"),
            rosterRecord("", "KC8ALD", "ALDO"),             rosterRecord("", "WB8ALE", "ALEXANDRA")};
}

inline QByteArray joined(const QList<QByteArray>& records, qsizetype count = -1)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < records.size() && (count < 0 || i < count); ++i)
        bytes += records.at(i);
    return bytes;
}

} // namespace vrax::test
