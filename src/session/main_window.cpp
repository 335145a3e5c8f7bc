/*
 * Builds the main net-session window by hand at designed positions, creates its menus, and runs
 * the start-up loading in Form_Load. The constructor builds the controls, then the menus, then
 * wires the county list, so each step finds the widgets it uses. Form_Load is called separately:
 * it fills the county list, restores the settings and options, creates the ID reminder and shows
 * the first entry. eventFilter routes the events of the check-in box, the traffic count, the
 * county and early lists and the exit button. m_countyPressed is shared between the filter and the
 * county list's signals so that a mouse selection is handled only once.
 */
#include "main_window.h"

#include "area_table.h"
#include "caret_line_edit.h"
#include "check_list.h"
#include "clock.h"
#include "date_text.h"
#include "fitting_label.h"
#include "folder_tree.h"
#include "id_reminder.h"
#include "keyboard_locks.h"
#include "member_store.h"
#include "message_boxes.h"
#include "month_totals.h"
#include "settings_store.h"
#include "sound_player.h"
#include "whole_file.h"
#include "widget_builders.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace vrax {

MainWindow::MainWindow(SessionServices services, StartupValues startup, QWidget* parent)
    : QMainWindow(parent), m_services(std::move(services)), m_startup(std::move(startup))
{
    setObjectName(QStringLiteral("frmMain"));
    // setDatabaseTitle later appends today's date and the database date to this title.
    setWindowTitle(QStringLiteral("VRAX V%1 B%2").arg(m_startup.ProgramVersion, m_startup.ProgramBuild));
    // When the services bring no popup function, menus run modally at the given point.
    if (!m_services.showPopup)
        m_services.showPopup = [](QMenu* menu, const QPoint& at) { menu->exec(at); };
    buildControls();
    buildMenus();
    // This needs m_lstCounties, so it must come after buildControls.
    wireCountyList();
    // The menu bar's height is added so that the client area below it keeps DesignedClientSize.
    resize(DesignedClientSize + QSize(0, menuBar()->sizeHint().height()));
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    // The window as designed for a client area of DesignedClientSize. The presentation lays it out
    // in proportion to the window's size; its fonts and colours are the operator's to choose.
    auto* central = new QWidget(this);
    setCentralWidget(central);
    const QFont caption = designedFont(12, true);
    const QFont entries = designedFont(13);

    auto* fraCounties = makeFrame(central, QStringLiteral("fraCounties"), QStringLiteral("COUNTIES"), {17, 18, 367, 940});
    m_lstCounties = makeList(fraCounties, QStringLiteral("lstCounties"), {14, 35, 341, 903});
    auto* command1 = named(new QPushButton(QStringLiteral("Command1"), fraCounties), QStringLiteral("Command1"));
    command1->setGeometry(14, 900, 80, 26);
    command1->hide(); // kept as designed; it has no action

    m_fraStations = makeFrame(central, QStringLiteral("FraStations"), QStringLiteral("NET MEMBERS"), {405, 18, 536, 620});
    // The members list uses a fixed-pitch font. The TypeWriter hint picks a monospaced fallback
    // when Consolas is not installed.
    m_lst1 = named(new CheckList(m_fraStations), QStringLiteral("lst1"));
    m_lst1->setGeometry(14, 24, 504, 566);
    QFont fixed(QStringLiteral("Consolas"), 13, QFont::Normal);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    m_lst1->setFont(fixed);

    m_fraPreamble = makeFrame(central, QStringLiteral("fraPreamble"), QStringLiteral("PREAMBLE"), {405, 659, 630, 298});
    m_rtxtPreamble = named(new QTextEdit(m_fraPreamble), QStringLiteral("rtxtPreamble"));
    // The preamble is only shown to the operator, never edited here. loadPreamble fills it.
    m_rtxtPreamble->setReadOnly(true);
    m_rtxtPreamble->setGeometry(17, 30, 591, 239);
    m_rtxtPreamble->setFont(designedFont(12));

    m_fraAdd = makeFrame(central, QStringLiteral("fraAdd"), QStringLiteral("MEMBER INFO"), {962, 18, 493, 625});
    m_lblIDTime = new QLabel(m_fraAdd);
    // setUpIdTimeLabel leaves the label hidden. IdReminder shows it and blinks it.
    setUpIdTimeLabel(m_lblIDTime);
    m_lblIDTime->setGeometry(20, 531, 453, 68);

    auto* fraSearch = makeFrame(central, QStringLiteral("FraSearch"), QStringLiteral("NON LISTED STATIONS"), {1055, 659, 398, 297});
    m_lstEarly = makeList(fraSearch, QStringLiteral("lstEarly"), {38, 37, 199, 231});
    // Mouse events of an item view arrive at its viewport, so the filter sits there. eventFilter
    // reacts to left-button releases.
    m_lstEarly->viewport()->installEventFilter(this);
    auto* cmdClear = makeButton(fraSearch, QStringLiteral("cmdClear"), QStringLiteral("CLEAR"), {250, 198, 103, 32});
    makeButton(fraSearch, QStringLiteral("CmdRefresh"), QStringLiteral(" REFRESH QRZ"), {250, 131, 103, 32});

    auto* fraFormData = makeFrame(central, QStringLiteral("fraFormData"), QStringLiteral("NET INFO"), {1472, 18, 409, 615});
    const QFont netInfo = designedFont(14, true);
    QLabel* lblCallSign = makeLabel(fraFormData, QStringLiteral("lblCallSign"), QStringLiteral("CALLSIGN"), {20, 29, 368, 48}, netInfo);
    m_txtChkin = named(new CaretLineEdit(fraFormData), QStringLiteral("txtChkin"));
    m_txtChkin->setGeometry(19, 70, 372, 48);
    m_txtChkin->setFont(designedFont(36, true));
    // The filter resets the caret on focus-in, lets menu shortcuts win over the box's own keys,
    // and takes Return and Enter.
    m_txtChkin->installEventFilter(this);
    // A long status stays readable in a small window: drawn smaller, or cut with its whole text as tool tip.
    m_lblStatus = named(new FittingLabel(fraFormData), QStringLiteral("lblStatus"));
    m_lblStatus->setGeometry(19, 141, 368, 43);
    m_lblStatus->setFont(designedFont(16, true));
    const QFont count = designedFont(24, true);
    m_lblChkins = makeLabel(fraFormData, QStringLiteral("lblChkins"), QStringLiteral("0"), {164, 191, 82, 43}, count);
    makeLabel(fraFormData, QStringLiteral("Label6"), QStringLiteral("CHECK INS"), {20, 234, 368, 32}, caption);
    m_lblTraffic = makeLabel(fraFormData, QStringLiteral("lblTraffic"), QStringLiteral("0"), {164, 277, 82, 43}, count);
    // A mouse press on the traffic count goes to lblTraffic_MouseDown and is consumed.
    m_lblTraffic->installEventFilter(this);
    makeLabel(fraFormData, QStringLiteral("Label1"), QStringLiteral("TRAFFIC"), {20, 326, 368, 32}, caption);
    m_label4 = makeLabel(fraFormData, QStringLiteral("Label4"), QStringLiteral("NET CONTROL"), {20, 369, 368, 27}, caption);
    m_lblNetCtl = makeLabel(fraFormData, QStringLiteral("lblNetCtl"), QString(), {20, 418, 368, 44}, netInfo);
    makeLabel(fraFormData, QStringLiteral("Label2"), QStringLiteral("NET MANAGER"), {20, 461, 368, 44}, caption);
    m_lblNetMgr = makeLabel(fraFormData, QStringLiteral("lblNetMgr"), QString(), {20, 510, 368, 44}, netInfo);
    makeButton(fraFormData, QStringLiteral("CmdChange"), QStringLiteral("CHANGE"), {123, 553, 164, 43});
    // Centred across the panel, the text at the top of its place as the spacing expects.
    for (QLabel* label : fraFormData->findChildren<QLabel*>())
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // This overrides the top alignment that the loop above gave to this label.
    lblCallSign->setAlignment(Qt::AlignCenter); // the heading keeps clear of the frame's edge

    auto* fraDeleted = makeFrame(central, QStringLiteral("fraDeletedStations"), QStringLiteral("DELETED STATIONS"), {1472, 761, 409, 127});
    m_lstDS = makeList(fraDeleted, QStringLiteral("lstDS"), {8, 27, 389, 82});
    m_cmdExit = makeButton(central, QStringLiteral("cmdExit"), QStringLiteral("73"), {1472, 912, 409, 49});
    m_cmdExit->setFont(designedFont(18, true));
    // The filter turns the button green on a mouse press, before the click is handled.
    m_cmdExit->installEventFilter(this);
    // The list of stations close to expiry lies over its frame, not inside it.
    makeFrame(central, QStringLiteral("fraPending"), QStringLiteral("Delete in 30 days"), {1472, 659, 409, 65});
    m_lst30 = makeList(central, QStringLiteral("lst30"), {1479, 684, 396, 33});
    m_lst30->setFont(designedFont(12));

    // Every frame under the central widget gets the caption font, including the one that lst30
    // lies over.
    for (QGroupBox* frame : central->findChildren<QGroupBox*>())
        frame->setFont(caption);
    for (QListWidget* list : {m_lstCounties, m_lstEarly, m_lstDS})
        list->setFont(entries);
    // What the operator only reads takes no keyboard focus, so that a call typed after a click
    // there still reaches the check-in box; the county list takes it from Tab only, for its arrow keys.
    for (QWidget* readOnly : std::initializer_list<QWidget*>{m_lstDS, m_lst30, m_rtxtPreamble})
        readOnly->setFocusPolicy(Qt::NoFocus);
    m_lstCounties->setFocusPolicy(Qt::TabFocus);

    // The timers get no interval and no connections here. The IdReminder created in Form_Load sets
    // both and decides when they run.
    m_IDTimer = new QTimer(this);
    m_IDTimer->setObjectName(QStringLiteral("IDTimer"));
    m_Timer1 = new QTimer(this);
    m_Timer1->setObjectName(QStringLiteral("Timer1"));

    // Clicks on the member lines and on the buttons go to the window's handlers.
    connect(m_lst1, &CheckList::lineClicked, this, &MainWindow::lst1_Click);
    connect(m_lst1, &CheckList::mouseDown, this, &MainWindow::lst1_MouseDown);
    connect(cmdClear, &QPushButton::clicked, this, &MainWindow::cmdClear_Click);
    connect(m_cmdExit, &QPushButton::clicked, this, &MainWindow::cmdExit_Click);
}

