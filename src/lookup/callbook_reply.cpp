/*
 * Reads the service's replies by plain text search, not with an XML parser. ExtractTag takes the
 * bytes between the first <tag> and the next </tag>, matching the tag name with exact case.
 * tagText decodes those bytes as UTF-8, resolves entities and trims the result. readStationReply
 * and the session helpers build on tagText, and errorForOperator masks the password in error texts
 * and caps their length.
 */
#include "callbook_reply.h"

#include <QUrl>

namespace vrax {

namespace {
constexpr qsizetype ErrorTextCap = 300;

QByteArray openTag(QByteArrayView tag) { return '<' + tag.toByteArray() + '>'; }
QByteArray closeTag(QByteArrayView tag) { return "</" + tag.toByteArray() + '>'; }

// One entity at `at` (just after '&'): its character and the length up to and with ';'.
bool decodeEntity(const QString& text, qsizetype at, QString& out, qsizetype& length)
{
    const qsizetype semicolon = text.indexOf(u';', at);
    // A ";" more than ten characters away is not taken as the end of an entity, so a stray "&" is
    // copied as written.
    if (semicolon < 0 || semicolon - at > 10)
        return false;
    const QString name = text.mid(at, semicolon - at);
    // The length includes the ";". For "&amp;", name is "amp" and length is 4, so decodeEntities
    // advances i onto the ";", and the loop's ++i then moves past it.
    length = semicolon - at + 1;
    static const struct {
        const char* name;
        char16_t character;
    } named[] = {{"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''}};
    for (const auto& entity : named) {
        if (name == QLatin1String(entity.name)) {
            out += QChar(entity.character);
            return true;
        }
    }
    if (!name.startsWith(u'#'))
        return false;
    bool ok = false;
    // A numeric reference may be decimal, as in &#65;, or hexadecimal with x or X, as in &#x41;;
    // both give A.
    const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                               : name.mid(1).toUInt(&ok, 10);
    // Zero, values beyond Unicode and surrogate halves are refused, so such a reference is copied
    // as written.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return false;
    const char32_t character = code;
    out += QString::fromUcs4(&character, 1);
    return true;
}

QString decodeEntities(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 0;
        if (text.at(i) == u'&' && decodeEntity(text, i + 1, out, length)) {
            i += length;
            continue;
        }
        out += text.at(i);
    }
    return out;
}
} // namespace

std::optional<QByteArray> ExtractTag(QByteArrayView reply, QByteArrayView tag)
{
    const QByteArray open = openTag(tag);
    const qsizetype start = reply.indexOf(open);
    // A missing open or close tag gives nullopt, while an empty element gives an empty array;
    // callers tell the two apart.
    if (start < 0)
        return std::nullopt;
    const qsizetype from = start + open.size();
    const qsizetype end = reply.indexOf(closeTag(tag), from);
    if (end < 0)
        return std::nullopt;
    return reply.sliced(from, end - from).toByteArray();
}

std::optional<QString> tagText(QByteArrayView reply, QByteArrayView tag)
{
    const std::optional<QByteArray> raw = ExtractTag(reply, tag);
    if (!raw)
        return std::nullopt;
    return decodeEntities(QString::fromUtf8(*raw)).trimmed();
}

std::optional<ClassText> classText(const QString& licenceClass)
{
    if (licenceClass.isEmpty())
        return std::nullopt;
    // Only the first letter decides, so any text starting with E reads as EXTRA. Only T sets the
    // tech flag, and any other letter gives no status.
    switch (licenceClass.at(0).unicode()) {
    case u'E': return ClassText{QStringLiteral("EXTRA"), false};
    case u'A': return ClassText{QStringLiteral("ADVANCED"), false};
    case u'G': return ClassText{QStringLiteral("GENERAL"), false};
    case u'T': return ClassText{QStringLiteral("TECH"), true};
    default: return std::nullopt;
    }
}

QString firstName(const QString& fname)
{
    const qsizetype space = fname.indexOf(u' ');
    // Only the first word is kept, upper-cased: "mary ann" gives MARY.
    return (space < 0 ? fname : fname.left(space)).toUpper();
}

QString stateCode(const QString& state) { return state.left(2); }

QString cityWithState(const QString& city, const QString& state)
{
    const QString code = stateCode(state);
    if (code.isEmpty() || code == HomeStateCode)
        return city;
    return city.isEmpty() ? code : city + u' ' + code;
}

StationReply readStationReply(QByteArrayView reply)
{
    StationReply station;
    station.error = tagText(reply, "Error");
    if (!station.error && reply.contains(QByteArrayView("<Error>")))
        station.error = QString(); // an error whose text never ends is an error all the same
    station.call = tagText(reply, "call");
    if (const auto fname = tagText(reply, "fname"))
        station.name = firstName(*fname);
    if (const auto city = tagText(reply, "addr2"))
        station.city = city->toUpper();
    if (const auto county = tagText(reply, "county"))
        station.county = county->toUpper();
    if (const auto licence = tagText(reply, "class"))
        station.status = classText(*licence);
    // When no state tag is present, station.state stays empty, and cityWithState then returns the
    // city alone.
    if (const auto state = tagText(reply, "state"))
        station.state = stateCode(*state);
    return station;
}

std::optional<QString> sessionKey(QByteArrayView reply)
{
    const std::optional<QString> key = tagText(reply, "Key");
    if (!key || key->isEmpty())
        return std::nullopt;
    return key;
}

bool sessionExpired(QByteArrayView reply)
{
    // A reply holding a call is a station, never an expired session.
    if (tagText(reply, "call"))
        return false;
    const std::optional<QString> error = tagText(reply, "Error");
    if (!error)
        return false;
    // An Error in a reply without a Key counts as expiry, and so does one that mentions "session"
    // in any letter case, even when a Key is present.
    return !sessionKey(reply) || error->contains(QLatin1String("session"), Qt::CaseInsensitive);
}

QString errorForOperator(const QString& error, const QString& password)
{
    QString text = error;
    if (!password.isEmpty()) {
        // Both the typed form and the percent-encoded form of the password are masked, since the
        // error text may quote either.
        text.replace(password, QStringLiteral("****"));
        text.replace(QString::fromLatin1(QUrl::toPercentEncoding(password)), QStringLiteral("****"));
    }
    // Longer texts keep their first 300 characters plus "...", so a 450-character error is shown
    // as 303 characters.
    if (text.size() > ErrorTextCap)
        text = text.left(ErrorTextCap) + QStringLiteral("...");
    return text;
}

} // namespace vrax
