#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace vrax {

// The leading decimal number of a text, with a point as decimal separator: blanks before it are
// skipped, reading stops at the first character that cannot continue the number, and a text
// without a number reads as 0. Nothing when the number does not fit a single-precision value.
std::optional<float> LeadingNumber(QStringView text);

// A version or build is newer only when the server's number is strictly greater than the
// program's, both as single-precision numbers: a build 12.10 is lower than 12.8.
inline bool isNewerRelease(float server, float own) { return server > own; }

// Reads a month/day/year date: month and day of one or two digits, the year of one, two or four.
// Two-digit years 00 to 29 are 2000 to 2029, 30 to 99 are 1930 to 1999. Blanks around the text
// are skipped. Nothing for anything else.
std::optional<QDate> readMonthDayYear(QStringView text);

// The date as "mm/dd/yy".
QString mmddyyText(const QDate& date);

// A date text reformatted as "mm/dd/yy"; nothing when it is not a month/day/year date.
std::optional<QString> reformatDate(QStringView text);

// Whole days from the local date to the server's (server minus local), both "mm/dd/yy" texts read
// with the century rule above; nothing when either cannot be read.
std::optional<int> daysNewer(const QString& local, const QString& server);

// The last-modified date of a file as "mm/dd/yy"; nothing when the file is missing.
std::optional<QString> fileDateText(const QString& path);

// The readers of the update server's small text files, over their bytes as they arrived.
// "VraxVersion.txt", "Vraxbuild.txt": the leading number.
std::optional<float> readServerNumber(const QByteArray& bytes);
// "VraxInstDate.txt", "VraxPreambleDate.txt", "VraxdBDate.txt": the date as "mm/dd/yy".
std::optional<QString> readServerDate(const QByteArray& bytes);

// The update settings of a deployment (data/update.conf): "name=value" lines, "#" comments.
struct UpdateConfig {
    // The callsign of the net's database maintainer, who is asked before a database update.
    QString maintainerCall;
};
UpdateConfig readUpdateConfig(const QByteArray& bytes);

} // namespace vrax
