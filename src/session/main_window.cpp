#include "main_window.h"

#include "area_table.h"
#include "caret_line_edit.h"
#include "check_list.h"
#include "clock.h"
#include "date_text.h"
#include "folder_tree.h"
#include "id_reminder.h"
#include "keyboard_locks.h"
#include "member_store.h"
#include "message_boxes.h"
#include "month_totals.h"
#include "settings_store.h"
#include "sound_player.h"
#include "whole_file.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vrax {

namespace {
QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& caption = {})
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(objectName);
    return label;
}

QListWidget* makeList(QWidget* parent, const QString& objectName)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    return list;
}

QGroupBox* makeFrame(QWidget* parent, const QString& objectName, const QString& caption)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(objectName);
    return frame;
}
} // namespace

MainWindow::MainWindow(SessionServices services, StartupValues startup, QWidget* parent)
    : QMainWindow(parent), m_services(std::move(services)), m_startup(std::move(startup))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("VRAX V%1 B%2").arg(m_startup.ProgramVersion, m_startup.ProgramBuild));
    if (!m_services.showPopup)
        m_services.showPopup = [](QMenu* menu, const QPoint& at) { menu->exec(at); };
    buildControls();
    buildMenus();
    wireCountyList();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QHBoxLayout(central);

    // Left column: areas, retired and soon-retired stations.
    auto* left = new QVBoxLayout;
    auto* fraCounties = makeFrame(central, QStringLiteral("fraCounties"), QStringLiteral("COUNTIES"));
    auto* countiesLayout = new QVBoxLayout(fraCounties);
    m_lstCounties = makeList(fraCounties, QStringLiteral("lstCounties"));
    countiesLayout->addWidget(m_lstCounties);
    auto* command1 = new QPushButton(QStringLiteral("Command1"), fraCounties);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->hide(); // kept for the layout; it has no action
    countiesLayout->addWidget(command1);
    left->addWidget(fraCounties, 3);
    auto* fraDeleted = makeFrame(central, QStringLiteral("fraDeletedStations"), QStringLiteral("DELETED STATIONS"));
    m_lstDS = makeList(fraDeleted, QStringLiteral("lstDS"));
    (new QVBoxLayout(fraDeleted))->addWidget(m_lstDS);
    left->addWidget(fraDeleted, 1);
    auto* fraPending = makeFrame(central, QStringLiteral("fraPending"), QStringLiteral("Delete in 30 days"));
    m_lst30 = makeList(fraPending, QStringLiteral("lst30"));
    (new QVBoxLayout(fraPending))->addWidget(m_lst30);
    left->addWidget(fraPending, 1);
    columns->addLayout(left, 2);

    // Middle column: the net info and the members list.
    auto* middle = new QVBoxLayout;
    auto* fraFormData = makeFrame(central, QStringLiteral("fraFormData"), QStringLiteral("NET INFO"));
    auto* info = new QGridLayout(fraFormData);
    info->addWidget(makeLabel(fraFormData, QStringLiteral("lblCallSign"), QStringLiteral("CALLSIGN")), 0, 0);
    m_txtChkin = new CaretLineEdit(fraFormData);
    m_txtChkin->setObjectName(QStringLiteral("txtChkin"));
    m_txtChkin->setFont(QFont(QStringLiteral("Arial"), 36, QFont::Bold));
    m_txtChkin->setMinimumHeight(100);
    m_txtChkin->installEventFilter(this);
    info->addWidget(m_txtChkin, 1, 0, 1, 4);
    m_lblStatus = makeLabel(fraFormData, QStringLiteral("lblStatus"));
    m_lblStatus->setMinimumWidth(300);
    info->addWidget(m_lblStatus, 2, 0, 1, 4);
    info->addWidget(makeLabel(fraFormData, QStringLiteral("Label6"), QStringLiteral("CHECK INS")), 3, 0);
    m_lblChkins = makeLabel(fraFormData, QStringLiteral("lblChkins"), QStringLiteral("0"));
    info->addWidget(m_lblChkins, 3, 1);
    info->addWidget(makeLabel(fraFormData, QStringLiteral("Label1"), QStringLiteral("TRAFFIC")), 3, 2);
    m_lblTraffic = makeLabel(fraFormData, QStringLiteral("lblTraffic"), QStringLiteral("0"));
    m_lblTraffic->installEventFilter(this);
    info->addWidget(m_lblTraffic, 3, 3);
    m_label4 = makeLabel(fraFormData, QStringLiteral("Label4"), QStringLiteral("NET CONTROL"));
    info->addWidget(m_label4, 4, 0);
    m_lblNetCtl = makeLabel(fraFormData, QStringLiteral("lblNetCtl"));
    info->addWidget(m_lblNetCtl, 4, 1, 1, 2);
    auto* cmdChange = new QPushButton(QStringLiteral("CHANGE"), fraFormData);
    cmdChange->setObjectName(QStringLiteral("CmdChange"));
    info->addWidget(cmdChange, 4, 3);
    info->addWidget(makeLabel(fraFormData, QStringLiteral("Label2"), QStringLiteral("NET MANAGER")), 5, 0);
    m_lblNetMgr = makeLabel(fraFormData, QStringLiteral("lblNetMgr"));
    info->addWidget(m_lblNetMgr, 5, 1, 1, 3);
    middle->addWidget(fraFormData);

    m_fraStations = makeFrame(central, QStringLiteral("FraStations"), QStringLiteral("NET MEMBERS"));
    m_lst1 = new CheckList(m_fraStations);
    m_lst1->setObjectName(QStringLiteral("lst1"));
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    m_lst1->setFont(fixed);
    (new QVBoxLayout(m_fraStations))->addWidget(m_lst1);
    middle->addWidget(m_fraStations, 1);
    columns->addLayout(middle, 4);

    // Right column: non-listed stations, the member panel, the 73 button.
    auto* right = new QVBoxLayout;
    auto* fraSearch = makeFrame(central, QStringLiteral("FraSearch"), QStringLiteral("NON LISTED STATIONS"));
    auto* searchLayout = new QVBoxLayout(fraSearch);
    m_lstEarly = makeList(fraSearch, QStringLiteral("lstEarly"));
    searchLayout->addWidget(m_lstEarly);
    auto* searchButtons = new QHBoxLayout;
    auto* cmdClear = new QPushButton(QStringLiteral("CLEAR"), fraSearch);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    auto* cmdRefresh = new QPushButton(QStringLiteral(" REFRESH QRZ"), fraSearch);
    cmdRefresh->setObjectName(QStringLiteral("CmdRefresh"));
    searchButtons->addWidget(cmdClear);
    searchButtons->addWidget(cmdRefresh);
    searchLayout->addLayout(searchButtons);
    right->addWidget(fraSearch, 2);

    m_fraAdd = makeFrame(central, QStringLiteral("fraAdd"), QStringLiteral("MEMBER INFO"));
    auto* addLayout = new QVBoxLayout(m_fraAdd);
    m_lblIDTime = new QLabel(m_fraAdd);
    setUpIdTimeLabel(m_lblIDTime);
    addLayout->addStretch(1);
    addLayout->addWidget(m_lblIDTime);
    right->addWidget(m_fraAdd, 3);

    m_cmdExit = new QPushButton(QStringLiteral("73"), central);
    m_cmdExit->setObjectName(QStringLiteral("cmdExit"));
    m_cmdExit->setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
    m_cmdExit->installEventFilter(this);
    right->addWidget(m_cmdExit);
    columns->addLayout(right, 3);

    // Preamble below the columns' width is wasted on small screens: it sits at the far right.
    m_fraPreamble = makeFrame(central, QStringLiteral("fraPreamble"), QStringLiteral("PREAMBLE"));
    m_rtxtPreamble = new QTextEdit(m_fraPreamble);
    m_rtxtPreamble->setObjectName(QStringLiteral("rtxtPreamble"));
    m_rtxtPreamble->setReadOnly(true);
    (new QVBoxLayout(m_fraPreamble))->addWidget(m_rtxtPreamble);
    columns->addWidget(m_fraPreamble, 3);

    m_IDTimer = new QTimer(this);
    m_IDTimer->setObjectName(QStringLiteral("IDTimer"));
    m_Timer1 = new QTimer(this);
    m_Timer1->setObjectName(QStringLiteral("Timer1"));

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

    connect(exit, &QAction::triggered, this, &MainWindow::cmdExit_Click);
    connect(m_mnuFileCrashRecovery, &QAction::triggered, this, &MainWindow::mnuFileCrashRecovery_Click);
    connect(deleteCheckin, &QAction::triggered, this, &MainWindow::mnuEditDeleteCheckin_Click);
    connect(m_mnuOptionsDisableDing, &QAction::triggered, this,
            [this] { toggleOption(m_mnuOptionsDisableDing, QStringLiteral("Ding")); });
    connect(m_mnuOptionsRetainCheckmark, &QAction::triggered, this,
            [this] { toggleOption(m_mnuOptionsRetainCheckmark, QStringLiteral("RetainCheckmark")); });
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
        if (!m_countyPressed)
            lstCounties_Click();
    });
}

