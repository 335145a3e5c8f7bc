/*
 * Keeps the QRZ login across runs. The user id is stored in the VRAX settings, and the password
 * goes into the system keyring, with "QRZ PW" holding only a marker. Where the keyring refuses the
 * password, it is held in memory for this run. password() reads the keyring lazily and caches the
 * result in m_password. keep() writes the keyring and then the marker, falling back to
 * keepForThisRunOnly, which clears the marker and the do-not-ask flag. Each settings write is
 * checked through lastWriteError by wrote(), and every problem reaches the operator as an
 * exclamation box titled QRZ LOGIN.
 */
#include "qrz_credentials.h"

#include "callbook_query.h"
#include "keyring.h"
#include "message_boxes.h"
#include "qrz_settings.h"
#include "settings_store.h"

namespace vrax {

namespace {
const QString KeyringEntry = QStringLiteral("QRZ password");
const QString ClearPrefix = QStringLiteral("password=");
const QString Title = QStringLiteral("QRZ LOGIN");
} // namespace

QrzCredentials::QrzCredentials(SettingsStore& settings, Keyring& keyring, MessageBoxes& messages)
    : m_settings(settings), m_keyring(keyring), m_messages(messages)
{
}

void QrzCredentials::tell(const QString& text) { m_messages.inform(Title, text, MessageIcon::Exclamation); }

// Records only the first failure: `error` is filled only while empty. The return value tells
// whether the most recent write succeeded. Example: a first write fails with "disk full" and a
// second succeeds; `error` keeps "disk full" and the second call returns true.
bool QrzCredentials::wrote(QString& error) const
{
    if (error.isEmpty())
        error = m_settings.lastWriteError();
    return m_settings.lastWriteError().isEmpty();
}

void QrzCredentials::moveClearPassword()
{
    // Does nothing when no password is stored or only the keyring marker is there.
    const QString stored = qrzSetting(m_settings, QrzPasswordKey);
    if (stored.isEmpty() || stored == PasswordInKeyring)
        return;
    // A "password=" prefix is stripped: "password=abc" becomes "abc"; a value without the prefix
    // is taken whole.
    const QString clear = stored.startsWith(ClearPrefix) ? stored.mid(ClearPrefix.size()) : stored;
    QString error;
    // Nothing is left after the prefix, so the entry is only deleted. Otherwise keep() puts the
    // marker in its place, or deletes it when the keyring refuses.
    if (clear.isEmpty()) {
        m_settings.DeleteSetting(Vrax, QrzSection, QrzPasswordKey);
        wrote(error);
    } else {
        keep(clear, error);
    }
    if (!error.isEmpty())
        tell(QStringLiteral("THE OLD QRZ PASSWORD COULD NOT BE REMOVED FROM THE SETTINGS FILE: ") + error.toUpper());
}

bool QrzCredentials::loginStored() const
{
    // Any non-empty "QRZ PW" counts, including a clear password not yet moved, as does a password
    // held for this run.
    return !qrzSetting(m_settings, QrzPasswordKey).isEmpty() || m_password.has_value();
}

QString QrzCredentials::userId() const { return userIdFromFragment(qrzSetting(m_settings, QrzIdKey)); }

void QrzCredentials::storeUserId(const QString& userId)
{
    m_settings.SaveSetting(Vrax, QrzSection, QrzIdKey, userIdFragment(userId));
    QString error;
    if (!wrote(error))
        tell(QStringLiteral("THE QRZ USER ID COULD NOT BE SAVED: ") + error.toUpper());
}

std::optional<QString> QrzCredentials::password()
{
    // The cached password is returned without touching the keyring again.
    if (m_password)
        return m_password;
    const QString stored = qrzSetting(m_settings, QrzPasswordKey);
    if (stored.isEmpty())
        return std::nullopt;
    if (stored != PasswordInKeyring) {
        // moveClearPassword fills m_password through keep(). The result stays empty only when the
        // clear value was empty after its prefix.
        moveClearPassword();
        return m_password;
    }
    const KeyringResult found = m_keyring.read(KeyringEntry);
    if (found.ok() && !found.secret.isEmpty()) {
        m_password = found.secret;
        return m_password;
    }
    // An empty secret or a missing entry means the login is gone, so the marker is deleted. Any
    // other failure keeps the marker, and the next call tries the keyring again because nothing
    // was cached.
    if (found.ok() || found.status == KeyringStatus::NotFound) {
        // Taken out of the keyring from outside: the settings no longer claim a login.
        m_settings.DeleteSetting(Vrax, QrzSection, QrzPasswordKey);
        tell(QStringLiteral("THE QRZ PASSWORD IS NO LONGER IN THE SYSTEM KEYRING. PLEASE ENTER YOUR QRZ LOGIN "
                            "AGAIN WITH OPTIONS, CHANGE QRZ LOGIN."));
    } else {
        tell(QStringLiteral("THE SYSTEM KEYRING COULD NOT BE READ, SO THE STORED QRZ LOGIN CANNOT BE USED NOW. "
                            "IF THE KEYRING ASKS TO BE UNLOCKED, UNLOCK IT AND TRY AGAIN."));
    }
    return std::nullopt;
}

void QrzCredentials::storePassword(const QString& password)
{
    QString error;
    if (!keep(password, error))
        tell(QStringLiteral("THE QRZ LOGIN COULD NOT BE SAVED IN THE SETTINGS, SO IT IS KEPT FOR THIS RUN ONLY: ")
             + error.toUpper());
}

bool QrzCredentials::keep(const QString& password, QString& error)
{
    // Set before the keyring write, so the password is usable this run whatever the outcome.
    m_password = password;
    if (m_keyring.write(KeyringEntry, password).ok()) {
        m_settings.SaveSetting(Vrax, QrzSection, QrzPasswordKey, PasswordInKeyring);
        return wrote(error);
    }
    return keepForThisRunOnly(error);
}

bool QrzCredentials::keepForThisRunOnly(QString& error)
{
    bool written = true;
    // The settings must not claim a stored login that the next start cannot find.
    if (!qrzSetting(m_settings, QrzPasswordKey).isEmpty()) {
        m_settings.DeleteSetting(Vrax, QrzSection, QrzPasswordKey);
        written = wrote(error);
    }
    // So that the next start does ask, as the operator is told.
    if (m_settings.GetSetting(Quillo, QrzSection, NoShowKey) == QLatin1String("1")) {
        m_settings.SaveSetting(Quillo, QrzSection, NoShowKey, QStringLiteral("0"));
        written = wrote(error) && written;
    }
    // The run-only notice is shown once per object, however often the keyring refuses.
    if (!m_runOnlyTold) {
        m_runOnlyTold = true;
        tell(QStringLiteral("NO SYSTEM KEYRING IS AVAILABLE TO KEEP YOUR QRZ PASSWORD SAFE, SO THE PROGRAM KEEPS IT "
                            "ONLY UNTIL IT CLOSES. YOU WILL BE ASKED FOR IT AGAIN AT THE NEXT START."));
    }
    return written;
}

void QrzCredentials::removeLogin()
{
    // Read before the deletes, which remove the marker this check relies on.
    const bool inKeyring = qrzSetting(m_settings, QrzPasswordKey) == PasswordInKeyring;
    QString error;
    for (const QString& key : {QrzPasswordKey, QrzIdKey, QrzSessionKeyKey}) {
        // Only keys that hold a value are deleted, so absent parts cost no settings write.
        if (!qrzSetting(m_settings, key).isEmpty()) {
            m_settings.DeleteSetting(Vrax, QrzSection, key);
            wrote(error);
        }
    }
    if (!error.isEmpty())
        tell(QStringLiteral("THE QRZ LOGIN COULD NOT BE REMOVED FROM THE SETTINGS: ") + error.toUpper());
    m_password.reset();
    // The keyring is touched only when the marker said the password was there. A missing entry is
    // not reported; only a failed removal is.
    if (inKeyring && m_keyring.remove(KeyringEntry).status == KeyringStatus::Failed)
        tell(QStringLiteral("THE QRZ PASSWORD COULD NOT BE REMOVED FROM THE SYSTEM KEYRING."));
}

} // namespace vrax
