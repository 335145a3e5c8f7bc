/*
 * A dialog for choosing today's net control and the net manager and for maintaining the weekday
 * roster and the alternates list. Form_Load fills the boxes from the main window's startup values,
 * shows the stored lists, shows the window and then asks the server through LoadServerRoster,
 * whose lists replace the stored ones. Roster changes go through RosterStore, and tellSave reports
 * each outcome in the status label. OK and Change write captions onto the main window's controls
 * held in m_main and update the shared StartupValues. The event filter drives the keyboard flow:
 * Enter moves between boxes or checks them, and leaving a box upper-cases it.
 */
#include "frm_net_ctl.h"

#include "callsign.h"
#include "folder_tree.h"
#include "main_window.h"
#include "message_boxes.h"
#include "net_control.h"
#include "roster_store.h"
#include "screen_info.h"
#include "settings_store.h"
#include "whole_file.h"
#include "widget_builders.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace vrax {

namespace {
// Used both for the status label after a successful save or load and for the main window's change
// button.
const QString Green = QStringLiteral("background-color: rgb(0, 255, 0);");
const QString Yellow = QStringLiteral("background-color: rgb(255, 255, 0);");

QListWidget* makeRosterList(QWidget* parent, const QString& objectName)
{
    QListWidget* list = makeList(parent, objectName);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Room for the seven weekdays or the seven alternates, no more.
    const int rowHeight = list->fontMetrics().lineSpacing() + 2;
    // 7.5 rows plus both frame edges. For example, lineSpacing 16 and frameWidth 1 give rows of 18
    // and a height of 126 + 9 + 2 = 137.
    list->setFixedHeight(7 * rowHeight + rowHeight / 2 + 2 * list->frameWidth());
    return list;
}

// The row of the selected line, -1 when no line is selected.
int selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // In single selection there is at most one selected item.
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

bool isTyping(const QFocusEvent* event)
{
    // Another window or a menu taking the focus for a while is not the operator leaving the box.
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

// Only a key press of the main Return key or the keypad Enter key counts.
bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// setText is called only when the case changes, so an already upper-case box keeps its cursor and
// fires no textChanged.
void upperCase(QLineEdit* box)
{
    const QString upper = box->text().toUpper();
    if (upper != box->text())
        box->setText(upper);
}

// A text file as the operator may have saved it: UTF-8, or else one byte a character. A file
// larger than any text the program shows is no such text.
QString readText(const QString& path)
{
    // A pipe or a device in its place must not hang the window.
    const FileRead read = readRegularFile(path, TextFileCap);
    // An unreadable or non-regular file, or one cut at TextFileCap, shows no instructions at all
    // rather than part of them.
    if (read.kind != ReadKind::Read || read.cut())
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(read.bytes);
    // When the bytes are not valid UTF-8, they are decoded once more as Latin-1, one character per
    // byte.
    return utf8.hasError() ? QString::fromLatin1(read.bytes) : text;
}
} // namespace

// The main window is the Qt parent, so this dialog is owned by it and stays above it.
FrmNetCtl::FrmNetCtl(MainWindow& window, const NetInfoControls& mainControls, RosterStore& store, HttpClient& http,
                     RosterSource source, bool openedFromMenu)
    : QDialog(&window)
    , m_window(window)
    , m_main(mainControls)
    , m_store(store)
    , m_http(http)
    , m_source(std::move(source))
    , m_openedFromMenu(openedFromMenu)
{
    setObjectName(QStringLiteral("FrmNetCtl"));
    setWindowTitle(QStringLiteral("Change NET CONTROL/MANAGER"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildControls();
    // Form_Unload runs each time the dialog reports that it has finished.
    connect(this, &QDialog::finished, this, [this] { Form_Unload(); });
}

// One grid holds four things: the two list frames on top, the control and manager frames below
// them, the instructions across the width, and the status label with Close at the bottom.
void FrmNetCtl::buildControls()
{
    auto* grid = new QGridLayout(this);

    auto* Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("NET CONTROLS"));
    m_lst1 = makeRosterList(Frame1, QStringLiteral("lst1"));
    auto* weekdayLayout = new QVBoxLayout(Frame1);
    weekdayLayout->addWidget(m_lst1);
    weekdayLayout->addStretch(1);
    grid->addWidget(Frame1, 0, 0);

    auto* fraAltNC = makeFrame(this, QStringLiteral("fraAltNC"), QStringLiteral("ALT NET CONTROLS"));
    auto* altLayout = new QVBoxLayout(fraAltNC);
    m_lstAltNC = makeRosterList(fraAltNC, QStringLiteral("lstAltNC"));
    altLayout->addWidget(m_lstAltNC);
    auto* altButtons = new QHBoxLayout;
    m_cmdAddAltNC = makeButton(fraAltNC, QStringLiteral("cmdAddAltNC"), QStringLiteral("ADD ALT NC"));
    m_cmdEdit = makeButton(fraAltNC, QStringLiteral("cmdEdit"), QStringLiteral("EDIT"));
    altButtons->addWidget(m_cmdAddAltNC);
    altButtons->addWidget(m_cmdEdit);
    altLayout->addLayout(altButtons);
    grid->addWidget(fraAltNC, 0, 1);

    auto* FraNetCtl = makeFrame(this, QStringLiteral("FraNetCtl"), QStringLiteral("NET CONTROL OPERATIONS"));
    auto* ctlGrid = new QGridLayout(FraNetCtl);
    m_TxtCtlName = makeBox(FraNetCtl, QStringLiteral("TxtCtlName"));
    m_TxtCtlCall = makeBox(FraNetCtl, QStringLiteral("TxtCtlCall"));
    m_txtDay = makeBox(FraNetCtl, QStringLiteral("txtDay"));
    m_lblDay = makeLabel(FraNetCtl, QStringLiteral("lblDay"), QStringLiteral("DAY"));
    ctlGrid->addWidget(makeLabel(FraNetCtl, QStringLiteral("LblNetCtlName"), QStringLiteral("NAME")), 0, 0);
    ctlGrid->addWidget(m_TxtCtlName, 0, 1, 1, 2);
    ctlGrid->addWidget(makeLabel(FraNetCtl, QStringLiteral("LblCtlCall"), QStringLiteral("CALL")), 1, 0);
    ctlGrid->addWidget(m_TxtCtlCall, 1, 1, 1, 2);
    ctlGrid->addWidget(m_lblDay, 2, 0);
    ctlGrid->addWidget(m_txtDay, 2, 1, 1, 2);
    m_cmdAdd = makeButton(FraNetCtl, QStringLiteral("cmdAdd"), QStringLiteral("ADD"));
    m_cmdOK = makeButton(FraNetCtl, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    m_cmdClrNC = makeButton(FraNetCtl, QStringLiteral("cmdClrNC"), QStringLiteral("&CLEAR"));
    auto* ctlButtons = new QHBoxLayout;
    ctlButtons->addWidget(m_cmdAdd);
    ctlButtons->addWidget(m_cmdOK);
    ctlButtons->addWidget(m_cmdClrNC);
    ctlGrid->addLayout(ctlButtons, 3, 0, 1, 3);
    ctlGrid->setColumnStretch(1, 1);
    grid->addWidget(FraNetCtl, 1, 0);

    auto* FraNetMgr = makeFrame(this, QStringLiteral("FraNetMgr"), QStringLiteral("NET MANAGER"));
    auto* mgrGrid = new QGridLayout(FraNetMgr);
    m_TxtMgrName = makeBox(FraNetMgr, QStringLiteral("TxtMgrName"));
    m_TxtMgrCall = makeBox(FraNetMgr, QStringLiteral("TxtMgrCall"));
    mgrGrid->addWidget(makeLabel(FraNetMgr, QStringLiteral("Label2"), QStringLiteral("NAME")), 0, 0);
    mgrGrid->addWidget(m_TxtMgrName, 0, 1);
    mgrGrid->addWidget(makeLabel(FraNetMgr, QStringLiteral("Label1"), QStringLiteral("CALL")), 1, 0);
    mgrGrid->addWidget(m_TxtMgrCall, 1, 1);
    m_CmdChange = makeButton(FraNetMgr, QStringLiteral("CmdChange"), QStringLiteral("CHANGE"));
    m_CmdClrNM = makeButton(FraNetMgr, QStringLiteral("CmdClrNM"), QStringLiteral("&CLEAR"));
    auto* mgrButtons = new QHBoxLayout;
    mgrButtons->addWidget(m_CmdChange);
    mgrButtons->addWidget(m_CmdClrNM);
    mgrGrid->addLayout(mgrButtons, 2, 0, 1, 2);
    mgrGrid->setRowStretch(3, 1);
    mgrGrid->setColumnStretch(1, 1);
    grid->addWidget(FraNetMgr, 1, 1);

    auto* Frame2 = makeFrame(this, QStringLiteral("Frame2"), QStringLiteral("INSTRUCTIONS"));
    m_txtInstr = named(new QPlainTextEdit(Frame2), QStringLiteral("txtInstr"));
    m_txtInstr->setReadOnly(true); // help text: nothing typed here would be kept
    m_txtInstr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(Frame2))->addWidget(m_txtInstr);
    grid->addWidget(Frame2, 2, 0, 1, 2);

    auto* bottom = new QHBoxLayout;
    m_lblRosterStatus = makeLabel(this, QStringLiteral("lblRosterStatus"), QString());
    m_lblRosterStatus->setWordWrap(true);
    m_lblRosterStatus->setMargin(4);
    bottom->addWidget(m_lblRosterStatus, 1);
    m_cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("CLOSE"));
    bottom->addWidget(m_cmdClose, 0, Qt::AlignBottom);
    grid->addLayout(bottom, 3, 0, 1, 2);
    // The instructions row takes any extra height.
    grid->setRowStretch(2, 1);

    // This menu is never on a menu bar; it pops up from a right-click on the alternates list.
    m_mnuAltNC = new QMenu(QStringLiteral("&AltNC"), this);
    m_mnuAltNC->setObjectName(QStringLiteral("mnuAltNC"));
    m_mnuEditEdit = m_mnuAltNC->addAction(QStringLiteral("&Edit"));
    m_mnuEditEdit->setObjectName(QStringLiteral("mnuEditEdit"));
    m_mnuEditDelete = m_mnuAltNC->addAction(QStringLiteral("&Delete"));
    m_mnuEditDelete->setObjectName(QStringLiteral("mnuEditDelete"));

    // Edit is enabled by a mouse press in the name or call box. Add is enabled by a passing day
    // check. OK is enabled by picking a station, by a passing day check or by the Edit menu item.
    m_cmdEdit->setEnabled(false);
    m_cmdAdd->setEnabled(false);
    m_cmdOK->setEnabled(false);

    // The tab positions of the boxes: both names, then the day, then the manager's call.
    setTabOrder(m_TxtCtlName, m_TxtCtlCall);
    setTabOrder(m_TxtCtlCall, m_TxtMgrName);
    setTabOrder(m_TxtMgrName, m_txtDay);
    setTabOrder(m_txtDay, m_TxtMgrCall);
    // Each widget in the list is chained after the one before it, continuing from the manager's
    // call box.
    QWidget* previous = m_TxtMgrCall;
    for (QWidget* next : std::initializer_list<QWidget*>{m_cmdAdd, m_cmdOK, m_cmdClrNC, m_CmdChange, m_CmdClrNM, m_lst1,
                                                         m_lstAltNC, m_cmdAddAltNC, m_cmdEdit, m_cmdClose, m_txtInstr}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // Mouse presses land on a list's viewport rather than on the list itself, so the viewport is
    // the object watched for right-clicks.
    for (QObject* watched : std::initializer_list<QObject*>{m_TxtCtlName, m_TxtCtlCall, m_txtDay, m_TxtMgrName,
                                                            m_TxtMgrCall, m_lstAltNC->viewport()})
        watched->installEventFilter(this);

    connect(m_lst1, &QListWidget::itemClicked, this, [this] { lst1_Click(); });
    connect(m_lstAltNC, &QListWidget::itemClicked, this, [this] { lstAltNC_Click(); });
    // Moving through a list with the arrow keys picks the line as a click does.
    connect(m_lst1, &QListWidget::currentRowChanged, this, [this](int row) {
        // The focus test keeps rows set by code, such as those from clear() or addItems while
        // another widget has focus, from overwriting the boxes.
        if (row >= 0 && m_lst1->hasFocus())
            lst1_Click();
    });
    connect(m_lstAltNC, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && m_lstAltNC->hasFocus())
            lstAltNC_Click();
    });
    connect(m_cmdOK, &QPushButton::clicked, this, &FrmNetCtl::cmdOK_Click);
    connect(m_cmdAdd, &QPushButton::clicked, this, &FrmNetCtl::cmdAdd_Click);
    connect(m_cmdAddAltNC, &QPushButton::clicked, this, &FrmNetCtl::cmdAddAltNC_Click);
    connect(m_cmdEdit, &QPushButton::clicked, this, &FrmNetCtl::cmdEdit_Click);
    connect(m_CmdChange, &QPushButton::clicked, this, &FrmNetCtl::CmdChange_Click);
    connect(m_cmdClrNC, &QPushButton::clicked, this, &FrmNetCtl::cmdClrNC_Click);
    connect(m_CmdClrNM, &QPushButton::clicked, this, &FrmNetCtl::CmdClrNM_Click);
    connect(m_cmdClose, &QPushButton::clicked, this, &FrmNetCtl::cmdClose_Click);
    connect(m_mnuEditEdit, &QAction::triggered, this, &FrmNetCtl::mnuEditEdit_Click);
    connect(m_mnuEditDelete, &QAction::triggered, this, &FrmNetCtl::mnuEditDelete_Click);
}

