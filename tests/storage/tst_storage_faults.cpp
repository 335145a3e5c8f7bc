/*
 * Checks that the storage layer reports disk failures and leaves files unchanged, covering member
 * area records, whole-file saves, settings writes, starter-tree layout and the single-instance
 * lock. A ScopedFault makes write, fsync or rename calls fail for paths under one folder, with a
 * chosen errno, for as long as the object lives. Most cases take the file's bytes before the
 * fault, check the reported message and that the fault fired, compare the bytes again once the
 * scope ends, and then repeat the same operation on a sound disk to show it lands. The settings
 * cases also cover damaged files, which are moved aside under a dated name and reported once
 * through queued notices or a handler. The lock cases use a second lock object, and a forked child
 * that exits while holding the lock.
 */
#include "area_table.h"
#include "deployment_data.h"
#include "fakes.h"
#include "faults.h"
#include "folder_tree.h"
#include "instance_lock.h"
#include "member_store.h"
#include "settings_store.h"
#include "starter_tree.h"
#include "temp_tree.h"
#include "whole_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vrax;
using namespace vrax::test;

namespace {

// A file that cannot be opened reads as an empty array, so a missing file compares equal to an
// empty one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Aborts the whole run on an open failure or a short write, because every later comparison assumes
// these bytes are on disk.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file");
}

// Hidden and system entries are listed too, sorted by name, so any temporary or dot file left by a
// failed save shows up in a comparison.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The settings file of the VRAX application as the store writes it, with a few values.
QByteArray goodSettingsFile(const QString& folder)
{
    // Saving through the store makes the bytes match the store's own layout, which the damage
    // cases then edit in place.
    SettingsStore store(folder);
    store.SaveSettings(Vrax, {{"Report", "Sessions", "41"},
                              {"Report", "Checkins", "112"},
                              {"Report", "Traffic", "10"},
                              {"Options", "Ding", "True"},
                              {"NetCtl", "Sunday", "MARGARET"}});
    return readAll(folder + "/vrax.json");
}

} // namespace

