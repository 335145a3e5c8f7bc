#pragma once

#include "copy_jobs.h"

#include <QDialog>
#include <QPalette>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vrax {

class AreaTable;
class Clock;
class FolderTree;
class KeyboardLocks;
class SettingsStore;
class StandardDialogs;
class MessageBoxes;
class ScreenInfo;
class Volumes;
struct RestoreCheck;

// Backs up the area files to a folder the operator types, or restores them, all or one, from a
// folder the operator picks. Offered when the main window closes; shown with exec().
//
// A restore checks its sources first, asks once, and keeps the current files in a dated safety
// folder before it replaces any, so that a wrong restore can be undone.
class frmProcessDataFiles final : public QDialog {
    Q_OBJECT
public:
    frmProcessDataFiles(const AreaTable& areas, const FolderTree& folders, MessageBoxes& messages,
                        const ScreenInfo& screen, const Volumes& volumes, const Clock& clock,
                        QWidget* parent = nullptr);

    // Caps Lock is turned off while the window is shown and put back as it was when it hides,
    // so that a typed path keeps its letter case.
    void useKeyboardLocks(KeyboardLocks& locks) { m_locks = &locks; }
    // Offers a folder chooser beside the typed backup path; the last backup folder is kept in
    // the settings and the chooser starts there.
    void offerFolderChooser(StandardDialogs& dialogs, SettingsStore& settings);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void centreOnScreen(const ScreenInfo& screen);

    void Drive1_Change();
    void OptBackup_Click();
    void txtFolder_GotFocus();
    void txtFolder_Enter();
    void cmdBrowse_Click();
    void OptRestore_Click();
    void Dir1_Click(QTreeWidgetItem* item);
    void Dir1_Expand(QTreeWidgetItem* item);
    void OptAll_Click();
    void OptSelect_Click();
    void lstSelect_Click(QListWidgetItem* item);

    void restore(const QStringList& fileNames);
    // Asks once before a restore replaces anything; true on Yes.
    bool confirmRestore(const RestoreCheck& check, const QString& from, const QString& safety);
    void reportOutcome(const QString& what, const QList<CopyFailure>& failures);
    void showStatus(const QString& text, const QColor& colour = {});
    QString chosenDrive() const;
    void showExample();

    const AreaTable& m_areas;
    const FolderTree& m_folders;
    MessageBoxes& m_messages;
    const Volumes& m_volumes;
    const Clock& m_clock;
    KeyboardLocks* m_locks = nullptr;
    bool m_capsWasOn = false;
    bool m_capsTurnedOff = false;
    StandardDialogs* m_dialogs = nullptr;
    SettingsStore* m_settings = nullptr;

    // The full path of the folder last clicked in Dir1, and the volume it lies on.
    QString RestoreSourceFolder;
    QString m_restoreVolume;
    QPalette m_statusPalette;

    QLabel* Label1 = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblStatus1 = nullptr;
    QGroupBox* fraOptions = nullptr;
    QRadioButton* OptRestore = nullptr;
    QRadioButton* OptBackup = nullptr;
    QComboBox* Drive1 = nullptr;
    QLabel* lblFolder = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtFolder = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QGroupBox* fraRestore = nullptr;
    QRadioButton* OptAll = nullptr;
    QRadioButton* OptSelect = nullptr;
    QTreeWidget* Dir1 = nullptr;
    QListWidget* lstSelect = nullptr;
    QPushButton* cmdDone = nullptr;
};

} // namespace vrax
