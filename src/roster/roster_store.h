#pragma once

#include "settings_store.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vrax {

// The net control roster in the settings store: each weekday's station (NetCtl and NetCtlCall,
// keyed by "Sunday" ... "Saturday"), the alternates (AltNCS, keys "1" to "7" kept contiguous from
// "1", each value a station line) and the net manager (Settings/NetMgr and NetMgrCall).
//
// Every change is one write of the settings store: a name reaches the disk with its callsign or
// not at all. A change that returns false left the stored roster as it was, in memory too; the
// settings store's notSavedText() says why.
class RosterStore {
public:
    static constexpr int MaxAlternates = 7;

    explicit RosterStore(SettingsStore& settings) : m_settings(settings) {}

    struct Station {
        QString name;
        QString call;
    };

    // Roster changes gathered for one write.
    class Batch {
    public:
        void setWeekday(const QString& day, const QString& name, const QString& call);
        void setManager(const QString& name, const QString& call);
        void setAlternate(int key, const QString& line);

    private:
        friend class RosterStore;
        QList<SettingValue> m_values;
        QList<SettingKey> m_deletions;
    };
    // All changes of the batch reach the disk, or none does.
    bool save(const Batch& batch);

    Station weekday(const QString& day) const;
    bool setWeekday(const QString& day, const QString& name, const QString& call);
    // Sunday to Saturday, each as name, one blank, callsign (missing values read as empty).
    QStringList weekdayLines() const;

    Station manager() const;
    bool setManager(const QString& name, const QString& call);

    QString alternate(int key) const;
    // Any key, even one never listed (such as "0").
    bool setAlternate(int key, const QString& line);
    // Keys "1", "2", ... up to, not including, the first missing or empty one (at most seven).
    QStringList alternates() const;
    enum class AddOutcome { Added, AllInUse, NotSaved };
    // Stores the line under the lowest empty key of "1" to "7"; with all seven in use nothing is
    // stored.
    AddOutcome addAlternate(const QString& line);
    // Deletes the key; for a key of "1" to "7" the entries above it then move down by one
    // (CompactAlternates), in the same write.
    bool deleteAlternate(int key);

    SettingsStore& settings() { return m_settings; }

private:
    // Closes the gap a deletion leaves at key k: each of the keys k + 1 ... 7 moves down by one,
    // up to the first empty one, and the last one moved is deleted. Nothing for k = 7 or a key
    // outside 1 to 7.
    void CompactAlternates(int k, Batch& batch) const;

    SettingsStore& m_settings;
};

} // namespace vrax