void MainWindow::countyMouseEvent(QEvent::Type type)
{
    if (type == QEvent::MouseButtonPress) {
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
    try {
        SettingsStore& settings = m_services.settings;
        // Areas in table order between the two fixed entries; empty areas are left out.
        QStringList loadProblems;
        m_lstCounties->addItem(QStringLiteral("EARLY CHECKINS"));
        for (int area = 1; area <= AreaCount; ++area) {
            const QString problem = addCountyIfPopulated(area);
            if (!problem.isEmpty())
                loadProblems.append(problem);
        }
        m_lstCounties->addItem(QStringLiteral("LATE CHECKINS"));

        SetCapsLock(m_services.locks, true);
        SetNumLock(m_services.locks, false);
        m_lblTraffic->setText(QStringLiteral("0"));
        m_lblChkins->setText(QStringLiteral("0"));
        setDatabaseTitle();

        // The window fills most of a small screen and stays a comfortable size on a large one.
        resize(qMin(1400, m_startup.ScreenWidth - 16), qMin(950, m_startup.ScreenHeight - 48));
        move((m_startup.ScreenWidth - width()) / 2, (m_startup.ScreenHeight - height()) / 2);

        m_mnuEditEdit->setEnabled(false);
        m_mnuEditDelete->setEnabled(false);
        m_session.DstInEffect = settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("DST")) == QLatin1String("True");

        const bool firstRun = settings.GetSetting(Vrax, QStringLiteral("First"), QStringLiteral("Firstime")).isEmpty();
        if (!firstRun) {
            const QString refused = m_session.month.load(settings);
            if (!refused.isEmpty())
                m_services.messages.inform(QString(), refused, MessageIcon::Exclamation);
            for (KeptState* kept : m_keptStates)
                kept->restore();
            loadOptions();
            m_mnuFileCrashRecovery->setEnabled(
                settings.GetSetting(Vrax, QStringLiteral("Crash"), QStringLiteral("Crash")) == QLatin1String("True"));
        }
        m_mnuOptionsChangeQRZLogin->setChecked(false);
        m_lblNetMgr->setText(m_startup.NetManagerName + QStringLiteral("   ") + m_startup.NetManagerCall);
        m_lblNetCtl->setText(m_startup.TodayNetControlName + QStringLiteral("   ") + m_startup.TodayNetControlCall);
        if (firstRun) {
            const bool seven = m_startup.WindowsVersionName == QLatin1String("Win Seven");
            settings.SaveSetting(Vrax, QStringLiteral("FormData"), QStringLiteral("Font"),
                                 seven ? QStringLiteral("Firenze SF") : QStringLiteral("Arial"));
            settings.SaveSetting(Vrax, QStringLiteral("Form"), QStringLiteral("Font"),
                                 seven ? QStringLiteral("CAMPBELL") : QStringLiteral("Arial"));
        }
        if (m_startup.NetControlChanged)
            m_label4->setText(QStringLiteral("ALT ") + m_label4->text());

        const QString userName = settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Name"));
        const QString userCall = settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Call"));
        m_idReminder = new IdReminder(m_lblIDTime, m_IDTimer, m_Timer1, m_services.clock, m_services.sound,
                                      m_services.screen, m_services.folders.appDataPath(), m_session.DstInEffect, this);
        // Only the day's own net control is reminded to identify.
        if (m_startup.TodayNetControlCall == userCall && m_startup.TodayNetControlName == userName)
            m_idReminder->start();

        const QDate today = m_services.clock.today();
        m_session.month.ReportMonth = QLocale(QLocale::English).monthName(today.month(), QLocale::LongFormat);
        // The start-up sequence may have set the year already, as it does on every start.
        if (m_session.month.ReportYear.isEmpty())
            m_session.month.ReportYear = QString::number(today.year());
        loadPreamble();

        {
            const QSignalBlocker once(m_lstCounties); // the handling runs here, not also on the change
            m_lstCounties->setCurrentRow(0);
        }
        lstCounties_Click();
        // After the selection above, which clears the status line.
        if (!loadProblems.isEmpty()) {
            setStatus(loadProblems.join(QStringLiteral("; ")));
            NotifySound();
        }
    } catch (const std::exception& error) {
        ErrorHandler(QString::fromStdString(error.what()));
    }
}

