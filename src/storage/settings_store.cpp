#include "settings_store.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace vrax {

// File layout: {"sections": [{"name": "Report", "keys": [["Sessions", "41"], ...]}, ...]}.
// Arrays keep the writers' spelling and order; lookups fold case in memory.

SettingsStore::SettingsStore(QString folder) : m_folder(std::move(folder)) {}

QString SettingsStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/vrax-net-control");
}

QString SettingsStore::filePath(const QString& appName) const
{
    return m_folder + u'/' + appName.toLower() + QStringLiteral(".json");
}

SettingsStore::App& SettingsStore::app(const QString& name) const
{
    App& a = m_apps[name.toLower()];
    if (!a.loaded) {
        load(name, a);
        a.loaded = true;
    }
    return a;
}

void SettingsStore::load(const QString& appName, App& app) const
{
    QFile file(filePath(appName));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A damaged store reads as empty: the readers treat every key as missing and go on.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& sectionValue : root.value(QStringLiteral("sections")).toArray()) {
        const QJsonObject sectionObject = sectionValue.toObject();
        const QString sectionName = sectionObject.value(QStringLiteral("name")).toString();
        if (sectionName.isEmpty())
            continue;
        const QString sectionId = sectionName.toLower();
        if (!app.sections.contains(sectionId)) {
            app.sections.insert(sectionId, Section{sectionName, {}, {}});
            app.order.append(sectionId);
        }
        Section& section = app.sections[sectionId];
        for (const QJsonValue& pairValue : sectionObject.value(QStringLiteral("keys")).toArray()) {
            const QJsonArray pair = pairValue.toArray();
            const QString keyName = pair.at(0).toString();
            if (keyName.isEmpty())
                continue;
            const QString keyId = keyName.toLower();
            if (!section.keys.contains(keyId))
                section.order.append(keyId);
            section.keys.insert(keyId, Entry{keyName, pair.at(1).toString()});
        }
    }
}

void SettingsStore::save(const QString& appName, const App& app)
{
    QJsonArray sections;
    for (const QString& sectionId : app.order) {
        const Section& section = app.sections.value(sectionId);
        QJsonArray keys;
        for (const QString& keyId : section.order) {
            const Entry& entry = section.keys.value(keyId);
            keys.append(QJsonArray{entry.name, entry.value});
        }
        sections.append(QJsonObject{{QStringLiteral("name"), section.name}, {QStringLiteral("keys"), keys}});
    }
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("sections"), sections}}).toJson();

    m_lastWriteError.clear();
    if (!QDir().mkpath(m_folder)) {
        m_lastWriteError = QStringLiteral("cannot create %1").arg(m_folder);
        return;
    }
    QSaveFile file(filePath(appName));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        m_lastWriteError = file.errorString();
}

QString SettingsStore::GetSetting(const QString& appName, const QString& section, const QString& key,
                                  const QString& defaultValue) const
{
    const App& a = app(appName);
    const auto sectionIt = a.sections.constFind(section.toLower());
    if (sectionIt == a.sections.constEnd())
        return defaultValue;
    const auto keyIt = sectionIt->keys.constFind(key.toLower());
    return keyIt == sectionIt->keys.constEnd() ? defaultValue : keyIt->value;
}

void SettingsStore::SaveSetting(const QString& appName, const QString& section, const QString& key,
                                const QString& value)
{
    App& a = app(appName);
    const QString sectionId = section.toLower();
    if (!a.sections.contains(sectionId)) {
        a.sections.insert(sectionId, Section{section, {}, {}});
        a.order.append(sectionId);
    }
    Section& s = a.sections[sectionId];
    const QString keyId = key.toLower();
    if (s.keys.contains(keyId)) {
        s.keys[keyId].value = value;
    } else {
        s.keys.insert(keyId, Entry{key, value});
        s.order.append(keyId);
    }
    save(appName, a);
}

void SettingsStore::DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    App& a = app(appName);
    const auto sectionIt = a.sections.find(section.toLower());
    if (sectionIt == a.sections.end() || !sectionIt->keys.remove(key.toLower()))
        return;
    sectionIt->order.removeAll(key.toLower());
    save(appName, a);
}

} // namespace vrax
