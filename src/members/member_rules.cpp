#include "member_rules.h"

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
    const QChar c = text.at(0);
    return c == u' ' || isLetter(c) || (keys == BoxKeys::LettersDigits && isDigit(c));
}

QString newMemberKey(const QStringList& storedValues)
{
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

int twipsToPixels(int twips) { return (twips + 7) / 15; }

} // namespace vrax