QString MainWindow::addCountyIfPopulated(int areaIndex)
{
    const QString path = m_services.folders.dataPath() + m_services.areas.AreaFileNames(areaIndex);
    try {
        QByteArray bytes;
        MemberStore::readSlots(path, bytes);
        // Every slot counts here, even after the end marker.
        for (qsizetype offset = 0; offset < bytes.size(); offset += RecordLength) {
            const QString call = trimSpaces(QString::fromLatin1(bytes.mid(offset, MemberRecord::CallWidth)));
            if (!call.isEmpty() && QStringLiteral("KANW").contains(call.at(0))) {
                m_lstCounties->addItem(m_services.areas.AreaNames(areaIndex));
                return {};
            }
        }
    } catch (const StoreError& error) {
        // One bad file must not keep the net from starting: say which, list the rest.
        return QStringLiteral("%1 NOT LISTED (%2)").arg(m_services.areas.AreaNames(areaIndex), error.message());
    }
    return {};
}

void MainWindow::setDatabaseTitle()
{
    const QFileInfo flag(m_services.folders.dbFlagFile());
    const QString localDate = flag.exists() ? flag.lastModified().toString(QStringLiteral("MM/dd/yy")) : QString();
    QString shownDate = localDate.isEmpty() ? QStringLiteral("unknown") : localDate;
    std::optional<QString> message;
    if (m_startup.DatabaseUpdateStarted) {
        if (!localDate.isEmpty() && localDate == m_startup.ServerDatabaseDate) {
            shownDate = m_startup.ServerDatabaseDate;
            message = QStringLiteral("THE DATABASE HAS BEEN UPDATED");
        } else {
            message = QStringLiteral("THE DATABASE DID NOT UPDATE");
        }
    }
    setWindowTitle(windowTitle() + QStringLiteral("  ") + shortDateText(m_services.clock.today()) + QStringLiteral(" ")
                   + QStringLiteral(" - Current dB Date: ") + shownDate);
    if (message)
        m_services.messages.inform(QString(), *message);
}

