#pragma once

#include "deployment_data.h"
#include "fakes.h"
#include "http_client.h"
#include "loopback_http_server.h"
#include "server_addresses.h"
#include "settings_store.h"
#include "signature.h"
#include "startup_values.h"
#include "temp_tree.h"
#include "update_checker.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

namespace vrax::test {

// Records the path of every fetch, then fetches with the real client.
class RecordingHttpClient final : public HttpClient {
public:
    HttpResult get(const HttpRequest& request) override
    {
        fetched.append(request.url.path());
        if (onFetch)
            onFetch(request);
        return m_real.get(request);
    }
    QStringList fetched;
    std::function<void(const HttpRequest&)> onFetch;

private:
    QtHttpClient m_real;
};

inline QString U(const char* name) { return QStringLiteral("/updates/") + QLatin1String(name); }
inline QString F(const char* name) { return QStringLiteral("/files/") + QLatin1String(name); }

// An update check over a temporary tree against a real server on 127.0.0.1 that serves a tree
// signed with a key pair made here. At the start nothing is new: the server offers version 1.1,
// build 12.8, and the local instructions, preamble and database updater are as new as the
// server's dates (11/04/22). The operator is not the net's maintainer (W0VRX).
struct UpdateFixture {
    TempTree tree;
    QTemporaryDir deploymentDir;
    DeploymentData deployment{deploymentDir.path()};
    SettingsStore settings{tree.dir.path() + QStringLiteral("/settings")};
    LoopbackHttpServer server;
    ServerAddresses addresses;
    RecordingHttpClient http;
    FakeMessageBoxes messages;
    FakeShell shell;
    SigningKeyPair keys = makeSigningKeyPair();
    StartupValues values;
    int programEnds = 0;
    QHash<QString, int> failuresLeft; // by path: answers of 404 before the file is served

    static QDateTime localDate() { return QDateTime(QDate(2022, 11, 4), QTime(12, 0)); }

    UpdateFixture()
    {
        addresses.updateServer = server.url(QStringLiteral("/"));
        tree.writeFile(deployment.path(QLatin1String(UpdateKeyFile)),
                       keyFileText(keys.publicKey, QStringLiteral("the test net's key")));
        tree.writeFile(deployment.path(QLatin1String(UpdateConfigFile)), "MaintainerCall=W0VRX\n");
        tree.writeFile(programFile(), "the running program");
        writeDated(appData("VraxInst.txt"), "old instructions", localDate());
        writeDated(appData("VraxPreamble.txt"), "old preamble", localDate());
        writeDated(updater(), "old updater", localDate());
        serve(U("VraxVersion.txt"), "1.1\r\n");
        serve(U("Vraxbuild.txt"), "12.8\r\n");
        serve(U("VraxInstDate.txt"), "11/04/22\r\n");
        serve(U("VraxPreambleDate.txt"), "11/04/22\r\n");
        serve(U("VraxdBDate.txt"), "11/04/22\r\n");
        settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Call"), QStringLiteral("K8OPR"));
    }

    QString programFile() const { return tree.tree.programPath() + QStringLiteral("Vrax.exe"); }
    QString updater() const { return tree.tree.programPath() + QStringLiteral("dBUpdate.exe"); }
    QString temp(const char* name = "") const { return tree.tree.tempFolder() + QLatin1String(name); }
    QString appData(const char* name) const { return tree.tree.appDataPath() + QLatin1String(name); }

    void writeDated(const QString& path, const QByteArray& bytes, const QDateTime& modified) const
    {
        tree.writeFile(path, bytes);
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(modified, QFileDevice::FileModificationTime))
            qFatal("cannot date test file");
    }

    // Serves bytes at path, after failuresLeft[path] answers of 404.
    void serve(const QString& path, const QByteArray& bytes)
    {
        server.route(path, [this, path, bytes](const LoopbackHttpServer::Request&) {
            int& failures = failuresLeft[path];
            if (failures > 0) {
                --failures;
                return LoopbackHttpServer::Response{404, "not found", {}, false, false};
            }
            return LoopbackHttpServer::Response{200, bytes, {}, false, false};
        });
    }
    // A program with its signature by the net's key.
    void publish(const QString& path, const QByteArray& bytes)
    {
        serve(path, bytes);
        serve(path + QStringLiteral(".sig"), signDetached(bytes, keys.secretKey));
    }

    UpdateServices services()
    {
        return {http, addresses, tree.tree, deployment, settings, messages, shell, programFile(),
                [this] { ++programEnds; }};
    }
    void check()
    {
        UpdateServices s = services();
        CheckForUpdates(s, values);
    }

    QStringList shown() const
    {
        QStringList texts;
        for (const Question& q : messages.asked)
            texts.append(q.text);
        return texts;
    }
    QString vbUpdate() const
    {
        return settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("VBUpdate"));
    }
};

} // namespace vrax::test
