#pragma once

#include "keyring.h"

#include <QHash>

namespace vrax::test {

// A keyring in memory. With `available` false it behaves as a desktop without a keyring
// service: every call answers Unavailable and nothing is kept.
class FakeKeyring final : public Keyring {
public:
    KeyringResult read(const QString& key) override
    {
        if (!available)
            return {KeyringStatus::Unavailable, {}};
        const auto found = secrets.constFind(key);
        return found == secrets.constEnd() ? KeyringResult{KeyringStatus::NotFound, {}}
                                           : KeyringResult{KeyringStatus::Ok, *found};
    }
    KeyringResult write(const QString& key, const QString& secret) override
    {
        if (!available)
            return {KeyringStatus::Unavailable, {}};
        secrets.insert(key, secret);
        return {};
    }
    KeyringResult remove(const QString& key) override
    {
        if (!available)
            return {KeyringStatus::Unavailable, {}};
        return {secrets.remove(key) ? KeyringStatus::Ok : KeyringStatus::NotFound, {}};
    }

    QHash<QString, QString> secrets;
    bool available = true;
};

} // namespace vrax::test
