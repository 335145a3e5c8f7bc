/*
 * Wraps libsodium's Ed25519 signing: key generation, detached signing and verification. Each call
 * first makes sure the library is set up. The length checks return empty or false before any
 * buffer of the wrong size reaches the library. The key file helpers write and read the text form:
 * comment lines, then one base64 key line.
 */
#include "signature.h"

#include <QByteArrayList>
#include <QStringList>

#include <sodium.h>

#include <cstdlib>

namespace vrax {

namespace {
// libsodium must be set up once before its first use; later calls return at once.
void ensureSodium()
{
    // sodium_init gives a negative value only on failure; a repeat call after success is not
    // negative, so it is harmless.
    if (sodium_init() < 0)
        std::abort(); // no usable random source: nothing can be signed or checked safely
}
} // namespace

// These checks bind the header's byte counts to the library's, so the length checks below match
// what libsodium reads and writes.
static_assert(SigningPublicKeyBytes == crypto_sign_PUBLICKEYBYTES);
static_assert(SigningSecretKeyBytes == crypto_sign_SECRETKEYBYTES);
static_assert(SignatureBytes == crypto_sign_BYTES);

SigningKeyPair makeSigningKeyPair()
{
    ensureSodium();
    // Both buffers are sized before the call because libsodium writes into them and does not
    // allocate.
    SigningKeyPair pair{QByteArray(SigningPublicKeyBytes, '\0'), QByteArray(SigningSecretKeyBytes, '\0')};
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(pair.publicKey.data()),
                        reinterpret_cast<unsigned char*>(pair.secretKey.data()));
    return pair;
}

QByteArray signDetached(const QByteArray& message, const QByteArray& secretKey)
{
    // Any other length is refused before libsodium could read past the key.
    if (secretKey.size() != SigningSecretKeyBytes)
        return {};
    ensureSodium();
    QByteArray signature(SignatureBytes, '\0');
    // The length output is null because a detached signature always has SignatureBytes bytes.
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.constData()), quint64(message.size()),
                         reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return signature;
}

bool verifyDetached(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey)
{
    if (signature.size() != SignatureBytes || publicKey.size() != SigningPublicKeyBytes)
        return false;
    ensureSodium();
    // libsodium returns 0 only for a valid signature; every other result is false.
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       reinterpret_cast<const unsigned char*>(message.constData()),
                                       quint64(message.size()),
                                       reinterpret_cast<const unsigned char*>(publicKey.constData()))
        == 0;
}

QByteArray keyFileText(const QByteArray& key, const QString& comment)
{
    QByteArray text;
    // Each comment line gets its own "# ", so "a\nb" becomes "# a\n# b\n"; an empty comment still
    // writes one "# " line.
    for (const QString& line : comment.split(u'\n'))
        text += "# " + line.toUtf8() + '\n';
    return text + key.toBase64() + '\n';
}

std::optional<QByteArray> readKeyFile(const QByteArray& text, qsizetype expectedBytes)
{
    // Blank and "#" lines are skipped, and trimming also drops a CR from CRLF files. The first
    // other line alone decides the result.
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const auto decoded = QByteArray::fromBase64Encoding(line, QByteArray::AbortOnBase64DecodingErrors);
        // Bad base64 or a wrong length refuses the file rather than looking for another key line.
        if (!decoded || decoded.decoded.size() != expectedBytes)
            return std::nullopt;
        return decoded.decoded;
    }
    // The text had no key line.
    return std::nullopt;
}

} // namespace vrax
