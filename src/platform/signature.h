#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vrax {

// Ed25519 detached signatures (libsodium): the net's maintainer signs every program the update
// server offers, and the program starts nothing whose signature does not verify against the net's
// public key.
constexpr qsizetype SigningPublicKeyBytes = 32;
constexpr qsizetype SigningSecretKeyBytes = 64;
constexpr qsizetype SignatureBytes = 64;

struct SigningKeyPair {
    QByteArray publicKey;
    QByteArray secretKey;
};

// A fresh key pair from the system's random source.
SigningKeyPair makeSigningKeyPair();

// The 64-byte detached signature of message; empty when secretKey is not a secret key.
QByteArray signDetached(const QByteArray& message, const QByteArray& secretKey);

// True only when signature is a valid signature of exactly these bytes by publicKey. A key or
// signature of the wrong length is false.
bool verifyDetached(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey);

// Key files are text: comment lines beginning with "#", then one line with the key in base64.
QByteArray keyFileText(const QByteArray& key, const QString& comment);
// The key of a key file when it decodes to exactly expectedBytes; nothing otherwise.
std::optional<QByteArray> readKeyFile(const QByteArray& text, qsizetype expectedBytes);

} // namespace vrax
