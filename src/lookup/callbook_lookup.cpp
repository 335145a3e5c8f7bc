/*
 * Answers a right click on the non-listed list by fetching that station from the callsign service
 * into the member panel. LookupStation takes the selected entry. Without a stored login it opens
 * the station's web page instead; otherwise it logs in through QRZ_Login when no session exists,
 * then fetches the lookup. If the reply shows the session expired, it logs in and fetches once
 * more. It then clears the red marks left by an earlier station and fills the boxes. Every reply
 * lands in m_Text1, which fetch clears first, and a new session key is also stored in the settings
 * as a fragment.
 */
#include "callbook_lookup.h"

#include "callbook_query.h"
#include "callbook_reply.h"
#include "frm_qrz.h"
#include "http_client.h"
#include "main_window.h"
#include "member_panel.h"
#include "message_boxes.h"
#include "qrz_credentials.h"
#include "qrz_settings.h"
#include "settings_store.h"
#include "shell.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace vrax {

namespace {
const QString Title = QStringLiteral("QRZ");
// clearAttentionMarks recognises an attention mark by this exact colour, so fillPanel must set the
// same value.
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

void setTextColor(QWidget* box, const QColor& color)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, color);
    box->setPalette(palette);
}
bool textIsRed(const QWidget* box) { return box->palette().color(QPalette::Text) == Red; }
} // namespace

CallbookLookup::CallbookLookup(MainWindow& window, MemberPanel& panel, CallbookServices services)
    : m_window(window), m_panel(panel), m_services(std::move(services)),
      m_lstEarly(window.findChild<QListWidget*>(QStringLiteral("lstEarly")))
{
    // The filter is installed on the viewport, because that is the widget that receives the list's
    // mouse presses.
    m_lstEarly->viewport()->installEventFilter(this);
    // The lambda asks the credentials on every call, so a login stored later through the login
    // window is seen at once.
    m_panel.setCallbookLoginCheck([&credentials = m_services.credentials] { return credentials.loginStored(); });
    connect(m_window.findChild<QPushButton*>(QStringLiteral("CmdRefresh")), &QPushButton::clicked, this,
            [this] { CmdRefresh_Click(); });
    connect(m_window.findChild<QAction*>(QStringLiteral("mnuOptionsChangeQRZLogin")), &QAction::triggered, this,
            [this] { mnuOptionsChangeQRZLogin_Click(); });
}

QString CallbookLookup::QrzSessionKey() const
{
    // Before any login, the key is empty and so is the result, rather than a bare "s=;".
    return m_sessionKey.isEmpty() ? QString() : sessionFragment(m_sessionKey);
}

QLineEdit* CallbookLookup::box(const QString& name) const { return m_window.findChild<QLineEdit*>(name); }

QString CallbookLookup::selectedEntry() const
{
    const QListWidgetItem* entry = m_lstEarly->currentItem();
    // The current item counts only while it is also selected, so a cleared selection gives no
    // call.
    return entry && entry->isSelected() ? entry->text() : QString();
}

bool CallbookLookup::fetch(const QUrl& url, const QString& what)
{
    // Text1 is cleared first, so that after a failure it does not still hold an older reply that
    // could be read as this one.
    m_Text1.clear();
    // An empty service address means none was usable; the reasons gathered with the addresses are
    // shown one per line.
    if (m_services.addresses.callbookService.isEmpty()) {
        QString text = what + QStringLiteral(" IS NOT POSSIBLE: THIS INSTALLATION HAS NO USABLE ADDRESS OF THE QRZ SERVICE.");
        for (const QString& problem : m_services.addresses.problems)
            text += u'\n' + problem;
        m_window.services().messages.inform(Title, text, MessageIcon::Exclamation);
        return false;
    }
    // The reply is capped at CallbookReplyCap bytes, and the wait at m_services.timeout, which
    // defaults to 60 seconds.
    const HttpResult result = m_services.http.get({url, m_services.timeout, CallbookReplyCap});
    if (!result.ok()) {
        m_window.services().messages.inform(Title, what + QStringLiteral(" FAILED: ") + result.describe(url),
                                            MessageIcon::Exclamation);
        return false;
    }
    m_Text1 = result.body;
    return true;
}