QAction* MainWindow::addAction(QMenu* menu, const QString& objectName, const QString& caption,
                               const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    // An empty sequence leaves the action without a shortcut.
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

void MainWindow::buildMenus()
{
    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    m_mnuFileCrashRecovery = addAction(mnuFile, QStringLiteral("mnuFileCrashRecovery"), QStringLiteral("Crash Recovery"),
                                       QKeySequence(QStringLiteral("Ctrl+R")));
    QMenu* mnuPrint = mnuFile->addMenu(QStringLiteral("&Print..."));
    mnuPrint->setObjectName(QStringLiteral("mnuFilePrintMenu"));
    // The submenu's own action is also given an object name, like the items in it.
    mnuPrint->menuAction()->setObjectName(QStringLiteral("mnuFilePrint"));
    addAction(mnuPrint, QStringLiteral("mnuFilePrintPageSetup"), QStringLiteral("&Page Setup"), QKeySequence(QStringLiteral("Ctrl+P")));
    addAction(mnuPrint, QStringLiteral("mnuFilePrintFont"), QStringLiteral("&Font"));
    addAction(mnuPrint, QStringLiteral("mnuFilePrintInstructions"), QStringLiteral("&Instructions"), QKeySequence(QStringLiteral("Ctrl+I")));
    addAction(mnuPrint, QStringLiteral("mnuFilePrintPreamble"), QStringLiteral("P&reamble"), QKeySequence(QStringLiteral("Ctrl+H")));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("Hyphen1"));
    QAction* exit = addAction(mnuFile, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit"), QKeySequence(QStringLiteral("Ctrl+X")));

    m_mnuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    m_mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    m_mnuEditDelete = addAction(m_mnuEdit, QStringLiteral("mnuEditDelete"), QStringLiteral("&Delete"), QKeySequence(QStringLiteral("Ctrl+D")));
    m_mnuEditEdit = addAction(m_mnuEdit, QStringLiteral("mnuEditEdit"), QStringLiteral("&Edit"), QKeySequence(QStringLiteral("Ctrl+E")));
    // Ctrl+C and, above, Ctrl+X would be taken by the check-in box as Copy and Cut. eventFilter
    // gives these menu shortcuts precedence.
    m_mnuChgCtl = addAction(m_mnuEdit, QStringLiteral("mnuChgCtl"), QStringLiteral("Change Net Ctl/Mgr"), QKeySequence(QStringLiteral("Ctrl+C")));
    addAction(m_mnuEdit, QStringLiteral("mnuChgCall"), QStringLiteral("Change CallSign"), QKeySequence(QStringLiteral("Ctrl+F")));
    QAction* deleteCheckin = addAction(m_mnuEdit, QStringLiteral("mnuEditDeleteCheckin"), QStringLiteral("Delete Checkin"));

    QMenu* mnuFormat = menuBar()->addMenu(QStringLiteral("F&ormat"));
    mnuFormat->setObjectName(QStringLiteral("mnuFormat"));
    QMenu* controls = mnuFormat->addMenu(QStringLiteral("CONTROLS"));
    controls->menuAction()->setObjectName(QStringLiteral("mnuFormatControls"));
    addAction(controls, QStringLiteral("mnuFormatControlsFont"), QStringLiteral("Fo&nt"), QKeySequence(QStringLiteral("Ctrl+N")));
    addAction(controls, QStringLiteral("mnuFormatControlsColor"), QStringLiteral("Font Co&lor"), QKeySequence(QStringLiteral("Ctrl+L")));
    addAction(controls, QStringLiteral("mnuFormatControlsBackgroundColor"), QStringLiteral("Backg&round Color"), QKeySequence(QStringLiteral("Ctrl+G")));
    QMenu* form = mnuFormat->addMenu(QStringLiteral("FORM"));
    form->menuAction()->setObjectName(QStringLiteral("mnuFormatForm"));
    addAction(form, QStringLiteral("mnuFormatFormFont"), QStringLiteral("Font"));
    addAction(form, QStringLiteral("mnuFormatFormFontColor"), QStringLiteral("Font Color"));
    addAction(form, QStringLiteral("mnuFormatFormBackgroundColor"), QStringLiteral("Background Color"));
    addAction(form, QStringLiteral("mnuFormatFormLineColor"), QStringLiteral("Line Color"));
    QMenu* formData = mnuFormat->addMenu(QStringLiteral("FormData"));
    formData->menuAction()->setObjectName(QStringLiteral("mnuFormatFormData"));
    addAction(formData, QStringLiteral("mnuFormatFormDataFont"), QStringLiteral("Font"));
    addAction(formData, QStringLiteral("mnuFormatFormDataFontColor"), QStringLiteral("Font Color"));

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("Hyphen2"));
    m_mnuOptionsRetainCheckmark = addAction(options, QStringLiteral("mnuOptionsRetainCheckmark"), QStringLiteral("&Retain Checkmark"));
    m_mnuOptionsDisableDing = addAction(options, QStringLiteral("mnuOptionsDisableDing"), QStringLiteral("&Disable Ding"));
    m_mnuOptionsDisablePreambleWindow = addAction(options, QStringLiteral("mnuOptionsDisablePreambleWindow"), QStringLiteral("Disable Preamble Window"));
    // Only these three and the QRZ login item are checkable. Retain Checkmark starts checked until
    // loadOptions applies the stored value.
    for (QAction* item : {m_mnuOptionsRetainCheckmark, m_mnuOptionsDisableDing, m_mnuOptionsDisablePreambleWindow})
        item->setCheckable(true);
    m_mnuOptionsRetainCheckmark->setChecked(true);
    m_mnuOptionsChangeQRZLogin = addAction(options, QStringLiteral("mnuOptionsChangeQRZLogin"), QStringLiteral("Change QRZ Login"));
    m_mnuOptionsChangeQRZLogin->setCheckable(true);

    QMenu* reports = menuBar()->addMenu(QStringLiteral("&Reports"));
    reports->setObjectName(QStringLiteral("mnuReports"));
    addAction(reports, QStringLiteral("mnuReportsMonthly"), QStringLiteral("&Monthly Report"), QKeySequence(QStringLiteral("Ctrl+M")));
    addAction(reports, QStringLiteral("mnuReportEditor"), QStringLiteral("&Report Editor"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addAction(help, QStringLiteral("mnuHelpInstructions"), QStringLiteral("&Instructions"));
    addAction(help, QStringLiteral("mnuAbout"), QStringLiteral("A&bout"), QKeySequence(QStringLiteral("Ctrl+B")));

    // The Exit menu item and the 73 button run the same handler.
    connect(exit, &QAction::triggered, this, &MainWindow::cmdExit_Click);
    connect(m_mnuFileCrashRecovery, &QAction::triggered, this, &MainWindow::mnuFileCrashRecovery_Click);
    connect(deleteCheckin, &QAction::triggered, this, &MainWindow::mnuEditDeleteCheckin_Click);
    connect(m_mnuOptionsDisableDing, &QAction::triggered, this,
            [this] { toggleOption(m_mnuOptionsDisableDing, QStringLiteral("Ding")); });
    connect(m_mnuOptionsRetainCheckmark, &QAction::triggered, this,
            [this] { toggleOption(m_mnuOptionsRetainCheckmark, QStringLiteral("RetainCheckmark")); });
    // The toggle is saved first, and then the preamble frame is hidden while the option is
    // checked.
    connect(m_mnuOptionsDisablePreambleWindow, &QAction::triggered, this, [this] {
        toggleOption(m_mnuOptionsDisablePreambleWindow, QStringLiteral("DisablePreambleWindow"));
        m_fraPreamble->setVisible(!m_mnuOptionsDisablePreambleWindow->isChecked());
    });
}

void MainWindow::wireCountyList()
{
    // The list is handled as a click on it is, also when the keyboard moves its current entry, so
    // that the members list always shows the entry highlighted. A mouse press moves the current
    // entry too; the click that follows runs the handling then, once.
    m_lstCounties->viewport()->installEventFilter(this);
    connect(m_lstCounties, &QListWidget::itemClicked, this, [this] { lstCounties_Click(); });
    connect(m_lstCounties, &QListWidget::currentRowChanged, this, [this] {
        // While a mouse button is down, row changes are left to the click or to the check made on
        // release.
        if (!m_countyPressed)
            lstCounties_Click();
    });
}

void MainWindow::countyMouseEvent(QEvent::Type type)
{
    if (type == QEvent::MouseButtonPress) {
        // The press is recorded before the list moves its current row, so the currentRowChanged
        // handler skips that move.
        m_countyPressed = true;
    } else if (type == QEvent::MouseButtonRelease) {
        m_countyPressed = false;
        // A press dragged off its entry makes no click: show what is highlighted all the same,
        // once the release has been handled.
        QMetaObject::invokeMethod(this, [this] {
            if (m_lstCounties->currentRow() != m_countyShownRow)
                lstCounties_Click();
        }, Qt::QueuedConnection);
    }
}

void MainWindow::Form_Load()
{
    // Any std::exception ends the loading at the step where it was thrown and goes to
    // ErrorHandler. The steps after that one are not run.
    try {
        SettingsStore& settings = m_services.settings;
        // Areas in table order between the two fixed entries; empty areas are left out.
        QStringList loadProblems;
        // "EARLY CHECKINS" is always row 0 and "LATE CHECKINS" is always the last row; the
        // populated area names lie between them.
        m_lstCounties->addItem(QStringLiteral("EARLY CHECKINS"));
        // Areas are numbered from 1 to AreaCount inclusive.
        for (int area = 1; area <= AreaCount; ++area) {
            const QString problem = addCountyIfPopulated(area);
            if (!problem.isEmpty())
                loadProblems.append(problem);
        }
        m_lstCounties->addItem(QStringLiteral("LATE CHECKINS"));

        // Calls are typed in capitals, so Caps Lock is set on and Num Lock off.
        SetCapsLock(m_services.locks, true);
        SetNumLock(m_services.locks, false);
        m_lblTraffic->setText(QStringLiteral("0"));
        m_lblChkins->setText(QStringLiteral("0"));
        setDatabaseTitle();

        // Centred on the screen size given at start-up, using the size set in the constructor.
        move((m_startup.ScreenWidth - width()) / 2, (m_startup.ScreenHeight - height()) / 2);

        m_mnuEditEdit->setEnabled(false);
        m_mnuEditDelete->setEnabled(false);
        // DST is in effect only when the stored value is exactly "True"; any other value or a
        // missing one means false. This must be read before the IdReminder is created, which takes
        // the value.
        m_session.DstInEffect = settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("DST")) == QLatin1String("True");

        // A first run is recognised by an empty "Firstime" value.
        const bool firstRun = settings.GetSetting(Vrax, QStringLiteral("First"), QStringLiteral("Firstime")).isEmpty();
        if (!firstRun) {
            // load returns an empty text on success, or a refusal text that is shown as a warning.
            const QString refused = m_session.month.load(settings);
            if (!refused.isEmpty())
                m_services.messages.inform(QString(), refused, MessageIcon::Exclamation);
            // The kept states, the options and the Crash Recovery setting are restored only on
            // runs after the first.
            for (KeptState* kept : m_keptStates)
                kept->restore();
            loadOptions();
            // Crash Recovery stays usable only when the stored "Crash" value is exactly "True".
            m_mnuFileCrashRecovery->setEnabled(
                settings.GetSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("Crash")) == QLatin1String("True"));
        }
        m_mnuOptionsChangeQRZLogin->setChecked(false);
        m_lblNetMgr->setText(m_startup.NetManagerName + QStringLiteral("   ") + m_startup.NetManagerCall);
        m_lblNetCtl->setText(m_startup.TodayNetControlName + QStringLiteral("   ") + m_startup.TodayNetControlCall);
        // On a first run the default fonts are saved, and the choice depends on the Windows
        // version name passed at start-up.
        if (firstRun) {
            const bool seven = m_startup.WindowsVersionName == QLatin1String("Win Seven");
            settings.SaveSetting(Vrax, QStringLiteral("FormData"), QStringLiteral("Font"),
                                 seven ? QStringLiteral("Firenze SF") : QStringLiteral("Arial"));
            settings.SaveSetting(Vrax, QStringLiteral("Form"), QStringLiteral("Font"),
                                 seven ? QStringLiteral("CAMPBELL") : QStringLiteral("Arial"));
        }
        // The caption then reads "ALT NET CONTROL".
        if (m_startup.NetControlChanged)
            m_label4->setText(QStringLiteral("ALT ") + m_label4->text());

        const QString userName = settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Name"));
        const QString userCall = settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Call"));
        // The reminder is parented to the window and shares the window's label and timers.
        m_idReminder = new IdReminder(m_lblIDTime, m_IDTimer, m_Timer1, m_services.clock, m_services.sound,
                                      m_services.screen, m_services.folders.appDataPath(), m_session.DstInEffect, this);
        // Only the day's own net control is reminded to identify.
        if (m_startup.TodayNetControlCall == userCall && m_startup.TodayNetControlName == userName)
            m_idReminder->start();

        const QDate today = m_services.clock.today();
        // The month name is always in English, for example "March", whatever the system locale is.
        m_session.month.ReportMonth = QLocale(QLocale::English).monthName(today.month(), QLocale::LongFormat);
        // The start-up sequence may have set the year already, as it does on every start.
        if (m_session.month.ReportYear.isEmpty())
            m_session.month.ReportYear = QString::number(today.year());
        loadPreamble();

        {
            const QSignalBlocker once(m_lstCounties); // the handling runs here, not also on the change
            m_lstCounties->setCurrentRow(0);
        }
        // The first entry is shown once, explicitly, while the signals are not blocked.
        lstCounties_Click();
        // After the selection above, which clears the status line.
        if (!loadProblems.isEmpty()) {
            // All the problems are joined with "; " into one status line, followed by a
            // notification sound.
            setStatus(loadProblems.join(QStringLiteral("; ")));
            NotifySound();
        }
    } catch (const std::exception& error) {
        ErrorHandler(QString::fromStdString(error.what()));
    }
}

