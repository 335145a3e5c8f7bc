#pragma once

#include <QString>

#include <optional>

namespace vrax {

class Keyring;
class MessageBoxes;
class SettingsStore;

// What `QRZ PW` holds while the password is in the system keyring: it says that a login is
// stored, and nothing more.
inline const QString PasswordInKeyring = QStringLiteral("(kept in the system keyring)");

// The callsign-service login of this installation. The user id is kept in the settings as the
// fragment "username=<id>;" (`QRZ ID`). The password is kept in the system keyring; `QRZ PW` only
// tells whether one is stored (empty: no login). Where no keyring takes it, the password is kept
// in memory for this run only, the settings say that none is stored, and the operator is told
// once that it will be asked for again at the next start. The password is never written to a
// file and never shown.
class QrzCredentials {
public:
    QrzCredentials(SettingsStore& settings, Keyring& keyring, MessageBoxes& messages);

    // Moves a password that an older installation kept in the clear in the settings into the
    // keyring (or into memory for this run) and removes it from the file.
    void moveClearPassword();

    // True when a login is stored, or a password is held for this run.
    bool loginStored() const;
    QString userId() const;
    void storeUserId(const QString& userId);

    // The password for a login; nothing when none is stored or it cannot be had (the operator
    // has then been told why).
    std::optional<QString> password();
    void storePassword(const QString& password);
    // Removes each stored part of the login: the id, the password and the last session key.
    void removeLogin();

private:
    // Each returns false when a settings write failed; `error` then holds the first failure.
    bool keep(const QString& password, QString& error);
    bool keepForThisRunOnly(QString& error);
    bool wrote(QString& error) const;
    void tell(const QString& text);

    SettingsStore& m_settings;
    Keyring& m_keyring;
    MessageBoxes& m_messages;
    std::optional<QString> m_password; // read once a run, or typed
    bool m_runOnlyTold = false;
};

} // namespace vrax
