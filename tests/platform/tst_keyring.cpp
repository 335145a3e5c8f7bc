#include "keyring.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace vrax;

// The program's keyring on a desktop without a keyring service, as on a minimal Linux desktop
// and on the machines that run these tests: every call answers at once with a failure, and
// nothing is written anywhere in its place.
class KeyringTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // No session bus: no Secret Service and no KWallet can answer.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        qputenv("HOME", m_home.path().toUtf8());
    }

    void withoutKeyringServiceEveryCallFailsQuickly()
    {
        QtKeychainKeyring keyring(QStringLiteral("vrax-net-control-test"), std::chrono::seconds(20));
        QElapsedTimer clock;
        clock.start();
        const KeyringResult written = keyring.write(QStringLiteral("QRZ password"), QStringLiteral("s3cret;&#"));
        QVERIFY(!written.ok());
        const KeyringResult read = keyring.read(QStringLiteral("QRZ password"));
        QVERIFY(!read.ok());
        QVERIFY(read.secret.isEmpty());
        const KeyringResult removed = keyring.remove(QStringLiteral("QRZ password"));
        QVERIFY(!removed.ok());
        QVERIFY2(clock.elapsed() < 10000, "the keyring kept the program waiting");
        // The password went nowhere in the clear: nothing was written under the home folder.
        QDirIterator files(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains("s3cret"), qPrintable(file.fileName()));
        }
    }

private:
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(KeyringTest)
#include "tst_keyring.moc"
