#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vrax {

// The application name under which nearly every setting of the program is kept.
inline const QString Vrax = QStringLiteral("VRAX");

struct SettingValue {
    QString section;
    QString key;
    QString value;
};

struct SettingKey {
    QString section;
    QString key;
};

// Per-user text values addressed by application, section and key. Names match without regard
// to case ("FGcolor" and "FGColor" are one key). Every change is written to disk before the call
// returns, so a crash state or a month total survives an abrupt end of the program.
//
// A write that fails leaves the file as it was; the call returns false and lastWriteError() /
// notSavedText() say why in plain words. Callers whose save matters to the operator (month
// totals, options, crash state, roster, login) check the result and tell the operator.
// SaveSetting and DeleteSetting change one value: it takes effect for this run even when the
// write fails (an option chosen stays chosen), and reaches the disk with the next write that
// succeeds. SaveSettings is a transaction for values that belong together (the month totals, a
// crash state, a name with its callsign, the alternates moving down over a deleted one): when the
// write fails none of them changes.
//
// A settings file that cannot be read as a whole (damaged, cut short, empty, not a regular file,
// too large) is kept aside under a dated name, the store starts from the values that can still
// be read from it, and a notice for the operator is queued (takeNotices()).
class SettingsStore {
public:
    // One file per application name in `folder`.
    explicit SettingsStore(QString folder);

    // The store of the running user, in the per-user configuration folder.
    static QString defaultFolder();

    QString GetSetting(const QString& app, const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const;
    bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
    // Several values of one application in one write, and the keys of `deletions` deleted after
    // them in the same write: all of it reaches the disk, or nothing changes, in memory either.
    bool SaveSettings(const QString& app, const QList<SettingValue>& values, const QList<SettingKey>& deletions = {});
    bool DeleteSetting(const QString& app, const QString& section, const QString& key);

    // The reason the last write failed, in plain upper-case words; "" when it reached the disk.
    QString lastWriteError() const { return m_lastWriteError; }
    // "<WHAT> NOT SAVED: <reason>", for telling the operator after a failed write.
    QString notSavedText(const QString& what) const;

    // What the operator must be told about the settings files read so far; each notice once.
    QStringList takeNotices();
    // Hands every notice to `handler` instead, those queued so far at once and later ones as they
    // arise (a file is read when its application is first used). The handler should show the
    // notice later, from the event loop, not inside the call that read the file.
    void setNoticeHandler(std::function<void(const QString& notice)> handler);

    // The most a settings file may hold; a larger one is treated as damaged.
    static constexpr qint64 SizeCap = 1024 * 1024;

private:
    struct Entry {
        QString name;  // spelling of the first writer, kept in the file
        QString value;
    };
    struct Section {
        QString name;
        QHash<QString, Entry> keys; // by lower-case key
        QStringList order;          // lower-case keys in order of creation
    };
    struct App {
        bool loaded = false;
        QHash<QString, Section> sections; // by lower-case section
        QStringList order;

        void set(const QString& section, const QString& key, const QString& value);
        // False when there was no such key.
        bool remove(const QString& section, const QString& key);
        int valueCount() const;
    };

    App& app(const QString& name) const;
    void load(const QString& appName, App& app) const;
    void keepDamagedFileAside(const QString& path, const QString& what, const App& salvaged) const;
    void deliverNotices() const;
    bool save(const QString& appName, const App& app);
    enum class OnFailure { Keep, Revert };
    // Writes the app after `change`; on a failed write, Revert puts the values in memory back.
    bool change(const QString& appName, OnFailure onFailure, const std::function<bool(App&)>& change);
    QString filePath(const QString& appName) const;

    QString m_folder;
    mutable QHash<QString, App> m_apps; // by lower-case application name
    mutable QStringList m_notices;
    std::function<void(const QString&)> m_noticeHandler;
    QString m_lastWriteError;
};

} // namespace vrax
