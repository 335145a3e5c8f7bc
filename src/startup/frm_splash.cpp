#include "frm_splash.h"

#include "app_data_file.h"
#include "calendar_notices.h"
#include "calendar_rules.h"
#include "clock.h"
#include "deployment_data.h"
#include "first_run_roster.h"
#include "folder_tree.h"
#include "frm_holiday.h"
#include "frm_instr.h"
#include "frm_user_name.h"
#include "frm_xmas.h"
#include "message_boxes.h"
#include "program_texts.h"
#include "report_reminder.h"
#include "roster_store.h"
#include "screen_info.h"
#include "settings_store.h"
#include "sound_player.h"
#include "splash_rules.h"
#include "startup_services.h"
#include "startup_widgets.h"
#include "widget_builders.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <exception>

namespace vrax {

namespace {
const QString SettingsSection = QStringLiteral("Settings");

// A failing step of the load is skipped and the next one runs: the start must reach the net.
template <typename Step> void skipOnFailure(Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}
} // namespace

frmsplash::frmsplash(StartupServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_services(services)
{
    setObjectName(QStringLiteral("frmsplash"));
    setWindowTitle(NetTitle);
    buildControls();
    m_Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    m_Timer1->setInterval(5000);
    m_Timer1->setSingleShot(true);
    connect(m_Timer1, &QTimer::timeout, this, &frmsplash::Timer1_Timer);
}

frmsplash::~frmsplash() = default;

void frmsplash::buildControls()
{
    m_Image1 = makeLabel(this, QStringLiteral("Image1"), QString());
    m_Image1->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // An uncompressed picture: it is on screen sooner than a compressed one.
    m_Image1->setPixmap(QPixmap(m_services.deployment.path(QStringLiteral("splash.bmp"))));
    // A smaller splash (the 1024 x 768 rule) shows the middle and foot of the picture; room to
    // spare above it takes the colour of its night sky.
    m_Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_Image1->setAutoFillBackground(true);
    QPalette sky = m_Image1->palette();
    sky.setColor(QPalette::Window, QColor(0x0d, 0x1b, 0x3d));
    m_Image1->setPalette(sky);
    m_WinLogo = makeLabel(this, QStringLiteral("WinLogo"), QString());

    QLabel* label1 = makeBoldLabel(this, QStringLiteral("Label1"), QStringLiteral("VELDORIA SECTION PHONE  NET"), 1.7);
    QLabel* label5 = makeBoldLabel(this, QStringLiteral("Label5"), QStringLiteral(" VERSION 1.1"), 1.2);
    QLabel* lblBuild = makeBoldLabel(this, QStringLiteral("lblBuild"), QStringLiteral("BUILD 12.8"), 1.2);
    QLabel* label6 = makeBoldLabel(this, QStringLiteral("Label6"), QStringLiteral("TODAY'S NET "), 1.2);
    QLabel* label2 = makeBoldLabel(this, QStringLiteral("Label2"), QStringLiteral("CONTROL IS"), 1.2);
    m_lblNetCtlName = makeBoldLabel(this, QStringLiteral("lblNetCtlName"), QString(), 1.2);
    m_lblNetCtlCall = makeBoldLabel(this, QStringLiteral("lblNetCtlCall"), QString(), 1.2);
    m_lblGM = makeBoldLabel(this, QStringLiteral("lblGM"), QStringLiteral("GOOD EVENING"), 1.2);
    m_lblGM->hide();
    m_lblName = makeBoldLabel(this, QStringLiteral("lblName"), QString(), 1.2);
    m_lblName->hide();
    m_Label3 = makeLabel(this, QStringLiteral("Label3"), QString());
    m_Label3->setAlignment(Qt::AlignCenter);
    for (QLabel* navy : {label1, m_lblNetCtlName, m_lblNetCtlCall}) {
        QPalette palette = navy->palette();
        palette.setColor(QPalette::WindowText, QColor(0x10, 0x2a, 0x5c));
        navy->setPalette(palette);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->setSpacing(6);
    layout->addWidget(m_Image1, 1);
    layout->addWidget(label1, 0, Qt::AlignHCenter);
    auto* version = new QHBoxLayout;
    version->addStretch(1);
    version->addWidget(label5);
    version->addSpacing(24);
    version->addWidget(lblBuild);
    version->addStretch(1);
    layout->addLayout(version);

    auto* today = new QGridLayout;
    today->setContentsMargins(24, 4, 24, 4);
    today->setHorizontalSpacing(12);
    auto* netControl = new QHBoxLayout;
    netControl->setSpacing(0);
    netControl->addWidget(label6);
    netControl->addWidget(label2);
    today->addLayout(netControl, 0, 0, Qt::AlignRight);
    today->addWidget(m_lblNetCtlName, 0, 1);
    today->addWidget(m_lblNetCtlCall, 0, 2);
    today->addWidget(m_lblGM, 1, 0, Qt::AlignRight);
    today->addWidget(m_lblName, 1, 1, 1, 2);
    today->addWidget(m_WinLogo, 0, 3, 2, 1, Qt::AlignRight);
    today->setColumnStretch(3, 1);
    layout->addLayout(today);
    layout->addWidget(m_Label3);
}

void frmsplash::Form_Load()
{
    SettingsStore& settings = m_services.settings;

    // The screen, measured once for the run.
    const QSize screen = m_services.screen.size();
    m_values.ScreenHeight = screen.height();
    m_values.ScreenWidth = screen.width();

    // The daylight-saving notice comes before anything else is on screen.
    CheckCalendarNotices(settings, m_services.clock, m_values, [this](const HolidayNotice& notice) {
        frmHoliday holiday(m_services.screen);
        holiday.setNotice(notice.caption, notice.text);
        showModal(holiday);
    });

    // From here on a failing step is skipped.
    skipOnFailure([&] {
        m_Label3->setText(ProgramTitle + QStringLiteral("\r\n") + AuthorCredit + QStringLiteral("\r\nRELEASED ")
                          + ReleaseMonthYear);
    });
    skipOnFailure([&] { m_values.setWeekday(m_services.clock.today()); });
    skipOnFailure([&] { setGeometry(splashGeometry(screen, DesignedSize)); });
    skipOnFailure([&] { askOperatorName(); });
    skipOnFailure([&] { askOperatorCall(); });
    skipOnFailure([&] {
        m_values.WindowsVersionName = DetectWindowsVersion();
        m_lblGM->setVisible(true);
    });
    skipOnFailure([&] { showOperatingSystemPicture(); });
    skipOnFailure([&] { writeFirstRunRoster(); });
    skipOnFailure([&] {
        m_values.readRoster(settings);
        m_lblNetCtlName->setText(m_values.TodayNetControlName);
        m_lblNetCtlCall->setText(m_values.TodayNetControlCall);
    });
    // The splash now shows all it has to show: on screen before the update check's network waits.
    skipOnFailure([&] { showOnScreen(); });
    skipOnFailure([&] {
        if (m_services.checkForUpdates)
            m_services.checkForUpdates(m_values);
    });
    skipOnFailure([&] {
        if (m_services.offerCallbookLogin)
            m_services.offerCallbookLogin();
    });
    skipOnFailure([&] {
        if (!settings.GetSetting(Vrax, SettingsSection, QStringLiteral("NMFlag")).isEmpty())
            settings.DeleteSetting(Vrax, SettingsSection, QStringLiteral("NMFlag"));
    });
    skipOnFailure([&] { ReportReminder(settings, m_values, m_services.messages); });
    if (!m_closedEarly)
        m_Timer1->start();
}

void frmsplash::askOperatorName()
{
    SettingsStore& settings = m_services.settings;
    QString name = settings.GetSetting(Vrax, SettingsSection, QStringLiteral("User Name"));
    if (name.isEmpty()) {
        frmUserName prompt(settings, m_services.messages, m_services.screen);
        showModal(prompt);
        // Continue stored it; closed without Continue, the name stays empty and the next step, or
        // the next start, asks again.
        name = prompt.typedName();
    }
    m_lblName->setText(name.toUpper());
    m_lblName->setVisible(true);
}

void frmsplash::askOperatorCall()
{
    SettingsStore& settings = m_services.settings;
    if (!settings.GetSetting(Vrax, SettingsSection, QStringLiteral("User Call")).isEmpty())
        return;
    m_values.UserName = settings.GetSetting(Vrax, SettingsSection, QStringLiteral("User Name"));
    frmUserName prompt(settings, m_services.messages, m_services.screen, m_values.UserName);
    showModal(prompt);
}

void frmsplash::showOperatingSystemPicture()
{
    QRandomGenerator random(quint32(m_services.clock.now().toMSecsSinceEpoch()));
    const QString picture = osPictureFile(m_values.WindowsVersionName, random.generateDouble());
    if (picture.isEmpty()) {
        m_WinLogo->hide();
        return;
    }
    // Opened by its bare name, from the program's working folder; a missing one leaves the design.
    const QPixmap logo(picture);
    if (!logo.isNull())
        m_WinLogo->setPixmap(logo);
}

void frmsplash::writeFirstRunRoster()
{
    RosterStore roster(m_services.settings);
    // Only the very first start reads the deployment's roster.
    if (!roster.weekday(QStringLiteral("Sunday")).name.isEmpty())
        return;
    const DefaultRoster defaults = readDefaultRoster(m_services.deployment.path(QStringLiteral("default-roster.txt")));
    if (vrax::writeFirstRunRoster(roster, defaults))
        return;
    // Nothing of it was stored, so the Sunday station is still missing at the next start. Told
    // before the splash is up, the message is the first picture, as a question would be.
    firstPictureShown();
    m_services.messages.inform(NetTitle,
                               m_services.settings.notSavedText(QStringLiteral("THE DEFAULT NET CONTROL ROSTER"))
                                   + QStringLiteral(". THE PROGRAM WILL TRY AGAIN AT ITS NEXT START."),
                               MessageIcon::Exclamation);
}

void frmsplash::showOnScreen()
{
    show();
    raise();
    // Drawn at once: the update check that follows holds the window thread while it waits.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.start(500);
    while (windowHandle() && !windowHandle()->isExposed() && giveUp.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    repaint();
    firstPictureShown();
}

void frmsplash::firstPictureShown()
{
    if (m_firstPictureShown)
        return;
    m_firstPictureShown = true;
    if (m_services.afterFirstPicture)
        m_services.afterFirstPicture();
}

void frmsplash::showModal(QDialog& dialog)
{
    // A question before the splash is the first picture itself: it gets what the splash would.
    firstPictureShown();
    m_services.showModal(dialog);
}

void frmsplash::Timer1_Timer()
{
    m_Timer1->stop();
    const bool ranBefore
        = m_services.settings.GetSetting(Vrax, QStringLiteral("First"), QStringLiteral("Firstime")) == QLatin1String("FALSE");
    const QString greeting
        = christmasGreetingSound(m_values.TodayMonth.toInt(), m_values.TodayDay.toInt(), !ranBefore);
    if (!greeting.isEmpty()) {
        hide();
        playAppDataSound(greeting);
        frmXmas xmas(m_services.folders, m_services.screen);
        showModal(xmas);
    }
    if (ranBefore) {
        // A build installer of an older program left at the drive root; normally there is none.
        QFile::remove(m_services.folders.driveRoot() + QStringLiteral("VraxBldUpdate.exe"));
    } else {
        frmInstr instructions(m_services.folders, m_services.screen, m_services.clearPrintPreambleFlag);
        showModal(instructions);
    }
    m_handedOver = true;
    emit openMainWindow();
}

void frmsplash::playAppDataSound(const QString& name)
{
    // A sound that cannot be played is skipped without a word.
    const QString path = appDataFile(m_services.folders, name);
    if (!path.isEmpty() && QFileInfo(path).isFile())
        m_services.sound.play(path);
}

void frmsplash::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && !m_handedOver) {
        m_closedEarly = true;
        m_Timer1->stop();
        emit closedEarly();
    }
}

bool waitForHandOver(frmsplash& splash)
{
    if (splash.handedOver() || splash.closedBeforeHandOver())
        return splash.handedOver();
    QEventLoop loop;
    bool handedOver = false;
    QObject::connect(&splash, &frmsplash::openMainWindow, &loop, [&] {
        handedOver = true;
        loop.quit();
    });
    QObject::connect(&splash, &frmsplash::closedEarly, &loop, &QEventLoop::quit);
    loop.exec();
    return handedOver;
}

} // namespace vrax
