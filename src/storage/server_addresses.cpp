/*
 * Builds the program's three web addresses from two sources: the operator's settings under
 * VRAX/Servers, tried first, and the deployment's key=value file. Each candidate must pass
 * isFetchableUrl. Every refused candidate adds one line to problems, and the next source is then
 * tried. A bad setting therefore falls back to the shipped address, and an address refused in both
 * sources stays empty.
 */
#include "server_addresses.h"

#include "settings_store.h"
#include "web_address.h"
#include "whole_file.h"

#include <QHash>

namespace vrax {

namespace {
constexpr qint64 ConfigSizeCap = 64 * 1024;

QHash<QString, QString> readConfig(const QString& path)
{
    QHash<QString, QString> values;
    // Missing or unreadable reads empty; a pipe or device in its place is refused without waiting.
    for (const QByteArray& rawLine : readRegularFile(path, ConfigSizeCap).bytes.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        // Names are lower-cased here and again at lookup, so "updateserver=" matches too. A line
        // with no '=' or with an empty name ("=x") is skipped. Everything after the first '=' is
        // the value, further '=' signs included.
        if (line.startsWith(u'#') || equals <= 0)
            continue;
        values.insert(line.left(equals).trimmed().toLower(), line.mid(equals + 1).trimmed());
    }
    return values;
}

QUrl withTrailingSlash(QUrl url)
{
    if (!url.path().endsWith(u'/'))
        url.setPath(url.path() + u'/');
    return url;
}
} // namespace

QUrl ServerAddresses::updateFile(const QString& relativePath) const
{
    // An empty base gives an empty URL, rather than the relative path resolved on its own.
    return updateServer.isEmpty() ? QUrl() : updateServer.resolved(QUrl(relativePath));
}

ServerAddresses loadServerAddresses(const QString& deploymentFile, const SettingsStore& settings)
{
    const QHash<QString, QString> deployed = readConfig(deploymentFile);
    ServerAddresses addresses;
    const struct {
        QUrl ServerAddresses::*field;
        const char* configName;
        const char* settingsKey;
    } entries[] = {
        {&ServerAddresses::updateServer, "UpdateServer", "Update Server"},
        {&ServerAddresses::callbookService, "CallbookService", "Callbook Service"},
        {&ServerAddresses::callbookWeb, "CallbookWeb", "Callbook Web"},
    };
    for (const auto& entry : entries) {
        const QString key = QString::fromLatin1(entry.settingsKey);
        const QString own = settings.GetSetting(Vrax, QStringLiteral("Servers"), key).trimmed();
        const QString shipped = deployed.value(QString::fromLatin1(entry.configName).toLower());
        QUrl chosen;
        if (!own.isEmpty()) {
            const QUrl url(own);
            // A refused setting still lets the shipped address below be tried, because chosen
            // stays empty.
            if (isFetchableUrl(url))
                chosen = url;
            else
                addresses.problems.append(QStringLiteral("THE %1 ADDRESS IN THE SETTINGS IS NOT USED: IT MUST BEGIN WITH https://")
                                              .arg(key.toUpper()));
        }
        if (chosen.isEmpty() && !shipped.isEmpty()) {
            const QUrl url(shipped);
            if (isFetchableUrl(url))
                chosen = url;
            else
                addresses.problems.append(QStringLiteral("THE %1 ADDRESS OF THIS INSTALLATION IS NOT USED: IT MUST BEGIN WITH https://")
                                              .arg(key.toUpper()));
        }
        addresses.*entry.field = chosen;
    }
    if (!addresses.updateServer.isEmpty())
        addresses.updateServer = withTrailingSlash(addresses.updateServer);
    return addresses;
}

} // namespace vrax
