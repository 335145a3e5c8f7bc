/*
 * Reads a default net-control roster from "Day = NAME CALL" lines and writes it on a first run.
 * readDefaultRoster fixes Tuesday to a built-in station and needs every other day exactly once.
 * writeFirstRunRoster stores all seven days and takes Wednesday's station as the net manager. It
 * writes only when no Sunday net control is stored yet.
 */
#include "default_roster.h"

#include "callsign.h"
#include "settings_store.h"

#include <QLocale>
#include <QStringList>

namespace vrax {

namespace {
QString weekdayName(int index) // 0 = Sunday
{
    // Qt's dayName counts Monday 1 to Sunday 7, so index 0 maps to 7, and 1 to 6 match as they
    // are.
    return QLocale(QLocale::English).dayName(index == 0 ? 7 : index, QLocale::LongFormat);
}

// A name passes only when it is non-empty, already upper case, and made of letters, hyphens and
// apostrophes: "MARY-ANN" passes, "Mary" does not.
bool isFirstName(const QString& name)
{
    if (name.isEmpty() || name != name.toUpper())
        return false;
    for (const QChar c : name)
        if (!c.isLetter() && c != u'-' && c != u'\'')
            return false;
    return true;
}
} // namespace

std::optional<DefaultRoster> readDefaultRoster(const QByteArray& text)
{
    DefaultRoster roster;
    roster.weekdays[DefaultRoster::Tuesday] = {QStringLiteral("ALT NCS"), QStringLiteral("N0NE")};
    std::array<bool, 7> given{};
    given[DefaultRoster::Tuesday] = true;

    // trimmed below removes a trailing carriage return left by the split on newlines.
    for (const QString& rawLine : QString::fromUtf8(text).split(u'\n')) {
        // Everything from the first # on is dropped as a comment.
        const QString line = rawLine.section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype equals = line.indexOf(u'=');
        // A non-blank line without '=' rejects the whole text.
        if (equals < 0)
            return std::nullopt;
        const QString day = line.left(equals).trimmed();
        // simplified collapses runs of whitespace, so "JOHN   K1ABC" gives two words.
        const QStringList words = line.mid(equals + 1).simplified().split(u' ', Qt::SkipEmptyParts);
        int index = -1;
        // Tuesday is never matched, so a Tuesday line keeps index -1 and is refused below.
        for (int i = 0; i < 7; ++i)
            if (i != DefaultRoster::Tuesday && day.compare(weekdayName(i), Qt::CaseInsensitive) == 0)
                index = i;
        // A repeated day, a count of words other than two, a bad name or an invalid call each
        // reject the whole text.
        if (index < 0 || given[size_t(index)] || words.size() != 2 || !isFirstName(words.at(0))
            || !IsValidCall(words.at(1)))
            return std::nullopt;
        roster.weekdays[size_t(index)] = {words.at(0), words.at(1)};
        given[size_t(index)] = true;
    }
    // Tuesday is marked as given beforehand, so only a missing other day can fail here.
    for (bool day : given)
        if (!day)
            return std::nullopt;
    return roster;
}

bool writeFirstRunRoster(SettingsStore& settings, const DefaultRoster& roster)
{
    // A stored Sunday net control means a roster is already in place; false is returned and
    // nothing is written.
    if (!settings.GetSetting(Vrax, QStringLiteral("NetCtl"), QStringLiteral("Sunday")).isEmpty())
        return false;
    for (int i = 0; i < 7; ++i) {
        const DefaultRoster::Station& station = roster.weekdays[size_t(i)];
        settings.SaveSetting(Vrax, QStringLiteral("NetCtl"), weekdayName(i), station.name);
        settings.SaveSetting(Vrax, QStringLiteral("NetCtlCall"), weekdayName(i), station.call);
    }
    // Wednesday's station also becomes the net manager.
    const DefaultRoster::Station& manager = roster.weekdays[DefaultRoster::Wednesday];
    settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("NetMgr"), manager.name);
    settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("NetMgrCall"), manager.call);
    return true;
}

} // namespace vrax