CallbookLookup::Login CallbookLookup::QRZ_Login()
{
    const std::optional<QString> password = m_services.credentials.password();
    // Without a password, no request is sent at all.
    if (!password)
        return Login::NoLogin;
    const QUrl url = loginUrl(m_services.addresses.callbookService, m_services.credentials.userId(), *password);
    if (!fetch(url, QStringLiteral("THE QRZ LOGIN")))
        return Login::Unreachable;
    const std::optional<QString> key = sessionKey(m_Text1);
    // A missing or empty Key is a refusal. Text1 still holds that reply, and logInForLookup reads
    // its Error text from there.
    if (!key)
        return Login::Refused;
    m_sessionKey = *key;
    SettingsStore& settings = m_window.services().settings;
    // The settings are written only when the stored fragment differs from the new one.
    if (qrzSetting(settings, QrzSessionKeyKey) != QrzSessionKey())
        settings.SaveSetting(Vrax, QrzSection, QrzSessionKeyKey, QrzSessionKey());
    m_QrzLoggedIn = true;
    return Login::LoggedIn;
}

bool CallbookLookup::logInForLookup()
{
    switch (QRZ_Login()) {
    case Login::LoggedIn: return true;
    case Login::Refused:
        // The login's own error says more than the lookup's "invalid session" would.
        showServiceError(tagText(m_Text1, "Error").value_or(QStringLiteral("THE QRZ SERVICE GAVE NO SESSION KEY")));
        return false;
    case Login::Unreachable:
    // For Unreachable, fetch has already told the operator why; NoLogin returns without a message.
    case Login::NoLogin: return false;
    }
    return false;
}

void CallbookLookup::showServiceError(const QString& error)
{
    // The stored password is masked out of the service's text before it is shown.
    const QString password = m_services.credentials.password().value_or(QString());
    const QString text = error.isEmpty() ? QStringLiteral("THE QRZ SERVICE REPORTED AN ERROR WITHOUT A TEXT") : error;
    m_window.services().messages.inform(Title, errorForOperator(text, password));
}

void CallbookLookup::LookupStation()
{
    const QString call = selectedEntry();
    if (call.isEmpty()) {
        m_window.services().messages.inform(Title, QStringLiteral("You must left click on call first then Right"));
        return;
    }
    // Without a stored login there is no session to use, so the web page stands in for the lookup.
    if (!m_services.credentials.loginStored()) {
        openStationPage(call);
        return;
    }
    // The login happens at the first lookup, and the session is then reused until a reply shows it
    // has expired.
    if (!m_QrzLoggedIn && !logInForLookup())
        return;
    const QString what = QStringLiteral("THE QRZ LOOKUP OF ") + call;
    if (!fetch(lookupUrl(m_services.addresses.callbookService, m_sessionKey, call), what))
        return;
    if (sessionExpired(m_Text1)) {
        // The operator is in the middle of a net: renew the session and ask once more.
        if (!logInForLookup() || !fetch(lookupUrl(m_services.addresses.callbookService, m_sessionKey, call), what))
            return;
    }
    // The marks are cleared before the reply is read, so even an error reply leaves no red from an
    // earlier station.
    clearAttentionMarks();
    const StationReply station = readStationReply(m_Text1);
    if (station.error) {
        showServiceError(*station.error);
        return;
    }
    fillPanel(station);
}

