/*
 * Builds the modal QRZ login dialog and the object that owns it. frmQRZ lays out its controls when
 * constructed; Form_Load, which QrzLoginWindow::load runs once for each new window, centres it,
 * disables OK, reads the stored "do not ask again" flag and turns Caps Lock off. Every close
 * passes through done(), whose Form_Unload turns Caps Lock back on once. OK is enabled when the
 * password box loses the focus with text in it, or when the remove box is ticked. QrzLoginWindow
 * creates the window on first use, hands back the same window while it exists, and deletes it once
 * it has finished; m_showModal shows it, by default with exec().
 */
#include "frm_qrz.h"

#include "keyboard_locks.h"
#include "qrz_credentials.h"
#include "qrz_settings.h"
#include "screen_info.h"
#include "widget_builders.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vrax {

// Two paragraphs joined by a CR LF pair; Form_Load puts the result into the read-only box at the
// top.
QString qrzNoticeText()
{
    return QStringLiteral(
               "This build changes the way the program will present the data retrived from QRZ. When you right clicked on a callsign"
               " in a previous build the program stopped running and it brought up the callsigns info on the QRZ page. In this version"
               " of the program when you right click on the unknown callsign the program will open the add new station window, retreve"
               " the stations info from QRZ and insert it into the appropriate fields of the new station window all without leaving the "
               "program. If you wish to use this feature, enter your QRZ Login info into the boxes below and press the tab key to enable"
               " the OK button. Or Click CANCEL to continue without entering QRZ Login.")
           + QStringLiteral("\r\n")
           + QStringLiteral("NOTICE IF YOU DO NOT WISH TO USE THIS FEATURE CHECK THE DO NOT ASK AGAIN BOX BEFORE YOU CLICK ON CANCEL. OTHERWISE THE"
                            " PROGRAM WILL ASK EVERY TIME IT RUNS.");
}

namespace {
// True for Tab, a click or a shortcut. False when the dialog was deactivated or a popup opened, so
// switching windows does not count as leaving the password box.
bool leftByOperator(const QFocusEvent* event)
{
    // Another window or a menu taking the focus for a while is not the operator leaving the box.
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}
} // namespace

// The four references are kept, not copied, so their objects must outlive the dialog. The
// constructor only builds the controls; the loaded state comes from Form_Load.
frmQRZ::frmQRZ(SettingsStore& settings, QrzCredentials& credentials, KeyboardLocks& locks, const ScreenInfo& screen,
               QWidget* parent)
    : QDialog(parent), m_settings(settings), m_credentials(credentials), m_locks(locks), m_screen(screen)
{
    setObjectName(QStringLiteral("frmQRZ"));
    setWindowTitle(QStringLiteral("QRZ LOGIN"));
    setModal(true);
    buildControls();
}