QString MainWindow::addCountyIfPopulated(int areaIndex)
{
    // The area's file name is appended directly to the data folder path.
    const QString path = m_services.folders.dataPath() + m_services.areas.AreaFileNames(areaIndex);
    try {
        QByteArray bytes;
        // A StoreError thrown by the read is caught below and turned into a problem text.
        MemberStore::readSlots(path, bytes);
        // Every slot counts here, even after the end marker.
        for (qsizetype offset = 0; offset < bytes.size(); offset += RecordLength) {
            const QString call = trimSpaces(QString::fromLatin1(bytes.mid(offset, MemberRecord::CallWidth)));
            // The empty check keeps at(0) off an empty call. The first call that starts with K, A,
            // N or W lists the area and ends the scan.
            if (!call.isEmpty() && QStringLiteral("KANW").contains(call.at(0))) {
                m_lstCounties->addItem(m_services.areas.AreaNames(areaIndex));
                return {};
            }
        }
    } catch (const StoreError& error) {
        // One bad file must not keep the net from starting: say which, list the rest.
        return QStringLiteral("%1 NOT LISTED (%2)").arg(m_services.areas.AreaNames(areaIndex), error.message());
    }
    // A readable file with no such call leaves the area out without a problem text.
    return {};
}

void MainWindow::setDatabaseTitle()
{
    const QFileInfo flag(m_services.folders.dbFlagFile());
    // The local date is the flag file's modification date as MM/dd/yy, or empty when the file does
    // not exist.
    const QString localDate = flag.exists() ? flag.lastModified().toString(QStringLiteral("MM/dd/yy")) : QString();
    QString shownDate = localDate.isEmpty() ? QStringLiteral("unknown") : localDate;
    std::optional<QString> message;
    // A message appears only when an update was started. It counts as updated only when the local
    // date text equals the server's date text exactly.
    if (m_startup.DatabaseUpdateStarted) {
        if (!localDate.isEmpty() && localDate == m_startup.ServerDatabaseDate) {
            shownDate = m_startup.ServerDatabaseDate;
            message = QStringLiteral("THE DATABASE HAS BEEN UPDATED");
        } else {
            message = QStringLiteral("THE DATABASE DID NOT UPDATE");
        }
    }
    // The date part is appended after two spaces to the title set in the constructor.
    setWindowTitle(windowTitle() + QStringLiteral("  ") + shortDateText(m_services.clock.today()) + QStringLiteral(" ")
                   + QStringLiteral(" - Current dB Date: ") + shownDate);
    if (message)
        m_services.messages.inform(QString(), *message);
}

