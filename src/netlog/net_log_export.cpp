/*
 * Turns a session journal into a net log and writes it as CSV or ADIF bytes. summarizeSession
 * replays the journal's events into a list of check-ins, with each check-in's traffic. netLogCsv
 * and netLogAdif then format that summary; netLogAdif also needs an AdifStation with the
 * frequency, home state and station details. Every text field passes through printable on its way
 * out, so control characters never reach either format. parseFrequency, adifBand and areaStateCode
 * are the checks and lookups that the export window and netLogAdif use.
 */
#include "net_log_export.h"

#include <QHash>
#include <QLocale>

namespace vrax {

namespace {
using Kind = SessionEvent::Kind;

// Control characters have no place in a name or a city; a damaged record may hold some.
QString printable(const QString& text)
{
    // Drops every character below 0x20 and DEL, then trims the result. Line breaks are removed
    // too, so no field that follows ever spans two lines.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            out += c;
    return out.trimmed();
}

// Any check-in kind other than typed or clicked is reported as "ADDED".
QString howOf(Kind kind)
{
    switch (kind) {
    case Kind::CheckedInTyped: return QStringLiteral("TYPED");
    case Kind::CheckedInClicked: return QStringLiteral("CLICKED");
    default: return QStringLiteral("ADDED");
    }
}

QString localTime(const QDateTime& at) { return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// A field is quoted only when it holds a comma or a quote, and inner quotes are doubled: 5"X,Y
// becomes "5""X,Y". Line breaks never reach here because printable removes them.
QByteArray csvField(const QString& text)
{
    const QString value = printable(text);
    if (!value.contains(u',') && !value.contains(u'"'))
        return value.toUtf8();
    QString quoted = value;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return '"' + quoted.toUtf8() + '"';
}

QByteArray csvRow(const QStringList& fields)
{
    QByteArray row;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += ',';
        row += csvField(fields.at(i));
    }
    return row + "\r\n";
}

// "DALLAS TX" -> "DALLAS" and "TX": the state code that the callbook lookup adds to a city.
std::pair<QString, QString> cityAndState(const QString& city)
{
    const QString text = printable(city);
    const qsizetype n = text.size();
    // The last three characters must be a space and two letters. "DALLAS TX" has 9 characters,
    // with a space at 6 and letters at 7 and 8, which gives "DALLAS" and "TX". "EL PASO" ends in
    // "ASO", so it stays whole, with no state.
    if (n > 3 && text.at(n - 3) == u' ' && text.at(n - 2).isLetter() && text.at(n - 1).isLetter())
        return {text.left(n - 3).trimmed(), text.right(2).toUpper()};
    return {text, {}};
}

void adifField(QByteArray& out, const char* name, const QString& value)
{
    const QByteArray bytes = printable(value).toUtf8();
    if (bytes.isEmpty())
        return;
    out += '<';
    out += name;
    out += ':' + QByteArray::number(bytes.size()) + '>' + bytes + ' ';
}

QString frequencyText(double mhz)
{
    // Six decimals, then trailing zeros are removed, keeping at least one: 3.86 gives "3.860000"
    // and then "3.86"; 146.0 gives "146.000000" and then "146.0".
    QString text = QString::number(mhz, 'f', 6);
    while (text.endsWith(u'0') && !text.endsWith(QStringLiteral(".0")))
        text.chop(1);
    return text;
}
} // namespace

NetLogSummary summarizeSession(const QList<JournalEntry>& entries)
{
    NetLogSummary log;
    if (entries.isEmpty())
        return log;
    log.start = entries.first().event.at;
    log.end = entries.last().event.at;
    log.ended = journalEnded(entries);
    // The totals come from the last entry, which holds the counts as the window showed them, not a
    // recount of the check-ins.
    log.checkinCount = entries.last().event.checkins;
    log.trafficCount = entries.last().event.traffic;
    for (const JournalEntry& entry : entries) {
        const SessionEvent& event = entry.event;
        if (entry.type == JournalEntry::Type::Start) {
            log.netControl = event.call;
            continue;
        }
        if (entry.type != JournalEntry::Type::Event)
            continue;
        switch (event.kind) {
        case Kind::CheckedInTyped:
        case Kind::CheckedInClicked:
        case Kind::CheckedInAdded:
            // Traffic starts at 0 and is raised by the TrafficUp events that follow.
            log.checkins.append({event.at, event.call, event.name, event.county, event.city, howOf(event.kind), 0});
            break;
        case Kind::CheckinTakenBack:
            // Only the most recent check-in with the same call is removed, so a call that checked
            // in twice keeps its earlier check-in.
            for (qsizetype i = log.checkins.size() - 1; i >= 0; --i) {
                if (log.checkins.at(i).call == event.call) {
                    log.checkins.removeAt(i);
                    break;
                }
            }
            break;
        case Kind::TrafficUp:
            // Traffic counted before any check-in is not attributed to a station, but it is still
            // in the total taken from the last entry.
            if (!log.checkins.isEmpty())
                ++log.checkins.last().traffic;
            break;
        case Kind::TrafficDown:
            // Searching back from the newest check-in: with traffic of 1, 0, 2, one TrafficDown
            // leaves 1, 0, 1.
            for (qsizetype i = log.checkins.size() - 1; i >= 0; --i) {
                if (log.checkins.at(i).traffic > 0) {
                    --log.checkins[i].traffic;
                    break;
                }
            }
            break;
        default:
            break;
        }
    }
    return log;
}

QByteArray netLogCsv(const NetLogSummary& log)
{
    // The UTF-8 byte-order mark, written before the header row.
    QByteArray csv = "\xEF\xBB\xBF";
    csv += csvRow({QStringLiteral("Record"), QStringLiteral("Time"), QStringLiteral("Call"), QStringLiteral("Name"),
                   QStringLiteral("County"), QStringLiteral("City"), QStringLiteral("How"), QStringLiteral("Traffic")});
    csv += csvRow({QStringLiteral("NET START"), localTime(log.start), log.netControl, {}, {}, {}, {}, {}});
    for (const NetLogCheckin& checkin : log.checkins)
        csv += csvRow({QStringLiteral("CHECK-IN"), localTime(checkin.at), checkin.call, checkin.name, checkin.county,
                       checkin.city, checkin.how, QString::number(checkin.traffic)});
    // The "How" column holds "NOT ENDED" for an interrupted session, and the "Traffic" column
    // holds the session's total traffic.
    csv += csvRow({QStringLiteral("NET END"), localTime(log.end), {}, {}, {}, {},
                   log.ended ? QString() : QStringLiteral("NOT ENDED"), QString::number(log.trafficCount)});
    return csv;
}

std::optional<double> parseFrequency(const QString& text)
{
    QLocale c = QLocale::c();
    // The C locale makes the decimal point always "."; rejecting group separators makes "3,860"
    // fail instead of being read as 3860.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    // The negated range test also rejects NaN. Values in kHz, such as 3860, fall above 1300 and
    // are rejected.
    const double mhz = c.toDouble(text.trimmed(), &ok);
    // From the 160 m band to the 23 cm band: a net frequency typed in kHz lies far above.
    if (!ok || !(mhz >= 1.8 && mhz <= 1300.0))
        return std::nullopt;
    return mhz;
}

QString adifBand(double mhz)
{
    static const struct {
        double low, high;
        const char* band;
    } bands[] = {
        {1.8, 2.0, "160m"},     {3.5, 4.0, "80m"},    {5.06, 5.45, "60m"},    {7.0, 7.3, "40m"},
        {10.1, 10.15, "30m"},   {14.0, 14.35, "20m"}, {18.068, 18.168, "17m"}, {21.0, 21.45, "15m"},
        {24.89, 24.99, "12m"},  {28.0, 29.7, "10m"},  {50.0, 54.0, "6m"},     {144.0, 148.0, "2m"},
        {222.0, 225.0, "1.25m"}, {420.0, 450.0, "70cm"},
    };
    // The first row whose range holds the frequency wins, and both ends are inclusive: 3.86 gives
    // "80m" and 146.94 gives "2m". A frequency in no row gives "", and adifField then leaves BAND
    // out.
    for (const auto& band : bands)
        if (mhz >= band.low && mhz <= band.high)
            return QString::fromLatin1(band.band);
    return {};
}

QString areaStateCode(const QString& areaName)
{
    static const QHash<QString, QString> codes = {
        {QStringLiteral("ALABAMA"), QStringLiteral("AL")},        {QStringLiteral("ALASKA"), QStringLiteral("AK")},
        {QStringLiteral("ARIZONA"), QStringLiteral("AZ")},        {QStringLiteral("ARKANSAS"), QStringLiteral("AR")},
        {QStringLiteral("CALIFORNIA"), QStringLiteral("CA")},     {QStringLiteral("COLORADO"), QStringLiteral("CO")},
        {QStringLiteral("CONNECTICUT"), QStringLiteral("CT")},    {QStringLiteral("DELAWARE"), QStringLiteral("DE")},
        {QStringLiteral("FLORIDA"), QStringLiteral("FL")},        {QStringLiteral("GEORGIA"), QStringLiteral("GA")},
        {QStringLiteral("HAWAII"), QStringLiteral("HI")},         {QStringLiteral("IDAHO"), QStringLiteral("ID")},
        {QStringLiteral("ILLINOIS"), QStringLiteral("IL")},       {QStringLiteral("INDIANA"), QStringLiteral("IN")},
        {QStringLiteral("IOWA"), QStringLiteral("IA")},           {QStringLiteral("KANSAS"), QStringLiteral("KS")},
        {QStringLiteral("KENTUCKY"), QStringLiteral("KY")},       {QStringLiteral("LOUISIANA"), QStringLiteral("LA")},
        {QStringLiteral("MAINE"), QStringLiteral("ME")},          {QStringLiteral("MARYLAND"), QStringLiteral("MD")},
        {QStringLiteral("MASSACHUSETTS"), QStringLiteral("MA")},  {QStringLiteral("MICHIGAN"), QStringLiteral("MI")},
        {QStringLiteral("MINNESOTA"), QStringLiteral("MN")},      {QStringLiteral("MISSISSIPPI"), QStringLiteral("MS")},
        {QStringLiteral("MISSOURI"), QStringLiteral("MO")},       {QStringLiteral("MONTANA"), QStringLiteral("MT")},
        {QStringLiteral("NEBRASKA"), QStringLiteral("NE")},       {QStringLiteral("NEVADA"), QStringLiteral("NV")},
        {QStringLiteral("NEW HAMPSHIRE"), QStringLiteral("NH")},  {QStringLiteral("NEW JERSEY"), QStringLiteral("NJ")},
        {QStringLiteral("NEW MEXICO"), QStringLiteral("NM")},     {QStringLiteral("NEW YORK"), QStringLiteral("NY")},
        {QStringLiteral("NORTH CAROLINA"), QStringLiteral("NC")}, {QStringLiteral("NORTH DAKOTA"), QStringLiteral("ND")},
        {QStringLiteral("OHIO"), QStringLiteral("OH")},           {QStringLiteral("OKLAHOMA"), QStringLiteral("OK")},
        {QStringLiteral("OREGON"), QStringLiteral("OR")},         {QStringLiteral("PENNSYLVANIA"), QStringLiteral("PA")},
        {QStringLiteral("RHODE ISLAND"), QStringLiteral("RI")},   {QStringLiteral("SOUTH CAROLINA"), QStringLiteral("SC")},
        {QStringLiteral("SOUTH DAKOTA"), QStringLiteral("SD")},   {QStringLiteral("TENNESSEE"), QStringLiteral("TN")},
        {QStringLiteral("TEXAS"), QStringLiteral("TX")},          {QStringLiteral("UTAH"), QStringLiteral("UT")},
        {QStringLiteral("VERMONT"), QStringLiteral("VT")},        {QStringLiteral("VIRGINIA"), QStringLiteral("VA")},
        {QStringLiteral("WASHINGTON"), QStringLiteral("WA")},     {QStringLiteral("WASHINGTON DC"), QStringLiteral("DC")},
        {QStringLiteral("WEST VIRGINIA"), QStringLiteral("WV")},  {QStringLiteral("WISCONSIN"), QStringLiteral("WI")},
        {QStringLiteral("WYOMING"), QStringLiteral("WY")},
    };
    // Matching ignores surrounding spaces and case, so " texas" gives "TX". A name that is not a
    // state, such as a county, gives "".
    return codes.value(areaName.trimmed().toUpper());
}

QByteArray netLogAdif(const NetLogSummary& log, const AdifStation& station)
{
    // The creation time is written in UTC, as are the dates and times of the records.
    const QDateTime created = station.created.toUTC();
    QByteArray adif = "VRAX Net Control net log, net of " + localTime(log.start).toUtf8() + "\n";
    adifField(adif, "ADIF_VER", QStringLiteral("3.1.4"));
    adifField(adif, "CREATED_TIMESTAMP", created.toString(QStringLiteral("yyyyMMdd HHmmss")));
    adifField(adif, "PROGRAMID", QStringLiteral("VRAX Net Control"));
    adifField(adif, "PROGRAMVERSION", station.programVersion);
    adif += "<EOH>\n";

    const double mhz = station.frequencyMHz;
    // Below 30 MHz the mode is SSB, and above it FM.
    const bool phoneHf = mhz < 30.0;
    // The 60 m channels use USB, unlike the other bands below 10 MHz, which use LSB.
    const bool sixtyMetres = mhz >= 5.06 && mhz <= 5.45;
    const QString homeState = station.homeState.trimmed().toUpper();
    for (const NetLogCheckin& checkin : log.checkins) {
        const QDateTime utc = checkin.at.toUTC();
        const auto [city, cityState] = cityAndState(checkin.city);
        const QString county = printable(checkin.county);
        const QString areaState = areaStateCode(county);
        // A member's county is a home county or, for a station from elsewhere, its state.
        const bool homeCounty = !county.isEmpty() && areaState.isEmpty();
        // A county that names a state gives that state. For example, a county of "TEXAS" gives
        // "TX" with no CNTY field. A home county such as "DALLAS" gives the home state when one is
        // set; otherwise the state comes from the city, as in "DALLAS TX".
        QString state = areaState;
        if (state.isEmpty())
            state = homeCounty && !homeState.isEmpty() ? homeState : cityState;
        QByteArray record;
        adifField(record, "CALL", checkin.call);
        adifField(record, "QSO_DATE", utc.toString(QStringLiteral("yyyyMMdd")));
        adifField(record, "TIME_ON", utc.toString(QStringLiteral("HHmmss")));
        adifField(record, "BAND", adifBand(mhz));
        adifField(record, "FREQ", frequencyText(mhz));
        adifField(record, "MODE", phoneHf ? QStringLiteral("SSB") : QStringLiteral("FM"));
        // 3.86 MHz gives LSB, 5.33 gives USB as a 60 m channel, and 14.3 gives USB.
        if (phoneHf)
            adifField(record, "SUBMODE", mhz < 10.0 && !sixtyMetres ? QStringLiteral("LSB") : QStringLiteral("USB"));
        adifField(record, "NAME", checkin.name);
        adifField(record, "QTH", city);
        // CNTY takes the form "TX,DALLAS", and is written only when the home state is known.
        if (homeCounty && !homeState.isEmpty())
            adifField(record, "CNTY", homeState + u',' + county);
        adifField(record, "STATE", state);
        adifField(record, "STATION_CALLSIGN", station.stationCall);
        // The comment counts traffic only when the check-in brought some.
        adifField(record, "COMMENT", checkin.traffic > 0
                                         ? QStringLiteral("VRAX NET CHECK-IN, TRAFFIC %1").arg(checkin.traffic)
                                         : QStringLiteral("VRAX NET CHECK-IN"));
        adif += record + "<EOR>\n";
    }
    return adif;
}

} // namespace vrax
