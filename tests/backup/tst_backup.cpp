/*
 * Tests backing up and restoring the area data files, first through the helpers alone, then
 * through the frmProcessDataFiles window driven by simulated clicks and keys. Each window test
 * builds a Desk, which creates a temporary data folder and two volumes, writes area files tagged
 * so that copies can be told apart, and opens the window over message boxes, volumes, keyboard
 * locks, dialogs and a clock the test controls. The checks then read the files on disk, the status
 * line and its colour, and the questions the window asked. ScopedFault makes writes, syncs or
 * renames fail for the disk failure cases, and those tests fail rather than skip where it cannot.
 */
#include "area_table.h"
#include "deployment_data.h"
#include "backup_plan.h"
#include "copy_jobs.h"
#include "fakes.h"
#include "faults.h"
#include "frm_process_data_files.h"
#include "restore_check.h"
#include "settings_store.h"
#include "temp_tree.h"
#include "volumes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTreeWidget>
#include <QtTest>

#include <cerrno>
#include <memory>

#include <sys/stat.h>

using namespace vrax;
using namespace vrax::test;

namespace {

// A Volumes whose roots are just what `mounted` holds, so a test mounts or unmounts a volume by
// editing the list between steps.
class FakeVolumes final : public Volumes {
public:
    QStringList roots() const override { return mounted; }
    QStringList mounted;
};

// Remembers the text of a label each time it is painted, i.e. what the operator saw.
class PaintedTexts : public QObject {
public:
    explicit PaintedTexts(QLabel* label) : m_label(label) { label->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A repeat paint of the same text is recorded once, so `seen` lists each text in the order
        // shown; returning false lets the label paint as usual.
        if (event->type() == QEvent::Paint && (seen.isEmpty() || seen.last() != m_label->text()))
            seen.append(m_label->text());
        return false;
    }
    QStringList seen;

private:
    QLabel* m_label;
};

QStringList entries(const QString& folder)
{
    // Every entry in folder, subfolders and hidden ones included, without . and .., sorted by
    // name; the tests use it to prove that no extra or temporary file was left.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A data folder and two volumes in a temporary tree, and the window over them.
struct Desk {
    Desk()
    {
        // Both volume folders exist before the window opens; the window test expects Drive1 to
        // offer exactly these two.
        QDir().mkpath(otherVolume);
        QDir().mkpath(usbVolume);
        volumes.mounted = {otherVolume, usbVolume};
    }

    QString dataPath() const { return temp.tree.dataPath(); }

    // Every area file in folder, told apart by index and by tag; `records` long.
    void writeAreas(const QString& folder, const QByteArray& tag, int records) const
    {
        QDir().mkpath(folder);
        // Indices run 1 to AreaCount, the range AreaFileNames is called with throughout.
        for (int i = 1; i <= AreaCount; ++i)
            temp.writeFile(QDir(folder).filePath(areas.AreaFileNames(i)), areaBytes(i, tag, records));
    }
    static QByteArray areaBytes(int index, const QByteArray& tag, int records)
    {
        // Each record carries W plus the area index and the tag, so a file's bytes show both which
        // area it is and which copy (NOW, BACKUP, LAST YEAR) it came from; `records` 0 gives an
        // empty file.
        QByteArray bytes;
        for (int r = 0; r < records; ++r)
            bytes += record("W" + QByteArray::number(index), tag);
        return bytes;
    }
    QByteArray read(const QString& folder, const QString& name) const
    {
        return temp.readFile(QDir(folder).filePath(name));
    }

    frmProcessDataFiles& open()
    {
        // Each call builds a new window and replaces any earlier one, so a test may open twice
        // over the same files and settings.
        window = std::make_unique<frmProcessDataFiles>(areas, temp.tree, messages, screen, volumes, clock);
        window->useKeyboardLocks(locks);
        window->offerFolderChooser(dialogs, settings);
        // Shown before the wait below, since clicks and paints only reach an exposed window.
        window->show();
        // Painting starts once the window is exposed; the offscreen platform does that at once.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("window not exposed");
        return *window;
    }
    template <typename W>
    W* control(const char* name) const
    {
        W* widget = window->findChild<W*>(QString::fromLatin1(name));
        // qFatal rather than a failed check: a missing control name would leave every later step
        // acting on null.
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QString status() const { return control<QLabel>("lblStatus")->text(); }
    QColor statusColour() const { return control<QLabel>("lblStatus")->palette().color(QPalette::WindowText); }

    void clickOption(const char* name) const
    {
        QRadioButton* option = control<QRadioButton>(name);
        QStyleOptionButton style;
        style.initFrom(option);
        // The click goes to the centre of the indicator as the style draws it, the same mouse path
        // an operator's click on the option takes.
        const QRect indicator = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
        QTest::mouseClick(option, Qt::LeftButton, {}, indicator.center());
    }
    void chooseDrive(const QString& root) const
    {
        QComboBox* drive = control<QComboBox>("Drive1");
        // Drive entries are shown with native separators, so the root is converted before the
        // lookup; a root not listed gives -1 and clears the selection.
        drive->setCurrentIndex(drive->findText(QDir::toNativeSeparators(root)));
    }
    void clickFolder(const QString& name) const
    {
        QTreeWidget* dir = control<QTreeWidget>("Dir1");
        const QList<QTreeWidgetItem*> found = dir->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        // The name must match exactly one item anywhere in the tree; a QCOMPARE failure here
        // returns from this helper only, with the failure recorded.
        QCOMPARE(found.size(), 1);
        // Scrolled into view first so the clicked point lies inside the viewport.
        dir->scrollToItem(found.first());
        QTest::mouseClick(dir->viewport(), Qt::LeftButton, {}, dir->visualItemRect(found.first()).center());
    }
    void clickListed(const QString& name) const
    {
        QListWidget* list = control<QListWidget>("lstSelect");
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }
    // Restore from a folder on the USB volume, as far as the restore options.
    void pickRestoreFolder(const QString& folderName) const
    {
        // The drive comes first, so the tree shows that volume before the folder is clicked.
        chooseDrive(usbVolume);
        clickOption("OptRestore");
        clickFolder(folderName);
    }
    // The lines of the last message shown, after its heading.
    QStringList messageLines() const
    {
        if (messages.asked.isEmpty())
            return {QStringLiteral("no message")};
        // mid(2) drops the first two lines; "no message" makes a test without a message fail its
        // comparisons instead of reading an empty list.
        return messages.asked.last().text.split(u'\n').mid(2);
    }
    // The folder that keeps the area files a restore replaced, named by the fake clock's time.
    QString safetyFolder() const { return temp.tree.dataPath() + QStringLiteral("../Restore safety/2026-12-13 19.00.00/"); }

    TempTree temp;
    AreaTable areas = AreaTable::deployment(DeploymentData::forProgram());
    FakeMessageBoxes messages;
    FakeScreenInfo screen{QSize(1280, 1024)};
    FakeVolumes volumes;
    FakeKeyboardLocks locks;
    FakeStandardDialogs dialogs;
    FakeClock clock;
    // Settings live inside the temporary tree, so a LastFolder saved by one test is seen by no
    // other.
    SettingsStore settings{temp.dir.path() + QStringLiteral("/settings")};
    // Both volumes lie inside the temporary tree and end in a separator.
    QString otherVolume = temp.dir.path() + QStringLiteral("/other/");
    QString usbVolume = temp.dir.path() + QStringLiteral("/usb/");
    // Declared last, so it is destroyed first, while the table, tree and objects it was given
    // still exist.
    std::unique_ptr<frmProcessDataFiles> window;
};

// The status colour of a complete backup or restore; other outcomes are only checked to differ
// from it.
const QColor Green(0, 255, 0);

} // namespace

class BackupTest : public QObject {
    Q_OBJECT
private slots:
    // --- rules without a window ---
    void backupFolderIsUpperCasedOnlyWhereCaseIsIgnored_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Qt::CaseSensitivity>("fileSystem");
        QTest::addColumn<QString>("folder");
        // A case-blind file system gets the whole path upper-cased; a case-sensitive one keeps it
        // as typed, and no separator is added.
        QTest::newRow("ignores case") << "e:\\backup\\" << Qt::CaseInsensitive << "E:\\BACKUP\\";
        QTest::newRow("tells case apart") << "/media/usb/Backup" << Qt::CaseSensitive << "/media/usb/Backup";
    }
    void backupFolderIsUpperCasedOnlyWhereCaseIsIgnored()
    {
        QFETCH(QString, typed);
        QFETCH(Qt::CaseSensitivity, fileSystem);
        QFETCH(QString, folder);
        QCOMPARE(BackupFolderName(typed, fileSystem), folder);
    }

    void copyJobsJoinFolderAndName_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        // The destination is `to` and the name joined by one separator whether or not `to` ends in
        // one; the source joins `from` the same way, and the jobs keep the order of the names.
        QTest::newRow("with separators") << "/d/DatFiles/" << "/usb/0929/" << "/d/DatFiles/New york.dat"
                                         << "/usb/0929/New york.dat";
        QTest::newRow("without separator") << "/d/DatFiles/" << "/usb/0929" << "/d/DatFiles/New york.dat"
                                           << "/usb/0929/New york.dat";
        QTest::newRow("volume root") << "/usb/" << "/d/DatFiles/" << "/usb/New york.dat"
                                     << "/d/DatFiles/New york.dat";
    }
    void copyJobsJoinFolderAndName()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, source);
        QFETCH(QString, destination);
        const QList<CopyJob> jobs = CopyJobs({"Ohio.dat", "New york.dat"}, from, to);
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(jobs.at(0).fileName, QString("Ohio.dat"));
        QCOMPARE(jobs.at(1), (CopyJob{"New york.dat", source, destination}));
    }

    void progressDotsStartAfreshAtTheEightiethFile_data()
    {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("dots");
        // Dots count the files done until 79, then start over: file 80 shows one dot, 81 two, so
        // the 131st shows 131 - 79 = 52.
        QTest::newRow("first") << 1 << 1;
        QTest::newRow("79th") << 79 << 79;
        QTest::newRow("80th") << 80 << 1;
        QTest::newRow("81st") << 81 << 2;
        QTest::newRow("last") << 131 << 52;
    }
    void progressDotsStartAfreshAtTheEightiethFile()
    {
        QFETCH(int, done);
        QFETCH(int, dots);
        QCOMPARE(ProgressDots(done), QString(dots, u'.'));
    }

    void volumeOfFindsTheDeepestMountHoldingThePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("volume");
        // The deepest root the path lies in wins; /media/usb2 is not inside /media/usb/, so it
        // falls to /, a path without its trailing separator still counts as inside its mount, and
        // a path in no root gives an empty string.
        QTest::newRow("nested mount") << "/media/usb/0929" << "/media/usb/";
        QTest::newRow("the mount itself") << "/media/usb" << "/media/usb/";
        QTest::newRow("similar name") << "/media/usb2/0929" << "/";
        QTest::newRow("drive letter") << "E:/0929" << "E:/";
        QTest::newRow("nothing holds it") << "F:/0929" << "";
    }
    void volumeOfFindsTheDeepestMountHoldingThePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, volume);
        QCOMPARE(VolumeOf(path, {"/", "/media/usb/", "C:/", "E:/"}), volume);
    }

    void copyLeavesTheTargetWholeOrUntouched_data()
    {
        QTest::addColumn<QString>("sourceKind");
        QTest::addColumn<bool>("copied");
        // The old target is two records and the new one, so only a copy that truncates passes;
        // every failure must leave the old bytes whole.
        QTest::newRow("shorter file replaces longer") << "file" << true;
        QTest::newRow("missing source") << "missing" << false;
        QTest::newRow("source is a folder") << "folder" << false;
        QTest::newRow("source fails while reading") << "unreadable" << false;
    }
    void copyLeavesTheTargetWholeOrUntouched()
    {
        QFETCH(QString, sourceKind);
        QFETCH(bool, copied);
        TempTree temp;
        const QString source = temp.dir.path() + "/Ohio.dat";
        const QString target = temp.dataFile("Ohio.dat");
        const QByteArray old = record("W8OLD", "OLD") + record("W8OLD2", "OLD");
        const QByteArray fresh = record("W8NEW", "NEW");
        temp.writeFile(target, old);
        if (sourceKind == "file")
            temp.writeFile(source, fresh);
        if (sourceKind == "folder")
            QVERIFY(QDir().mkdir(source));
        // Opens, then fails on the first read: the target is already open by then.
        const QString unreadable = QStringLiteral("/proc/self/mem");
        if (sourceKind == "unreadable" && !QFile::exists(unreadable))
            QSKIP("needs /proc/self/mem");

        const QString reason = CopyFileWhole(sourceKind == "unreadable" ? unreadable : source, target);
        QCOMPARE(reason.isEmpty(), copied);
        QCOMPARE(temp.readFile(target), copied ? fresh : old);
        // Only the target remains in the data folder: no temporary or partial file beside it.
        QCOMPARE(entries(temp.tree.dataPath()), QStringList("Ohio.dat"));
    }

    void copyJobsGoOnAfterAFailure()
    {
        TempTree temp;
        const QString from = temp.dir.path() + "/from/";
        QDir().mkpath(from);
        temp.writeFile(from + "A.dat", "a");
        temp.writeFile(from + "C.dat", "c");
        QList<int> progress;
        // B.dat has no source: its failure carries a reason, progress is still reported for it,
        // and C.dat after it is copied.
        const QList<CopyFailure> failures = RunCopyJobs(CopyJobs({"A.dat", "B.dat", "C.dat"}, from, temp.tree.dataPath()),
                                                        [&](int done) { progress.append(done); });
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.first().fileName, QString("B.dat"));
        QVERIFY(!failures.first().reason.isEmpty());
        QCOMPARE(progress, (QList<int>{1, 2, 3}));
        QCOMPARE(entries(temp.tree.dataPath()), (QStringList{"A.dat", "C.dat"}));
        QCOMPARE(temp.readFile(temp.dataFile("C.dat")), QByteArray("c"));
    }

    // --- the window ---
    void windowOpensNeutralAndCentred_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        // One row per control: its caption and whether it is shown and enabled when the window
        // first opens; the backup and restore controls start hidden, and the two restore options
        // are also disabled until a folder is picked.
        QTest::newRow("Label1") << "Label1"
                                << "BACKUP: Click down arrow to select drive to backup to.   RESTORE: Select the "
                                   "directory to restore from to enable restore options."
                                << true << true;
        QTest::newRow("lblStatus") << "lblStatus" << "SELECT OPTION BELOW" << true << true;
        QTest::newRow("lblStatus1") << "lblStatus1" << "" << true << true;
        QTest::newRow("fraOptions") << "fraOptions" << "SELECT ONE" << true << true;
        // The Restore caption keeps its trailing space.
        QTest::newRow("OptRestore") << "OptRestore" << "Restore " << true << true;
        QTest::newRow("OptBackup") << "OptBackup" << "Backup" << true << true;
        QTest::newRow("Drive1") << "Drive1" << "" << true << true;
        QTest::newRow("lblFolder") << "lblFolder" << "ENTER FOLDER NAME AND HIT ENTER" << false << true;
        QTest::newRow("Label2") << "Label2" << "Example E:\\0929\\" << false << true;
        QTest::newRow("txtFolder") << "txtFolder" << "" << false << true;
        QTest::newRow("fraRestore") << "fraRestore" << "Restore Options" << false << true;
        QTest::newRow("OptAll") << "OptAll" << "Restore All" << false << false;
        QTest::newRow("OptSelect") << "OptSelect" << "Select Database" << false << false;
        QTest::newRow("Dir1") << "Dir1" << "" << false << true;
        QTest::newRow("lstSelect") << "lstSelect" << "" << false << true;
        QTest::newRow("cmdDone") << "cmdDone" << "DONE" << true << true;
    }
    void windowOpensNeutralAndCentred()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        Desk desk;
        frmProcessDataFiles& window = desk.open();
        QCOMPARE(window.windowTitle(), QString("BACKUP/RESTORE DATA FILES"));
        // Centred on the 1280 by 1024 screen the Desk gives, with integer division.
        QCOMPARE(window.pos(), QPoint((1280 - window.width()) / 2, (1024 - window.height()) / 2));

        QWidget* control = window.findChild<QWidget*>(name);
        QVERIFY(control);
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            text = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            text = frame->title();
        else if (auto* box = qobject_cast<QLineEdit*>(control))
            text = box->text();
        QCOMPARE(text, caption);
        QCOMPARE(control->isVisible(), shown);
        QCOMPARE(control->isEnabled(), enabled);
        if (auto* option = qobject_cast<QRadioButton*>(control))
            QVERIFY(!option->isChecked());
        // No area names listed yet, and Drive1 offers only the Desk's two mounted volumes.
        QCOMPARE(desk.control<QListWidget>("lstSelect")->count(), 0);
        QCOMPARE(desk.control<QComboBox>("Drive1")->count(), 2);
    }

    void backupCopiesEveryAreaFileToTheTypedFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("folderExists");
        // The typed text follows the drive path the box is filled with; with or without a trailing
        // separator the same folder results, and the folder keeps the case typed.
        QTest::newRow("new folder, no separator") << "0929" << "0929" << false;
        QTest::newRow("new folder, separator") << "0929/" << "0929" << false;
        QTest::newRow("existing folder, old copies") << "0929" << "0929" << true;
        QTest::newRow("case kept as typed") << "Backup" << "Backup" << false;
    }
    void backupCopiesEveryAreaFileToTheTypedFolder()
    {
        QFETCH(QString, typed);
        QFETCH(QString, folder);
        QFETCH(bool, folderExists);
        Desk desk;
        desk.writeAreas(desk.dataPath(), "NOW", 1);
        const QString target = desk.usbVolume + folder;
        if (folderExists)
            desk.writeAreas(target, "LAST YEAR", 2);
        desk.open();
        auto* txtFolder = desk.control<QLineEdit>("txtFolder");
        PaintedTexts dots(desk.control<QLabel>("lblStatus1"));

        desk.chooseDrive(desk.usbVolume);
        desk.clickOption("OptBackup");
        QCOMPARE(desk.status(), QString("ENTER THE DRIVE AND PATH TO STORE THE BACKUP FILES"));
        QVERIFY(desk.control<QLabel>("lblFolder")->isVisible());
        QVERIFY(desk.control<QLabel>("Label2")->isVisible());
        QVERIFY(txtFolder->isVisible());
        QCOMPARE(desk.control<QLabel>("Label2")->text(), "Example " + QDir::toNativeSeparators(desk.usbVolume + "0929/"));
        // The box starts with the drive in native form and the cursor at its end, so typing
        // continues the path.
        QCOMPARE(txtFolder->text(), QDir::toNativeSeparators(desk.usbVolume));
        QCOMPARE(txtFolder->cursorPosition(), txtFolder->text().size());
        QTest::keyClicks(txtFolder, typed);
        QTest::keyClick(txtFolder, Qt::Key_Return);

        QCOMPARE(entries(target).size(), AreaCount);
        for (int i = 1; i <= AreaCount; ++i)
            QCOMPARE(desk.read(target, desk.areas.AreaFileNames(i)), Desk::areaBytes(i, "NOW", 1));
        QCOMPARE(desk.status(), QString("BACKUP COMPLETE"));
        QCOMPARE(desk.statusColour(), Green);
        QVERIFY(desk.messages.asked.isEmpty());

        QStringList expectedDots;
        for (int done = 1; done <= AreaCount; ++done)
            expectedDots.append(ProgressDots(done));
        // Paints of an empty lblStatus1 are dropped; what remains must be one dot string per file,
        // in order, none skipped or repeated.
        dots.seen.removeAll(QString());
        QCOMPARE(dots.seen, expectedDots);
        QCOMPARE(desk.control<QLabel>("lblStatus1")->text(), QString());

        // Afterwards the folder controls hide, the box is emptied and Backup unchecked, back to
        // the choice of option.
        QVERIFY(!desk.control<QLabel>("lblFolder")->isVisible());
        QVERIFY(!desk.control<QLabel>("Label2")->isVisible());
        QVERIFY(!txtFolder->isVisible());
        QCOMPARE(txtFolder->text(), QString());
        QVERIFY(!desk.control<QRadioButton>("OptBackup")->isChecked());
    }

    void backupGoesOnPastFilesItCannotCopy()
    {
        Desk desk;
        desk.writeAreas(desk.dataPath(), "NOW", 1);
        // Ohio.dat is missing and Alabama.dat becomes a folder, so both fail while the other files
        // are copied.
        QVERIFY(QFile::remove(desk.temp.dataFile("Ohio.dat")));
        QVERIFY(QFile::remove(desk.temp.dataFile("Alabama.dat")));
        QVERIFY(QDir().mkdir(desk.temp.dataFile("Alabama.dat")));
        const QString target = desk.usbVolume + "0929/";
        desk.open();

        desk.chooseDrive(desk.usbVolume);
        desk.clickOption("OptBackup");
        QTest::keyClicks(desk.control<QLineEdit>("txtFolder"), "0929");
        QTest::keyClick(desk.control<QLineEdit>("txtFolder"), Qt::Key_Return);

        QStringList copied = desk.areas.fileNames();
        copied.removeAll("Ohio.dat");
        copied.removeAll("Alabama.dat");
        copied.sort();
        QCOMPARE(entries(target), copied);
        // The area at AreaCount shows the copying ran to the last file.
        QCOMPARE(desk.read(target, "Wyoming.dat"), Desk::areaBytes(AreaCount, "NOW", 1));
        // The message names just the two failures, each as name, dash and reason.
        const QStringList named = desk.messageLines();
        QCOMPARE(named.size(), 2);
        QVERIFY(named.at(0).startsWith("Alabama.dat - "));
        QVERIFY(named.at(1).startsWith("Ohio.dat - "));
        QCOMPARE(desk.status(), QString("BACKUP INCOMPLETE: 2 FILES NOT COPIED"));
        QVERIFY(desk.statusColour() != Green);
    }

    void backupRefusesAFolderItCannotMake_data()
    {
        QTest::addColumn<bool>("keepDrive");
        QTest::addColumn<QString>("typed");
        // The first row keeps the drive and types under it a folder whose parent does not exist;
        // the others clear the box, leaving a relative path or nothing.
        QTest::newRow("parent missing") << true << "missing/0929";
        QTest::newRow("relative path") << false << "0929";
        QTest::newRow("nothing typed") << false << "";
    }
    void backupRefusesAFolderItCannotMake()
    {
        QFETCH(bool, keepDrive);
        QFETCH(QString, typed);
        Desk desk;
        desk.writeAreas(desk.dataPath(), "NOW", 1);
        desk.open();
        auto* txtFolder = desk.control<QLineEdit>("txtFolder");

        desk.chooseDrive(desk.usbVolume);
        desk.clickOption("OptBackup");
        if (!keepDrive) {
            // Ctrl+A then Delete empties the drive path the box was filled with.
            QTest::keyClick(txtFolder, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(txtFolder, Qt::Key_Delete);
        }
        QTest::keyClicks(txtFolder, typed);
        QTest::keyClick(txtFolder, Qt::Key_Return);

        // One error message, nothing made on the volume, and the window still waits for a folder
        // with the box shown.
        QCOMPARE(desk.messages.asked.size(), 1);
        QVERIFY(entries(desk.usbVolume).isEmpty());
        QCOMPARE(desk.status(), QString("ENTER THE DRIVE AND PATH TO STORE THE BACKUP FILES"));
        QVERIFY(txtFolder->isVisible());
    }

    void restoreOptionsWaitForAFolder()
    {
        Desk desk;
        desk.writeAreas(desk.usbVolume + "0929", "BACKUP", 1);
        desk.open();
        desk.chooseDrive(desk.usbVolume);
        desk.clickOption("OptRestore");
        QCOMPARE(desk.status(), QString("SELECT FOLDER TO RESTORE FROM"));
        QVERIFY(desk.control<QGroupBox>("fraRestore")->isVisible());
        QVERIFY(desk.control<QTreeWidget>("Dir1")->isVisible());

        // Clicks on the options while they are disabled check neither and copy nothing into the
        // empty data folder.
        desk.clickOption("OptAll");
        desk.clickOption("OptSelect");
        QVERIFY(!desk.control<QRadioButton>("OptAll")->isChecked());
        QVERIFY(!desk.control<QRadioButton>("OptSelect")->isChecked());
        QVERIFY(entries(desk.dataPath()).isEmpty());

        desk.clickFolder("0929");
        // Picking a folder is what enables both restore options.
        QVERIFY(desk.control<QRadioButton>("OptAll")->isEnabled());
        QVERIFY(desk.control<QRadioButton>("OptSelect")->isEnabled());
    }

    void restoreAllReplacesEveryAreaFile()
    {
        Desk desk;
        desk.writeAreas(desk.dataPath(), "NOW", 2);
        desk.writeAreas(desk.usbVolume + "0929", "BACKUP", 1);
        desk.open();
        desk.pickRestoreFolder("0929");
        // Set before the click, since the question is asked during it.
        desk.messages.answers = {Answer::Yes};
        desk.clickOption("OptAll");

        QCOMPARE(desk.messages.asked.size(), 1);
        const Question& asked = desk.messages.asked.first();
        QCOMPARE(asked.title, QString("BACKUP/RESTORE DATA FILES"));
        // 131 is AreaCount; both paths are shown with native separators, and the safety folder's
        // path is cleaned of its ".." step.
        QCOMPARE(asked.text, "REPLACE 131 AREA FILES IN THE DATA FOLDER WITH THE COPIES IN "
                                 + QDir::toNativeSeparators(desk.usbVolume + "0929")
                                 + "?\n\nTHE CURRENT FILES ARE FIRST KEPT IN "
                                 + QDir::toNativeSeparators(QDir::cleanPath(desk.safetyFolder())) + ".");
        QCOMPARE(asked.buttons, MessageButtons::YesNo);
        QCOMPARE(asked.defaultButton, Answer::No);
        QCOMPARE(entries(desk.dataPath()).size(), AreaCount);
        for (int i = 1; i <= AreaCount; ++i) {
            QCOMPARE(desk.read(desk.dataPath(), desk.areas.AreaFileNames(i)), Desk::areaBytes(i, "BACKUP", 1));
            // Each file replaced is kept whole in the safety folder: the data folder now holds the
            // one-record BACKUP copy, the safety folder the two-record NOW copy.
            QCOMPARE(desk.read(desk.safetyFolder(), desk.areas.AreaFileNames(i)), Desk::areaBytes(i, "NOW", 2));
        }
        QCOMPARE(desk.status(), QString("RESTORE COMPLETE"));
        QCOMPARE(desk.statusColour(), Green);
        QVERIFY(desk.control<QLabel>("lblStatus1")->text().startsWith("THE FILES REPLACED ARE KEPT IN "));
    }

    void restoreAllGoesOnPastFilesItCannotCopy()
    {
        Desk desk;
        desk.writeAreas(desk.dataPath(), "NOW", 2);
        const QString source = desk.usbVolume + "0929/";
        desk.writeAreas(source, "BACKUP", 1);
        // Two sources cannot be used, Ohio.dat gone and Alabama.dat a folder, so the question
        // counts 129 of 131 and says two are left as they are.
        QVERIFY(QFile::remove(source + "Ohio.dat"));
        QVERIFY(QFile::remove(source + "Alabama.dat"));
        QVERIFY(QDir().mkdir(source + "Alabama.dat"));
        desk.open();
        desk.pickRestoreFolder("0929");
        desk.messages.answers = {Answer::Yes};
        desk.clickOption("OptAll");
        QVERIFY(desk.messages.asked.first().text.contains("REPLACE 129 AREA FILES"));
        QVERIFY(desk.messages.asked.first().text.contains("2 FILES CANNOT BE RESTORED FROM THERE AND ARE LEFT AS THEY ARE."));

        QStringList all = desk.areas.fileNames();
        all.sort();
        // Exactly the area files remain in the data folder; the two that could not be restored
        // keep their NOW bytes.
        QCOMPARE(entries(desk.dataPath()), all); // no stray temporary files
        for (int i = 1; i <= AreaCount; ++i) {
            const QString name = desk.areas.AreaFileNames(i);
            const bool kept = name == "Ohio.dat" || name == "Alabama.dat";
            QCOMPARE(desk.read(desk.dataPath(), name), Desk::areaBytes(i, kept ? "NOW" : "BACKUP", kept ? 2 : 1));
        }
        const QStringList named = desk.messageLines();
        QCOMPARE(named.size(), 2);
        // Reasons differ by cause: a folder in the backup is NOT A FILE, an absent file NOT IN THE
        // BACKUP FOLDER.
        QCOMPARE(named.at(0), QString("Alabama.dat - NOT A FILE"));
        QCOMPARE(named.at(1), QString("Ohio.dat - NOT IN THE BACKUP FOLDER"));
        QCOMPARE(desk.status(), QString("RESTORE INCOMPLETE: 2 FILES NOT COPIED"));
    }

    void restoreOneReplacesOnlyThatFile()
    {
        Desk desk;
        desk.writeAreas(desk.dataPath(), "NOW", 2);
        desk.writeAreas(desk.usbVolume + "0929", "BACKUP", 1);
        desk.open();
        desk.pickRestoreFolder("0929");
        desk.clickOption("OptSelect");
        auto* list = desk.control<QListWidget>("lstSelect");
        QVERIFY(list->isVisible());
        QCOMPARE(desk.status(), QString("SELECT FOLDER TO RESTORE FROM"));
        desk.clickOption("OptSelect"); // a second click does not list the names twice
        QStringList listed;
        for (int row = 0; row < list->count(); ++row)
            listed.append(list->item(row)->text());
        // The list shows the area file names in the table's order, each once.
        QCOMPARE(listed, desk.areas.fileNames());

        desk.messages.answers = {Answer::Yes};
        desk.clickListed("Ohio.dat");
        QCOMPARE(desk.messages.asked.size(), 1);
        QVERIFY(desk.messages.asked.first().text.startsWith("REPLACE Ohio.dat IN THE DATA FOLDER WITH THE COPY IN "));
        // Only the chosen file is moved to safety.
        QCOMPARE(entries(desk.safetyFolder()), QStringList{"Ohio.dat"});

        // The index of Ohio, compared against the same indices AreaFileNames is called with below.
        const int ohio = desk.areas.indexOf("OHIO");
        for (int i = 1; i <= AreaCount; ++i)
            QCOMPARE(desk.read(desk.dataPath(), desk.areas.AreaFileNames(i)),
                     i == ohio ? Desk::areaBytes(i, "BACKUP", 1) : Desk::areaBytes(i, "NOW", 2));
        QCOMPARE(desk.status(), QString("RESTORE COMPLETE"));
        QCOMPARE(desk.statusColour(), Green);
        QVERIFY(list->isVisible()); // ready for the next file
    }

    void restoreFromAVolumeNoLongerMountedCopiesNothingAndSaysSo()
    {
        Desk desk;
        desk.writeAreas(desk.dataPath(), "NOW", 2);
        desk.writeAreas(desk.usbVolume + "0929", "BACKUP", 1);
        desk.open();
        desk.pickRestoreFolder("0929");
        // The volume disappears after the folder is picked and before the restore runs; the window
        // must then copy nothing and say so.
        desk.volumes.mounted.removeAll(desk.usbVolume);
        desk.clickOption("OptAll");

        for (int i = 1; i <= AreaCount; ++i)
            QCOMPARE(desk.read(desk.dataPath(), desk.areas.AreaFileNames(i)), Desk::areaBytes(i, "NOW", 2));
        QCOMPARE(desk.status(), QString("RESTORE NOT DONE"));
        QVERIFY(desk.messages.asked.last().text.contains("NOTHING WAS RESTORED"));
    }

    // Caps Lock is on for the check-in box; paths typed here must keep their case.
    void capsLockIsOffWhileTheWindowIsOpen_data()
    {
        QTest::addColumn<bool>("capsOn");
        QTest::newRow("on before") << true;
        QTest::newRow("off before") << false;
    }
    void capsLockIsOffWhileTheWindowIsOpen()
    {
        QFETCH(bool, capsOn);
        Desk desk;
        desk.locks.caps = capsOn;
        desk.open();
        // Opening turns Caps Lock off and Done puts it back as it was; the key is pressed only
        // when it was on, once each way, so `presses` is 2 or 0.
        QVERIFY(!desk.locks.caps);
        QTest::mouseClick(desk.control<QPushButton>("cmdDone"), Qt::LeftButton);
        QCOMPARE(desk.locks.caps, capsOn);
        QCOMPARE(desk.locks.presses, capsOn ? 2 : 0);
    }

    void aChosenFolderIsFilledInAndRemembered()
    {
        Desk desk;
        desk.writeAreas(desk.dataPath(), "NOW", 1);
        const QString chosen = desk.usbVolume + "Net backups";
        QVERIFY(QDir().mkpath(chosen));
        // The folder dialog returns this path when asked.
        desk.dialogs.folders = {chosen};
        desk.open();
        auto* browse = desk.control<QPushButton>("cmdBrowse");
        // cmdBrowse shows only once Backup is chosen.
        QVERIFY(!browse->isVisible());
        desk.chooseDrive(desk.usbVolume);
        desk.clickOption("OptBackup");
        QVERIFY(browse->isVisible());
        QTest::mouseClick(browse, Qt::LeftButton);
        // The first browse starts at the chosen drive.
        QCOMPARE(desk.dialogs.folderStarts, QStringList{desk.usbVolume});
        auto* txtFolder = desk.control<QLineEdit>("txtFolder");
        QCOMPARE(txtFolder->text(), QDir::toNativeSeparators(chosen));
        QCOMPARE(txtFolder->cursorPosition(), txtFolder->text().size());
        QTest::keyClick(txtFolder, Qt::Key_Return);
        QCOMPARE(entries(chosen).size(), AreaCount);
        QCOMPARE(desk.status(), QString("BACKUP COMPLETE"));
        // After a complete backup the folder is kept in setting LastFolder of section Backup.
        QCOMPARE(desk.settings.GetSetting("VRAX", "Backup", "LastFolder"), chosen);

        // The next time the chooser starts there; a Cancel leaves the typed path as it was.
        desk.open();
        desk.chooseDrive(desk.usbVolume);
        desk.clickOption("OptBackup");
        txtFolder = desk.control<QLineEdit>("txtFolder");
        QTest::keyClicks(txtFolder, "0929");
        QTest::mouseClick(desk.control<QPushButton>("cmdBrowse"), Qt::LeftButton);
        QCOMPARE(desk.dialogs.folderStarts.last(), chosen);
        // The typed 0929 stays after this browse; only the folder it started at came from the
        // setting.
        QCOMPARE(txtFolder->text(), QDir::toNativeSeparators(desk.usbVolume) + "0929");
    }

    // 131 failed copies: a box that fits the screen, the whole list one click away.
    void aLongFailureListIsSummedUpWithTheDetailsApart()
    {
        // With every source missing, all 131 copies fail.
        Desk desk; // no area files at all: nothing can be copied
        desk.open();
        desk.chooseDrive(desk.usbVolume);
        desk.clickOption("OptBackup");
        QTest::keyClicks(desk.control<QLineEdit>("txtFolder"), "0929");
        QTest::keyClick(desk.control<QLineEdit>("txtFolder"), Qt::Key_Return);
        QCOMPARE(desk.status(), QString("BACKUP INCOMPLETE: 131 FILES NOT COPIED"));
        // A failed backup leaves LastFolder unset.
        QCOMPARE(desk.settings.GetSetting("VRAX", "Backup", "LastFolder"), QString()); // nothing went there
        QCOMPARE(desk.messages.asked.size(), 1);
        const Question& box = desk.messages.asked.first();
        // At most 16 lines in the box, with the rest counted: 121 MORE out of 131 leaves ten named
        // in the text.
        QVERIFY2(box.text.split(u'\n').size() <= 16, qPrintable(box.text));
        QVERIFY(box.text.contains("121 MORE"));
        // The details name every failure, one per line, in area order.
        const QStringList details = box.details.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(details.size(), AreaCount);
        for (int i = 1; i <= AreaCount; ++i)
            QVERIFY(details.at(i - 1).startsWith(desk.areas.AreaFileNames(i) + " - "));
    }

    // An error box takes the focus while it is open; the path typed so far is there after it.
    void theTypedPathSurvivesAnErrorBox()
    {
        Desk desk;
        desk.writeAreas(desk.dataPath(), "NOW", 1);
        desk.open();
        // The window must be active first, or the focus check below would prove nothing.
        desk.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(desk.window.get()));
        desk.chooseDrive(desk.usbVolume);
        desk.clickOption("OptBackup");
        auto* txtFolder = desk.control<QLineEdit>("txtFolder");
        QTest::keyClicks(txtFolder, "missing/0929");
        const QString typed = txtFolder->text();
        QWidget box;
        // While the question is asked another window takes activation and hands it back;
        // afterwards the path box must have the focus and its text.
        desk.messages.onAsk = [&](const Question&) {
            box.show();
            box.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&box));
            box.hide();
            desk.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(desk.window.get()));
        };
        QTest::keyClick(txtFolder, Qt::Key_Return);
        QCOMPARE(desk.messages.asked.size(), 1);
        QCOMPARE(QApplication::focusWidget(), txtFolder);
        QCOMPARE(txtFolder->text(), typed);
    }

    void areaFileRules_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("extraBytes");
        QTest::addColumn<int>("markerSlot"); // 0: none
        QTest::addColumn<QString>("problem");
        // Files are whole 82-byte records; past 100 records an end marker must sit in one of the
        // first 101 slots, and over 1000 records is never an area file.
        QTest::newRow("empty") << 0 << 0 << 0 << "";
        QTest::newRow("a hundred records") << 100 << 0 << 0 << "";
        // 41 bytes is half a record; 3 records and 1 byte is 247 bytes, not a multiple of 82.
        QTest::newRow("half a record") << 0 << 41 << 0 << "NOT A WHOLE NUMBER OF 82-BYTE RECORDS";
        QTest::newRow("a record and a bit") << 3 << 1 << 0 << "NOT A WHOLE NUMBER OF 82-BYTE RECORDS";
        QTest::newRow("101 records, marker last") << 101 << 0 << 101 << "";
        QTest::newRow("150 records, marker in slot 50") << 150 << 0 << 50 << "";
        QTest::newRow("101 records, no marker") << 101 << 0 << 0 << "MORE THAN 100 RECORDS WITHOUT AN END MARKER";
        QTest::newRow("marker past the slots read") << 120 << 0 << 102 << "MORE THAN 100 RECORDS WITHOUT AN END MARKER";
        QTest::newRow("1000 records, marker") << 1000 << 0 << 1 << "";
        QTest::newRow("1001 records, marker") << 1001 << 0 << 1 << "MORE THAN 1000 RECORDS: NO AREA FILE";
    }
    void areaFileRules()
    {
        QFETCH(int, records);
        QFETCH(int, extraBytes);
        QFETCH(int, markerSlot);
        QFETCH(QString, problem);
        QByteArray bytes;
        for (int slot = 1; slot <= records; ++slot)
            bytes += record(slot == markerSlot ? "**EOF*" : "W8AAA");
        // Loose spaces after the records, to make the size ragged.
        bytes += QByteArray(extraBytes, ' ');
        QCOMPARE(areaFileProblem(bytes.size(), bytes), problem);
    }

    void restoreIsAskedOnceAndNoChangesNothing()
    {
        Desk desk;
        desk.writeAreas(desk.dataPath(), "NOW", 2);
        desk.writeAreas(desk.usbVolume + "0929", "BACKUP", 1);
        desk.open();
        desk.pickRestoreFolder("0929");
        // Answering No leaves every file, makes no safety folder, and reports RESTORE CANCELLED.
        desk.messages.answers = {Answer::No};
        desk.clickOption("OptAll");
        QCOMPARE(desk.messages.asked.size(), 1);
        for (int i = 1; i <= AreaCount; ++i)
            QCOMPARE(desk.read(desk.dataPath(), desk.areas.AreaFileNames(i)), Desk::areaBytes(i, "NOW", 2));
        QVERIFY(!QFileInfo::exists(desk.safetyFolder()));
        QCOMPARE(desk.status(), QString("RESTORE CANCELLED"));
    }

    void emptyBackupsAreNamedInTheQuestionAndCanBeUndone()
    {
        Desk desk;
        desk.writeAreas(desk.dataPath(), "NOW", 2);
        desk.writeAreas(desk.usbVolume + "0929", "BACKUP", 0); // 131 empty files
        desk.open();
        desk.pickRestoreFolder("0929");
        desk.messages.answers = {Answer::Yes};
        desk.clickOption("OptAll");
        // The question counts the empty copies that would replace files holding members.
        QVERIFY2(desk.messages.asked.first().text.contains("\n\n131 OF THEM HOLD NO MEMBERS WHERE THE CURRENT FILE HOLDS SOME."),
                 qPrintable(desk.messages.asked.first().text));
        QCOMPARE(desk.read(desk.dataPath(), "Ohio.dat"), QByteArray());
        // Undo: the safety folder restores like any backup.
        desk.window.reset();
        desk.messages.asked.clear();
        desk.volumes.mounted.append(desk.temp.tree.driveRoot());
        desk.open();
        desk.chooseDrive(desk.temp.tree.driveRoot());
        desk.clickOption("OptRestore");
        QTreeWidget* dir = desk.control<QTreeWidget>("Dir1");
        // Both levels are expanded so the safety folder inside them has an item to click.
        for (const char* level : {"VRAX", "Restore safety"})
            dir->findItems(QString::fromLatin1(level), Qt::MatchExactly | Qt::MatchRecursive).first()->setExpanded(true);
        desk.clickFolder("2026-12-13 19.00.00");
        desk.messages.answers = {Answer::Yes};
        desk.clickOption("OptAll");
        for (int i = 1; i <= AreaCount; ++i)
            QCOMPARE(desk.read(desk.dataPath(), desk.areas.AreaFileNames(i)), Desk::areaBytes(i, "NOW", 2));
        QCOMPARE(desk.status(), QString("RESTORE COMPLETE"));
    }

    void restoreRefusesSourcesThatAreNoAreaFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "pipe" << "NOT A FILE";
        QTest::newRow("link to a device") << "device" << "NOT A FILE";
        QTest::newRow("folder") << "folder" << "NOT A FILE";
        QTest::newRow("missing") << "missing" << "NOT IN THE BACKUP FOLDER";
        QTest::newRow("not whole records") << "ragged" << "NOT A WHOLE NUMBER OF 82-BYTE RECORDS";
        QTest::newRow("too long") << "long" << "MORE THAN 100 RECORDS WITHOUT AN END MARKER";
    }
    void restoreRefusesSourcesThatAreNoAreaFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        Desk desk;
        desk.writeAreas(desk.dataPath(), "NOW", 2);
        const QString folder = desk.usbVolume + "0929/";
        desk.writeAreas(folder, "BACKUP", 1);
        const QString source = folder + "Ohio.dat";
        QVERIFY(QFile::remove(source));
        // Ohio.dat becomes something no area file is: a FIFO, a link to /dev/zero, a folder, one
        // record plus five loose bytes (87), or 200 records with no marker.
        if (kind == "pipe")
            QVERIFY(::mkfifo(QFile::encodeName(source).constData(), 0600) == 0);
        else if (kind == "device")
            QVERIFY(QFile::link("/dev/zero", source));
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(source));
        else if (kind == "ragged")
            desk.temp.writeFile(source, record("W8ONE") + "W8TWO");
        else if (kind == "long")
            desk.temp.writeFile(source, QByteArray(200 * 82, 'x'));
        desk.open();
        desk.pickRestoreFolder("0929");
        desk.clickOption("OptSelect");
        desk.clickListed("Ohio.dat");

        QCOMPARE(desk.messages.asked.size(), 1); // no question: there is nothing to restore
        QCOMPARE(desk.messageLines().first(), "Ohio.dat - " + reason);
        // The message names the folder without its trailing separator.
        QVERIFY(desk.messages.asked.first().text.endsWith("NOTHING WAS RESTORED FROM " + QDir::toNativeSeparators(folder.chopped(1)) + "."));
        QCOMPARE(desk.status(), QString("RESTORE NOT DONE"));
        QCOMPARE(desk.read(desk.dataPath(), "Ohio.dat"), Desk::areaBytes(desk.areas.indexOf("OHIO"), "NOW", 2));
        // A refused source never reaches the question, so no safety folder is made.
        QVERIFY(!QFileInfo::exists(desk.safetyFolder()));
    }

    void noRestoreWithoutASafetyCopy()
    {
        Desk desk;
        desk.writeAreas(desk.dataPath(), "NOW", 2);
        desk.writeAreas(desk.usbVolume + "0929", "BACKUP", 1);
        // A plain file stands where the Restore safety folder belongs, so no safety copy can be
        // made and the restore must stop before touching any area file.
        desk.temp.writeFile(QDir::cleanPath(desk.dataPath() + "../Restore safety"), "a file where the folder belongs");
        desk.open();
        desk.pickRestoreFolder("0929");
        desk.messages.answers = {Answer::Yes};
        desk.clickOption("OptAll");
        for (int i = 1; i <= AreaCount; ++i)
            QCOMPARE(desk.read(desk.dataPath(), desk.areas.AreaFileNames(i)), Desk::areaBytes(i, "NOW", 2));
        QCOMPARE(desk.status(), QString("RESTORE NOT DONE"));
        QVERIFY(desk.messages.asked.last().text.contains("NOTHING WAS RESTORED"));
    }

    void restoreOnAFullOrFailingDiskLeavesTheAreaFilesAsTheyWere_data()
    {
        QTest::addColumn<int>("ops");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        // Each row makes one step of writing into the data folder fail with the given errno: the
        // write, the fsync or the rename.
        QTest::newRow("full disk") << int(FailWrite) << ENOSPC << "THE DISK IS FULL";
        QTest::newRow("failing disk, fsync") << int(FailSync) << EIO << "THE DISK REPORTED AN ERROR";
        QTest::newRow("rename refused") << int(FailRename) << EIO << "THE DISK REPORTED AN ERROR";
    }
    void restoreOnAFullOrFailingDiskLeavesTheAreaFilesAsTheyWere()
    {
        QFETCH(int, ops);
        QFETCH(int, error);
        QFETCH(QString, reason);
        // Fails rather than skips where faults cannot be injected, so these cases never pass
        // unrun.
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        Desk desk;
        // A replaced file would read back as one BACKUP record instead of 49 NOW records.
        desk.writeAreas(desk.dataPath(), "NOW", 49);
        desk.writeAreas(desk.usbVolume + "0929", "BACKUP", 1);
        desk.open();
        desk.pickRestoreFolder("0929");
        desk.messages.answers = {Answer::Yes};
        {
            // The fault lasts for this block only, so the checks below read the files without it.
            ScopedFault fault({ops, error, desk.dataPath()});
            desk.clickOption("OptAll");
        }
        QStringList all = desk.areas.fileNames();
        all.sort();
        // Although every file failed, the data folder holds exactly the area files, each with its
        // old bytes: nothing partial or temporary is left.
        QCOMPARE(entries(desk.dataPath()), all);
        for (int i = 1; i <= AreaCount; ++i)
            QCOMPARE(desk.read(desk.dataPath(), desk.areas.AreaFileNames(i)), Desk::areaBytes(i, "NOW", 49));
        QCOMPARE(desk.status(), QString("RESTORE INCOMPLETE: 131 FILES NOT COPIED"));
        QCOMPARE(desk.messageLines().first(), desk.areas.AreaFileNames(1) + " - " + reason);
    }

    void backupOnAFullDiskKeepsTheOlderBackup()
    {
        if (!ScopedFault::available())
            QFAIL(qPrintable(ScopedFault::unavailableText()));
        Desk desk;
        desk.writeAreas(desk.dataPath(), "NOW", 1);
        const QString target = desk.usbVolume + "0929";
        desk.writeAreas(target, "LAST YEAR", 2);
        desk.open();
        desk.chooseDrive(desk.usbVolume);
        desk.clickOption("OptBackup");
        QTest::keyClicks(desk.control<QLineEdit>("txtFolder"), "0929");
        {
            // Writes into the target folder fail with ENOSPC while this block lasts.
            ScopedFault fault({FailWrite, ENOSPC, target, 0, -1, 40});
            QTest::keyClick(desk.control<QLineEdit>("txtFolder"), Qt::Key_Return);
        }
        // The older LAST YEAR copies all survive whole, though every new copy failed.
        QCOMPARE(entries(target).size(), AreaCount);
        for (int i = 1; i <= AreaCount; ++i)
            QCOMPARE(desk.read(target, desk.areas.AreaFileNames(i)), Desk::areaBytes(i, "LAST YEAR", 2));
        QCOMPARE(desk.status(), QString("BACKUP INCOMPLETE: 131 FILES NOT COPIED"));
        QVERIFY(desk.statusColour() != Green);
        QCOMPARE(desk.messageLines().first(), desk.areas.AreaFileNames(1) + " - THE DISK IS FULL");
    }

    void doneClosesTheWindow()
    {
        Desk desk;
        frmProcessDataFiles& window = desk.open();
        QTest::mouseClick(desk.control<QPushButton>("cmdDone"), Qt::LeftButton);
        // Done hides the window and ends it as Accepted.
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }
};

// QTEST_MAIN builds the QApplication the widgets need and runs each private slot, once per row of
// its _data slot, as a test.
QTEST_MAIN(BackupTest)
#include "tst_backup.moc"