void MainWindow::loadOptions()
{
    SettingsStore& settings = m_services.settings;
    const QString section = QStringLiteral("Settings");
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
    for (const auto& option : options) {
        const QString key = QString::fromLatin1(option.key);
        QString value = settings.GetSetting(Vrax, QStringLiteral("Options"), key);
        if (value.isEmpty()) {
            value = QString::fromLatin1(option.defaultValue);
            settings.SaveSetting(Vrax, QStringLiteral("Options"), key, value);
        }
        option.item->setChecked(value == QLatin1String("True"));
    }
    m_fraPreamble->setVisible(!m_mnuOptionsDisablePreambleWindow->isChecked());
}

void MainWindow::loadPreamble()
{
    const FileRead file = readRegularFile(m_services.folders.appDataPath() + QStringLiteral("VraxPreamble.txt"), TextFileCap);
    if (file.kind != ReadKind::Read || file.cut()) {
        m_rtxtPreamble->clear(); // no usable preamble file: the net goes on without it
        return;
    }
    m_rtxtPreamble->setPlainText(QString::fromLatin1(file.bytes));
    QTextCursor highlight(m_rtxtPreamble->document());
    highlight.setPosition(qMin(1231, m_rtxtPreamble->document()->characterCount() - 1));
    highlight.setPosition(qMin(1231 + 225, m_rtxtPreamble->document()->characterCount() - 1), QTextCursor::KeepAnchor);
    QTextCharFormat blue;
    blue.setForeground(QColor(0, 0, 255));
    highlight.mergeCharFormat(blue);
    m_rtxtPreamble->moveCursor(QTextCursor::Start);
}

void MainWindow::toggleOption(QAction* item, const QString& key)
{
    // The action has already flipped its own check mark; it stays in effect for this session.
    SettingsStore& settings = m_services.settings;
    if (!settings.SaveSetting(Vrax, QStringLiteral("Options"), key,
                              item->isChecked() ? QStringLiteral("True") : QStringLiteral("False"))) {
        setStatus(settings.notSavedText(QStringLiteral("OPTION ") + item->text().remove(u'&').toUpper()));
        NotifySound();
    }
    focusCheckinBox();
}

void MainWindow::setIdReminderRunning(bool running)
{
    if (running)
        m_idReminder->start();
    else
        m_idReminder->stop();
}

void MainWindow::Change_Caret()
{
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

void MainWindow::setCheckinCount(int count) { m_lblChkins->setText(QString::number(qMax(0, count))); }

int MainWindow::trafficCount() const { return counterValue(m_lblTraffic->text()); }

void MainWindow::setTrafficCount(int count) { m_lblTraffic->setText(QString::number(count)); }

QString MainWindow::currentMemberLine() const
{
    const QListWidgetItem* line = m_lst1->currentItem();
    return line ? line->text() : QString();
}

bool MainWindow::isMenuShortcut(const QKeyEvent* key) const
{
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
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                txtChkin_Enter();
                return true;
            }
        }
    } else if (watched == m_lblTraffic && event->type() == QEvent::MouseButtonPress) {
        lblTraffic_MouseDown(static_cast<QMouseEvent*>(event)->button());
        return true;
    } else if (watched == m_lstCounties->viewport()) {
        countyMouseEvent(event->type());
    } else if (watched == m_cmdExit && event->type() == QEvent::MouseButtonPress) {
        m_cmdExit->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 0);"));
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace vrax