void MainWindow::loadOptions()
{
    SettingsStore& settings = m_services.settings;
    const QString section = QStringLiteral("Settings");
    // When an old "Top" value exists, it is deleted together with "Height", "Left" and "Width".
    // "Ding" is then deleted from "Settings", because it is now kept under "Options".
    if (!settings.GetSetting(Vrax, section, QStringLiteral("Top")).isEmpty()) {
        for (const char* key : {"Top", "Height", "Left", "Width"})
            settings.DeleteSetting(Vrax, section, QString::fromLatin1(key));
    }
    if (!settings.GetSetting(Vrax, section, QStringLiteral("Ding")).isEmpty())
        settings.DeleteSetting(Vrax, section, QStringLiteral("Ding"));

    const struct {
        QAction* item;
        const char* key;
        const char* defaultValue;
    } options[] = {
        {m_mnuOptionsDisableDing, "Ding", "False"},
        {m_mnuOptionsRetainCheckmark, "RetainCheckmark", "True"},
        {m_mnuOptionsDisablePreambleWindow, "DisablePreambleWindow", "False"},
    };
    // A missing option is saved with its default, so the next start reads a stored value. The
    // check mark is set only for "True".
    for (const auto& option : options) {
        const QString key = QString::fromLatin1(option.key);
        QString value = settings.GetSetting(Vrax, QStringLiteral("Options"), key);
        if (value.isEmpty()) {
            value = QString::fromLatin1(option.defaultValue);
            settings.SaveSetting(Vrax, QStringLiteral("Options"), key, value);
        }
        option.item->setChecked(value == QLatin1String("True"));
    }
    // The preamble frame's visibility is applied after the stored option has been read.
    m_fraPreamble->setVisible(!m_mnuOptionsDisablePreambleWindow->isChecked());
}

