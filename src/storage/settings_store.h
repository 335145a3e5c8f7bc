#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace vrax {

// The application name under which nearly every setting of the program is kept.
inline const QString Vrax = QStringLiteral("VRAX");

// Per-user text values addressed by application, section and key. Names match without regard
// to case ("FGcolor" and "FGColor" are one key). Every change is written to disk before the call
// returns, so a crash state or a month total survives an abrupt end of the program.
class SettingsStore {
public:
    // One file per application name in `folder`.
    explicit SettingsStore(QString folder);

    // The store of the running user, in the per-user configuration folder.
    static QString defaultFolder();

    QString GetSetting(const QString& app, const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const;
    void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
    void DeleteSetting(const QString& app, const QString& section, const QString& key);

    // The error of the last failed write, "" when the last write reached the disk.
    QString lastWriteError() const { return m_lastWriteError; }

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
    };

    App& app(const QString& name) const;
    void load(const QString& appName, App& app) const;
    void save(const QString& appName, const App& app);
    QString filePath(const QString& appName) const;

    QString m_folder;
    mutable QHash<QString, App> m_apps; // by lower-case application name
    QString m_lastWriteError;
};

} // namespace vrax
