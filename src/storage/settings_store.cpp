/*
 * Keeps per-user settings as one JSON file per application. Each file is loaded into an App the
 * first time that application is read or changed, and is written back whole after every change.
 * Lookups go through lower-cased section and key ids, while each Entry keeps the spelling it was
 * first written with, and order lists keep the file's order. A file that does not parse strictly
 * is salvaged token by token, moved aside and reported through the notice queue, which reaches the
 * handler once one is set. change() wraps every write and decides whether a failed save keeps or
 * reverts the values in memory.
 */
#include "settings_store.h"

#include "whole_file.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cstdio>
#include <optional>

namespace vrax {

// File layout: {"sections": [{"name": "Report", "keys": [["Sessions", "41"], ...]}, ...]}.
// Arrays keep the writers' spelling and order; lookups fold case in memory.

namespace {

// The values of a file in the layout above, or false when the file is not exactly that.
bool parseStrict(const QByteArray& bytes, QList<SettingValue>& values)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Any deviation, even one key pair with three strings, rejects the whole file. values may hold
    // part of the list by then; load discards it and falls back to salvage.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonValue sections = document.object().value(QStringLiteral("sections"));
    if (!sections.isArray())
        return false;
    for (const QJsonValue& sectionValue : sections.toArray()) {
        const QJsonObject section = sectionValue.toObject();
        const QJsonValue name = section.value(QStringLiteral("name"));
        const QJsonValue keys = section.value(QStringLiteral("keys"));
        // toObject() gives an empty object for a non-object, so the isObject test is still needed
        // to refuse it.
        if (!sectionValue.isObject() || !name.isString() || !keys.isArray())
            return false;
        for (const QJsonValue& pairValue : keys.toArray()) {
            const QJsonArray pair = pairValue.toArray();
            if (!pairValue.isArray() || pair.size() != 2 || !pair.at(0).isString() || !pair.at(1).isString())
                return false;
            values.append({name.toString(), pair.at(0).toString(), pair.at(1).toString()});
        }
    }
    return true;
}

// The values that can still be read from a damaged file, in file order. Each line is read on its
// own, because the writer never puts a string across lines: a bad byte costs only the entries
// around it. A pair is taken only when the name of its section was read.
QList<SettingValue> salvage(const QByteArray& bytes)
{
    enum class Kind { String, OpenList, CloseList, OpenObject, Colon, Comma, Other };
    struct Token {
        Kind kind;
        QString text;
    };
    QList<Token> tokens;
    // Tokenizing starts afresh on each line. An unterminated string becomes one Other token and
    // the rest of its line is dropped, so the damage cannot swallow the lines that follow.
    for (const QByteArray& line : bytes.split('\n')) {
        for (qsizetype i = 0; i < line.size(); ++i) {
            const char c = line.at(i);
            if (c == '"') {
                qsizetype end = i + 1;
                while (end < line.size() && line.at(end) != '"')
                    end += line.at(end) == '\\' ? 2 : 1;
                if (end >= line.size()) {
                    tokens.append({Kind::Other, {}});
                    break;
                }
                // The JSON reader decodes the escapes of one string, or refuses it.
                const QJsonArray one = QJsonDocument::fromJson('[' + line.mid(i, end - i + 1) + ']').array();
                tokens.append(one.size() == 1 && one.at(0).isString() ? Token{Kind::String, one.at(0).toString()}
                                                                      : Token{Kind::Other, {}});
                i = end;
            } else if (c == '[') {
                tokens.append({Kind::OpenList, {}});
            } else if (c == ']') {
                tokens.append({Kind::CloseList, {}});
            } else if (c == '{') {
                tokens.append({Kind::OpenObject, {}});
            } else if (c == ':') {
                tokens.append({Kind::Colon, {}});
            } else if (c == ',') {
                tokens.append({Kind::Comma, {}});
            } else if (c != ' ' && c != '\t' && c != '\r') {
                tokens.append({Kind::Other, {}});
            }
        }
    }
    // Positions past the end count as Other, so the look-ahead patterns below never read beyond
    // the tokens.
    const auto kindAt = [&](qsizetype i) { return i < tokens.size() ? tokens.at(i).kind : Kind::Other; };
    // The writer puts a section's name after its keys; pairs wait for the name of their section.
    QList<SettingValue> values;
    QList<SettingValue> waiting;
    QString section;
    // For the writer's output { "keys": [ ["Sessions", "41"] ], "name": "Report" }, the pair
    // matches at the inner '[' and waits, because no section is open. The name then files it as
    // Report/Sessions/41 and leaves no section open.
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (kindAt(i) == Kind::OpenObject) {
            section.clear();
            // A new section object drops the pairs still waiting from the previous one, whose name
            // was never read.
            waiting.clear();
        } else if (kindAt(i) == Kind::String && tokens.at(i).text == QLatin1String("name")
                   && kindAt(i + 1) == Kind::Colon && kindAt(i + 2) == Kind::String) {
            for (SettingValue& v : waiting)
                values.append({tokens.at(i + 2).text, v.key, v.value});
            // A name after its keys closes the section; a name before them opens it.
            section = waiting.isEmpty() ? tokens.at(i + 2).text : QString();
            waiting.clear();
            // The matched tokens are skipped, so the name's string cannot be taken as the start of
            // another pattern.
            i += 2;
        } else if (kindAt(i) == Kind::OpenList && kindAt(i + 1) == Kind::String && kindAt(i + 2) == Kind::Comma
                   && kindAt(i + 3) == Kind::String && kindAt(i + 4) == Kind::CloseList) {
            const SettingValue pair{section, tokens.at(i + 1).text, tokens.at(i + 3).text};
            (section.isEmpty() ? waiting : values).append(pair);
            i += 4;
        }
    }
    return values;
}

