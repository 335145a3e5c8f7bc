#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace vrax {

class SettingsStore;

// The web addresses the program talks to. Each comes from the deployment's servers.conf unless the
// operator set another in the settings; an address that is not https (or plain http on loopback) is
// refused, and its feature then stays quiet.
struct ServerAddresses {
    QUrl updateServer;    // base of the net's server: updates/ and files/ lie below it
    QUrl callbookService; // the callsign service's XML interface; the query follows "?"
    QUrl callbookWeb;     // the callsign service's web site; a station's page is db/<CALL>
    QStringList problems; // one line per refused address, for the operator

    // The update server's address of a file, e.g. "updates/version.txt" or "files/encdb.txt";
    // empty when no update server is configured.
    QUrl updateFile(const QString& relativePath) const;
};

ServerAddresses loadServerAddresses(const QString& deploymentFile, const SettingsStore& settings);

} // namespace vrax
