/*
 * Checks ProgramLock, the one-copy-at-a-time lock file at "VRAX/vrax-net-control.lock" under the
 * drive root. acquire reports Acquired, HeldByAnother or Failed. acquireOrRefuse turns
 * HeldByAnother into a message and false, but a Failed lock still returns true, so the start goes
 * on. The tests show that a lock is free again once its object is gone, and that a file naming a
 * process that has ended is taken over.
 */
#include "fakes.h"
#include "program_lock.h"
#include "temp_tree.h"

#include <QFile>
#include <QSysInfo>
#include <QtTest>

using namespace vrax;
using namespace vrax::test;

class ProgramLockTest : public QObject {
    Q_OBJECT
private slots:
    void theLockLiesBesideTheDataFolder()
    {
        TempTree tree;
        QCOMPARE(ProgramLock::path(tree.tree), tree.tree.driveRoot() + QStringLiteral("VRAX/vrax-net-control.lock"));
    }

    // Both locks share one tree and the first is still alive, so the second finds the first copy's
    // file.
    void aSecondCopyIsRefusedPolitely()
    {
        TempTree tree;
        FakeMessageBoxes messages;
        ProgramLock first(tree.tree);
        QVERIFY(first.acquireOrRefuse(messages));
        QVERIFY(messages.asked.isEmpty());

        ProgramLock second(tree.tree);
        QVERIFY(!second.acquireOrRefuse(messages));
        QCOMPARE(messages.asked.size(), 1);
        QCOMPARE(messages.asked.first().title, QStringLiteral("VRAX NET CONTROL"));
        QVERIFY(messages.asked.first().text.startsWith(QStringLiteral("VRAX NET CONTROL IS ALREADY RUNNING.")));
        // Only the start of the refusal text is fixed; the title and the exclamation icon are
        // checked exactly.
        QCOMPARE(messages.asked.first().icon, MessageIcon::Exclamation);
    }

    void theLockIsFreeOnceTheFirstCopyEnds()
    {
        TempTree tree;
        {
            ProgramLock first(tree.tree);
            QCOMPARE(first.acquire(), ProgramLock::Outcome::Acquired);
        }
        ProgramLock next(tree.tree);
        QCOMPARE(next.acquire(), ProgramLock::Outcome::Acquired);
    }

    void aFreshTreeGetsItsFolderForTheLock()
    {
        TempTree tree;
        // Removing the drive root leaves no "VRAX" folder, so acquire has to create it before it
        // can write the file.
        QDir(tree.tree.driveRoot()).removeRecursively();
        ProgramLock lock(tree.tree);
        QCOMPARE(lock.acquire(), ProgramLock::Outcome::Acquired);
        QVERIFY(QFile::exists(ProgramLock::path(tree.tree)));
    }

    void aLockLeftByACrashedCopyIsTakenOver()
    {
        TempTree tree;
        QDir().mkpath(tree.tree.driveRoot() + QStringLiteral("VRAX"));
        // What a copy that ended without releasing its lock leaves: a process number that is gone.
        QFile stale(ProgramLock::path(tree.tree));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // A stale lock holds three lines: a process number, the application name and the host
        // name.
        stale.write("2147483646\n" + QCoreApplication::applicationName().toUtf8() + "\n"
                    + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        ProgramLock lock(tree.tree);
        QCOMPARE(lock.acquire(), ProgramLock::Outcome::Acquired);
        // And it is held now.
        ProgramLock second(tree.tree);
        // After the take-over the file is held again, so another copy on the same tree is refused.
        QCOMPARE(second.acquire(), ProgramLock::Outcome::HeldByAnother);
    }

    void aLockThatCannotBeWrittenDoesNotStopTheNet()
    {
        TempTree tree;
        // A file where the folder of the lock should be.
        QDir(tree.tree.driveRoot()).removeRecursively();
        QDir().mkpath(tree.tree.driveRoot());
        // A plain file named "VRAX" takes the folder's place, so acquire cannot create the lock
        // and reports Failed.
        tree.writeFile(tree.tree.driveRoot() + QStringLiteral("VRAX"), "not a folder");
        FakeMessageBoxes messages;
        ProgramLock lock(tree.tree);
        QCOMPARE(lock.acquire(), ProgramLock::Outcome::Failed);
        // A lock that cannot be made does not stop the start, and nothing is asked of the
        // operator.
        QVERIFY(lock.acquireOrRefuse(messages));
        QVERIFY(messages.asked.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ProgramLockTest)
#include "tst_program_lock.moc"