void MainWindow::loadPreamble()
{
    // A missing file, a failed read or one cut at TextFileCap all leave the preamble empty.
    const FileRead file = readRegularFile(m_services.folders.appDataPath() + QStringLiteral("VraxPreamble.txt"), TextFileCap);
    if (file.kind != ReadKind::Read || file.cut()) {
        m_rtxtPreamble->clear(); // no usable preamble file: the net goes on without it
        return;
    }
    // The bytes are read as Latin-1.
    m_rtxtPreamble->setPlainText(QString::fromLatin1(file.bytes));
    QTextCursor highlight(m_rtxtPreamble->document());
    // Characters 1231 up to 1231 + 225 are turned blue. Both ends are clamped to the last
    // character position, so a shorter text colours less or nothing. For a 1000-character text,
    // characterCount is 1001, both ends become 1000, and nothing is coloured.
    highlight.setPosition(qMin(1231, m_rtxtPreamble->document()->characterCount() - 1));
    highlight.setPosition(qMin(1231 + 225, m_rtxtPreamble->document()->characterCount() - 1), QTextCursor::KeepAnchor);
    QTextCharFormat blue;
    blue.setForeground(QColor(0, 0, 255));
    highlight.mergeCharFormat(blue);
    // The cursor is put back at the start so the view opens at the top of the text.
    m_rtxtPreamble->moveCursor(QTextCursor::Start);
}

