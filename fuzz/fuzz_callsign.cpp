// The callsign rules over any text: nothing fails, and a valid call of letters and digits goes
// through a member line and back.

#include "callsign.h"
#include "fuzz_support.h"

#include <cstdint>

using namespace vrax;
using vrax::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first line is read as Latin-1, so each byte becomes exactly one character. The text
    // after the newline, read as UTF-8, feeds the line parsers.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString call = QString::fromLatin1(bytes.left(bytes.indexOf('\n') < 0 ? bytes.size() : bytes.indexOf('\n')));
    // call.size() + 1 skips the call and its newline, because Latin-1 keeps one character per
    // byte. With no newline, mid starts past the end and gives empty text.
    const QString rest = QString::fromUtf8(bytes.mid(call.size() + 1));

    const CallParts parts = splitCall(call);
    // splitCall must split any text, valid or not, into two parts that join back to it.
    require(parts.CallPrefix + parts.CallSuffix == call, "a call splits into its prefix and suffix");
    (void)ParseMemberLine(rest);
    (void)rosterLineCall(rest);
    (void)RosterLine(call, rest, rest);
    (void)rosterKeyLess(call, rest);

    // Only calls that IsValidCall accepts go further. The length and first-letter checks must then
    // hold for each of them.
    if (!IsValidCall(call))
        return 0;
    require(call.size() >= 3 && call.size() <= 6, "a valid call has 3 to 6 characters");
    require(QStringLiteral("AKNW").contains(call.at(0)), "a valid call starts with A, K, N or W");
    bool plain = true;
    for (const QChar c : call)
        plain = plain && ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'));
    // The round trip through a member line and a roster line is required only of calls made of A
    // to Z and 0 to 9.
    if (plain) {
        const QString name = QStringLiteral("NAME");
        require(ParseMemberLine(memberLine(call, name, QStringLiteral("CITY"))).call == call,
                "a member line gives its call back");
        require(rosterLineCall(RosterLine(call, name, QStringLiteral("CITY XX"))) == call, "a roster line gives its call back");
    }
    return 0;
}
