/*
 * Checks how the update server and callbook service addresses are loaded from a deployment's
 * servers.conf and from the operator's own Servers setting. Each case writes a configuration file
 * and, if needed, stores an own address in a fresh settings store. It then loads the addresses and
 * compares the chosen update server and the number of recorded problems.
 */
#include "deployment_data.h"
#include "server_addresses.h"
#include "settings_store.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vrax;

class ServerAddressesTest : public QObject {
    Q_OBJECT
private slots:
    // The shipped configuration uses https for both services, and its update host is under the
    // reserved .invalid domain, so no request can reach a real server. updateFile resolves a
    // relative path under the server root.
    void shippedDefaultIsSecureAndDoesNotResolve()
    {
        QTemporaryDir dir;
        const SettingsStore settings(dir.path());
        const ServerAddresses addresses =
            loadServerAddresses(DeploymentData::forProgram().path(QStringLiteral("servers.conf")), settings);
        QVERIFY(addresses.problems.isEmpty());
        QCOMPARE(addresses.updateServer.scheme(), QStringLiteral("https"));
        QVERIFY(addresses.updateServer.host().endsWith(QStringLiteral(".invalid")));
        QCOMPARE(addresses.callbookService.scheme(), QStringLiteral("https"));
        QCOMPARE(addresses.updateFile(QStringLiteral("files/encdb.txt")).path(), QStringLiteral("/files/encdb.txt"));
    }

    void overridesAndRefusals_data()
    {
        QTest::addColumn<QString>("shipped");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("problems");
        // A root without a trailing slash gets one, so relative file paths resolve inside it.
        QTest::newRow("shipped") << "https://net.example.org/vrax" << "" << "https://net.example.org/vrax/" << 0;
        QTest::newRow("own wins") << "https://net.example.org/" << "https://mirror.example.org/" << "https://mirror.example.org/" << 0;
        // Plain http is accepted for a loopback address only.
        QTest::newRow("own loopback http") << "https://net.example.org/" << "http://127.0.0.1:8080" << "http://127.0.0.1:8080/" << 0;
        // A refused own address counts as one problem, and the shipped address is used instead. A
        // refused shipped address leaves the update server empty.
        QTest::newRow("own plain http refused") << "https://net.example.org/" << "http://mirror.example.org/" << "https://net.example.org/" << 1;
        QTest::newRow("shipped plain http refused") << "http://net.example.org/" << "" << "" << 1;
        QTest::newRow("nothing") << "" << "" << "" << 0;
    }
    void overridesAndRefusals()
    {
        QFETCH(QString, shipped);
        QFETCH(QString, own);
        QFETCH(QString, expected);
        QFETCH(int, problems);
        QTemporaryDir dir;
        const QString conf = dir.filePath(QStringLiteral("servers.conf"));
        QFile file(conf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first line is a # comment; its = must not be read as a setting.
        file.write("# comment=ignored\nUpdateServer=" + shipped.toUtf8() + "\n");
        file.close();
        SettingsStore settings(dir.filePath(QStringLiteral("settings")));
        if (!own.isEmpty())
            settings.SaveSetting(Vrax, QStringLiteral("Servers"), QStringLiteral("Update Server"), own);
        const ServerAddresses addresses = loadServerAddresses(conf, settings);
        QCOMPARE(addresses.updateServer.toString(), expected);
        QCOMPARE(addresses.problems.size(), problems);
        // The file never names a callbook service, so that address stays empty in every row.
        QVERIFY(addresses.callbookService.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ServerAddressesTest)
#include "tst_server_addresses.moc"
