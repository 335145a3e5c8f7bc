/*
 * Checks copyFileAtomically, which the update check uses to copy the database updater from the
 * drive root into the program folder. It returns an empty string on success and a reason text on
 * failure. A TempTree gives each test its own drive root and program folder, and ScopedFault makes
 * write, sync or rename calls fail while it is in scope. After every case the folder must hold
 * only the destination, with either all the new bytes or all the old ones and no leftover
 * temporary file.
 */
#include "faults.h"
#include "safe_file_write.h"
#include "temp_tree.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

using namespace vrax;
using namespace vrax::test;

namespace {
// Lists every entry of the folder, hidden and system ones too, sorted by name, so a temporary file
// left by a failed copy would show in the comparisons.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A program file bigger than one read, so that a copy takes several writes.
QByteArray programBytes()
{
    QByteArray bytes;
    // 200 * 1024 = 204800 bytes; the values vary along the file, so a chunk written twice or out
    // of place would not match the source.
    for (int i = 0; i < 200 * 1024; ++i)
        bytes.append(char(i * 7 % 251));
    return bytes;
}

// The database updater as the update check copies it: downloaded to the drive root, copied into
// the program folder.
struct CopyFixture {
    TempTree tree;
    QString source = tree.tree.driveRoot() + QStringLiteral("dBUpdate.zip");
    QString folder = tree.tree.programPath();
    QString destination = folder + QStringLiteral("dBUpdate.exe");
};
} // namespace

// The copy of the update check's programs: whole or not at all.
class FileCopyTest : public QObject {
    Q_OBJECT
private slots:
    // The fault rows need ScopedFault; where it is unavailable the run fails instead of passing
    // without those checks.
    void initTestCase()
    {
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
    }

    // A null "before" means no destination is made; an empty but non-null array would still be
    // written as a zero-length file.
    void copiesTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QByteArray>("before"); // the destination's bytes; null: there is none
        QTest::newRow("new destination") << programBytes() << QByteArray();
        // A 3-byte program copied over the 204800-byte one must leave exactly 3 bytes, with no
        // tail of the old file.
        QTest::newRow("over a longer one") << QByteArray("NEW") << programBytes();
        // An empty source must give an empty destination, not leave "OLD PROGRAM" in place.
        QTest::newRow("empty program") << QByteArray("") << QByteArray("OLD PROGRAM");
    }
    void copiesTheWholeFile()
    {
        QFETCH(QByteArray, program);
        QFETCH(QByteArray, before);
        CopyFixture f;
        f.tree.writeFile(f.source, program);
        if (!before.isNull())
            f.tree.writeFile(f.destination, before);
        QCOMPARE(copyFileAtomically(f.source, f.destination), QString());
        QCOMPARE(f.tree.readFile(f.destination), program);
        // The copy leaves the source as it was.
        QCOMPARE(f.tree.readFile(f.source), program);
        QCOMPARE(entries(f.folder), QStringList{QStringLiteral("dBUpdate.exe")});
    }

    void aSourceThatIsNoFileCopiesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("pipe") << "pipe";
    }
    // A source that is missing, a folder or a named pipe gives "<source> is not a file" and leaves
    // the old destination and the folder listing untouched.
    void aSourceThatIsNoFileCopiesNothing()
    {
        QFETCH(QString, kind);
        CopyFixture f;
        if (kind == QLatin1String("folder"))
            QDir().mkpath(f.source);
        else if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(f.source).constData(), 0600), 0);
        f.tree.writeFile(f.destination, "OLD PROGRAM");
        // A pipe with no writer must not hold the copy.
        QCOMPARE(copyFileAtomically(f.source, f.destination), f.source + QStringLiteral(" is not a file"));
        QCOMPARE(f.tree.readFile(f.destination), QByteArray("OLD PROGRAM"));
        QCOMPARE(entries(f.folder), QStringList{QStringLiteral("dBUpdate.exe")});
    }

    void aFailingDiskLeavesTheDestinationAsItWas_data()
    {
        // ops chooses which calls fail, and error is the errno they report: ENOSPC must read "THE
        // DISK IS FULL" and EIO "THE DISK REPORTED AN ERROR". The 70000 row, named for a disk that
        // fills after part of the copy, lands partway through the 204800-byte program.
        QTest::addColumn<int>("ops");
        QTest::addColumn<int>("error");
        QTest::addColumn<long>("shortBytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << int(FailWrite) << ENOSPC << -1L << "THE DISK IS FULL";
        QTest::newRow("full disk after part of the copy") << int(FailWrite) << ENOSPC << 70000L << "THE DISK IS FULL";
        QTest::newRow("sync fails") << int(FailSync) << EIO << -1L << "THE DISK REPORTED AN ERROR";
        QTest::newRow("rename fails") << int(FailRename) << EIO << -1L << "THE DISK REPORTED AN ERROR";
    }
    void aFailingDiskLeavesTheDestinationAsItWas()
    {
        QFETCH(int, ops);
        QFETCH(int, error);
        QFETCH(long, shortBytes);
        QFETCH(QString, reason);
        CopyFixture f;
        f.tree.writeFile(f.source, programBytes());
        f.tree.writeFile(f.destination, "OLD PROGRAM");
        {
            Fault fault;
            fault.ops = ops;
            fault.error = error;
            fault.pathPart = f.folder;
            fault.shortBytes = shortBytes;
            ScopedFault scoped(fault);
            QCOMPARE(copyFileAtomically(f.source, f.destination), reason);
            // A count above zero proves the copy really reached the injected fault, so the reason
            // matched is not from some other path.
            QVERIFY(scoped.hits() > 0);
        }
        // Checked after the fault's scope has ended, so reading the destination is not itself
        // affected.
        QCOMPARE(f.tree.readFile(f.destination), QByteArray("OLD PROGRAM"));
        QCOMPARE(entries(f.folder), QStringList{QStringLiteral("dBUpdate.exe")});
        // The next try, on a sound disk, copies.
        QCOMPARE(copyFileAtomically(f.source, f.destination), QString());
        QCOMPARE(f.tree.readFile(f.destination), programBytes());
    }
};

QTEST_MAIN(FileCopyTest)
#include "tst_file_copy.moc"