void frmQRZ::buildControls()
{
    auto* layout = new QVBoxLayout(this);

    // Read-only and never focused, so Tab starts at the user id box.
    m_TxtTitle = named(new QPlainTextEdit(this), QStringLiteral("TxtTitle"));
    m_TxtTitle->setReadOnly(true);
    m_TxtTitle->setFocusPolicy(Qt::NoFocus);
    m_TxtTitle->setMinimumSize(560, 170);
    layout->addWidget(m_TxtTitle);

    m_fraQRZ = named(new QGroupBox(QStringLiteral("QRZ LOGIN"), this), QStringLiteral("fraQRZ"));
    auto* boxes = new QGridLayout(m_fraQRZ);
    m_txtUserID = named(new QLineEdit(m_fraQRZ), QStringLiteral("txtUserID"));
    m_LabelUserID = named(new QLabel(QStringLiteral("USER ID"), m_fraQRZ), QStringLiteral("LabelUserID"));
    m_txtQrzPassWrd = named(new QLineEdit(m_fraQRZ), QStringLiteral("txtQrzPassWrd"));
    m_txtQrzPassWrd->setEchoMode(QLineEdit::Password);
    // Lets eventFilter see the password box's focus-out, which is what enables OK.
    m_txtQrzPassWrd->installEventFilter(this);
    m_lblQRZPassword = named(new QLabel(QStringLiteral(" Password"), m_fraQRZ), QStringLiteral("lblQRZPassword"));
    m_LabelUserID->setBuddy(m_txtUserID);
    m_lblQRZPassword->setBuddy(m_txtQrzPassWrd);
    boxes->addWidget(m_txtUserID, 0, 0);
    boxes->addWidget(m_LabelUserID, 0, 1);
    boxes->addWidget(m_txtQrzPassWrd, 1, 0);
    boxes->addWidget(m_lblQRZPassword, 1, 1);
    // Both columns stretch equally, so the boxes and their labels share the frame's width.
    boxes->setColumnStretch(0, 1);
    boxes->setColumnStretch(1, 1);
    layout->addWidget(m_fraQRZ);

    auto* choices = new QHBoxLayout;
    m_ChkRemoveLogin = named(new QCheckBox(QStringLiteral("REMOVE EXISTING USER LOGIN"), this), QStringLiteral("ChkRemoveLogin"));
    m_chkNoShow = named(new QCheckBox(QStringLiteral("DO NOT ASK AGAIN"), this), QStringLiteral("chkNoShow"));
    choices->addWidget(m_ChkRemoveLogin);
    choices->addStretch(1);
    choices->addWidget(m_chkNoShow);
    layout->addLayout(choices);

    auto* buttons = new QHBoxLayout;
    m_cmdOK = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdOK"));
    m_cmdCancel = named(new QPushButton(QStringLiteral("CANCEL"), this), QStringLiteral("cmdCancel"));
    // Enter presses OK only while it is enabled; Cancel never becomes the default, even when
    // focused.
    m_cmdOK->setDefault(true);
    m_cmdCancel->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    m_Label1 = named(new QLabel(this), QStringLiteral("Label1"));
    m_Label1->setText(QStringLiteral("Our thanks to the net member who asked for QRZ lookups inside the program."));
    m_Label1->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_Label1);

    // Tab runs user id, password, remove, do not ask again, OK, Cancel.
    QWidget::setTabOrder(m_txtUserID, m_txtQrzPassWrd);
    QWidget::setTabOrder(m_txtQrzPassWrd, m_ChkRemoveLogin);
    QWidget::setTabOrder(m_ChkRemoveLogin, m_chkNoShow);
    QWidget::setTabOrder(m_chkNoShow, m_cmdOK);
    QWidget::setTabOrder(m_cmdOK, m_cmdCancel);

    connect(m_cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(m_chkNoShow, &QCheckBox::clicked, this, [this] { chkNoShow_Click(); });
    // Removing a login needs no password typed first.
    connect(m_ChkRemoveLogin, &QCheckBox::clicked, this, [this](bool ticked) {
        if (ticked)
            m_cmdOK->setEnabled(true);
    });
}

void frmQRZ::Form_Load()
{
    // The size must be final before centring. Example: a 1024×768 screen and a 600×400 dialog give
    // move(212, 184).
    adjustSize();
    const QSize screen = m_screen.size();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    // OK stays off until the password box is left with text in it or removal is ticked.
    m_cmdOK->setEnabled(false);
    m_TxtTitle->setPlainText(qrzNoticeText());
    QPalette blue = m_Label1->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_Label1->setPalette(blue);
    // Ticked only for the exact value "1"; any other value, empty included, leaves it unticked.
    m_chkNoShow->setChecked(m_settings.GetSetting(Quillo, QrzSection, NoShowKey) == QLatin1String("1"));
    SetCapsLock(m_locks, false);
    // Only at exactly 1024×768 are the two captions set to 10 points.
    if (screen == QSize(1024, 768)) {
        for (QLabel* label : {m_LabelUserID, m_lblQRZPassword}) {
            QFont font = label->font();
            font.setPointSize(10);
            label->setFont(font);
        }
    }
    m_txtUserID->setFocus();
}

bool frmQRZ::noShowTicked() const { return m_chkNoShow->isChecked(); }

// The do-not-ask box is disabled on every operator exit, even with an empty password. After that,
// only reopenNoShowChoice enables it again.
void frmQRZ::txtQrzPassWrd_LostFocus()
{
    if (!m_txtQrzPassWrd->text().isEmpty())
        m_cmdOK->setEnabled(true);
    m_chkNoShow->setEnabled(false);
}

