/*
 * Implements the rules behind the member panel's boxes: which key presses and inserted characters
 * a box takes, which callsigns count as member calls, which NewMember key the next added member
 * gets, and where Save and Cancel go during a change of call.
 */
#include "member_rules.h"

#include "callsign.h"

#include <Qt>

namespace vrax {

namespace {
bool isLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
} // namespace

bool boxAcceptsKey(BoxKeys keys, int key, const QString& text)
{
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return true;
    if (text.isEmpty())
        return true;
    if (text.size() != 1)
        return false;
    return boxTypes(keys, text.at(0));
}

bool boxTypes(BoxKeys keys, QChar c)
{
    return c == u' ' || isLetter(c) || (keys == BoxKeys::LettersDigits && isDigit(c));
}

QString keepTypableInsert(BoxKeys keys, const QString& before, const QString& after, int& cursor)
{
    // The edited span is what lies between the longest common head and tail, e.g. before "AB",
    // after "A1;B": head 1, tail 1, span "1;".
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    // The tail is capped at shorter minus head so it never overlaps the head.
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    QString kept;
    for (const QChar c : after.mid(head, after.size() - head - tail))
        if (boxTypes(keys, c))
            kept += c;
    cursor = int(head + kept.size());
    return after.left(head) + kept + after.right(tail);
}

bool isMemberCall(const QString& call)
{
    return IsValidCall(call) && !call.contains(u' ');
}

QString newMemberKey(const QStringList& storedValues)
{
    // When all 51 keys hold values, "51" is returned whether or not it is taken.
    for (int key = 0; key < NewMemberFreeKeys; ++key)
        if (key >= storedValues.size() || storedValues.at(key).isEmpty())
            return QString::number(key);
    return QString::number(NewMemberFreeKeys);
}

QString newMemberEntry(const QString& call, const QString& name, const QString& county, const QString& city)
{
    return call + u' ' + name + u' ' + county + u' ' + city;
}

ChangeCallButtons changeCallButtons(int screenWidth, int screenHeight)
{
    if (screenHeight >= 1050 && screenWidth <= 1920)
        return {true, 0, 0, true, 700};
    if (screenHeight <= 800)
        return {false, 500, 2000, false, 3500};
    return {false, 500, 2000, true, 700};
}

// Adding 7 rounds to the nearest pixel, e.g. 22 twips gives 1 and 23 gives 2.
int twipsToPixels(int twips) { return (twips + 7) / 15; }

} // namespace vrax
