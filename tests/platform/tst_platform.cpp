/*
 * Checks the platform layer. Data and icon files must be found beside the built program, lock keys
 * are driven through a fake and through the real keyboard, a sound player is fed bad files, and
 * the fixed folder layout is checked. FakeKeyboardLocks holds the caps and num states plus a
 * presses counter. That counter shows whether SetCapsLock and SetNumLock pressed a key at all.
 */
#include "deployment_data.h"
#include "fakes.h"
#include "folder_tree.h"
#include "keyboard_locks.h"
#include "program_icon.h"
#include "sound_player.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void deploymentDataIsFoundBesideTheProgram()
    {
        // The build tree has the installed shape, so the tests find the data the program finds.
        const DeploymentData data = DeploymentData::forProgram();
        QVERIFY2(QFileInfo(data.path(QStringLiteral("home-counties.txt"))).isFile(), qPrintable(data.folder()));
    }

    void programIconIsFoundBesideTheProgramInEverySize()
    {
        const QIcon icon = programIcon(programIconFolder());
        QVERIFY2(!icon.isNull(), qPrintable(programIconFolder()));
        // Each pixel size must be listed among the icon's available sizes, not only reachable by
        // scaling.
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        QTemporaryDir empty;
        // Both an empty folder and a folder that does not exist give a null icon rather than an
        // error.
        QVERIFY(programIcon(empty.path()).isNull());
        QVERIFY(programIcon(empty.path() + "/missing").isNull());
    }

    void lockKeysArePressedOnlyWhenTheStateDiffers()
    {
        FakeKeyboardLocks locks;
        locks.caps = false;
        locks.num = true;
        SetCapsLock(locks, true);
        SetNumLock(locks, false);
        QVERIFY(locks.caps);
        QVERIFY(!locks.num);
        // Two presses: caps went from off to on and num from on to off.
        QCOMPARE(locks.presses, 2);
        SetCapsLock(locks, true);
        SetNumLock(locks, false);
        // Asking again for the states already set presses nothing, so the count stays at 2.
        QCOMPARE(locks.presses, 2);
    }

    void systemLocksAreHarmlessWithoutX11()
    {
        SystemKeyboardLocks locks;
        SetCapsLock(locks, true); // offscreen: nothing to read or press, and no crash
        // Reads back off, since the offscreen platform has no lock state to report.
        QVERIFY(!locks.isOn(LockKey::CapsLock));
    }

    void soundsNeverBlockWhateverTheFile()
    {
        QTemporaryDir dir;
        const QString garbage = dir.path() + "/broken.wav";
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The data starts with the RIFF tag but is not a wave, so the player opens a file it
        // cannot play.
        file.write("RIFF not really a wave");
        file.close();
        QtSoundPlayer player;
        player.play(dir.path() + "/missing.wav");
        player.play(garbage);
        player.play(QFINDTESTDATA("../../data/starter/media/notify.wav"));
        player.play(QFINDTESTDATA("../../data/starter/media/tada.wav")); // cuts off the one before
        // The short wait lets queued playback work run before the test and the player end.
        QTest::qWait(50);
    }

    void folderTreeFollowsTheFixedNames()
    {
        QTemporaryDir dir;
        const FolderTree tree(dir.path() + "/c", dir.path());
        QCOMPARE(tree.dataPath(), dir.path() + "/c/VRAX/DatFiles/");
        QCOMPARE(tree.programPath(), dir.path() + "/c/VRAX/Version 1.1/");
        QCOMPARE(tree.tempFolder(), dir.path() + "/c/VRAX/Temp/");
        QCOMPARE(tree.dbFlagFile(), dir.path() + "/c/VRAX/DatFiles/DbFlag.txt");
        // The app-data folder sits directly under the second constructor argument.
        QCOMPARE(tree.appDataPath(), dir.path() + "/Orvane Software/");
        // When that second folder does not exist, appDataPath is empty rather than a path into
        // nothing.
        QCOMPARE(FolderTree(dir.path() + "/c", dir.path() + "/none").appDataPath(), QString());
    }
};

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
