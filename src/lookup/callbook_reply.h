#pragma once

// Reading the callsign service's XML replies. The reply is searched as text for the first
// occurrence of each element, as the service's own examples are read; every function takes the
// reply's bytes as they arrived and never fails on a malformed one.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace vrax {

// The home state's postal code: stations elsewhere get their state after the city.
inline const QString HomeStateCode = QStringLiteral("VD");

// The bytes between the first "<tag>" and the first "</tag>" after it; nothing when the opening
// tag does not occur or is never closed.
std::optional<QByteArray> ExtractTag(QByteArrayView reply, QByteArrayView tag);

// The text of the first element `tag`: UTF-8, XML character entities decoded, blanks at both
// ends removed; nothing when the element does not occur.
std::optional<QString> tagText(QByteArrayView reply, QByteArrayView tag);

// The class box's text for a licence class, chosen by its first letter; nothing for a letter
// that names no class of the net (the box then keeps what it holds).
struct ClassText {
    QString text;
    bool tech = false; // shown in red bold
};
std::optional<ClassText> classText(const QString& licenceClass);

// The first word of a first name, in upper case.
QString firstName(const QString& fname);

// The two-character state code of a reply's state text (empty when it has none).
QString stateCode(const QString& state);

// The city box's text: the city, followed by the state code for a station outside the home state.
QString cityWithState(const QString& city, const QString& state);

// What a lookup reply says, element by element; an absent element is empty.
struct StationReply {
    std::optional<QString> error;
    std::optional<QString> call;
    std::optional<QString> name;   // first word of the first name, upper case
    std::optional<QString> city;   // upper case, without the state
    std::optional<QString> county; // upper case
    std::optional<ClassText> status;
    QString state; // two characters at most
};
StationReply readStationReply(QByteArrayView reply);

// The session key of a login reply, when it holds one.
std::optional<QString> sessionKey(QByteArrayView reply);

// True when a lookup reply says that the session is no longer valid: no station, an error, and
// either no key at all or an error about the session.
bool sessionExpired(QByteArrayView reply);

// The service's error text made fit for a message box: at most a few lines long, with the
// password (as typed or as sent) blotted out should the service ever echo it.
QString errorForOperator(const QString& error, const QString& password);

} // namespace vrax
