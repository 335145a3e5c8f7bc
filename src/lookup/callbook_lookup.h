#pragma once

#include "server_addresses.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>

class QLineEdit;
class QListWidget;
class QUrl;

namespace vrax {

class HttpClient;
class MainWindow;
class MemberPanel;
class QrzCredentials;
class QrzLoginWindow;
class Shell;
struct StationReply;

// What the callbook lookup works with; the composition root owns them all.
struct CallbookServices {
    HttpClient& http;
    QrzCredentials& credentials;
    QrzLoginWindow& loginWindow;
    Shell& shell;
    ServerAddresses addresses;
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
};

// Largest reply taken from the callsign service; a station's record is a few kilobytes.
constexpr qint64 CallbookReplyCap = 256 * 1024;

// The callbook lookup of the main window: a right click on a station of the non-listed list
// fetches it from the QRZ XML service into the member panel, ready to be saved as a new member.
// Without a stored login the station's QRZ web page opens in the browser instead. Also answers
// " REFRESH QRZ" and Options, "Change QRZ Login".
class CallbookLookup : public QObject {
    Q_OBJECT
public:
    CallbookLookup(MainWindow& window, MemberPanel& panel, CallbookServices services);

    enum class Login {
        LoggedIn,
        Refused,     // the service answered without a session key
        Unreachable, // the operator has been told why
        NoLogin,     // no password to log in with
    };

    bool QrzLoggedIn() const { return m_QrzLoggedIn; }
    // The session fragment "s=<key>;" of the last successful login; empty before.
    QString QrzSessionKey() const;
    // The last reply of the service.
    const QByteArray& Text1() const { return m_Text1; }

    Login QRZ_Login();
    void LookupStation();
    void CmdRefresh_Click();
    void mnuOptionsChangeQRZLogin_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fetches into Text1; on a failure the operator is told what could not be done and why.
    bool fetch(const QUrl& url, const QString& what);
    // Logs in for a lookup; false after telling the operator why there is no session.
    bool logInForLookup();
    void showServiceError(const QString& error);
    void clearAttentionMarks();
    void fillPanel(const StationReply& station);
    void openStationPage(const QString& call);
    QString selectedEntry() const;
    QLineEdit* box(const QString& name) const;

    MainWindow& m_window;
    MemberPanel& m_panel;
    CallbookServices m_services;
    QListWidget* m_lstEarly;
    bool m_QrzLoggedIn = false;
    QString m_sessionKey;
    QByteArray m_Text1;
};

} // namespace vrax
