#pragma once

#include "roster_load.h"

#include <QDialog>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace vrax {

class HttpClient;
class MainWindow;
class RosterStore;

// The main window's controls that the roster window writes.
struct NetInfoControls {
    QLabel* lblNetCtl = nullptr;
    QLabel* lblNetMgr = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* CmdChange = nullptr;
    QListWidget* lst1 = nullptr; // the members list
};

// "Change NET CONTROL/MANAGER": the weekday roster and the alternates, refreshed from the net's
// server when the window opens; sets the session's net control (OK), changes a weekday's station
// for good (ADD), keeps the alternates (ADD ALT NC, EDIT, the list's pop-up menu) and changes the
// net manager (CHANGE). It writes the main window's net control and manager captions and runs the
// identification reminder only for the operator who calls the net.
class FrmNetCtl : public QDialog {
    Q_OBJECT
public:
    FrmNetCtl(MainWindow& window, const NetInfoControls& mainControls, RosterStore& store, HttpClient& http,
              RosterSource source, bool openedFromMenu);

    // Fills the window from the stored roster, centres it on the screen, shows it and then
    // refreshes the roster from the server; the window is on screen while the server is asked.
    void Form_Load();

    bool EditAlternateMode() const { return m_editAlternateMode; }

    void lst1_Click();
    void lstAltNC_Click();
    void lstAltNC_MouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void TxtCtlCall_Enter();
    void txtDay_Check();
    void cmdOK_Click();
    void cmdAdd_Click();
    void cmdAddAltNC_Click();
    void mnuEditEdit_Click();
    void cmdEdit_Click();
    void mnuEditDelete_Click();
    void CmdChange_Click();
    void cmdClrNC_Click();
    void CmdClrNM_Click();
    void cmdClose_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void ReloadWeekdayList();
    void ReloadAlternateList();
    void showLists(const RosterLists& lists);
    enum class StatusKind { Waiting, Done, Problem };
    void showStatus(const QString& text, StatusKind kind);
    // Tells whether a roster change reached the disk: `savedText`, or why `what` was not saved.
    bool tellSave(bool saved, const QString& what, const QString& savedText);
    void loadInstructions();
    void centreOnScreen();
    void Form_Unload();
    void emptyStationBoxes();
    // Puts the list's chosen line into the name and call boxes; false when no line is chosen.
    bool pickStation(const QListWidget* list);
    void setManagerCaption();

    MainWindow& m_window;
    NetInfoControls m_main;
    RosterStore& m_store;
    HttpClient& m_http;
    RosterSource m_source;
    bool m_openedFromMenu;
    bool m_editAlternateMode = false;

    QPlainTextEdit* m_txtInstr = nullptr;
    QListWidget* m_lst1 = nullptr;
    QListWidget* m_lstAltNC = nullptr;
    QPushButton* m_cmdAddAltNC = nullptr;
    QPushButton* m_cmdEdit = nullptr;
    QLineEdit* m_TxtCtlName = nullptr;
    QLineEdit* m_TxtCtlCall = nullptr;
    QLabel* m_lblDay = nullptr;
    QLineEdit* m_txtDay = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdClrNC = nullptr;
    QLineEdit* m_TxtMgrName = nullptr;
    QLineEdit* m_TxtMgrCall = nullptr;
    QPushButton* m_CmdChange = nullptr;
    QPushButton* m_CmdClrNM = nullptr;
    QPushButton* m_cmdClose = nullptr;
    QLabel* m_lblRosterStatus = nullptr;
    QMenu* m_mnuAltNC = nullptr;
    QAction* m_mnuEditEdit = nullptr;
    QAction* m_mnuEditDelete = nullptr;
};

} // namespace vrax