void frmQRZ::chkNoShow_Click()
{
    // A disabled box stores nothing, so a programmatic call cannot change the flag.
    if (!m_chkNoShow->isEnabled())
        return;
    m_settings.SaveSetting(Quillo, QrzSection, NoShowKey, m_chkNoShow->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// setChecked does not emit clicked, so chkNoShow_Click is called directly to store "0". The box is
// enabled first so that the guard lets the write through.
void frmQRZ::reopenNoShowChoice()
{
    m_chkNoShow->setEnabled(true);
    m_chkNoShow->setChecked(false);
    chkNoShow_Click();
}

// Removal runs first, so a single press can remove the old login and store a new one. With removal
// ticked and both boxes empty, the login is removed and the dialog stays open on the user id. The
// user id is stored before the password is checked, so an id typed alone is kept while the focus
// moves to the empty password box.
void frmQRZ::cmdOK_Click()
{
    if (m_ChkRemoveLogin->isChecked()) {
        m_credentials.removeLogin();
        m_ChkRemoveLogin->setChecked(false);
    }
    if (m_txtUserID->text().isEmpty()) {
        m_txtUserID->setFocus();
        return;
    }
    m_credentials.storeUserId(m_txtUserID->text());
    if (m_txtQrzPassWrd->text().isEmpty()) {
        m_txtQrzPassWrd->setFocus();
        return;
    }
    m_credentials.storePassword(m_txtQrzPassWrd->text());
    m_txtQrzPassWrd->clear(); // the password stays nowhere in the window
    accept();
}

void frmQRZ::cmdCancel_Click() { reject(); }

// Accept, reject, Escape and the close button all end here. Form_Unload therefore restores Caps
// Lock whichever way the dialog closes.
void frmQRZ::done(int result)
{
    QDialog::done(result);
    Form_Unload();
}

void frmQRZ::Form_Unload()
{
    // Guards against a second done() on the same window turning Caps Lock on twice.
    if (m_unloaded)
        return;
    m_unloaded = true;
    SetCapsLock(m_locks, true);
}

bool frmQRZ::eventFilter(QObject* watched, QEvent* event)
{
    // Only the operator leaving the password box counts. The event is always passed on, never
    // consumed.
    if (watched == m_txtQrzPassWrd && event->type() == QEvent::FocusOut
        && leftByOperator(static_cast<QFocusEvent*>(event)))
        txtQrzPassWrd_LostFocus();
    return QDialog::eventFilter(watched, event);
}

// An empty ShowModal is replaced by a plain exec() of the dialog.
QrzLoginWindow::QrzLoginWindow(SettingsStore& settings, QrzCredentials& credentials, KeyboardLocks& locks,
                               const ScreenInfo& screen, ShowModal showModal)
    : m_settings(settings), m_credentials(credentials), m_locks(locks), m_screen(screen),
      m_showModal(showModal ? std::move(showModal) : ShowModal([](QDialog& dialog) { dialog.exec(); }))
{
}

// m_window is a QPointer, so it is null once deleteLater has run, and deleting null does nothing.
QrzLoginWindow::~QrzLoginWindow() { delete m_window; }

frmQRZ& QrzLoginWindow::load(QWidget* parent)
{
    // A window already loaded is returned without another Form_Load, so it keeps the state it was
    // left in. It is reparented only when a different, non-null parent is given, keeping its
    // window flags.
    if (m_window) {
        if (parent && m_window->parentWidget() != parent)
            m_window->setParent(parent, m_window->windowFlags());
        return *m_window;
    }
    auto* window = new frmQRZ(m_settings, m_credentials, m_locks, m_screen, parent);
    m_window = window;
    // The window is forgotten and deleted later once it finishes. The check skips clearing
    // m_window when a newer window has already taken its place.
    QObject::connect(window, &QDialog::finished, window, [this, window] {
        if (m_window == window)
            m_window = nullptr;
        window->deleteLater();
    });
    window->Form_Load();
    return *window;
}

// The window is loaded even when it is not shown, so a later menu command reuses it as loaded
// here. Returns false, without showing anything, when the box is ticked or a login is stored.
bool QrzLoginWindow::offerAtStartup(QWidget* parent)
{
    const bool loginStored = m_credentials.loginStored();
    frmQRZ& window = load(parent);
    if (window.noShowTicked() || loginStored)
        return false;
    m_showModal(window);
    return true;
}

void QrzLoginWindow::mnuOptionsChangeQRZLogin_Click(QWidget* parent)
{
    frmQRZ& window = load(parent);
    // Unticks the do-not-ask box and stores "0" before showing the window, so the next start asks
    // again unless the operator ticks it.
    window.reopenNoShowChoice();
    m_showModal(window);
}

} // namespace vrax