// A name beside `path` that is not taken yet: "<file>.damaged-<date>", then "-2", "-3", ...
QString asideName(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
    QString name = base;
    // exists() is false for a dangling link, hence the isSymLink test: such a name is treated as
    // taken too. A second damaged file on the same day gets "-2".
    for (int n = 2; QFileInfo(name).exists() || QFileInfo(name).isSymLink(); ++n)
        name = base + u'-' + QString::number(n);
    return name;
}

} // namespace

void SettingsStore::App::set(const QString& sectionName, const QString& keyName, const QString& value)
{
    // Empty names are ignored. An existing key keeps its place and its first spelling and only
    // takes the new value, so set("report", "SESSIONS", v) updates the entry written as
    // Report/Sessions.
    if (sectionName.isEmpty() || keyName.isEmpty())
        return;
    const QString sectionId = sectionName.toLower();
    if (!sections.contains(sectionId)) {
        sections.insert(sectionId, Section{sectionName, {}, {}});
        order.append(sectionId);
    }
    Section& section = sections[sectionId];
    const QString keyId = keyName.toLower();
    if (section.keys.contains(keyId)) {
        section.keys[keyId].value = value;
    } else {
        section.keys.insert(keyId, Entry{keyName, value});
        section.order.append(keyId);
    }
}

bool SettingsStore::App::remove(const QString& sectionName, const QString& keyName)
{
    const auto sectionIt = sections.find(sectionName.toLower());
    // An absent section or key leaves everything untouched. A section whose last key is removed
    // stays in the file with an empty key list.
    if (sectionIt == sections.end() || !sectionIt->keys.remove(keyName.toLower()))
        return false;
    sectionIt->order.removeAll(keyName.toLower());
    return true;
}

int SettingsStore::App::valueCount() const
{
    int count = 0;
    for (const Section& section : sections)
        count += int(section.keys.size());
    return count;
}

SettingsStore::SettingsStore(QString folder) : m_folder(std::move(folder)) {}

QString SettingsStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/vrax-net-control");
}

QString SettingsStore::filePath(const QString& appName) const
{
    // The application name is lower-cased, so "VRAX" and "vrax" share vrax.json.
    return m_folder + u'/' + appName.toLower() + QStringLiteral(".json");
}

SettingsStore::App& SettingsStore::app(const QString& name) const
{
    // operator[] creates the entry on first use. loaded is set even when the file was missing or
    // damaged, so each application's file is read at most once per store.
    App& a = m_apps[name.toLower()];
    if (!a.loaded) {
        load(name, a);
        a.loaded = true;
    }
    return a;
}

void SettingsStore::load(const QString& appName, App& app) const
{
    const QString path = filePath(appName);
    const FileRead read = readRegularFile(path, SizeCap);
    if (read.kind == ReadKind::Missing)
        return; // a first run
    QList<SettingValue> values;
    // A read cut at SizeCap is never parsed strictly, even if its first part is valid; like any
    // damaged file, it goes to salvage.
    if (read.kind == ReadKind::Read && !read.cut() && parseStrict(read.bytes, values)) {
        for (const SettingValue& v : values)
            app.set(v.section, v.key, v.value);
        return;
    }
    // Salvage also runs for a file that failed to read or is not a file. Its bytes are then empty
    // or partial, but the file is still moved aside and reported.
    for (const SettingValue& v : salvage(read.bytes))
        app.set(v.section, v.key, v.value);
    // The reasons are tested from most to least specific, so a file that merely fails to parse
    // keeps "IS DAMAGED".
    QString what = QStringLiteral("IS DAMAGED");
    if (read.kind == ReadKind::NotAFile)
        what = QStringLiteral("IS NOT A FILE");
    else if (read.kind == ReadKind::Failed)
        what = QStringLiteral("CANNOT BE READ (%1)").arg(read.error);
    else if (read.cut())
        what = QStringLiteral("IS FAR LARGER THAN A SETTINGS FILE CAN BE");
    else if (read.fileSize == 0)
        what = QStringLiteral("IS EMPTY");
    keepDamagedFileAside(path, what, app);
}

