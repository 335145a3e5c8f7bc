/*
 * Checks the storage layer: the case-insensitive settings store and its transactions, the area
 * table and path helpers, the fixed-width member record codec, and the member store that adds,
 * finds, vacates and rewrites records in per-area files. It also checks the date text helpers and
 * the first-start layout of starter files from a deployment folder. The member-store tests build
 * area files in a temporary tree with the shared record helper and use a fake clock, whose date
 * appears as 12/13/2026 in stamped records. Records are 82 bytes long, so slot n starts at byte (n
 * - 1) * 82.
 */
#include "area_table.h"
#include "date_text.h"
#include "deployment_data.h"
#include "fakes.h"
#include "member_store.h"
#include "settings_store.h"
#include "starter_tree.h"
#include "temp_tree.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace vrax;
using namespace vrax::test;

// The private table helper builds the area table from the program's own deployment folder, so the
// table tests need its home-counties list to be present.
class StorageTest : public QObject {
    Q_OBJECT

    static AreaTable table() { return AreaTable::deployment(DeploymentData::forProgram()); }

private slots:
    // --- settings store ---
    void settingsMatchNamesWithoutCase()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        store.SaveSetting("VRAX", "Screen", "FGcolor", "255");
        // Application, section and key names all match without regard to case. A later save with
        // different case overwrites the same entry.
        QCOMPARE(store.GetSetting("VRAX", "Screen", "FGColor"), QString("255"));
        store.SaveSetting("vrax", "SCREEN", "FGCOLOR", "65280");
        QCOMPARE(store.GetSetting("VRAX", "Screen", "fgcolor"), QString("65280"));
        QCOMPARE(store.GetSetting("Quillo", "Screen", "FGColor"), QString()); // applications kept apart
        QCOMPARE(store.GetSetting("VRAX", "NoSuchSection", "Key"), QString());
        // The fourth argument is returned when the key is missing.
        QCOMPARE(store.GetSetting("VRAX", "Report", "Sessions", "0"), QString("0"));
    }

    void settingsAreOnDiskWhenTheCallReturns()
    {
        QTemporaryDir dir;
        {
            SettingsStore store(dir.path());
            store.SaveSetting("VRAX", "Crash", "Checkins", "25");
            store.SaveSetting("VRAX", "Crash", "Crash", "True");
            store.DeleteSetting("VRAX", "Crash", "NoSuchKey"); // no visible effect
            store.SaveSetting("VRAX", "Settings", "Ding", "True");
            // A delete by a differently cased name removes the entry, as the default returned
            // after reopening shows.
            store.DeleteSetting("VRAX", "Settings", "DING");
        }
        // The first store is destroyed before this one opens the folder, so the reads below see
        // only what was written to disk.
        SettingsStore reopened(dir.path());
        QCOMPARE(reopened.GetSetting("VRAX", "crash", "checkins"), QString("25"));
        QCOMPARE(reopened.GetSetting("VRAX", "Crash", "Crash"), QString("True"));
        QCOMPARE(reopened.GetSetting("VRAX", "Settings", "Ding", "missing"), QString("missing"));
        QVERIFY(reopened.lastWriteError().isEmpty());
    }

    void aTransactionStoresAndDeletesInOneWrite()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        store.SaveSettings("VRAX", {{"AltNCS", "1", "ANN W8A"}, {"AltNCS", "2", "BOB W8B"}, {"AltNCS", "3", "CY W8C"}});
        // Stores and deletes happen in one call. The deletes match names without regard to case, a
        // missing key is ignored, and the call returns true.
        QVERIFY(store.SaveSettings("VRAX", {{"AltNCS", "1", "BOB W8B"}, {"AltNCS", "2", "CY W8C"}},
                                   {{"altncs", "3"}, {"AltNCS", "NoSuchKey"}}));
        SettingsStore reopened(dir.path());
        QCOMPARE(reopened.GetSetting("VRAX", "AltNCS", "1"), QString("BOB W8B"));
        QCOMPARE(reopened.GetSetting("VRAX", "AltNCS", "2"), QString("CY W8C"));
        QCOMPARE(reopened.GetSetting("VRAX", "AltNCS", "3", "gone"), QString("gone"));
        // Deletions alone are a change too.
        QVERIFY(store.SaveSettings("VRAX", {}, {{"AltNCS", "2"}}));
        QCOMPARE(SettingsStore(dir.path()).GetSetting("VRAX", "AltNCS", "2", "gone"), QString("gone"));
    }

    void damagedSettingsFileReadsEmpty()
    {
        QTemporaryDir dir;
        QFile file(dir.path() + "/vrax.json");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A file that is not valid JSON reads as empty, and the next save replaces it with
        // readable content.
        file.write("{ this is not json");
        file.close();
        SettingsStore store(dir.path());
        QCOMPARE(store.GetSetting("VRAX", "Report", "Sessions"), QString());
        store.SaveSetting("VRAX", "Report", "Sessions", "1");
        QCOMPARE(SettingsStore(dir.path()).GetSetting("VRAX", "Report", "Sessions"), QString("1"));
    }

    // --- area table and paths ---
    void areaTableOrderAndFileNames_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        // Home counties take indices 1 to 82, so the states begin at 83. Their order is not
        // alphabetical: ARKANSAS is at 85, before ARIZONA at 86.
        QTest::newRow("first state") << 83 << "ALABAMA" << "Alabama.dat";
        QTest::newRow("arkansas before arizona") << 85 << "ARKANSAS" << "Arkansas.dat";
        QTest::newRow("arizona") << 86 << "ARIZONA" << "Arizona.dat";
        // A file name keeps the first letter upper case, lowers every later letter (also after a
        // space) and adds .dat.
        QTest::newRow("two words") << 114 << "NORTH CAROLINA" << "North carolina.dat";
        QTest::newRow("district") << 128 << "WASHINGTON DC" << "Washington dc.dat";
        QTest::newRow("last") << 131 << "WYOMING" << "Wyoming.dat";
    }
    void areaTableOrderAndFileNames()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        const AreaTable areas = table();
        QCOMPARE(areas.AreaNames(index), name);
        QCOMPARE(areas.AreaFileNames(index), fileName);
        // AreaFileName derives the same file name from the area text alone.
        QCOMPARE(AreaFileName(name), fileName);
    }

    void deploymentCountiesAreValidAndHomeTestUsesTheIndex()
    {
        const AreaTable areas = table();
        // Every home-county name is at most 15 characters, upper case and strictly greater than
        // the one before it, so the list is sorted with no duplicates.
        QCOMPARE(areas.names().size(), AreaCount);
        for (int i = 1; i <= HomeCountyCount; ++i) {
            QVERIFY(areas.AreaNames(i).size() <= 15);
            QCOMPARE(areas.AreaNames(i), areas.AreaNames(i).toUpper());
            if (i > 1)
                QVERIFY(areas.AreaNames(i - 1) < areas.AreaNames(i));
        }
        // At least one of the first 82 names contains a space, so names are not assumed to be
        // single words.
        QVERIFY(std::any_of(areas.names().begin(), areas.names().begin() + 82,
                            [](const QString& n) { return n.contains(' '); }));
        // isHomeArea is a static test on the index: 82 is the last home county, and 83 is the
        // first area after them.
        QVERIFY(AreaTable::isHomeArea(82));
        QVERIFY(!AreaTable::isHomeArea(83));
    }

    void badCountyListsAreRefused()
    {
        // The constructor refuses the list in three ways: one name short, two names out of order,
        // and one name in lower case.
        QStringList names = table().names().mid(0, 82);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (void)AreaTable(names.mid(1)));
        names.swapItemsAt(0, 1);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (void)AreaTable(names));
        names = table().names().mid(0, 82);
        names[5] = names[5].toLower();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (void)AreaTable(names));
    }

    void homeCountiesAreReadFromTheDeploymentFolder()
    {
        QTemporaryDir dir;
        const QStringList names = table().names().mid(0, 82);
        QFile file(dir.filePath("home-counties.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\n" + names.join("\r\n").toLatin1() + "\n\n"); // blank lines and CR LF are harmless
        file.close();
        // The list read from the file gives the same table as the program's own deployment.
        QCOMPARE(AreaTable::deployment(DeploymentData(dir.path())).names(), table().names());
    }

    void aMissingOrDamagedDeploymentIsAReadableError()
    {
        QTemporaryDir dir;
        // No folder at all, and a folder without the list: the message names the file.
        for (const QString& folder : {dir.filePath("gone"), dir.path()}) {
            try {
                (void)AreaTable::deployment(DeploymentData(folder));
                QFAIL("no error");
            } catch (const std::runtime_error& error) {
                // The message holds the full path of the expected file, so it shows which folder
                // was searched.
                QVERIFY2(QString(error.what()).contains(folder + "/home-counties.txt"), error.what());
            }
        }
        QVERIFY(QDir(dir.path()).mkdir("home-counties.txt")); // a folder in place of the file
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, (void)AreaTable::deployment(DeploymentData(dir.path())));
        QVERIFY(QDir(dir.filePath("short")).mkpath("."));
        QFile file(dir.filePath("short/home-counties.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A two-name list is read from disk but then fails the table's own checks, hence
        // invalid_argument rather than runtime_error.
        file.write("ALDERMERE\nBRINDLE\n");
        file.close();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 (void)AreaTable::deployment(DeploymentData(dir.filePath("short"))));
    }

    void pathHelpers()
    {
        // A backslash is added unless the path already ends in a slash or backslash, so an empty
        // path becomes a lone backslash.
        QCOMPARE(AddTrailingSlash("C:\\VRAX"), QString("C:\\VRAX\\"));
        QCOMPARE(AddTrailingSlash("/home/op/"), QString("/home/op/"));
        QCOMPARE(AddTrailingSlash("C:\\VRAX\\"), QString("C:\\VRAX\\"));
        QCOMPARE(AddTrailingSlash(""), QString("\\"));
        QTemporaryDir dir;
        QVERIFY(FolderExists(dir.path()));
        QVERIFY(!FolderExists(dir.path() + "/missing"));
        // A folder that does not exist gives an empty path. An existing folder gets a fixed
        // subfolder name with a trailing slash.
        QCOMPARE(BuildAppDataPath(dir.path() + "/missing"), QString());
        QCOMPARE(BuildAppDataPath(dir.path()), dir.path() + "/Orvane Software/");
    }

    // --- record codec ---
    void recordLayoutOffsetsAndWidths()
    {
        // Field widths are 6, 15, 15, 11, 25 and 10 bytes, at offsets 0, 6, 21, 36, 47 and 72,
        // which fill the 82-byte record. Shorter values are padded with spaces and longer ones are
        // cut.
        MemberRecord r{"W1AW", "HIRAM", "ALDERMERE", "EXTRA", "A CITY NAME THAT IS THIRTY CH", "12/13/2026"};
        const QByteArray bytes = r.encode();
        QCOMPARE(bytes.size(), RecordLength);
        QCOMPARE(bytes.mid(0, 6), QByteArray("W1AW  "));
        QCOMPARE(bytes.mid(6, 15), QByteArray("HIRAM          "));
        QCOMPARE(bytes.mid(21, 15), QByteArray("ALDERMERE      "));
        QCOMPARE(bytes.mid(36, 11), QByteArray("EXTRA      "));
        QCOMPARE(bytes.mid(47, 25), QByteArray("A CITY NAME THAT IS THIRT")); // cut to 25
        QCOMPARE(bytes.mid(72, 10), QByteArray("12/13/2026"));
    }

    void bytesOutsideAsciiAndNulSurviveAReadAndWrite()
    {
        // The name holds bytes above 127, and byte 60 lies inside the city field, which spans
        // bytes 47 to 71.
        QByteArray raw = record("K8XY", "J\xc9R\xd4ME", "ALDERMERE", "GEN", "CAF\xc9", "1/2/2026");
        raw[60] = '\0';
        MemberRecord r = MemberRecord::decode(raw.constData(), raw.size());
        // Decoding and then encoding without a trim gives back the exact bytes, the NUL included.
        QCOMPARE(r.encode(), raw);
        r.trim();
        // After trim the name reads as Latin-1, one character per byte.
        QCOMPARE(r.Name, QString::fromLatin1("J\xc9R\xd4ME"));
    }

    // --- member store ---
    void missingFileReadsBlankIsCreatedAndTakesAMemberInSlotOne()
    {
        TempTree t;
        FakeClock clock;
        MemberStore store(clock);
        const QString path = t.dataFile("Aldermere.dat");
        // Reading any slot of a missing file gives a blank record and also creates the file.
        store.ReadSlot(path, 5);
        QCOMPARE(store.RecordBuffer(), MemberRecord{});
        QVERIFY(QFile::exists(path));
        const AddResult added = store.AddMember(path, {"W8NEW", "ALMA", "ALDERMERE", "TECH", "TARN", ""});
        QCOMPARE(added.outcome, AddOutcome::Added);
        QCOMPARE(added.slot, 1);
        // The new record gets the clock's date as its last date, and the file holds only that one
        // record.
        QCOMPARE(t.readFile(path), record("W8NEW", "ALMA", "ALDERMERE", "TECH", "TARN", "12/13/2026"));
    }

    void addMemberChoosesTheSlot_data()
    {
        QTest::addColumn<QList<QByteArray>>("records");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("slot");
        const QByteArray m1 = record("W8AAA", "ANN"), m2 = record("W8BBB", "BOB");
        // A slot whose call is VACANT is reused like a blank one, and the first free slot wins,
        // here slot 3.
        QTest::newRow("vacated slot reused") << QList<QByteArray>{m1, m2, record("VACANT"), record("")}
                                             << int(AddOutcome::Added) << 3;
        QTest::newRow("blank slot") << QList<QByteArray>{m1, record("")} << int(AddOutcome::Added) << 2;
        // The end marker closes the file for adding: no slot after it is used, not even a blank
        // one.
        QTest::newRow("end marker first") << QList<QByteArray>{record("**EOF*")} << int(AddOutcome::NoRoom) << 0;
        QTest::newRow("end marker before room") << QList<QByteArray>{m1, record("**EOF*"), record("")}
                                                << int(AddOutcome::NoRoom) << 0;
        // The search stops at the first free slot, so a duplicate call is found only if it comes
        // earlier. After a free slot it is never seen, and the new member is added.
        QTest::newRow("same call before a free slot")
            << QList<QByteArray>{m1, record("W8NEW", "OLD"), record("")} << int(AddOutcome::AlreadyExists) << 0;
        QTest::newRow("same call after a free slot")
            << QList<QByteArray>{record(""), record("W8NEW", "OLD")} << int(AddOutcome::Added) << 1;
    }
    void addMemberChoosesTheSlot()
    {
        QFETCH(QList<QByteArray>, records);
        QFETCH(int, outcome);
        QFETCH(int, slot);
        TempTree t;
        FakeClock clock;
        MemberStore store(clock);
        t.writeArea("Brindle.dat", records);
        const QByteArray before = t.readFile(t.dataFile("Brindle.dat"));
        const AddResult result = store.AddMember(t.dataFile("Brindle.dat"), {"W8NEW", "NEWT", "BRINDLE", "", "", ""});
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(result.slot, slot);
        const QByteArray after = t.readFile(t.dataFile("Brindle.dat"));
        // For any outcome other than Added, the file stays byte for byte as it was. For Added, the
        // chosen slot holds the new record and every earlier byte is unchanged.
        if (result.outcome != AddOutcome::Added) {
            QCOMPARE(after, before);
        } else {
            // Slot n covers bytes (n - 1) * 82 up to n * 82, so slot 3 starts at byte 164.
            QCOMPARE(after.mid((slot - 1) * 82, 82), record("W8NEW", "NEWT", "BRINDLE", "", "", "12/13/2026"));
            QCOMPARE(after.left((slot - 1) * 82), before.left((slot - 1) * 82));
        }
    }

    void fullFileGivesNoRoomAndWritesNothing()
    {
        TempTree t;
        FakeClock clock;
        MemberStore store(clock);
        QList<QByteArray> records;
        // i / 26 and i % 26 give two letters, AA through DV, so all 100 calls differ and no slot
        // is free.
        for (int i = 0; i < 100; ++i)
            records.append(record(QByteArray("W8A") + char('A' + i / 26) + char('A' + i % 26)));
        t.writeArea("Brindle.dat", records);
        const QByteArray before = t.readFile(t.dataFile("Brindle.dat"));
        QCOMPARE(store.AddMember(t.dataFile("Brindle.dat"), {"K8NEW"}).outcome, AddOutcome::NoRoom);
        // The full file is not extended; it reads back unchanged.
        QCOMPARE(t.readFile(t.dataFile("Brindle.dat")), before);
    }

    void findCallFollowsTheAreaOrderAndStopsAtTheEndMarker()
    {
        TempTree t;
        FakeClock clock;
        MemberStore store(clock);
        const AreaTable areas = table();
        // Areas are searched from index 1 upward. Area 1's end marker hides the record after it,
        // and area 2 matches in slot 3 despite the call's leading space, so the same call in area
        // 3 is never reached.
        t.writeArea(areas.AreaFileNames(3), {record("W8DUP", "LATER AREA")});
        t.writeArea(areas.AreaFileNames(2), {record(""), record("VACANT", "", "", "GONE"), record(" W8DUP", "EARLIER AREA")});
        t.writeArea(areas.AreaFileNames(1), {record("**EOF*"), record("K8HID", "HIDDEN")});
        QStringList passed;
        // The callback receives the status of each vacated slot passed on the way.
        const FindResult found = store.FindCall(areas, t.tree.dataPath(), "W8DUP",
                                                [&](QLatin1String status) { passed.append(status); });
        QVERIFY(found.match);
        QCOMPARE(found.match->areaIndex, 2);
        QCOMPARE(found.match->slot, 3);
        QCOMPARE(store.RecordBuffer().Name, QString("EARLIER AREA"));
        QCOMPARE(store.areaPage()[2].Status, QString("GONE")); // the page holds the area searched last
        QCOMPARE(store.areaPage()[3].Call, QString("W8DUP"));
        QCOMPARE(passed, QStringList{"GONE"}); // the vacated slot only: blank slots are skipped
        // CurrentAreaFile names the area that held the match.
        QCOMPARE(store.CurrentAreaFile(), t.dataFile(areas.AreaFileNames(2)));

        QVERIFY(!store.FindCall(areas, t.tree.dataPath(), "K8HID").match);
        // With no match, the search ends on the last area, 131, and that area's file stays
        // current.
        QCOMPARE(store.CurrentAreaFile(), t.dataFile(areas.AreaFileNames(131)));
    }

    void writeBackStoresLeadingSpacedCallLeftAligned()
    {
        TempTree t;
        FakeClock clock;
        MemberStore store(clock);
        const AreaTable areas = table();
        QByteArray raw = record(" W8LS", "SPACED", "ALDERMERE", "EXTRA", "CAF\xc9", "1/1/2026");
        t.writeArea(areas.AreaFileNames(1), {record("K8ONE"), raw});
        const FindResult found = store.FindCall(areas, t.tree.dataPath(), "W8LS");
        QVERIFY(found.match);
        // Stamping writes the whole record back, so the call loses its leading space while the
        // city's byte above 127 survives.
        store.StampLastDate(store.CurrentAreaFile(), found.match->slot, "12/13/2026");
        const QByteArray after = t.readFile(t.dataFile(areas.AreaFileNames(1)));
        QCOMPARE(after.mid(82), record("W8LS", "SPACED", "ALDERMERE", "EXTRA", "CAF\xc9", "12/13/2026"));
        // The record before the stamped one is untouched.
        QCOMPARE(after.left(82), record("K8ONE"));
    }

    void vacateKeepsOrClearsTheStatus()
    {
        TempTree t;
        FakeClock clock;
        MemberStore store(clock);
        const QString path = t.dataFile("Ohio.dat");
        t.writeArea("Ohio.dat", {record("KB8OHI", "NADINE", "OHIO", "GENERAL", "TOLEDO OH", "1/2/2025")});
        // The loop runs twice, once keeping the status and once clearing it, and rewrites the area
        // file after each pass.
        for (const bool clear : {false, true}) {
            store.ReadSlot(path, 1);
            store.VacateSlot(path, 1, clear);
            // A vacated record keeps only the call VACANT, the status unless it is cleared, and
            // the clock's date.
            QCOMPARE(t.readFile(path), record("VACANT", "", "", clear ? "" : "GENERAL", "", "12/13/2026"));
            t.writeArea("Ohio.dat", {record("KB8OHI", "NADINE", "OHIO", "GENERAL", "TOLEDO OH", "1/2/2025")});
        }
    }

    void shortLastRecordReadsPaddedAndIsCompletedOnWrite()
    {
        TempTree t;
        FakeClock clock;
        MemberStore store(clock);
        const QString path = t.dataFile("Texas.dat");
        // The second record is cut to 30 bytes, which still covers its call, name and county.
        t.writeFile(path, record("K5ONE", "ONE") + record("K5TWO", "TWO", "TEXAS").left(30));
        QStringList calls;
        store.ScanArea(path, [&](int) {
            calls.append(store.RecordBuffer().Call + "/" + store.RecordBuffer().County);
            return ScanStep::Continue;
        });
        // The short record reads padded with blanks, and the slot past the data reads as a blank
        // record.
        QCOMPARE(calls.mid(0, 3), (QStringList{"K5ONE/", "K5TWO/TEXAS", "/"}));
        store.ReadSlot(path, 2);
        store.StampLastDate(path, 2, "12/13/2026");
        // Stamping the short record writes all 82 bytes, which completes it in the file.
        QCOMPARE(t.readFile(path).mid(82), record("K5TWO", "TWO", "TEXAS", "", "", "12/13/2026"));
    }

    void writingPastTheEndFillsBlankSlots()
    {
        TempTree t;
        FakeClock clock;
        MemberStore store(clock);
        const QString path = t.dataFile("Iowa.dat");
        t.writeArea("Iowa.dat", {record("K0ONE")});
        store.RecordBuffer() = {"K0FOUR"};
        store.WriteSlot(path, 4);
        // Writing slot 4 to a one-record file first fills slots 2 and 3 with spaces, 2 × 82 = 164
        // bytes, and then writes the new record.
        QCOMPARE(t.readFile(path), record("K0ONE") + QByteArray(164, ' ') + record("K0FOUR"));
    }

    void unreadableAreasAreReportedAndTheSearchGoesOn()
    {
        TempTree t;
        FakeClock clock;
        MemberStore store(clock);
        const AreaTable areas = table();
        QDir().mkpath(t.dataFile(areas.AreaFileNames(1))); // a folder where a file belongs
        t.writeArea(areas.AreaFileNames(2), {record("K8LOCK")});
        // Removing every permission should make area 2 unreadable as well, but only the first
        // unreadable entry is checked.
        QFile::setPermissions(t.dataFile(areas.AreaFileNames(2)), QFileDevice::Permissions{});
        t.writeArea(areas.AreaFileNames(131), {record("W7END", "LAST")});

        const FindResult found = store.FindCall(areas, t.tree.dataPath(), "W7END");
        QVERIFY(found.match);
        // Unreadable areas do not stop the search, which still finds the call in area 131.
        QCOMPARE(found.match->areaIndex, 131);
        QVERIFY(!found.unreadable.isEmpty());
        QCOMPARE(found.unreadable.first().areaIndex, 1);
        QVERIFY(found.unreadable.first().message.contains(areas.AreaFileNames(1)));
        // Reading a slot directly from the folder throws StoreError instead of being collected in
        // a list.
        QVERIFY_THROWS_EXCEPTION(StoreError, store.ReadSlot(t.dataFile(areas.AreaFileNames(1)), 1));
    }

    void aPipeInPlaceOfAnAreaFileIsRefusedWithoutWaiting()
    {
        TempTree t;
        FakeClock clock;
        MemberStore store(clock);
        const AreaTable areas = table();
        // A named pipe, readable and writable by its owner, stands where area 3's file belongs.
        // Opening a pipe for reading can block until a writer appears.
        QVERIFY(::mkfifo(QFile::encodeName(t.dataFile(areas.AreaFileNames(3))).constData(), 0600) == 0);
        const FindResult found = store.FindCall(areas, t.tree.dataPath(), "W7END");
        QVERIFY(!found.match);
        // Only area 3 is listed, so missing area files do not count as unreadable.
        QCOMPARE(found.unreadable.size(), 1);
        QCOMPARE(found.unreadable.first().areaIndex, 3);
        QVERIFY(found.unreadable.first().message.contains("IS NOT A FILE"));
    }

    // --- dates ---
    void dateTexts()
    {
        // The short form drops leading zeros; the padded form keeps two digits for the month and
        // the day.
        QCOMPARE(shortDateText(QDate(2026, 3, 7)), QString("3/7/2026"));
        QCOMPARE(paddedDateText(QDate(2026, 3, 7)), QString("03/07/2026"));
        QCOMPARE(parseMonthDayYear("03/07/2026"), std::optional<QDate>(QDate(2026, 3, 7)));
        QCOMPARE(parseMonthDayYear("12/13/2026"), std::optional<QDate>(QDate(2026, 12, 13)));
        // Month 13 with day 45 is refused, and so are text with no date and a year containing a
        // letter.
        QVERIFY(!parseMonthDayYear("13/45/2026"));
        QVERIFY(!parseMonthDayYear("garbage"));
        QVERIFY(!parseMonthDayYear("1/2/20x6"));
    }

    // --- starter tree ---
    void firstStartLaysOutTheStarterTreeOnce()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.path() + "/appdata");
        const FolderTree tree(dir.path() + "/c", dir.path() + "/appdata");
        const DeploymentData data = DeploymentData::forProgram();
        // An empty string means success.
        QCOMPARE(layOutStarterTree(tree, data), QString());
        QVERIFY(QFile::exists(tree.dbFlagFile()));
        QVERIFY(QFile::exists(tree.dataPath() + "Aldermere.dat"));
        QVERIFY(QFile::exists(tree.notifySound()));
        QVERIFY(QFile::exists(tree.dingSound()));
        QVERIFY(QFile::exists(tree.appDataPath() + "VraxPreamble.txt"));
        QVERIFY(QFileInfo(tree.dataPath() + "Aldermere.dat").isWritable());
        // One data file and the whole appdata folder are removed before laying out again.
        QFile::remove(tree.dataPath() + "Brindle.dat");
        QVERIFY(QDir(tree.appDataPath()).removeRecursively());
        QCOMPARE(layOutStarterTree(tree, data), QString()); // only the missing folder is laid out again
        // The data folder already exists, so Brindle.dat is not restored.
        QVERIFY(!QFile::exists(tree.dataPath() + "Brindle.dat"));
        QVERIFY(QFile::exists(tree.appDataPath() + "VraxPreamble.txt"));
    }

    void starterFilesComeFromTheDeploymentFolder()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.path() + "/appdata");
        const FolderTree tree(dir.path() + "/c", dir.path() + "/appdata");
        // The deployment has starter/DatFiles, media, program and appdata folders, and only
        // DatFiles gets a file.
        const QString deployment = dir.path() + "/share/vrax-net-control";
        for (const char* folder : {"DatFiles", "media", "program", "appdata"})
            QVERIFY(QDir().mkpath(deployment + "/starter/" + folder));
        QFile file(deployment + "/starter/DatFiles/Aldermere.dat");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(record("W1AW", "HIRAM"));
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther)); // as installed

        QCOMPARE(layOutStarterTree(tree, DeploymentData(deployment)), QString());
        QFile copied(tree.dataPath() + "Aldermere.dat");
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), record("W1AW", "HIRAM"));
        QVERIFY(copied.permissions() & QFile::WriteOwner); // the member files stay writable
    }

    void aMissingStarterFolderIsReportedAndNothingIsLaidOutInItsPlace()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.path() + "/appdata");
        const FolderTree tree(dir.path() + "/c", dir.path() + "/appdata");
        const QString missing = dir.path() + "/gone";
        const QString failure = layOutStarterTree(tree, DeploymentData(missing));
        // The failure text names the missing starter/DatFiles folder.
        QVERIFY2(failure.contains(missing + "/starter/DatFiles"), qPrintable(failure));
        // An empty data folder would pass for a laid-out one at the next start.
        QVERIFY(!QFileInfo::exists(tree.dataPath()));
        // A later call with a complete deployment succeeds, because the failed attempt left no
        // data folder behind.
        QCOMPARE(layOutStarterTree(tree, DeploymentData::forProgram()), QString());
        QVERIFY(QFile::exists(tree.dataPath() + "Aldermere.dat"));
    }
};

QTEST_GUILESS_MAIN(StorageTest)
#include "tst_storage.moc"
