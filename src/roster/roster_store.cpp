/*
 * Keeps the net control roster in the program's settings: weekday stations under NetCtl and
 * NetCtlCall keyed by day, the manager under Settings, and up to MaxAlternates alternate lines
 * under AltNCS keyed 1, 2, 3 and so on. Every write goes through a Batch of values and deletions
 * that is handed to SaveSettings in one call. The single-key setters and the multi-key delete
 * therefore share one path and report success the same way.
 */
#include "roster_store.h"

#include "roster_entry.h"

namespace vrax {

namespace {
const QString NetCtl = QStringLiteral("NetCtl");
const QString NetCtlCall = QStringLiteral("NetCtlCall");
const QString AltNCS = QStringLiteral("AltNCS");
const QString SettingsSection = QStringLiteral("Settings");
} // namespace

void RosterStore::Batch::setWeekday(const QString& day, const QString& name, const QString& call)
{
    // The name and the call go into separate sections under the same day key, and they are written
    // together in one batch.
    m_values.append({NetCtl, day, name});
    m_values.append({NetCtlCall, day, call});
}

void RosterStore::Batch::setManager(const QString& name, const QString& call)
{
    m_values.append({SettingsSection, QStringLiteral("NetMgr"), name});
    m_values.append({SettingsSection, QStringLiteral("NetMgrCall"), call});
}

void RosterStore::Batch::setAlternate(int key, const QString& line)
{
    m_values.append({AltNCS, QString::number(key), line});
}

bool RosterStore::save(const Batch& batch)
{
    return m_settings.SaveSettings(Vrax, batch.m_values, batch.m_deletions);
}

RosterStore::Station RosterStore::weekday(const QString& day) const
{
    return {m_settings.GetSetting(Vrax, NetCtl, day), m_settings.GetSetting(Vrax, NetCtlCall, day)};
}

bool RosterStore::setWeekday(const QString& day, const QString& name, const QString& call)
{
    Batch batch;
    batch.setWeekday(day, name, call);
    return save(batch);
}

QStringList RosterStore::weekdayLines() const
{
    QStringList lines;
    for (const QString& day : weekdayNames()) {
        const Station station = weekday(day);
        // A day with nothing stored still gives a line of one blank, so the list always has seven
        // lines.
        lines.append(stationLine(station.name, station.call));
    }
    return lines;
}

RosterStore::Station RosterStore::manager() const
{
    return {m_settings.GetSetting(Vrax, SettingsSection, QStringLiteral("NetMgr")),
            m_settings.GetSetting(Vrax, SettingsSection, QStringLiteral("NetMgrCall"))};
}

bool RosterStore::setManager(const QString& name, const QString& call)
{
    Batch batch;
    batch.setManager(name, call);
    return save(batch);
}

QString RosterStore::alternate(int key) const
{
    return m_settings.GetSetting(Vrax, AltNCS, QString::number(key));
}

bool RosterStore::setAlternate(int key, const QString& line)
{
    Batch batch;
    batch.setAlternate(key, line);
    return save(batch);
}

QStringList RosterStore::alternates() const
{
    QStringList lines;
    for (int key = 1; key <= MaxAlternates; ++key) {
        const QString line = alternate(key);
        // Alternates are read as a packed run: the first empty key ends the list, so an entry left
        // behind a gap would be hidden.
        if (line.isEmpty())
            break;
        lines.append(line);
    }
    return lines;
}

RosterStore::AddOutcome RosterStore::addAlternate(const QString& line)
{
    for (int key = 1; key <= MaxAlternates; ++key) {
        // Takes the lowest empty key; when every key is filled, nothing is written.
        if (alternate(key).isEmpty())
            return setAlternate(key, line) ? AddOutcome::Added : AddOutcome::NotSaved;
    }
    return AddOutcome::AllInUse;
}

bool RosterStore::deleteAlternate(int key)
{
    Batch batch;
    CompactAlternates(key, batch);
    // The entry above, moved down, takes the deleted one's place; without one the key goes.
    if (batch.m_values.isEmpty())
        batch.m_deletions.append({AltNCS, QString::number(key)});
    return save(batch);
}

void RosterStore::CompactAlternates(int k, Batch& batch) const
{
    if (k < 1)
        return;
    int moved = 0;
    // Example with alternates 1 to 4 and k = 2: entry 3 moves to key 2, entry 4 moves to key 3,
    // and key 4 is deleted. deleteAlternate then saves all of it in one batch.
    for (int j = k; j < MaxAlternates; ++j) {
        const QString above = alternate(j + 1);
        if (above.isEmpty())
            break;
        batch.setAlternate(j, above);
        ++moved;
    }
    if (moved > 0)
        batch.m_deletions.append({AltNCS, QString::number(k + moved)});
}

} // namespace vrax
