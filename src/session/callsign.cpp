/*
 * Callsign text helpers: they check a callsign's shape, split it into prefix and suffix, and
 * format and parse the fixed-column member lines (prefix in columns 1 to 5, suffix in 6 to 10,
 * text from 11) and the roster's sort keys.
 */
#include "callsign.h"

namespace vrax {

namespace {
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
} // namespace

bool IsValidCall(const QString& text)
{
    const qsizetype length = text.size();
    if (length > 6)
        return false;
    // A six-character call whose digit is second, such as "W8ABCD", is refused.
    if (length >= 2 && isDigit(text.at(1)) && length == 6)
        return false;
    int sum = 0;
    // sum adds each digit's first 1-based position, with 0 for an absent digit. For example,
    // "W8ABC" gives 2 and "KD8QXT" gives 3. Empty text fails at once on '0', because 0 + 1 > 0.
    for (char d = '0'; d <= '9'; ++d) {
        const qsizetype p = text.indexOf(QChar(d)) + 1; // 0 when absent
        if (p + 1 > length)
            return false; // ends in this digit, or the text is empty
        sum += int(p);
    }
    if (sum != 2 && sum != 3)
        return false;
    const QChar first = text.at(0);
    if (first != u'A' && first != u'K' && first != u'N' && first != u'W')
        return false;
    // The first letter check rules out a digit at position 1, so the sum of 2 or 3 leaves a digit
    // second, or third with a non-digit second.
    return isDigit(text.at(1)) || (length >= 3 && isDigit(text.at(2)));
}

CallParts splitCall(const QString& call)
{
    // A call shorter than three characters goes wholly into the prefix, with an empty suffix.
    const int prefixLength = (call.size() >= 2 && isDigit(call.at(1))) ? 2 : 3;
    return {call.left(prefixLength), call.mid(prefixLength)};
}

QString memberLine(const QString& call, const QString& name, const QString& city)
{
    const CallParts parts = splitCall(call);
    // leftJustified pads but never truncates, so a suffix longer than five pushes the name right.
    // Example: "W8ABC", "AL", "Toledo OH" gives "W8   ABC  AL Toledo OH".
    return parts.CallPrefix.leftJustified(5, u' ') + parts.CallSuffix.leftJustified(5, u' ') + name + u' ' + city;
}

QString RosterLine(const QString& call, const QString& name, const QString& city)
{
    QString line = memberLine(call, name, city);
    const qsizetype rest = line.size() - 10; // name and city from column 11
    // Drops the last three characters when the third from the end is a blank, such as " OH". At
    // least three characters must follow column 10.
    if (rest >= 3 && line.at(line.size() - 3) == u' ')
        line.chop(3);
    return line;
}

QString rosterSortKey(const QString& call, const QString& name, const QString& city)
{
    const CallParts parts = splitCall(call);
    return parts.CallSuffix + u' ' + parts.CallPrefix + u' ' + name + u' ' + city;
}

bool rosterKeyLess(const QString& a, const QString& b)
{
    // After upper-casing, QString compares UTF-16 code units, so a blank (0x20) sorts before
    // digits, and digits before letters.
    return a.toUpper() < b.toUpper();
}

QString CheckinLine(const QString& call, const QString& name, const QString& county, const QString& city)
{
    return call + u' ' + name + u' ' + county + u' ' + city;
}

ParsedLine ParseMemberLine(const QString& line)
{
    // p1 is the position just after the first blank, or 0 when there is none, which leaves an
    // empty prefix that is refused.
    const qsizetype p1 = line.indexOf(u' ') + 1;
    const QString prefix = p1 > 0 ? line.left(p1 - 1) : QString();
    if (prefix.size() != 2 && prefix.size() != 3)
        return {};
    // A member line splits its call by the digit rule and pads the prefix with blanks to column
    // 5; a check-in line of a three-letter call ("W8A AL ...") does neither.
    const qsizetype padding = 5 - prefix.size();
    // A two-character prefix must end in a digit and a three-character one must not, and blanks
    // must fill it out to column 5. "W8   ABC  AL" passes; "W8A AL" is a three-character prefix
    // with its digit second and is refused.
    if (isDigit(prefix.at(1)) != (prefix.size() == 2) || line.mid(prefix.size(), padding) != QString(padding, u' '))
        return {};
    const qsizetype p2 = line.indexOf(u' ', 5) + 1;
    // n is the suffix length from column 6 up to the next blank, and it must be 1 to 3.
    const qsizetype n = p2 - 6;
    if (p2 == 0 || n < 1 || n > 3)
        return {};
    return {prefix + line.mid(5, n), line.mid(10)};
}

QString rosterLineCall(const QString& line)
{
    // A non-blank third character means a three-character prefix.
    const QString prefix = (line.size() >= 3 && line.at(2) != u' ') ? line.left(3) : line.left(2);
    const qsizetype end = line.indexOf(u' ', 5);
    return prefix + (end < 0 ? line.mid(5) : line.mid(5, end - 5));
}

} // namespace vrax
