#include "roster_store.h"

#include "roster_entry.h"
#include "settings_store.h"

namespace vrax {

namespace {
const QString NetCtl = QStringLiteral("NetCtl");
const QString NetCtlCall = QStringLiteral("NetCtlCall");
const QString AltNCS = QStringLiteral("AltNCS");
const QString SettingsSection = QStringLiteral("Settings");
} // namespace

RosterStore::Station RosterStore::weekday(const QString& day) const
{
    return {m_settings.GetSetting(Vrax, NetCtl, day), m_settings.GetSetting(Vrax, NetCtlCall, day)};
}

void RosterStore::setWeekday(const QString& day, const QString& name, const QString& call)
{
    m_settings.SaveSetting(Vrax, NetCtl, day, name);
    m_settings.SaveSetting(Vrax, NetCtlCall, day, call);
}

QStringList RosterStore::weekdayLines() const
{
    QStringList lines;
    for (const QString& day : weekdayNames()) {
        const Station station = weekday(day);
        lines.append(stationLine(station.name, station.call));
    }
    return lines;
}

RosterStore::Station RosterStore::manager() const
{
    return {m_settings.GetSetting(Vrax, SettingsSection, QStringLiteral("NetMgr")),
            m_settings.GetSetting(Vrax, SettingsSection, QStringLiteral("NetMgrCall"))};
}

void RosterStore::setManager(const QString& name, const QString& call)
{
    m_settings.SaveSetting(Vrax, SettingsSection, QStringLiteral("NetMgr"), name);
    m_settings.SaveSetting(Vrax, SettingsSection, QStringLiteral("NetMgrCall"), call);
}

QString RosterStore::alternate(int key) const
{
    return m_settings.GetSetting(Vrax, AltNCS, QString::number(key));
}

void RosterStore::setAlternate(int key, const QString& line)
{
    m_settings.SaveSetting(Vrax, AltNCS, QString::number(key), line);
}

QStringList RosterStore::alternates() const
{
    QStringList lines;
    for (int key = 1; key <= MaxAlternates; ++key) {
        const QString line = alternate(key);
        if (line.isEmpty())
            break;
        lines.append(line);
    }
    return lines;
}

bool RosterStore::addAlternate(const QString& line)
{
    for (int key = 1; key <= MaxAlternates; ++key) {
        if (alternate(key).isEmpty()) {
            setAlternate(key, line);
            return true;
        }
    }
    return false;
}

void RosterStore::deleteAlternate(int key)
{
    m_settings.DeleteSetting(Vrax, AltNCS, QString::number(key));
    CompactAlternates(key);
}

void RosterStore::CompactAlternates(int k)
{
    if (k < 1)
        return;
    for (int j = k; j < MaxAlternates; ++j) {
        const QString above = alternate(j + 1);
        if (above.isEmpty())
            return;
        setAlternate(j, above);
        m_settings.DeleteSetting(Vrax, AltNCS, QString::number(j + 1));
    }
}

} // namespace vrax
