#pragma once

#include "net_session.h"
#include "session_event.h"
#include "startup_values.h"

#include <QEvent>
#include <QMainWindow>

#include <functional>

class QAction;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTextEdit;
class QTimer;

namespace vrax {

class AreaTable;
class CaretLineEdit;
class CheckList;
class Clock;
class FolderTree;
class IdReminder;
class KeyboardLocks;
class MemberStore;
class MessageBoxes;
class SettingsStore;
class SoundPlayer;
struct FindResult;
class ScreenInfo;

// What the main window works with; the composition root owns them all.
struct SessionServices {
    SettingsStore& settings;
    const FolderTree& folders;
    const AreaTable& areas;
    MemberStore& store;
    const Clock& clock;
    MessageBoxes& messages;
    SoundPlayer& sound;
    KeyboardLocks& locks;
    const ScreenInfo& screen;
    // Ends the process at once, without closing any window (the error handler's last step).
    std::function<void()> endProgramNow;
    // Shows a pop-up menu at the pointer; the chosen command runs before it returns.
    std::function<void(QMenu*, const QPoint&)> showPopup = {};
    // Opens the backup and restore window modally.
    std::function<void()> openBackupWindow = {};
};

// State of a subsystem that outlives the run in the settings (the printer font, for one): the
// main window's start-up restores it, except on the first run, and the window's close and the
// error handler store it.
class KeptState {
public:
    enum class End { WindowClose, ErrorHandler };
    virtual ~KeptState() = default;
    virtual void restore() = 0;
    virtual void store(End end) = 0;
};

// The main window of a net session: check-in box, counters, county list, members list,
// non-listed stations, member panel frame, preamble. It owns the session state; the member
// commands and other windows attach to its controls and menu commands.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(SessionServices services, StartupValues startup, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The client area the controls' designed places and fonts are made for.
    static constexpr QSize DesignedClientSize{1904, 976};

    // Runs the window's start-up once, before it is first shown.
    void Form_Load();
    // Joins a subsystem's kept state to the start-up and close; call before Form_Load.
    void addKeptState(KeptState& state) { m_keptStates.append(&state); }

    NetSession& session() { return m_session; }
    const StartupValues& startup() const { return m_startup; }
    // The roster window's way in when it changes the session's net control or manager: the values
    // behind the captions, and the identification reminder, which runs only for the operator who
    // calls the net (stopping it also ends a reminder that is blinking).
    StartupValues& startup() { return m_startup; }
    void setIdReminderRunning(bool running);
    SessionServices& services() { return m_services; }

    // Helpers the member commands share with the session.
    void Change_Caret();
    void focusCheckinBox();
    void NotifySound();
    void setStatus(const QString& text);
    QString status() const;
    int checkinCount() const;
    void setCheckinCount(int count);
    // The current line of the members list, or "" when none.
    QString currentMemberLine() const;
    QGroupBox* memberPanelFrame() const { return m_fraAdd; }
    QLabel* idTimeLabel() const { return m_lblIDTime; }

    // Records a call in the check-in table and counts it; false when the table is full.
    bool checkInAddedMember(const QString& call, const QString& line);

    // Shows the error, stores the crash state and ends the program at once.
    void ErrorHandler(const QString& description);

    // Session events: raises sessionEvent() with the counts and the time filled in. The member
    // commands call it too where they change the session.
    void noteSessionEvent(SessionEvent event);
    // Puts a session's state back on screen (a session brought back after the program ended
    // without closing). Writes nothing to the area files.
    void restoreSession(const SessionSnapshot& snapshot);

    // Event handlers, named as the operators' manual names the controls.
    void txtChkin_Enter();
    void lstCounties_Click();
    void lst1_Click(int row);
    void lst1_MouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void lblTraffic_MouseDown(Qt::MouseButton button);
    void mnuEditDeleteCheckin_Click();
    void cmdClear_Click();
    void cmdExit_Click();
    void mnuFileCrashRecovery_Click();
    void Form_Unload();

signals:
    void sessionEvent(const vrax::SessionEvent& event);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    QAction* addAction(QMenu* menu, const QString& objectName, const QString& caption,
                       const QKeySequence& shortcut = {});
    void wireCountyList();
    void countyMouseEvent(QEvent::Type type);
    bool isMenuShortcut(const QKeyEvent* key) const;
    // The area's problem for the status line, or "".
    QString addCountyIfPopulated(int areaIndex);
    void setDatabaseTitle();
    void loadOptions();
    void loadPreamble();
    void toggleOption(QAction* item, const QString& key);
    void showRoster(const QString& areaName);
    void showCheckinView(const QString& phase);
    void checkInFromRoster(int row, const QString& call, int target);
    void noteWeekdayMark(QLatin1String status);
    // The status-line texts of the areas a check-in search could not read.
    QStringList searchProblems(const FindResult& found) const;
    // Writes a checked-in member's date; "" or why it was not saved.
    QString stampCheckinDate(const QString& path, int slot, const QString& date);
    int trafficCount() const;
    void setTrafficCount(int count);

    SessionServices m_services;
    StartupValues m_startup;
    NetSession m_session;
    bool m_unloaded = false;
    bool m_closingForSession = false;
    QList<KeptState*> m_keptStates;
    // A mouse button is down on the county list; the row whose handling ran last.
    bool m_countyPressed = false;
    int m_countyShownRow = -1;

    CaretLineEdit* m_txtChkin = nullptr;
    QLabel* m_lblStatus = nullptr;
    QLabel* m_lblChkins = nullptr;
    QLabel* m_lblTraffic = nullptr;
    QLabel* m_lblNetCtl = nullptr;
    QLabel* m_lblNetMgr = nullptr;
    QLabel* m_label4 = nullptr;
    QListWidget* m_lstCounties = nullptr;
    CheckList* m_lst1 = nullptr;
    QGroupBox* m_fraStations = nullptr;
    QListWidget* m_lstEarly = nullptr;
    QListWidget* m_lstDS = nullptr;
    QListWidget* m_lst30 = nullptr;
    QGroupBox* m_fraAdd = nullptr;
    QGroupBox* m_fraPreamble = nullptr;
    QLabel* m_lblIDTime = nullptr;
    QTextEdit* m_rtxtPreamble = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QTimer* m_IDTimer = nullptr;
    QTimer* m_Timer1 = nullptr;
    IdReminder* m_idReminder = nullptr;

    QMenu* m_mnuEdit = nullptr;
    QAction* m_mnuFileCrashRecovery = nullptr;
    QAction* m_mnuEditDelete = nullptr;
    QAction* m_mnuEditEdit = nullptr;
    QAction* m_mnuChgCtl = nullptr;
    QAction* m_mnuOptionsRetainCheckmark = nullptr;
    QAction* m_mnuOptionsDisableDing = nullptr;
    QAction* m_mnuOptionsDisablePreambleWindow = nullptr;
    QAction* m_mnuOptionsChangeQRZLogin = nullptr;
};

} // namespace vrax
