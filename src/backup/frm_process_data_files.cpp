/*
 * The backup and restore dialog. The operator picks Backup or Restore, and the window shows that
 * path's controls step by step. Backup takes an absolute folder, typed or chosen, creates its last
 * level if it is missing, and copies every area file from the data folder into it while drawing
 * progress dots. Restore takes a folder clicked in a folder tree that is listed only as folders
 * are opened. It checks the source files, asks for confirmation, keeps the current files in a
 * safety folder named from the clock, and only then writes the accepted copies. Both paths end in
 * reportOutcome. Caps Lock is turned off while the window shows, when keyboard locks were given,
 * and put back when it hides.
 */
#include "frm_process_data_files.h"

#include "area_table.h"
#include "backup_plan.h"
#include "clock.h"
#include "folder_tree.h"
#include "keyboard_locks.h"
#include "message_boxes.h"
#include "restore_check.h"
#include "screen_info.h"
#include "settings_store.h"
#include "standard_dialogs.h"
#include "volumes.h"
#include "whole_file.h"
#include "widget_builders.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vrax {

namespace {

const QString Title = QStringLiteral("BACKUP/RESTORE DATA FILES");
const QColor Green(0, 255, 0); // colour value 65280
const QColor Red(255, 0, 0);
// PathRole holds a tree item's full folder path. ListedRole marks an item whose subfolders have
// already been added, so opening it again adds nothing twice.
constexpr int PathRole = Qt::UserRole;
constexpr int ListedRole = Qt::UserRole + 1;

// A control that appears later keeps its place, so the window does not jump when it shows.
void hideKeepingPlace(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    widget->hide();
}

// An option button of an exclusive group cannot be cleared while the group stays exclusive.
void clearOption(QRadioButton* option)
{
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

// The settings section and key that remember a backup folder which received files, so the folder
// chooser can start there.
const QString BackupSection = QStringLiteral("Backup");
const QString LastFolderKey = QStringLiteral("LastFolder");

// The failures the box names itself; the rest are in its details, so that the box fits the screen.
constexpr int FailuresNamed = 10;

// The reason is upper-cased to match the window's other text: a failure with reason "disk full"
// shows as the file name, " - " and "DISK FULL".
QString failureLine(const CopyFailure& failure)
{
    return failure.fileName + QStringLiteral(" - ") + failure.reason.toUpper();
}

Question failureBox(const QList<CopyFailure>& failures)
{
    Question box{Title, QStringLiteral("THESE FILES WERE NOT COPIED:\n"), MessageIcon::Exclamation};
    for (const CopyFailure& failure : failures.mid(0, FailuresNamed))
        box.text += u'\n' + failureLine(failure);
    // With 13 failures, the text names the first 10 and adds "...AND 3 MORE". The details then
    // hold all 13 lines, not only the last 3.
    if (failures.size() > FailuresNamed) {
        box.text += QStringLiteral("\n\n...AND %1 MORE (SHOW DETAILS)").arg(failures.size() - FailuresNamed);
        QStringList all;
        for (const CopyFailure& failure : failures)
            all.append(failureLine(failure));
        box.details = all.join(u'\n');
    }
    return box;
}

QTreeWidgetItem* folderItem(const QString& text, const QString& path)
{
    auto* item = new QTreeWidgetItem(QStringList(text));
    item->setData(0, PathRole, path);
    // Every folder shows an expand arrow before its children are known, because they are read only
    // in Dir1_Expand; a folder found empty loses the arrow there.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

} // namespace

frmProcessDataFiles::frmProcessDataFiles(const AreaTable& areas, const FolderTree& folders,
                                         MessageBoxes& messages, const ScreenInfo& screen,
                                         const Volumes& volumes, const Clock& clock, QWidget* parent)
    : QDialog(parent), m_areas(areas), m_folders(folders), m_messages(messages), m_volumes(volumes), m_clock(clock)
{
    setObjectName(QStringLiteral("frmProcessDataFiles"));
    setWindowTitle(Title);
    buildControls();
    // The palette is taken once, before any status colour is set, so showStatus always starts from
    // the uncoloured label.
    m_statusPalette = lblStatus->palette();

    const QStringList roots = m_volumes.roots();
    // Each entry shows the native spelling but carries the root as the volumes give it, and
    // chosenDrive returns that root.
    for (const QString& root : roots)
        Drive1->addItem(QDir::toNativeSeparators(root), root);
    // Start on the volume of the data folder, as the drive chooser starts on the current drive.
    Drive1->setCurrentIndex(qMax(0, roots.indexOf(VolumeOf(m_folders.dataPath(), roots))));
    // Called directly because the index above is set before the change signal is connected; the
    // connection keeps the tree in step with later choices. If the data folder's volume is not
    // among the roots, indexOf gives -1 and the first root is used.
    Drive1_Change();
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });

