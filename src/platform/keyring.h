#pragma once

#include <QString>

#include <chrono>

namespace vrax {

enum class KeyringStatus {
    Ok,
    NotFound,    // the keyring answered: it holds no such entry
    Unavailable, // no keyring service runs on this desktop
    Failed,      // the keyring is there but refused or did not answer (locked, access denied)
};

struct KeyringResult {
    KeyringStatus status = KeyringStatus::Ok;
    QString secret; // what a read found

    bool ok() const { return status == KeyringStatus::Ok; }
};

// Secrets kept by the desktop's keyring under the program's own service name, one per key.
class Keyring {
public:
    virtual ~Keyring() = default;
    virtual KeyringResult read(const QString& key) = 0;
    virtual KeyringResult write(const QString& key, const QString& secret) = 0;
    virtual KeyringResult remove(const QString& key) = 0;
};

// QtKeychain: the Secret Service or KWallet on Linux, the credential store on Windows, the
// keychain on macOS. Its jobs run asynchronously; each call waits for its job in a local event
// loop that takes no user input, at most `wait` (time enough to answer an unlock prompt).
// It never falls back to a clear-text file.
class QtKeychainKeyring final : public Keyring {
public:
    explicit QtKeychainKeyring(QString service, std::chrono::milliseconds wait = std::chrono::seconds(60));
    KeyringResult read(const QString& key) override;
    KeyringResult write(const QString& key, const QString& secret) override;
    KeyringResult remove(const QString& key) override;

private:
    QString m_service;
    std::chrono::milliseconds m_wait;
};

} // namespace vrax
