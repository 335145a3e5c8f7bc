#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace vrax {

// One 30-byte record of the roster file encdb.txt: three left-aligned, blank-padded fields of
// single-byte text (Latin-1, one character a byte). No header; record n starts at (n - 1) * 30.
struct RosterEntry {
    QString RosterDay{};  // 9: weekday name in records 1 to 7, unused in 8 to 12
    QString RosterCall{}; // 6
    QString RosterName{}; // 15

    static constexpr int Length = 30;
    static constexpr int DayWidth = 9, CallWidth = 6, NameWidth = 15;

    // The record at the start of `bytes`, fields as they stand (blanks kept). Nothing when fewer
    // than 30 bytes are there, or when a byte is a control character: that is no roster text
    // but some other file (a web page, a binary) in its place.
    static std::optional<RosterEntry> decode(QByteArrayView bytes);
    // 30 bytes, each field cut or blank-padded to its width.
    QByteArray encode() const;

    // The trimmed fields, with the placeholders for an empty name ("VACANT") and call ("NONE").
    QString name() const;
    QString call() const;
    QString day() const;
    // The editor's line for a station from the server file: name, two blanks, callsign.
    QString serverLine() const;

    bool operator==(const RosterEntry&) const = default;
};

// The server file holds the seven weekdays, Sunday first, then five alternates.
constexpr int RosterWeekdayRecords = 7;
constexpr int RosterAlternateRecords = 5;
constexpr int RosterRecordCount = RosterWeekdayRecords + RosterAlternateRecords;

inline const QString VacantName = QStringLiteral("VACANT");
inline const QString NoCall = QStringLiteral("NONE");

// "Sunday" ... "Saturday", the keys of the weekday roster; index 0 is Sunday.
const QStringList& weekdayNames();
// 1 = Sunday ... 7 = Saturday for a weekday name in any case, 0 for anything else.
int weekdayNumber(const QString& name);

// The station line of the editor's lists split at its first blank into name and callsign. A line
// from the server carries two blanks, so its callsign keeps one leading blank. A line without a
// blank is all name.
struct SplitStation {
    QString name;
    QString call;
};
SplitStation SplitLine(const QString& line);

// The line of a station entered by hand or read from the stored weekday roster: name, one blank,
// callsign (the blank is there even when both are empty).
QString stationLine(const QString& name, const QString& call);

} // namespace vrax
