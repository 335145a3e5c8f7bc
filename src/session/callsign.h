#pragma once

#include <QString>

namespace vrax {

// Whether the text looks like a US amateur callsign: one of A, K, N, W first, exactly one
// distinct digit in position 2 or 3, letters after it, at most 6 characters. Upper case only.
bool IsValidCall(const QString& text);

// "W8ABC" -> "W8" + "ABC"; "KD8QXT" -> "KD8" + "QXT": the prefix is two characters when the
// second is a digit, otherwise three.
struct CallParts {
    QString CallPrefix;
    QString CallSuffix;
};
CallParts splitCall(const QString& call);

// A member line: the callsign's prefix from column 1, its suffix from column 6, then from
// column 11 the name, a blank and the city.
QString memberLine(const QString& call, const QString& name, const QString& city);

// The roster's member line: as above, less a trailing " XX" state code.
QString RosterLine(const QString& call, const QString& name, const QString& city);

// The roster's sort key: suffix, prefix, name and city joined by single blanks.
QString rosterSortKey(const QString& call, const QString& name, const QString& city);

// Orders sort keys ascending without regard to case: blank before digits before letters.
bool rosterKeyLess(const QString& a, const QString& b);

// A check-in line: call, name, county and city, each followed by one blank but the last.
QString CheckinLine(const QString& call, const QString& name, const QString& county, const QString& city);

// What a member line gives back: its callsign ("" when the line has no member-line shape)
// and, for the delete question, the text of the line from column 11.
struct ParsedLine {
    QString call;
    QString rest;
};
ParsedLine ParseMemberLine(const QString& line);

// The callsign of a roster line as the check-mark restore reads it: the first three characters
// (two when the third is a blank), then the characters from column 6 up to the next blank.
QString rosterLineCall(const QString& line);

} // namespace vrax