void CallbookLookup::clearAttentionMarks()
{
    QLineEdit* county = box(QStringLiteral("txtCounty"));
    // A red county box is the mark. Clearing it also turns the name box black and enables the save
    // button.
    if (textIsRed(county)) {
        setTextColor(county, Black);
        county->clear();
        setTextColor(box(QStringLiteral("txtName")), Black);
        m_window.findChild<QPushButton*>(QStringLiteral("cmdSave"))->setEnabled(true);
    }
    QLineEdit* status = box(QStringLiteral("txtStatus"));
    if (textIsRed(status)) {
        setTextColor(status, Black); // stays bold
        status->clear();
    }
}

void CallbookLookup::fillPanel(const StationReply& station)
{
    if (!station.call)
        return; // no station in the reply: the panel keeps what it holds
    // Nothing of a station looked up before may stay beside this one.
    m_panel.beginNonListedAdd(*station.call);
    QLineEdit* name = box(QStringLiteral("txtName"));
    QLineEdit* county = box(QStringLiteral("txtCounty"));
    QLineEdit* status = box(QStringLiteral("txtStatus"));
    QLineEdit* city = box(QStringLiteral("txtCS"));
    name->setText(station.name.value_or(QString()));
    county->setText(station.county.value_or(QString()));
    status->setText(station.status ? station.status->text : QString());
    // A licence class flagged as tech is shown in bold red; clearAttentionMarks later turns the
    // colour back but leaves the bold.
    if (station.status && station.status->tech) {
        setTextColor(status, Red);
        QFont bold = status->font();
        bold.setBold(true);
        status->setFont(bold);
    }
    // cityWithState adds the state code unless it is HomeStateCode: city DAYTON with state OH
    // gives DAYTON OH.
    city->setText(cityWithState(station.city.value_or(QString()), station.state));
    if (!station.state.isEmpty())
        county->setFocus(); // the county box must end up naming an area
}

void CallbookLookup::openStationPage(const QString& call)
{
    m_panel.beginNonListedAdd(call);
    const QUrl page = stationPageUrl(m_services.addresses.callbookWeb, call);
    // An empty web address, or a shell that cannot open the page, gives a status line and a sound.
    // The name box still gets focus so the station can be typed in by hand.
    if (m_services.addresses.callbookWeb.isEmpty() || !m_services.shell.open(page.toString(QUrl::FullyEncoded))) {
        m_window.setStatus(QStringLiteral("THE QRZ PAGE OF ") + call + QStringLiteral(" COULD NOT BE OPENED"));
        m_window.NotifySound();
    }
    box(QStringLiteral("txtName"))->setFocus();
}

void CallbookLookup::CmdRefresh_Click()
{
    if (!m_services.credentials.loginStored()) {
        m_window.setStatus(QStringLiteral("NO QRZ LOGIN IS STORED - SEE OPTIONS, CHANGE QRZ LOGIN"));
        m_window.NotifySound();
    } else {
        // The result is ignored here: fetch reports its own failures, and a refusal passes without
        // any message.
        QRZ_Login();
    }
    m_window.focusCheckinBox();
}

void CallbookLookup::mnuOptionsChangeQRZLogin_Click()
{
    m_services.loginWindow.mnuOptionsChangeQRZLogin_Click(&m_window);
    // The menu action is unchecked after the login window returns, so it does not stay shown as
    // checked.
    m_window.findChild<QAction*>(QStringLiteral("mnuOptionsChangeQRZLogin"))->setChecked(false);
    m_window.focusCheckinBox();
}

bool CallbookLookup::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse presses on the list's viewport are handled; every other event passes to the base
    // class.
    if (watched != m_lstEarly->viewport() || event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() != Qt::RightButton)
        return QObject::eventFilter(watched, event);
    // The entry under the pointer is the one looked up; a click beside the entries keeps the selection.
    if (QListWidgetItem* entry = m_lstEarly->itemAt(press->position().toPoint()))
        m_lstEarly->setCurrentItem(entry);
    LookupStation();
    // Returning true consumes the right press, so the list itself never receives it.
    return true;
}

} // namespace vrax