// Writes on a full or failing disk: every failure is reported and leaves the file as it was.
class StorageFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // Without fault injection every write would succeed, and each fault case would fail on
    // "reported as done" instead of testing anything.
    void initTestCase()
    {
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
    }

    // --- area file records ---
    void recordWriteFailuresLeaveTheAreaFileAsItWas_data()
    {
        // The test builds the fault in the order ops, error, folder, pass, times, shortBytes; -1
        // in times or shortBytes is passed as given.
        QTest::addColumn<int>("ops");
        QTest::addColumn<int>("error");
        QTest::addColumn<long>("times");
        QTest::addColumn<long>("shortBytes");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("reason");
        // A full disk cuts the record that crosses into a new block, then refuses more.
        QTest::newRow("full disk, record cut at 78 bytes") << int(FailWrite) << ENOSPC << -1L << 78L << 3 << "THE DISK IS FULL";
        // Slot 6 lies past the two records, so slots 3 to 5 must be filled with blanks before the
        // record at byte 410.
        QTest::newRow("full disk, blank slots before the record") << int(FailWrite) << ENOSPC << -1L << -1L << 6 << "THE DISK IS FULL";
        // Slot 2 overwrites the existing member W8TWO, so the file's size does not change.
        QTest::newRow("failing disk, write") << int(FailWrite) << EIO << -1L << -1L << 2 << "THE DISK REPORTED AN ERROR";
        // The old bytes go back when the disk lets them.
        QTest::newRow("failing disk, half a record over a member") << int(FailWrite) << EIO << 1L << 40L << 1 << "THE DISK IS FULL";
        // The data reaches the file but fsync fails once, and the overwritten member must still be
        // restored.
        QTest::newRow("failing disk, fsync") << int(FailSync) << EIO << 1L << -1L << 2 << "THE DISK REPORTED AN ERROR";
        // Slot 4 adds a blank slot 3 and a new record, so the restore has to shrink the file back
        // to 164 bytes as well.
        QTest::newRow("failing disk, fsync of a new record") << int(FailSync) << EIO << 1L << -1L << 4 << "THE DISK REPORTED AN ERROR";
    }
    void recordWriteFailuresLeaveTheAreaFileAsItWas()
    {
        QFETCH(int, ops);
        QFETCH(int, error);
        QFETCH(long, times);
        QFETCH(long, shortBytes);
        QFETCH(int, slot);
        QFETCH(QString, reason);
        TempTree t;
        FakeClock clock;
        MemberStore store(clock);
        const QString path = t.dataFile("Aldermere.dat");
        t.writeArea("Aldermere.dat", {record("W8ONE", "ANN", "ALDERMERE"), record("W8TWO", "BOB", "ALDERMERE")});
        const QByteArray before = t.readFile(path);
        // Six fields: call, name, area and three more. WriteSlot writes whatever this buffer
        // holds.
        store.RecordBuffer() = {"K8NEW", "NEWT", "ALDERMERE", "TECH", "TARN", "12/13/2026"};
        {
            // The fault applies only under the data folder, from the first pass.
            ScopedFault fault({ops, error, t.tree.dataPath(), 0, times, shortBytes});
            try {
                store.WriteSlot(path, slot);
                QFAIL("the write was reported as done");
            } catch (const StoreError& failure) {
                QCOMPARE(failure.message(), "CANNOT WRITE Aldermere.dat: " + reason);
            }
            // Shows the fault was reached, so the comparison below is not met by a write that
            // never touched the disk.
            QVERIFY(fault.hits() > 0);
        }
        // Compares after the fault object is gone; bytes and size must both match, so blank slots
        // appended before the failure must be gone too.
        QCOMPARE(t.readFile(path), before);
        // The same write on a sound disk lands exactly.
        store.WriteSlot(path, slot);
        // Slot 3 gives 3 * 82 = 246 bytes, and slot 1 gives qMax(2, 1) * 82 = 164 bytes because
        // the second record stays.
        QCOMPARE(t.readFile(path).size(), qsizetype(qMax(2, slot) * 82));
        // The record sits at (slot - 1) * 82, for example byte 410 for slot 6.
        QCOMPARE(t.readFile(path).mid((slot - 1) * 82, 82), record("K8NEW", "NEWT", "ALDERMERE", "TECH", "TARN", "12/13/2026"));
    }

    void anAddOnAFullDiskLeavesAnEmptyAreaFileEmpty()
    {
        TempTree t;
        FakeClock clock;
        MemberStore store(clock);
        const QString path = t.dataFile("Brindle.dat");
        t.writeFile(path, {});
        ScopedFault fault({FailWrite, ENOSPC, t.tree.dataPath(), 0, -1, 78});
        // The first record is cut at 78 bytes; the add must throw rather than return.
        QVERIFY_THROWS_EXCEPTION(StoreError, store.AddMember(path, {"W8NEW", "ALMA", "BRINDLE", "TECH", "TARN", ""}));
        QCOMPARE(t.readFile(path), QByteArray());
        // Checks the size on disk separately from the read, which would give an empty array for a
        // file that cannot be opened.
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    void aFolderInPlaceOfTheDataFolderIsReportedByEveryWrite()
    {
        TempTree t;
        FakeClock clock;
        MemberStore store(clock);
        // The data folder is replaced by a plain file at the same path; cleanPath drops a trailing
        // separator that QFile cannot create a file at.
        QVERIFY(QDir(t.tree.dataPath()).removeRecursively());
        t.writeFile(QDir::cleanPath(t.tree.dataPath()), "not a folder");
        try {
            store.WriteSlot(t.dataFile("Aldermere.dat"), 1);
            QFAIL("the write was reported as done");
        } catch (const StoreError& failure) {
            // A blocked folder is reported as CANNOT CREATE, not as CANNOT WRITE.
            QCOMPARE(failure.message(), QString("CANNOT CREATE Aldermere.dat: A FILE STANDS WHERE A FOLDER BELONGS"));
        }
    }

    // --- searches over missing files and folders ---
    void aSearchPassesMissingAreaFilesQuietlyAndCreatesNothing()
    {
        TempTree t;
        FakeClock clock;
        MemberStore store(clock);
        // Uses the program's own deployment area table, so the search walks every real area file
        // name.
        const AreaTable areas = AreaTable::deployment(DeploymentData::forProgram());
        // Only area 131's file exists; all the others the search visits are missing.
        t.writeArea(areas.AreaFileNames(131), {record("W7END", "LAST")});
        const FindResult found = store.FindCall(areas, t.tree.dataPath(), "W7END");
        QVERIFY(found.match);
        QCOMPARE(found.match->areaIndex, 131);
        QVERIFY(found.unreadable.isEmpty());
        QVERIFY(found.folderProblem.isEmpty());
        // Only the one file is left, which shows the search made no empty files for missing areas.
        QCOMPARE(entries(t.tree.dataPath()), QStringList{areas.AreaFileNames(131)});
    }

    void aMissingDataFolderIsOneProblemAndNothingIsCreated()
    {
        TempTree t;
        FakeClock clock;
        MemberStore store(clock);
        const AreaTable areas = AreaTable::deployment(DeploymentData::forProgram());
        // With no data folder, the search must give one folder problem rather than one unreadable
        // entry per area.
        QVERIFY(QDir(t.tree.dataPath()).removeRecursively());
        const FindResult found = store.FindCall(areas, t.tree.dataPath(), "W8ABC");
        QVERIFY(!found.match);
        QVERIFY(found.unreadable.isEmpty());
        // The path in the message uses native separators.
        QCOMPARE(found.folderProblem, "THE DATA FOLDER " + QDir::toNativeSeparators(t.tree.dataPath()) + " IS MISSING");
        QVERIFY(!QFileInfo::exists(t.tree.dataPath()));
    }

    // --- the safe-save of whole files ---
    void aFailedWholeFileSaveLeavesTheTargetAsItWas_data()
    {
        QTest::addColumn<int>("ops");
        QTest::addColumn<int>("error");
        QTest::addColumn<long>("pass");
        QTest::addColumn<long>("shortBytes");
        QTest::addColumn<QString>("reason");
        // With pass 0 the fault applies from the first attempt on.
        QTest::newRow("full disk at once") << int(FailWrite) << ENOSPC << 0L << -1L << "THE DISK IS FULL";
        // The 10000-byte replacement is cut after 4096 bytes.
        QTest::newRow("full disk part way") << int(FailWrite) << ENOSPC << 0L << 4096L << "THE DISK IS FULL";
        QTest::newRow("failing disk, write") << int(FailWrite) << EIO << 0L << -1L << "THE DISK REPORTED AN ERROR";
        QTest::newRow("failing disk, fsync") << int(FailSync) << EIO << 0L << -1L << "THE DISK REPORTED AN ERROR";
        QTest::newRow("rename refused") << int(FailRename) << EIO << 0L << -1L << "THE DISK REPORTED AN ERROR";
        // Both writes and renames fail with EROFS, which maps to its own message.
        QTest::newRow("read-only disk") << int(FailWrite | FailRename) << EROFS << 0L << -1L << "THE DISK CAN ONLY BE READ";
    }
    void aFailedWholeFileSaveLeavesTheTargetAsItWas()
    {
        QFETCH(int, ops);
        QFETCH(int, error);
        QFETCH(long, pass);
        QFETCH(long, shortBytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString target = dir.path() + "/Aldermere.dat";
        // 49 records of 82 bytes, 4018 bytes, smaller than the 10000-byte replacement.
        const QByteArray before = QByteArray(49 * 82, 'x');
        writeBytes(target, before);
        const QByteArray replacement(10000, 'y');
        {
            ScopedFault fault({ops, error, dir.path(), pass, -1, shortBytes});
            // saveWholeFile returns the reason as text, and an empty string on success.
            QCOMPARE(saveWholeFile(target, replacement), reason);
        }
        QCOMPARE(readAll(target), before);
        QCOMPARE(entries(dir.path()), QStringList{"Aldermere.dat"}); // no half-written copy left behind
        // The same save on a sound disk returns an empty string and replaces the content.
        QCOMPARE(saveWholeFile(target, replacement), QString());
        QCOMPARE(readAll(target), replacement);
    }

    void aWholeFileSaveKeepsLinksAndPermissions()
    {
        QTemporaryDir dir;
        const QString real = dir.path() + "/real.json";
        writeBytes(real, "old");
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::link(real, dir.path() + "/link.json"));
        // Saving through the link must write the file it points to.
        QCOMPARE(saveWholeFile(dir.path() + "/link.json", "new"), QString());
        // The link stays a link and is not replaced by a plain file.
        QVERIFY(QFileInfo(dir.path() + "/link.json").isSymLink());
        QCOMPARE(readAll(real), QByteArray("new"));
        struct stat info;
        QVERIFY(::stat(QFile::encodeName(real).constData(), &info) == 0);
        // The 0600 mode of the target is kept after the save.
        QCOMPARE(info.st_mode & 0777, 0600u);
        // Saving empty bytes still creates a regular, empty file.
        QCOMPARE(saveWholeFile(dir.path() + "/fresh.dat", QByteArray()), QString());
        QVERIFY(QFileInfo(dir.path() + "/fresh.dat").isFile());
        // A missing folder is reported and not created.
        QCOMPARE(saveWholeFile(dir.path() + "/missing/x.dat", "x"), QString("THE FOLDER DOES NOT EXIST"));
    }

    void readsRefuseWhatIsNotARegularFile()
    {
        QTemporaryDir dir;
        QVERIFY(::mkfifo(QFile::encodeName(dir.path() + "/pipe").constData(), 0600) == 0);
        // A link to a device; a read of it would not stop at any size.
        QVERIFY(QFile::link("/dev/zero", dir.path() + "/zero"));
        QDir().mkpath(dir.path() + "/folder");
        for (const char* name : {"pipe", "zero", "folder"})
            QCOMPARE(readRegularFile(dir.path() + '/' + name, 100).kind, ReadKind::NotAFile);
        writeBytes(dir.path() + "/big", QByteArray(5000, 'b'));
        // With a 100-byte limit on a 5000-byte file, 100 bytes are read, the full size is still
        // reported, and cut() is true.
        const FileRead big = readRegularFile(dir.path() + "/big", 100);
        QCOMPARE(big.kind, ReadKind::Read);
        QCOMPARE(big.bytes.size(), 100);
        QCOMPARE(big.fileSize, 5000);
        QVERIFY(big.cut());
        QCOMPARE(readRegularFile(dir.path() + "/none", 100).kind, ReadKind::Missing);
    }

    // --- settings writes ---
    void aSettingsSaveThatFailsLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<int>("ops");
        QTest::addColumn<int>("error");
        QTest::addColumn<long>("shortBytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << int(FailWrite) << ENOSPC << -1L << "THE DISK IS FULL";
        // The settings file is cut 100 bytes into the write.
        QTest::newRow("full disk part way") << int(FailWrite) << ENOSPC << 100L << "THE DISK IS FULL";
        QTest::newRow("failing disk, fsync") << int(FailSync) << EIO << -1L << "THE DISK REPORTED AN ERROR";
        QTest::newRow("rename refused") << int(FailRename) << EIO << -1L << "THE DISK REPORTED AN ERROR";
    }
    void aSettingsSaveThatFailsLeavesTheFileAsItWas()
    {
        QFETCH(int, ops);
        QFETCH(int, error);
        QFETCH(long, shortBytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // Writes the file through one store; the store below reads it fresh.
        const QByteArray before = goodSettingsFile(dir.path());
        SettingsStore store(dir.path());
        {
            ScopedFault fault({ops, error, dir.path(), 0, -1, shortBytes});
            // Single-value saves, a transaction, a transaction with a delete, a new section and a
            // delete must each report failure.
            QVERIFY(!store.SaveSetting(Vrax, "Report", "Sessions", "42"));
            QVERIFY(!store.SaveSettings(Vrax, {{"Report", "Checkins", "120"}, {"Report", "Traffic", "11"}}));
            QVERIFY(!store.SaveSettings(Vrax, {{"Report", "Sessions", "43"}}, {{"NetCtl", "Sunday"}}));
            QVERIFY(!store.SaveSetting(Vrax, "NewSection", "Key", "value"));
            QVERIFY(!store.DeleteSetting(Vrax, "Options", "Ding"));
        }
        // lastWriteError holds the reason for the last failed write.
        QCOMPARE(store.lastWriteError(), reason);
        // notSavedText puts the given label in front of that reason.
        QCOMPARE(store.notSavedText("MONTH TOTALS"), "MONTH TOTALS NOT SAVED: " + reason);
        QCOMPARE(readAll(dir.path() + "/vrax.json"), before);
        // No temporary file is left next to the settings file.
        QCOMPARE(entries(dir.path()), QStringList{"vrax.json"});
        // Single values stay in effect for the run; a transaction that failed changed nothing.
        QCOMPARE(store.GetSetting(Vrax, "Report", "Sessions"), QString("42"));
        QCOMPARE(store.GetSetting(Vrax, "NewSection", "Key"), QString("value"));
        // The failed delete also stays in effect for this store, like a single saved value.
        QCOMPARE(store.GetSetting(Vrax, "Options", "Ding", "none"), QString("none"));
        // Both keys of the failed transaction keep their old values.
        QCOMPARE(store.GetSetting(Vrax, "Report", "Checkins"), QString("112"));
        QCOMPARE(store.GetSetting(Vrax, "Report", "Traffic"), QString("10"));
        QCOMPARE(store.GetSetting(Vrax, "NetCtl", "Sunday"), QString("MARGARET"));
        // A fresh store reads the disk, which still holds 41.
        QCOMPARE(SettingsStore(dir.path()).GetSetting(Vrax, "Report", "Sessions"), QString("41"));
        // The next write on a sound disk takes the single values along.
        QVERIFY(store.SaveSetting(Vrax, "Options", "RetainCheckmark", "True"));
        // A successful write clears the last error.
        QCOMPARE(store.lastWriteError(), QString());
        SettingsStore reopened(dir.path());
        QCOMPARE(reopened.GetSetting(Vrax, "Report", "Sessions"), QString("42"));
        QCOMPARE(reopened.GetSetting(Vrax, "NewSection", "Key"), QString("value"));
        // The pending delete went along with the next write.
        QCOMPARE(reopened.GetSetting(Vrax, "Options", "Ding", "none"), QString("none"));
        // The failed transaction's values were never carried into the new file.
        QCOMPARE(reopened.GetSetting(Vrax, "Report", "Checkins"), QString("112"));
        QVERIFY(reopened.takeNotices().isEmpty());
    }

    void aFileInPlaceOfTheSettingsFolderIsReported()
    {
        QTemporaryDir dir;
        writeBytes(dir.path() + "/settings", "a file");
        // The settings folder path names an existing plain file.
        SettingsStore store(dir.path() + "/settings");
        QVERIFY(!store.SaveSetting(Vrax, "Options", "Ding", "True"));
        QCOMPARE(store.lastWriteError(), QString("A FILE STANDS WHERE A FOLDER BELONGS"));
        // The file in the way is left untouched.
        QCOMPARE(readAll(dir.path() + "/settings"), QByteArray("a file"));
    }

    // --- damaged settings files ---
    void aDamagedSettingsFileIsKeptAsideAndWhatCanBeReadIsKept_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("kept");   // Report/Sessions, Options/Ding, NetCtl/Sunday after the damage
        QTest::addColumn<QString>("what");
        // Replaces the byte right after the 10-character quoted key, so only that pair fails to
        // parse.
        QTest::newRow("one changed byte") << "byte" << QStringList{"41", "True", "MARGARET"} << "IS DAMAGED";
        // Cutting before "Sunday" loses the NetCtl value but keeps the ones written before it.
        QTest::newRow("cut short") << "cut" << QStringList{"41", "True", ""} << "IS DAMAGED";
        QTest::newRow("empty") << "empty" << QStringList{"", "", ""} << "IS EMPTY";
        QTest::newRow("not the layout") << "shape" << QStringList{"", "", ""} << "IS DAMAGED";
        // Renaming the section's name field loses the whole Report section, while the other
        // sections still read.
        QTest::newRow("section name lost") << "name" << QStringList{"", "True", "MARGARET"} << "IS DAMAGED";
        // The inserted padding pushes the file past SizeCap; the values are still read.
        QTest::newRow("far too large") << "large" << QStringList{"41", "True", "MARGARET"} << "IS FAR LARGER THAN A SETTINGS FILE CAN BE";
    }
    void aDamagedSettingsFileIsKeptAsideAndWhatCanBeReadIsKept()
    {
        QFETCH(QString, damage);
        QFETCH(QStringList, kept);
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QByteArray good = goodSettingsFile(dir.path());
        QByteArray damaged = good;
        if (damage == "byte") {
            damaged[damaged.indexOf("\"Checkins\"") + 10] = ';'; // the comma after a key
        } else if (damage == "cut") {
            damaged.truncate(damaged.indexOf("\"Sunday\""));
        } else if (damage == "empty") {
            damaged.clear();
        } else if (damage == "shape") {
            damaged = "[\"Report\", \"Sessions\", \"41\"]";
        } else if (damage == "name") {
            damaged.replace("\"name\": \"Report\"", "\"nome\": \"Report\"");
        } else if (damage == "large") {
            // Inserted before the last closing brace, so the padding lies inside the outer object.
            damaged.insert(damaged.lastIndexOf('}'), ", \"padding\": \"" + QByteArray(SettingsStore::SizeCap, ' ') + "\"\n");
        }
        const QString path = dir.path() + "/vrax.json";
        writeBytes(path, damaged);

        SettingsStore store(dir.path());
        const QStringList read{store.GetSetting(Vrax, "Report", "Sessions"), store.GetSetting(Vrax, "Options", "Ding"),
                               store.GetSetting(Vrax, "NetCtl", "Sunday")};
        QCOMPARE(read, kept);
        if (damage == "byte")
            QCOMPARE(store.GetSetting(Vrax, "Report", "Checkins"), QString()); // only the pair with the bad byte is lost

        const QStringList notices = store.takeNotices();
        QCOMPARE(notices.size(), 1);
        // The notice names the path, the kind of damage and the name the file was moved to.
        QVERIFY2(notices.first().startsWith("THE SETTINGS FILE " + path + ' ' + what + ". IT IS KEPT AS " + path
                                            + ".damaged-"),
                 qPrintable(notices.first()));
        QVERIFY(store.takeNotices().isEmpty()); // told once
        const QStringList aside = QDir(dir.path()).entryList({"vrax.json.damaged-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        // The name the file was moved to ends in a four-digit year, then month and day.
        QVERIFY(QRegularExpression("^vrax\\.json\\.damaged-\\d{4}-\\d\\d-\\d\\d$").match(aside.first()).hasMatch());
        QCOMPARE(readAll(dir.path() + '/' + aside.first()), damaged);
        // The damaged file is moved away, not copied.
        QVERIFY(!QFileInfo::exists(path));

        // The next save writes a sound file with what was read and the new value; the damaged one stays.
        QVERIFY(store.SaveSetting(Vrax, "Report", "Traffic", "11"));
        SettingsStore reopened(dir.path());
        // Values read from the damaged file carry into the new file, and lost ones come back
        // empty.
        QCOMPARE(reopened.GetSetting(Vrax, "Report", "Sessions"), kept.at(0));
        QCOMPARE(reopened.GetSetting(Vrax, "NetCtl", "Sunday"), kept.at(2));
        QCOMPARE(reopened.GetSetting(Vrax, "Report", "Traffic"), QString("11"));
        QVERIFY(reopened.takeNotices().isEmpty());
        // Saving again does not touch the file that was set aside.
        QCOMPARE(readAll(dir.path() + '/' + aside.first()), damaged);
    }

    void noticesGoToTheHandlerOnceItIsSet()
    {
        QTemporaryDir dir;
        writeBytes(dir.path() + "/vrax.json", "{ damaged");
        // An empty file is reported as empty, not as damaged.
        writeBytes(dir.path() + "/quillo.json", "");
        SettingsStore store(dir.path());
        (void)store.GetSetting(Vrax, "Report", "Sessions");
        QStringList told;
        // Setting the handler hands it the queued notices at once.
        store.setNoticeHandler([&](const QString& notice) { told.append(notice); });
        QCOMPARE(told.size(), 1); // the one queued before
        QVERIFY(told.first().contains("vrax.json IS DAMAGED"));
        (void)store.GetSetting("Quillo", "Settings", "chkNoShow"); // read when first used
        QCOMPARE(told.size(), 2);
        QVERIFY(told.last().contains("quillo.json IS EMPTY"));
        // Notices given to the handler are not queued as well.
        QVERIFY(store.takeNotices().isEmpty());
    }

    void aSecondDamagedFileTheSameDayGetsItsOwnName()
    {
        QTemporaryDir dir;
        // Each pass damages the file again and reads it through a new store on the same day.
        for (int i = 0; i < 2; ++i) {
            writeBytes(dir.path() + "/vrax.json", "{ damaged");
            SettingsStore store(dir.path());
            QCOMPARE(store.GetSetting(Vrax, "Report", "Sessions"), QString());
            QCOMPARE(store.takeNotices().size(), 1);
        }
        // The second file set aside did not overwrite the first.
        QCOMPARE(QDir(dir.path()).entryList({"vrax.json.damaged-*"}, QDir::Files).size(), 2);
    }

    void aSettingsPathThatIsNoFileIsSetAsideWithoutWaiting_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to a device") << "device";
    }
    void aSettingsPathThatIsNoFileIsSetAsideWithoutWaiting()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.path() + "/vrax.json";
        // A folder, a pipe and a link to a device each stand at the settings file's path.
        if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind == "pipe")
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else
            QVERIFY(QFile::link("/dev/zero", path));
        SettingsStore store(dir.path());
        // The read returns empty and must not block, which matters for the pipe and the device.
        QCOMPARE(store.GetSetting(Vrax, "Report", "Sessions"), QString());
        const QStringList notices = store.takeNotices();
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains("IS NOT A FILE. IT IS KEPT AS"), qPrintable(notices.first()));
        // Once the path is set aside, a save writes a regular file in its place.
        QVERIFY(store.SaveSetting(Vrax, "Report", "Sessions", "1"));
        QCOMPARE(SettingsStore(dir.path()).GetSetting(Vrax, "Report", "Sessions"), QString("1"));
    }

    // --- the starter tree of a first start ---
    void aFirstStartOnAFullDiskLeavesNoHalfLaidFolder()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.path() + "/appdata");
        // The program folder goes under "c" and the application data under "appdata".
        const FolderTree tree(dir.path() + "/c", dir.path() + "/appdata");
        const DeploymentData data = DeploymentData::forProgram();
        QString failure;
        {
            // The disk fills up after the first starter file or two, whether a file is written
            // and renamed or copied and linked into place.
            const ScopedFault full({FailWrite | FailRename, ENOSPC, dir.path() + "/c/", 2});
            failure = layOutStarterTree(tree, data);
            // Shows the fault actually cut the layout short.
            QVERIFY(full.hits() > 0);
        }
        // A half-filled data folder would pass for a laid-out one at the next start.
        QVERIFY(!QFileInfo::exists(tree.dataPath()));
        // The folder above the data folder is empty, so no partly laid temporary folder is left.
        QCOMPARE(entries(QFileInfo(QDir::cleanPath(tree.dataPath())).path()), QStringList());
        QVERIFY2(failure.contains("THE DISK IS FULL"), qPrintable(failure));

        // A second try on a sound disk returns no failure text.
        QCOMPARE(layOutStarterTree(tree, data), QString());
        // The data folder ends up holding the same names as the starter DatFiles.
        QCOMPARE(entries(tree.dataPath()), entries(data.path("starter/DatFiles")));
    }

    // --- one copy of the program at a time ---
    void aSecondCopyFindsTheLockHeld()
    {
        QTemporaryDir dir;
        const QString data = dir.path() + "/VRAX/DatFiles/";
        QDir().mkpath(data);
        const QString path = InstanceLock::pathFor(data);
        // The lock file sits in the VRAX folder beside DatFiles, not inside it.
        QCOMPARE(path, dir.path() + "/VRAX/vrax-net-control.lock");
        {
            InstanceLock first(path);
            // The first lock is let go when the block ends and its object is destroyed.
            QCOMPARE(first.acquire(), InstanceLock::Outcome::Acquired);
            InstanceLock second(path);
            // A second lock object in the same process still sees the lock as held.
            QCOMPARE(second.acquire(), InstanceLock::Outcome::HeldByAnother);
        }
        InstanceLock afterTheFirstEnded(path);
        // Once the first lock object is gone, the lock can be taken again.
        QCOMPARE(afterTheFirstEnded.acquire(), InstanceLock::Outcome::Acquired);
    }

    void aLockLeftByACopyThatDiedIsTakenOver()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/vrax-net-control.lock";
        // The child takes the lock and ends through _exit, which skips destructors, so the lock is
        // never released.
        const pid_t child = ::fork();
        if (child == 0) {
            InstanceLock dying(path);
            ::_exit(dying.acquire() == InstanceLock::Outcome::Acquired ? 0 : 1); // no release
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // Exit code 0 shows the child really held the lock.
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // The lock file is left behind, yet the next acquire below must still succeed.
        QVERIFY(QFileInfo::exists(path));
        InstanceLock next(path);
        QCOMPARE(next.acquire(), InstanceLock::Outcome::Acquired);
    }

    void aLockThatCannotBeWrittenIsAFailureNotAnotherCopy()
    {
        QTemporaryDir dir;
        // A file named VRAX stands where the lock's folder belongs.
        writeBytes(dir.path() + "/VRAX", "a file where the folder belongs");
        InstanceLock lock(InstanceLock::pathFor(dir.path() + "/VRAX/DatFiles/"));
        // The lock cannot be written, and that is reported as Failed rather than as another copy
        // holding it.
        QCOMPARE(lock.acquire(), InstanceLock::Outcome::Failed);
    }
};

// Runs the test class without a GUI application object.
QTEST_GUILESS_MAIN(StorageFaultsTest)
#include "tst_storage_faults.moc"
