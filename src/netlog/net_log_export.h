#pragma once

// The net log of a session for a spreadsheet (CSV) or a logbook program (ADIF 3).

#include "journal.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace vrax {

struct NetLogCheckin {
    QDateTime at; // local wall-clock time with its UTC offset
    QString call;
    QString name;
    QString county;
    QString city;
    QString how; // "TYPED", "CLICKED" or "ADDED"
    int traffic = 0;
};

// A session as the net log shows it: the check-ins that stand at its end, in the order made.
// A check-in taken back is left out. Each traffic counted goes to the station checked in last
// before it (a station reports its traffic as it checks in); taking traffic back takes it from
// the latest station that has some.
struct NetLogSummary {
    QDateTime start;   // the first event
    QDateTime end;     // the end of the session, or its last event when it did not end
    bool ended = false;
    QString netControl; // the call of the station that ran the net
    QList<NetLogCheckin> checkins;
    int checkinCount = 0; // the counts as the window showed them at the end
    int trafficCount = 0;
};
NetLogSummary summarizeSession(const QList<JournalEntry>& entries);

// CSV (RFC 4180: CRLF line ends, fields quoted where they hold a comma, a quote or a line break,
// quotes doubled), UTF-8 with a byte-order mark so that spreadsheets read it as UTF-8. A header
// row, a NET START row (time, net control call), a CHECK-IN row per check-in (time, call, name,
// county, city, how, traffic) and a NET END row (time, total traffic).
QByteArray netLogCsv(const NetLogSummary& log);

// What an ADIF log needs beyond the session.
struct AdifStation {
    double frequencyMHz = 3.860;
    QString homeState;     // two-letter code of the home section's state, or ""
    QString stationCall;   // the operator's own call
    QString programVersion;
    QDateTime created;
};

// The net frequency most section phone nets meet on: 75 metres.
inline const QString DefaultNetFrequency = QStringLiteral("3.860");

// A frequency typed in MHz ("3.860", "146.94") from 1.8 to 1300, or nothing when it is not one.
std::optional<double> parseFrequency(const QString& text);
// The ADIF band of a frequency ("80m"), or "" outside the amateur bands.
QString adifBand(double frequencyMHz);
// The two-letter code of a state area ("TEXAS" -> "TX", "WASHINGTON DC" -> "DC"), or "".
QString areaStateCode(const QString& areaName);

// ADIF 3 (.adi): a header and one record per check-in with CALL, QSO_DATE and TIME_ON in UTC,
// BAND, FREQ, MODE (SSB below 30 MHz, with its sideband; FM above), NAME, QTH, CNTY and STATE
// where known, STATION_CALLSIGN and a COMMENT. Text is UTF-8; every field length counts bytes,
// as the readers of .adi files count them.
QByteArray netLogAdif(const NetLogSummary& log, const AdifStation& station);

} // namespace vrax
