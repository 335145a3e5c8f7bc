#pragma once

#include <QString>
#include <QStringList>

namespace vrax {

class SettingsStore;

// The net control roster in the settings store: each weekday's station (NetCtl and NetCtlCall,
// keyed by "Sunday" ... "Saturday"), the alternates (AltNCS, keys "1" to "7" kept contiguous from
// "1", each value a station line) and the net manager (Settings/NetMgr and NetMgrCall).
class RosterStore {
public:
    static constexpr int MaxAlternates = 7;

    explicit RosterStore(SettingsStore& settings) : m_settings(settings) {}

    struct Station {
        QString name;
        QString call;
    };

    Station weekday(const QString& day) const;
    void setWeekday(const QString& day, const QString& name, const QString& call);
    // Sunday to Saturday, each as name, one blank, callsign (missing values read as empty).
    QStringList weekdayLines() const;

    Station manager() const;
    void setManager(const QString& name, const QString& call);

    QString alternate(int key) const;
    // Any key, even one never listed (such as "0").
    void setAlternate(int key, const QString& line);
    // Keys "1", "2", ... up to, not including, the first missing or empty one (at most seven).
    QStringList alternates() const;
    // Stores the line under the lowest empty key of "1" to "7"; false, storing nothing, when all
    // seven are in use.
    bool addAlternate(const QString& line);
    // Deletes the key; for a key of "1" to "7" the entries above it then move down by one.
    void deleteAlternate(int key);
    // Closes the gap a deletion left at key k: each of the keys k + 1 ... 7 moves down by one, up
    // to the first empty one. Nothing for k = 7 or a key outside 1 to 7.
    void CompactAlternates(int k);

    SettingsStore& settings() { return m_settings; }

private:
    SettingsStore& m_settings;
};

} // namespace vrax