void MainWindow::toggleOption(QAction* item, const QString& key)
{
    // The action has already flipped its own check mark; it stays in effect for this session.
    SettingsStore& settings = m_services.settings;
    // When SaveSetting returns false, the status names the option in capitals without its
    // accelerator, so "&Disable Ding" becomes "DISABLE DING".
    if (!settings.SaveSetting(Vrax, QStringLiteral("Options"), key,
                              item->isChecked() ? QStringLiteral("True") : QStringLiteral("False"))) {
        setStatus(settings.notSavedText(QStringLiteral("OPTION ") + item->text().remove(u'&').toUpper()));
        NotifySound();
    }
    // Focus always returns to the check-in box, whether the save worked or not.
    focusCheckinBox();
}

void MainWindow::setIdReminderRunning(bool running)
{
    // This relies on the reminder created in Form_Load, so it must be called only after Form_Load
    // has run.
    if (running)
        m_idReminder->start();
    else
        m_idReminder->stop();
}

void MainWindow::Change_Caret()
{
    // The caret is 5 wide and 95 tall. It is set again on every focus-in and after every
    // focusCheckinBox.
    m_txtChkin->setCaretSize(QSize(5, 95));
}

void MainWindow::focusCheckinBox()
{
    m_txtChkin->setFocus();
    Change_Caret();
}