    centreOnScreen(screen);
}

void frmProcessDataFiles::buildControls()
{
    Label1 = named(new QLabel(QStringLiteral("BACKUP: Click down arrow to select drive to backup to.   "
                                             "RESTORE: Select the directory to restore from to enable "
                                             "restore options.")),
                   "Label1");
    Label1->setWordWrap(true);
    lblStatus = named(new QLabel(QStringLiteral("SELECT OPTION BELOW")), "lblStatus");
    lblStatus->setAlignment(Qt::AlignCenter);
    QFont bold = lblStatus->font();
    bold.setBold(true);
    lblStatus->setFont(bold);
    lblStatus1 = named(new QLabel, "lblStatus1");
    // The label keeps one line of height even when empty, so the first progress dot does not make
    // the window grow.
    lblStatus1->setMinimumHeight(lblStatus1->fontMetrics().height());
    lblStatus1->setWordWrap(true); // a long safety folder path must not widen the window

    fraOptions = named(new QGroupBox(QStringLiteral("SELECT ONE")), "fraOptions");
    OptRestore = named(new QRadioButton(QStringLiteral("Restore ")), "OptRestore");
    OptBackup = named(new QRadioButton(QStringLiteral("Backup")), "OptBackup");
    auto* options = new QVBoxLayout(fraOptions);
    options->addWidget(OptRestore);
    options->addWidget(OptBackup);

    Drive1 = named(new QComboBox, "Drive1");

    lblFolder = named(new QLabel(QStringLiteral("ENTER FOLDER NAME AND HIT ENTER")), "lblFolder");
    Label2 = named(new QLabel(QStringLiteral("Example E:\\0929\\")), "Label2");
    txtFolder = named(new QLineEdit, "txtFolder");
    // The filter lets eventFilter see the focus entering the folder box.
    txtFolder->installEventFilter(this);
    cmdBrowse = named(new QPushButton(QStringLiteral("BROWSE...")), "cmdBrowse");
    // Not an automatic default button, so Enter in the folder box runs txtFolder_Enter and does
    // not also press BROWSE or DONE.
    cmdBrowse->setAutoDefault(false);
    hideKeepingPlace(lblFolder);
    hideKeepingPlace(Label2);
    hideKeepingPlace(txtFolder);
    cmdBrowse->hide(); // until a folder chooser is offered

    fraRestore = named(new QGroupBox(QStringLiteral("Restore Options")), "fraRestore");
    OptAll = named(new QRadioButton(QStringLiteral("Restore All")), "OptAll");
    OptSelect = named(new QRadioButton(QStringLiteral("Select Database")), "OptSelect");
    // Both restore options stay disabled until a folder is clicked in Dir1; restore needs
    // RestoreSourceFolder.
    OptAll->setEnabled(false);
    OptSelect->setEnabled(false);
    auto* restoreOptions = new QVBoxLayout(fraRestore);
    restoreOptions->addWidget(OptAll);
    restoreOptions->addWidget(OptSelect);
    restoreOptions->addStretch();
    hideKeepingPlace(fraRestore);

    Dir1 = named(new QTreeWidget, "Dir1");
    Dir1->header()->hide();
    Dir1->setMinimumSize(240, 220);
    hideKeepingPlace(Dir1);
    lstSelect = named(new QListWidget, "lstSelect");
    lstSelect->setMinimumSize(180, 220);
    hideKeepingPlace(lstSelect);

    cmdDone = named(new QPushButton(QStringLiteral("DONE")), "cmdDone");
    cmdDone->setAutoDefault(false);

    // Row 0 holds the options and the drive list, and rows 1 to 3 the folder entry across all
    // three columns. Row 4 holds the restore options, the tree and the file list, and column 1,
    // the tree, takes the extra width.
    auto* grid = new QGridLayout;
    grid->addWidget(fraOptions, 0, 0);
    grid->addWidget(Drive1, 0, 1, Qt::AlignTop);
    grid->addWidget(lblFolder, 1, 0, 1, 3);
    grid->addWidget(Label2, 2, 0, 1, 3);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(txtFolder, 1);
    folderRow->addWidget(cmdBrowse);
    grid->addLayout(folderRow, 3, 0, 1, 3);
    grid->addWidget(fraRestore, 4, 0);
    grid->addWidget(Dir1, 4, 1);
    grid->addWidget(lstSelect, 4, 2);
    grid->setColumnStretch(1, 1);

    auto* done = new QHBoxLayout;
    done->addStretch();
    done->addWidget(cmdDone);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(lblStatus);
    layout->addWidget(lblStatus1);
    layout->addLayout(grid);
    layout->addLayout(done);

    connect(OptBackup, &QRadioButton::clicked, this, [this] { OptBackup_Click(); });
    connect(OptRestore, &QRadioButton::clicked, this, [this] { OptRestore_Click(); });
    connect(OptAll, &QRadioButton::clicked, this, [this] { OptAll_Click(); });
    connect(OptSelect, &QRadioButton::clicked, this, [this] { OptSelect_Click(); });
    connect(txtFolder, &QLineEdit::returnPressed, this, [this] { txtFolder_Enter(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(Dir1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { Dir1_Click(item); });
    connect(Dir1, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { Dir1_Expand(item); });
    connect(lstSelect, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { lstSelect_Click(item); });
    // DONE accepts the dialog; hideEvent then puts Caps Lock back.
    connect(cmdDone, &QPushButton::clicked, this, &QDialog::accept);
}

void frmProcessDataFiles::centreOnScreen(const ScreenInfo& screen)
{
    // adjustSize runs first so width() and height() are those of the laid-out window. A 1920x1080
    // screen and a 600x400 window give the position (660, 340).
    adjustSize();
    const QSize area = screen.size();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
}

void frmProcessDataFiles::offerFolderChooser(StandardDialogs& dialogs, SettingsStore& settings)
{
    // Neither object is owned; both must outlive the dialog's use. Until this call, m_dialogs is
    // null and BROWSE is never shown.
    m_dialogs = &dialogs;
    m_settings = &settings;
    // From now on BROWSE keeps its place when hidden, like the other folder-entry controls; a
    // window without a chooser leaves no gap for it.
    QSizePolicy policy = cmdBrowse->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    cmdBrowse->setSizePolicy(policy);
}

void frmProcessDataFiles::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The flag stops a second show without a hide between from recording Caps Lock as already off,
    // which would leave it off after the window hides.
    if (m_locks && !m_capsTurnedOff) {
        m_capsWasOn = m_locks->isOn(LockKey::CapsLock);
        SetCapsLock(*m_locks, false);
        m_capsTurnedOff = true;
    }
}

void frmProcessDataFiles::hideEvent(QHideEvent* event)
{
    // Caps Lock goes back to the state saved at show. Clearing the flag lets the next show record
    // the state afresh.
    if (m_locks && m_capsTurnedOff) {
        SetCapsLock(*m_locks, m_capsWasOn);
        m_capsTurnedOff = false;
    }
    QDialog::hideEvent(event);
}

bool frmProcessDataFiles::eventFilter(QObject* watched, QEvent* event)
{
    // The focus coming back from a message box or another window is not the operator entering
    // the box: what was typed stays.
    if (watched == txtFolder && event->type() == QEvent::FocusIn) {
        // The cast holds because a FocusIn event is a QFocusEvent.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Tabbing or clicking into the box resets it to the drive. When a closed message box hands
        // the focus back, with ActiveWindowFocusReason, the typed path stays.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            txtFolder_GotFocus();
    }
    return QDialog::eventFilter(watched, event);
}

QString frmProcessDataFiles::chosenDrive() const
{
    // This is the root stored with the entry, not the displayed text; it is empty when no volume
    // is listed.
    return Drive1->currentData().toString();
}

void frmProcessDataFiles::showStatus(const QString& text, const QColor& colour)
{
    // Starting from the saved palette each time means a call without a colour returns the label to
    // its first colour instead of keeping the last one.
    QPalette palette = m_statusPalette;
    if (colour.isValid())
        palette.setColor(QPalette::WindowText, colour);
    lblStatus->setPalette(palette);
    lblStatus->setText(text);
}

// The example names a folder on the chosen volume, since drive letters exist only on Windows.
void frmProcessDataFiles::showExample()
{
    // A root given as "E:/" on Windows gives "Example E:\0929\".
    Label2->setText(QStringLiteral("Example ") + QDir::toNativeSeparators(chosenDrive() + QStringLiteral("0929/")));
}

void frmProcessDataFiles::Drive1_Change()
{
    // Clearing deletes the old items. Expanding the new root below lists its folders through
    // Dir1_Expand.
    Dir1->clear();
    const QString root = chosenDrive();
    // With no volumes at all, the tree stays empty.
    if (root.isEmpty())
        return;
    QTreeWidgetItem* top = folderItem(QDir::toNativeSeparators(root), root);
    Dir1->addTopLevelItem(top);
    top->setExpanded(true);
    // The example is refreshed only while it shows, that is, after Backup was chosen.
    if (!Label2->isHidden())
        showExample();
}

// Folders are listed when their parent is opened, so a large volume costs nothing up front.
void frmProcessDataFiles::Dir1_Expand(QTreeWidgetItem* item)
{
    // A folder is read once. Folders made later do not appear until a drive change rebuilds the
    // tree.
    if (item->data(0, ListedRole).toBool())
        return;
    item->setData(0, ListedRole, true);
    const QDir folder(item->data(0, PathRole).toString());
    const QStringList names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                               QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        item->addChild(folderItem(name, folder.filePath(name)));
    // An unreadable folder also gives an empty list, so it loses its arrow too.
    if (names.isEmpty())
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

void frmProcessDataFiles::OptBackup_Click()
{
    showStatus(QStringLiteral("ENTER THE DRIVE AND PATH TO STORE THE BACKUP FILES"));
    showExample();
    lblFolder->show();
    Label2->show();
    txtFolder->show();
    // BROWSE appears only after offerFolderChooser has been called.
    cmdBrowse->setVisible(m_dialogs != nullptr);
    txtFolder_GotFocus(); // the focus event comes only once the window is active
    txtFolder->setFocus();
}

void frmProcessDataFiles::txtFolder_GotFocus()
{
    // Each real entry into the box replaces its text with the chosen drive's root, so the operator
    // types on from the root.
    txtFolder->setText(QDir::toNativeSeparators(chosenDrive()));
    txtFolder->setCursorPosition(txtFolder->text().size());
}

void frmProcessDataFiles::txtFolder_Enter()
{
    // The box is upper-cased before it is read, so the folder used is the one the operator sees.
    txtFolder->setText(BackupFolderName(txtFolder->text()));
    const QString folder = txtFolder->text();
    // A relative path would land wherever the program happens to run.
    if (!QDir::isAbsolutePath(folder)) {
        // The message ends with the example from Label2, upper-cased.
        m_messages.inform(Title, QStringLiteral("ENTER THE DRIVE AND PATH TO STORE THE BACKUP FILES, ")
                                     + Label2->text().toUpper(),
                          MessageIcon::Exclamation);
        return;
    }
    // Only the last level is created: a parent that is missing is more likely a typing error.
    if (!FolderExists(folder) && !QDir().mkdir(folder)) {
        m_messages.inform(Title, QStringLiteral("CANNOT CREATE THE FOLDER ") + folder, MessageIcon::Exclamation);
        return;
    }
    // Cleared before and after the run, so dots from an earlier backup never show.
    lblStatus1->clear();
    // The copies run on the GUI thread without returning to the event loop. The callback therefore
    // repaints the label at once, or no dots would be seen until the end.
    const QList<CopyFailure> failures =
        RunCopyJobs(CopyJobs(m_areas.fileNames(), m_folders.dataPath(), folder), [this](int done) {
            lblStatus1->setText(ProgressDots(done));
            lblStatus1->repaint();
        });
    lblStatus1->clear();
    // The folder entry hides and Backup is cleared, so choosing Backup again starts from a fresh
    // box.
    lblFolder->hide();
    Label2->hide();
    txtFolder->hide();
    cmdBrowse->hide();
    txtFolder->clear();
    clearOption(OptBackup);
    // The folder the chooser starts in next time: one that took at least part of a backup.
    if (m_settings && failures.size() < m_areas.fileNames().size())
        m_settings->SaveSetting(Vrax, BackupSection, LastFolderKey, QDir::cleanPath(QDir::fromNativeSeparators(folder)));
    reportOutcome(QStringLiteral("BACKUP"), failures);
}

void frmProcessDataFiles::cmdBrowse_Click()
{
    // Read before the chooser opens, because giving the focus back below replaces the box's text
    // with the drive.
    const QString typed = txtFolder->text();
    // Used without a null check, because BROWSE is shown only after offerFolderChooser has set
    // both pointers.
    const QString last = m_settings->GetSetting(Vrax, BackupSection, LastFolderKey);
    // The chooser starts in the remembered folder while it exists, otherwise at the drive's root.
    // An empty result means Cancel.
    const QString chosen = m_dialogs->existingFolder(this, QStringLiteral("SELECT THE BACKUP FOLDER"),
                                                     !last.isEmpty() && FolderExists(last) ? last : chosenDrive());
    // Back into the box, which puts the drive there; then the chosen folder, or on Cancel the
    // path typed so far.
    txtFolder->setFocus();
    txtFolder->setText(chosen.isEmpty() ? typed : QDir::toNativeSeparators(chosen));
    txtFolder->setCursorPosition(txtFolder->text().size());
}

void frmProcessDataFiles::OptRestore_Click()
{
    // The tree shows now, but the two restore options stay disabled until a folder in it is
    // clicked.
    fraRestore->show();
    Dir1->show();
    showStatus(QStringLiteral("SELECT FOLDER TO RESTORE FROM"));
}

void frmProcessDataFiles::Dir1_Click(QTreeWidgetItem* item)
{
    RestoreSourceFolder = item->data(0, PathRole).toString();
    // The volume is noted now, so restore can tell whether it has gone away since the click.
    m_restoreVolume = VolumeOf(RestoreSourceFolder, m_volumes.roots());
    OptAll->setEnabled(true);
    OptSelect->setEnabled(true);
}

void frmProcessDataFiles::OptAll_Click()
{
    restore(m_areas.fileNames());
}

void frmProcessDataFiles::OptSelect_Click()
{
    showStatus(QStringLiteral("SELECT FOLDER TO RESTORE FROM"));
    lstSelect->show();
    // Cleared before filling, so choosing Select Database again does not list each name twice.
    lstSelect->clear();
    lstSelect->addItems(m_areas.fileNames());
}

void frmProcessDataFiles::lstSelect_Click(QListWidgetItem* item)
{
    // Each click restores only the clicked file.
    restore(QStringList(item->text()));
}

void frmProcessDataFiles::restore(const QStringList& fileNames)
{
    // A volume that has gone away since the folder was picked: nothing is copied, and the
    // operator is told so rather than shown a completed restore.
    if (!m_volumes.roots().contains(m_restoreVolume)) {
        showStatus(QStringLiteral("RESTORE NOT DONE"), Red);
        m_messages.inform(Title, QStringLiteral("THE DRIVE OF %1 IS NOT AVAILABLE. NOTHING WAS RESTORED.")
                                     .arg(QDir::toNativeSeparators(RestoreSourceFolder)),
                          MessageIcon::Exclamation);
        return;
    }
    const QString from = QDir::toNativeSeparators(RestoreSourceFolder);
    // Every source is checked and read before anything is written. Accepted entries carry their
    // bytes and refused ones carry a reason.
    const RestoreCheck check = checkRestoreSources(CopyJobs(fileNames, RestoreSourceFolder, m_folders.dataPath()));
    // When every file is refused, nothing changes, not even a safety folder.
    if (check.accepted.isEmpty()) {
        showStatus(QStringLiteral("RESTORE NOT DONE"), Red);
        Question box = failureBox(check.refused);
        box.text += QStringLiteral("\n\nNOTHING WAS RESTORED FROM %1.").arg(from);
        m_messages.ask(box);
        return;
    }
    // Nothing is kept in this folder unless the operator answers Yes.
    const QString safety = safetyFolderFor(m_folders.dataPath(), m_clock.now());
    if (!confirmRestore(check, from, safety)) {
        showStatus(QStringLiteral("RESTORE CANCELLED"));
        return;
    }
    // The current files are kept first. If that fails, nothing is overwritten, so no data-folder
    // file is replaced without a copy.
    const QString notKept = keepSafetyCopy(check.accepted, safety);
    if (!notKept.isEmpty()) {
        showStatus(QStringLiteral("RESTORE NOT DONE"), Red);
        m_messages.inform(Title, QStringLiteral("THE CURRENT FILES COULD NOT BE KEPT IN %1 (%2). NOTHING WAS RESTORED.")
                                     .arg(QDir::toNativeSeparators(safety), notKept),
                          MessageIcon::Exclamation);
        return;
    }
    // Refused files count as failures in the report, with any accepted file whose save failed. The
    // writes go on past a failure.
    QList<CopyFailure> failures = check.refused;
    for (const RestoreCopy& copy : check.accepted) {
        const QString failure = saveWholeFile(copy.job.destination, copy.bytes);
        if (!failure.isEmpty())
            failures.append({copy.job.fileName, failure});
    }
    // Shown even when some writes failed, because the safety copy was already made.
    lblStatus1->setText(QStringLiteral("THE FILES REPLACED ARE KEPT IN %1").arg(QDir::toNativeSeparators(safety)));
    reportOutcome(QStringLiteral("RESTORE"), failures);
}

bool frmProcessDataFiles::confirmRestore(const RestoreCheck& check, const QString& from, const QString& safety)
{
    const qsizetype count = check.accepted.size();
    // One file is named. More give a count, as in "REPLACE 5 AREA FILES IN THE DATA FOLDER WITH
    // THE COPIES IN ...".
    QString text = count == 1 ? QStringLiteral("REPLACE %1 IN THE DATA FOLDER WITH THE COPY IN %2?")
                                    .arg(check.accepted.first().job.fileName, from)
                              : QStringLiteral("REPLACE %1 AREA FILES IN THE DATA FOLDER WITH THE COPIES IN %2?")
                                    .arg(count)
                                    .arg(from);
    // A count of zero leaves out the warning about emptied areas.
    if (const int emptied = areasEmptiedBy(check.accepted))
        text += QStringLiteral("\n\n%1 OF THEM HOLD NO MEMBERS WHERE THE CURRENT FILE HOLDS SOME.").arg(emptied);
    if (!check.refused.isEmpty())
        text += QStringLiteral("\n\n%1 FILES CANNOT BE RESTORED FROM THERE AND ARE LEFT AS THEY ARE.").arg(check.refused.size());
    text += QStringLiteral("\n\nTHE CURRENT FILES ARE FIRST KEPT IN %1.").arg(QDir::toNativeSeparators(safety));
    // No is the default answer, so pressing Enter does not replace files.
    return m_messages.ask({Title, text, MessageIcon::Question, MessageButtons::YesNo, Answer::No}) == Answer::Yes;
}

void frmProcessDataFiles::reportOutcome(const QString& what, const QList<CopyFailure>& failures)
{
    if (failures.isEmpty()) {
        showStatus(what + QStringLiteral(" COMPLETE"), Green);
        return;
    }
    // Three failures give "BACKUP INCOMPLETE: 3 FILES NOT COPIED" in red, then the list; one
    // failure says "1 FILE NOT COPIED".
    showStatus(what + QStringLiteral(" INCOMPLETE: ") + QString::number(failures.size())
                   + (failures.size() == 1 ? QStringLiteral(" FILE NOT COPIED") : QStringLiteral(" FILES NOT COPIED")),
               Red);
    m_messages.ask(failureBox(failures));
}

} // namespace vrax
