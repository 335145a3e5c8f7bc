#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vrax {

class KeyboardLocks;
class QrzCredentials;
class ScreenInfo;
class SettingsStore;

// The explanation at the top of the QRZ login window.
QString qrzNoticeText();

// The QRZ login window: explains the callbook lookup, stores the QRZ user id and password,
// removes a stored login, and keeps the operator's wish not to be asked again at start-up.
// Caps Lock is off while it is loaded and on again once it closes.
class frmQRZ final : public QDialog {
    Q_OBJECT
public:
    frmQRZ(SettingsStore& settings, QrzCredentials& credentials, KeyboardLocks& locks, const ScreenInfo& screen,
           QWidget* parent = nullptr);

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    void chkNoShow_Click();
    void txtQrzPassWrd_LostFocus();
    // What the menu command does before showing the window: the choice of "DO NOT ASK AGAIN"
    // is open again and unticked (which is stored).
    void reopenNoShowChoice();

    bool noShowTicked() const;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Unload();

    SettingsStore& m_settings;
    QrzCredentials& m_credentials;
    KeyboardLocks& m_locks;
    const ScreenInfo& m_screen;
    bool m_unloaded = false;

    QPlainTextEdit* m_TxtTitle = nullptr;
    QGroupBox* m_fraQRZ = nullptr;
    QLineEdit* m_txtUserID = nullptr;
    QLabel* m_LabelUserID = nullptr;
    QLineEdit* m_txtQrzPassWrd = nullptr;
    QLabel* m_lblQRZPassword = nullptr;
    QCheckBox* m_ChkRemoveLogin = nullptr;
    QCheckBox* m_chkNoShow = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QLabel* m_Label1 = nullptr;
};

// Owns the login window while it is loaded: created on first use, kept when the start-up check
// loads it without showing it, so that the menu command reuses it, and gone once it closes.
class QrzLoginWindow {
public:
    // Shows a loaded window modally; the program runs the dialog's own event loop.
    using ShowModal = std::function<void(QDialog&)>;

    QrzLoginWindow(SettingsStore& settings, QrzCredentials& credentials, KeyboardLocks& locks,
                   const ScreenInfo& screen, ShowModal showModal = {});
    ~QrzLoginWindow();
    QrzLoginWindow(const QrzLoginWindow&) = delete;
    QrzLoginWindow& operator=(const QrzLoginWindow&) = delete;

    // The start-up offer: loads the window and shows it unless "DO NOT ASK AGAIN" is ticked or
    // a login is stored. True when it was shown.
    bool offerAtStartup(QWidget* parent = nullptr);
    // Options, "Change QRZ Login".
    void mnuOptionsChangeQRZLogin_Click(QWidget* parent);

    // The loaded window, or null.
    frmQRZ* loaded() const { return m_window; }

private:
    frmQRZ& load(QWidget* parent);

    SettingsStore& m_settings;
    QrzCredentials& m_credentials;
    KeyboardLocks& m_locks;
    const ScreenInfo& m_screen;
    ShowModal m_showModal;
    QPointer<frmQRZ> m_window;
};

} // namespace vrax