void FrmNetCtl::Form_Load()
{
    const StartupValues& startup = m_window.startup();
    m_txtDay->setText(startup.TodayWeekdayName);
    // The manager boxes are filled only when the main window's manager caption exists and has
    // text.
    if (m_main.lblNetMgr && !m_main.lblNetMgr->text().isEmpty()) {
        m_TxtMgrName->setText(startup.NetManagerName);
        m_TxtMgrCall->setText(startup.NetManagerCall);
    }
    loadInstructions();
    showLists(storedRosterLists(m_store));
    // The stored lists and this waiting status are in place before the window is shown and the
    // server is asked.
    showStatus(QStringLiteral("ASKING THE NET'S SERVER FOR THE ROSTER..."), StatusKind::Waiting);

    adjustSize();
    centreOnScreen();
    show();
    m_TxtCtlName->setFocus();

    const RosterLoad load
        = LoadServerRoster(m_http, m_source, m_store, m_window.services().folders.driveRoot() + QStringLiteral("encdb.txt"));
    showLists(load.lists);
    // Only an Updated outcome shows in green; every other outcome shows as a problem.
    showStatus(load.status, load.outcome == RosterLoad::Outcome::Updated ? StatusKind::Done : StatusKind::Problem);
}

void FrmNetCtl::centreOnScreen()
{
    const QSize screen = m_window.services().screen.size();
    // Centres on the screen size using the size that adjustSize has just set.
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

void FrmNetCtl::loadInstructions()
{
    const QString folder = m_window.services().folders.appDataPath();
    // The file name is appended directly to the folder path. An empty folder path gives empty
    // instructions.
    m_txtInstr->setPlainText(folder.isEmpty() ? QString() : readText(folder + QStringLiteral("AltNCS.txt")));
}

void FrmNetCtl::showLists(const RosterLists& lists)
{
    m_lst1->clear();
    m_lst1->addItems(lists.weekdays);
    m_lstAltNC->clear();
    m_lstAltNC->addItems(lists.alternates);
}

void FrmNetCtl::showStatus(const QString& text, StatusKind kind)
{
    m_lblRosterStatus->setText(text);
    switch (kind) {
    case StatusKind::Waiting: m_lblRosterStatus->setStyleSheet(QString()); break;
    case StatusKind::Done: m_lblRosterStatus->setStyleSheet(Green); break;
    case StatusKind::Problem: m_lblRosterStatus->setStyleSheet(QStringLiteral("color: rgb(176, 0, 0);")); break;
    }
}

// Returns `saved`. A failure shows the store's not-saved text for `what` and sounds the main
// window's notification.
bool FrmNetCtl::tellSave(bool saved, const QString& what, const QString& savedText)
{
    if (saved) {
        showStatus(savedText, StatusKind::Done);
        return true;
    }
    showStatus(m_store.settings().notSavedText(what), StatusKind::Problem);
    m_window.NotifySound();
    return false;
}

// Rebuilds the list from the store's lines, not from the server.
void FrmNetCtl::ReloadWeekdayList()
{
    m_lst1->clear();
    m_lst1->addItems(m_store.weekdayLines());
}

void FrmNetCtl::ReloadAlternateList()
{
    m_lstAltNC->clear();
    m_lstAltNC->addItems(m_store.alternates());
}

// The first finish after a menu opening only clears the flag. Every other finish sends focus to
// the main window's check-in box.
void FrmNetCtl::Form_Unload()
{
    if (m_openedFromMenu)
        m_openedFromMenu = false;
    else
        m_window.focusCheckinBox();
}

// Works on the current item rather than the selection. With no current line the boxes and OK are
// left as they are.
bool FrmNetCtl::pickStation(const QListWidget* list)
{
    const QListWidgetItem* line = list->currentItem();
    if (!line)
        return false;
    const SplitStation station = SplitLine(line->text());
    m_TxtCtlName->setText(station.name);
    m_TxtCtlCall->setText(station.call);
    m_cmdOK->setEnabled(true);
    return true;
}

void FrmNetCtl::lst1_Click() { pickStation(m_lst1); }

void FrmNetCtl::lstAltNC_Click()
{
    if (!pickStation(m_lstAltNC))
        return;
    // OK tells today's station from a stand-in by the weekday line chosen; an alternate is none.
    m_lst1->clearSelection();
    // Clearing the current row as well makes selectedRow(m_lst1) return -1, so OK treats the pick
    // as not today's line.
    m_lst1->setCurrentRow(-1);
}

void FrmNetCtl::lstAltNC_MouseDown(Qt::MouseButton button, const QPoint& globalPos)
{
    if (button != Qt::RightButton)
        return;
    // The pop-up acts on the line under the pointer; a line not yet chosen is chosen as a click
    // would, and the line already chosen keeps what was typed over it.
    QListWidgetItem* line = m_lstAltNC->itemAt(m_lstAltNC->viewport()->mapFromGlobal(globalPos));
    // Pressing on empty space or on the line already chosen leaves the boxes as they are, yet the
    // menu still opens.
    if (line && selectedRow(m_lstAltNC) != m_lstAltNC->row(line)) {
        m_lstAltNC->setCurrentItem(line);
        lstAltNC_Click();
    }
    m_window.services().showPopup(m_mnuAltNC, globalPos);
}

void FrmNetCtl::TxtCtlCall_Enter()
{
    // While an alternate is being edited the day box is hidden, so Enter in the call box does
    // nothing.
    if (m_editAlternateMode)
        return;
    // A valid call moves focus to the day box with OtherFocusReason. That focus-in passes
    // isTyping, so the filter runs txtDay_Check at once. The day box already holds today's weekday
    // from Form_Load, so this normally enables OK and Add.
    if (IsValidCall(m_TxtCtlCall->text().toUpper())) {
        m_txtDay->setFocus(Qt::OtherFocusReason);
    } else {
        m_TxtCtlCall->clear();
        m_TxtCtlCall->setFocus(Qt::OtherFocusReason);
        m_window.NotifySound();
    }
}

void FrmNetCtl::txtDay_Check()
{
    // weekdayOfDayBox gives the weekday for the typed text, or empty text when there is none. An
    // empty result clears the box and keeps focus there.
    const QString day = weekdayOfDayBox(m_txtDay->text());
    if (day.isEmpty()) {
        m_txtDay->clear();
        m_txtDay->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The box is rewritten with the weekday found, and that is the form cmdAdd reads back later.
    m_txtDay->setText(day);
    m_cmdOK->setEnabled(true);
    m_cmdAdd->setEnabled(true);
}

void FrmNetCtl::setManagerCaption()
{
    // Besides the main window's caption, the startup values are updated so that the next Form_Load
    // shows this manager.
    m_main.lblNetMgr->setText(netInfoCaption(m_TxtMgrName->text(), m_TxtMgrCall->text()));
    // Opened again, this window shows the manager of the caption, not the one of the start.
    StartupValues& startup = m_window.startup();
    startup.NetManagerName = m_TxtMgrName->text();
    startup.NetManagerCall = m_TxtMgrCall->text();
}

void FrmNetCtl::cmdOK_Click()
{
    // Nothing happens without a control name and a manager call.
    if (m_TxtCtlName->text().isEmpty() || m_TxtMgrCall->text().isEmpty())
        return;
    upperCase(m_TxtMgrCall);
    m_main.lblNetCtl->setText(netInfoCaption(m_TxtCtlName->text(), m_TxtCtlCall->text()));
    setManagerCaption();

    StartupValues& startup = m_window.startup();
    // isTodaysLine compares today's weekday number with the selected weekday row. An alternate
    // pick left that row at -1.
    if (isTodaysLine(weekdayNumber(startup.TodayWeekdayName), selectedRow(m_lst1))) {
        m_main.Label4->setText(QStringLiteral("NET CONTROL"));
        m_main.CmdChange->setStyleSheet(Green);
    } else {
        m_main.Label4->setText(QStringLiteral("ALT NET CONTROL"));
        m_main.CmdChange->setStyleSheet(Yellow);
        m_main.CmdChange->setText(QStringLiteral("CHANGED"));
    }
    startup.NetControlChanged = true;

    const SettingsStore& settings = m_window.services().settings;
    const QString userName = settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Name"));
    const QString userCall = settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Call"));
    // Name and call are parsed back from the caption just written, not from the boxes.
    const NetControlStation station = netControlFromCaption(m_main.lblNetCtl->text());
    startup.TodayNetControlName = station.name;
    startup.TodayNetControlCall = station.call;
    // The ID reminder runs only when operatorIsNetControl matches this station with the stored
    // user name and call.
    m_window.setIdReminderRunning(operatorIsNetControl(station, userName, userCall));
    close();
}

void FrmNetCtl::cmdAdd_Click()
{
    const Answer answer = m_window.services().messages.ask(
        {QString(), QStringLiteral("THIS WILL PERMANENTLY CHANGE THE SELECTED DAY'S NET CONTROL. ARE YOU SURE?"),
         MessageIcon::Exclamation, MessageButtons::YesNo, Answer::Yes});
    if (answer != Answer::Yes)
        return;
    const QString name = m_TxtCtlName->text();
    const QString call = m_TxtCtlCall->text();
    // The day box may have been typed over since it was checked: only a weekday is a roster key.
    const QString day = weekdayOfDayBox(m_txtDay->text());
    if (name.isEmpty() || call.isEmpty() || day.isEmpty())
        return;
    // Nothing changes unless the day's station is on the disk: the boxes stay for another try.
    const QString what = day.toUpper() + QStringLiteral("'S NET CONTROL");
    if (!tellSave(m_store.setWeekday(day, name, call), what, what + QStringLiteral(" SAVED")))
        return;
    // The main window's caption changes only when the day saved is today's.
    if (day == m_window.startup().TodayWeekdayName)
        m_main.lblNetCtl->setText(netInfoCaption(name, call));
    ReloadWeekdayList();
    m_main.lst1->clear();
    m_window.focusCheckinBox();
}

void FrmNetCtl::cmdAddAltNC_Click()
{
    const QString line = stationLine(m_TxtCtlName->text(), m_TxtCtlCall->text());
    const RosterStore::AddOutcome added = m_store.addAlternate(line);
    // AllInUse returns without a status message and keeps the boxes.
    if (added == RosterStore::AddOutcome::AllInUse)
        return;
    const QString what = QStringLiteral("ALTERNATE ") + line;
    if (!tellSave(added == RosterStore::AddOutcome::Added, what, what + QStringLiteral(" SAVED")))
        return;
    ReloadAlternateList();
    emptyStationBoxes();
}

void FrmNetCtl::mnuEditEdit_Click()
{
    // Edit mode hides and disables the day box. cmdEdit leaves this mode only after a successful
    // save.
    m_editAlternateMode = true;
    m_lblDay->hide();
    m_txtDay->hide();
    m_txtDay->setEnabled(false);
    m_cmdOK->setEnabled(true);
}

void FrmNetCtl::cmdEdit_Click()
{
    // Alternate slots count from 1: the first line is slot 1, and no selection gives 0.
    const int AlternateSlot = selectedRow(m_lstAltNC) + 1;
    const QString line = stationLine(m_TxtCtlName->text(), m_TxtCtlCall->text());
    // A failed save keeps the edit under way, its line still chosen, for another try.
    const QString what = QStringLiteral("ALTERNATE ") + line;
    if (!tellSave(m_store.setAlternate(AlternateSlot, line), what, what + QStringLiteral(" SAVED")))
        return;
    ReloadAlternateList();
    m_editAlternateMode = false;
    m_cmdOK->setEnabled(false);
    m_lblDay->show();
    m_txtDay->show();
    m_txtDay->setEnabled(true);
    emptyStationBoxes();
}

void FrmNetCtl::mnuEditDelete_Click()
{
    const int row = selectedRow(m_lstAltNC);
    // Slots are numbered as in cmdEdit_Click. The store is asked even when no line is selected.
    const int DeletedAlternateSlot = row + 1;
    const bool deleted = m_store.deleteAlternate(DeletedAlternateSlot);
    // The status appears only when a line was selected, and it names the line before the list
    // reloads.
    if (row >= 0) {
        const QString what = QStringLiteral("ALTERNATE ") + m_lstAltNC->item(row)->text();
        tellSave(deleted, QStringLiteral("THE DELETION OF ") + what, what + QStringLiteral(" DELETED"));
    }
    emptyStationBoxes();
    // A failed delete leaves the list as it was, so the line can be deleted again.
    if (deleted)
        ReloadAlternateList();
}

void FrmNetCtl::CmdChange_Click()
{
    if (m_TxtCtlName->text().isEmpty() || m_TxtMgrCall->text().isEmpty())
        return;
    upperCase(m_TxtMgrCall);
    // The caption is this session's; the stored manager is for the sessions to come.
    setManagerCaption();
    tellSave(m_store.setManager(m_TxtMgrName->text(), m_TxtMgrCall->text()), QStringLiteral("THE NET MANAGER"),
             QStringLiteral("THE NET MANAGER SAVED"));
}

void FrmNetCtl::cmdClrNC_Click()
{
    emptyStationBoxes();
    m_txtDay->clear();
    m_TxtCtlName->setFocus(Qt::OtherFocusReason);
}

void FrmNetCtl::CmdClrNM_Click()
{
    m_TxtMgrName->clear();
    m_TxtMgrCall->clear();
}

void FrmNetCtl::cmdClose_Click()
{
    // Close does nothing while the manager name box is empty.
    if (!m_TxtMgrName->text().isEmpty())
        close();
}

void FrmNetCtl::emptyStationBoxes()
{
    m_TxtCtlName->clear();
    m_TxtCtlCall->clear();
}

bool FrmNetCtl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lstAltNC->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A right press is consumed, so the list does not handle it. The pop-up handler
            // chooses the line itself.
            if (mouse->button() == Qt::RightButton) {
                lstAltNC_MouseDown(mouse->button(), mouse->globalPosition().toPoint());
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

    // A press in either station box enables Edit. It is not consumed, so the box still takes the
    // click.
    if ((watched == m_TxtCtlName || watched == m_TxtCtlCall) && event->type() == QEvent::MouseButtonPress)
        m_cmdEdit->setEnabled(true);

    // Enter is consumed in every watched box. In the manager boxes it does nothing else.
    if (isEnter(event)) {
        if (watched == m_TxtCtlName)
            m_TxtCtlCall->setFocus(Qt::OtherFocusReason);
        else if (watched == m_TxtCtlCall)
            TxtCtlCall_Enter();
        else if (watched == m_txtDay)
            txtDay_Check();
        return true; // nothing else acts on Enter in this window
    }

    // Tabbing or clicking into the day box checks its text. Focus taken away by another window or
    // a pop-up does not count.
    if (event->type() == QEvent::FocusIn && watched == m_txtDay && isTyping(static_cast<QFocusEvent*>(event)))
        txtDay_Check();

    // Leaving the control name or a manager box upper-cases it. The control call box is not
    // upper-cased here; TxtCtlCall_Enter checks its upper-cased form instead.
    if (event->type() == QEvent::FocusOut && isTyping(static_cast<QFocusEvent*>(event))
        && (watched == m_TxtCtlName || watched == m_TxtMgrName || watched == m_TxtMgrCall))
        upperCase(static_cast<QLineEdit*>(watched));

    return QDialog::eventFilter(watched, event);
}

} // namespace vrax