void MainWindow::NotifySound() { m_services.sound.play(m_services.folders.notifySound()); }

void MainWindow::setStatus(const QString& text) { m_lblStatus->setText(text); }

QString MainWindow::status() const { return m_lblStatus->text(); }

int MainWindow::checkinCount() const { return counterValue(m_lblChkins->text()); }

// The check-in count never shows below 0. The traffic count is not clamped.
void MainWindow::setCheckinCount(int count) { m_lblChkins->setText(QString::number(qMax(0, count))); }

int MainWindow::trafficCount() const { return counterValue(m_lblTraffic->text()); }

void MainWindow::setTrafficCount(int count) { m_lblTraffic->setText(QString::number(count)); }

QString MainWindow::currentMemberLine() const
{
    const QListWidgetItem* line = m_lst1->currentItem();
    // An empty text is returned when the list has no current line.
    return line ? line->text() : QString();
}

bool MainWindow::isMenuShortcut(const QKeyEvent* key) const
{
    // menuBar's menus and submenus are its descendants, so a recursive findChildren reaches every
    // menu item. Disabled items do not count.
    const QKeySequence pressed(key->keyCombination());
    const QList<QAction*> items = menuBar()->findChildren<QAction*>();
    return std::any_of(items.begin(), items.end(), [&](const QAction* item) {
        return item->isEnabled() && item->shortcuts().contains(pressed);
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtChkin) {
        if (event->type() == QEvent::FocusIn)
            Change_Caret();
        // The box would take Ctrl+X and Ctrl+C as Cut and Copy; the menus' shortcuts come first.
        if (event->type() == QEvent::ShortcutOverride && isMenuShortcut(static_cast<QKeyEvent*>(event))) {
            // Ignoring the override lets the shortcut reach the menu action, and returning true
            // keeps the box from seeing the override.
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return and Enter never reach the box; they run txtChkin_Enter.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                txtChkin_Enter();
                return true;
            }
        }
    } else if (watched == m_lblTraffic && event->type() == QEvent::MouseButtonPress) {
        lblTraffic_MouseDown(static_cast<QMouseEvent*>(event)->button());
        return true;
    } else if (watched == m_lstCounties->viewport()) {
        // The county list's mouse events are only watched here: they still go on to the list
        // below.
        countyMouseEvent(event->type());
    } else if (watched == m_lstEarly->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // A left click beside the stations picks none: the typing goes back to the check-in box.
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton && !m_lstEarly->itemAt(release->position().toPoint()))
            focusCheckinBox();
    } else if (watched == m_cmdExit && event->type() == QEvent::MouseButtonPress) {
        // The green background is set here and stays until it is changed elsewhere.
        m_cmdExit->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 0);"));
    }
    // Every event that was not consumed above goes on to the base filter.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace vrax