void SettingsStore::keepDamagedFileAside(const QString& path, const QString& what, const App& salvaged) const
{
    // The damaged file must not be overwritten by the next save: it may be all the operator has.
    const QString aside = asideName(path);
    // Renaming keeps the damaged bytes exactly as they were. errno is read only on the branch
    // where the rename failed.
    const bool kept = std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0;
    const QString keptText = kept ? QStringLiteral("IT IS KEPT AS %1").arg(QDir::toNativeSeparators(aside))
                                  : QStringLiteral("IT COULD NOT BE KEPT ASIDE (%1): COPY IT NOW IF IT MATTERS")
                                        .arg(plainFileError(errno));
    // The three-argument arg fills %1 to %3, and the following arg fills %4 with the number of
    // values salvaged.
    m_notices.append(QStringLiteral("THE SETTINGS FILE %1 %2. %3. THE PROGRAM GOES ON WITH THE %4 SETTINGS THAT "
                                    "COULD STILL BE READ FROM IT: CHECK THE MONTH TOTALS, THE NET CONTROL ROSTER "
                                    "AND THE OPTIONS.")
                         .arg(QDir::toNativeSeparators(path), what, keptText)
                         .arg(salvaged.valueCount()));
    deliverNotices();
}

void SettingsStore::deliverNotices() const
{
    if (!m_noticeHandler)
        return;
    // The queue is taken before the handler runs, so each notice is handed over once. With no
    // handler set, notices stay queued for takeNotices or a later handler.
    for (const QString& notice : std::exchange(m_notices, {}))
        m_noticeHandler(notice);
}

bool SettingsStore::save(const QString& appName, const App& app)
{
    QJsonArray sections;
    // Sections and keys are written in their order lists with their stored spelling, so a file
    // that is read and saved again keeps its layout. QJsonObject writes its members sorted by
    // name, which puts "keys" before "name" in each section.
    for (const QString& sectionId : app.order) {
        const Section& section = app.sections.value(sectionId);
        QJsonArray keys;
        for (const QString& keyId : section.order) {
            const Entry& entry = section.keys.value(keyId);
            keys.append(QJsonArray{entry.name, entry.value});
        }
        sections.append(QJsonObject{{QStringLiteral("name"), section.name}, {QStringLiteral("keys"), keys}});
    }
    // The default indented form puts every string on a line of its own, which salvage relies on.
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("sections"), sections}}).toJson();

    QDir().mkpath(m_folder); // when it fails, the write below says why
    // saveWholeFile returns "" on success, so the same text serves as the success flag and as the
    // reason notSavedText gives.
    m_lastWriteError = saveWholeFile(filePath(appName), bytes);
    return m_lastWriteError.isEmpty();
}

bool SettingsStore::change(const QString& appName, OnFailure onFailure, const std::function<bool(App&)>& change)
{
    App& a = app(appName);
    std::optional<App> before;
    if (onFailure == OnFailure::Revert)
        before = a;
    // A change that finds nothing to write skips the save and counts as success; lastWriteError
    // keeps the result of the previous write.
    if (!change(a))
        return true; // nothing to write
    if (save(appName, a))
        return true;
    // With Keep, the changed values stay in memory and reach the disk with the next save that
    // succeeds.
    if (before)
        a = *before;
    return false;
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

bool SettingsStore::SaveSetting(const QString& appName, const QString& section, const QString& key,
                                const QString& value)
{
    return change(appName, OnFailure::Keep, [&](App& a) {
        a.set(section, key, value);
        return true;
    });
}

bool SettingsStore::SaveSettings(const QString& appName, const QList<SettingValue>& values,
                                 const QList<SettingKey>& deletions)
{
    return change(appName, OnFailure::Revert, [&](App& a) {
        for (const SettingValue& v : values)
            a.set(v.section, v.key, v.value);
        bool removed = false;
        for (const SettingKey& k : deletions)
            removed = a.remove(k.section, k.key) || removed;
        // With no values and no key found to delete, nothing is written and the call returns true.
        return !values.isEmpty() || removed;
    });
}

bool SettingsStore::DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    return change(appName, OnFailure::Keep, [&](App& a) { return a.remove(section, key); });
}

QString SettingsStore::notSavedText(const QString& what) const
{
    return what + QStringLiteral(" NOT SAVED: ") + m_lastWriteError;
}

QStringList SettingsStore::takeNotices()
{
    return std::exchange(m_notices, {});
}

void SettingsStore::setNoticeHandler(std::function<void(const QString& notice)> handler)
{
    m_noticeHandler = std::move(handler);
    // A handler set late still receives, at once, the notices queued by the loads before it.
    deliverNotices();
}

} // namespace vrax
