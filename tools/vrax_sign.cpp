// vrax-sign: the net maintainer's tool for signed updates.
//   vrax-sign keygen SECRET-KEY-FILE PUBLIC-KEY-FILE   makes the net's key pair
//   vrax-sign sign SECRET-KEY-FILE FILE...              writes FILE.sig beside each file
//   vrax-sign verify PUBLIC-KEY-FILE FILE...            checks each FILE against FILE.sig

#include "signature.h"
#include "whole_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

using namespace vrax;

namespace {
// Key files are read with at most 64 KiB, which is ample for key text and stops a wrong path from
// pulling a huge file into memory.
constexpr qint64 KeyFileCap = 64 * 1024;
// Files to be signed or checked may be up to 1 GiB (1 << 30 bytes); anything larger is refused
// before it is read.
constexpr qint64 ProgramFileCap = qint64(1) << 30;

// Results go to stdout; complain() sends errors to stderr with the tool's prefix, so scripts can
// keep the two apart.
void say(const QString& text) { std::fprintf(stdout, "%s\n", qPrintable(text)); }
void complain(const QString& text) { std::fprintf(stderr, "vrax-sign: %s\n", qPrintable(text)); }

int usage()
{
    std::fputs("usage: vrax-sign keygen SECRET-KEY-FILE PUBLIC-KEY-FILE\n"
               "       vrax-sign sign SECRET-KEY-FILE FILE...\n"
               "       vrax-sign verify PUBLIC-KEY-FILE FILE...\n",
               stderr);
    return 2;
}

// Returns the whole file or nothing, after telling why; directories and missing paths fail at the
// isFile check.
std::optional<QByteArray> readFile(const QString& path, qint64 cap)
{
    if (!QFileInfo(path).isFile()) {
        complain(QStringLiteral("%1 is not a file").arg(path));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    // The cap is checked against the size before readAll, so an oversized file is never loaded.
    if (file.size() > cap) {
        complain(QStringLiteral("%1 is too large").arg(path));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // A short read counts as failure, so a part of a file is never signed or verified.
    if (bytes.size() != file.size()) {
        complain(QStringLiteral("cannot read all of %1").arg(path));
        return std::nullopt;
    }
    return bytes;
}

// Parses the key text through readKeyFile, which must yield exactly `bytes` bytes; `kind` only
// names the key in the complaint.
std::optional<QByteArray> readKey(const QString& path, qsizetype bytes, const char* kind)
{
    const std::optional<QByteArray> text = readFile(path, KeyFileCap);
    if (!text)
        return std::nullopt;
    std::optional<QByteArray> key = readKeyFile(*text, bytes);
    if (!key)
        complain(QStringLiteral("%1 does not hold a %2").arg(path, QLatin1String(kind)));
    return key;
}

// Writes a new file only: an existing key is never overwritten.
bool writeNewFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions)) {
        complain(QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
        return false;
    }
    // A write or flush failure deletes the partial file, so a half-written key never stays on
    // disk.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        complain(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        file.close();
        file.remove();
        return false;
    }
    return true;
}

// Both paths are checked before anything is written, so an existing file at either path stops
// keygen with neither file made.
int keygen(const QString& secretPath, const QString& publicPath)
{
    for (const QString& path : {secretPath, publicPath}) {
        if (QFileInfo::exists(path)) {
            complain(QStringLiteral("%1 exists already; a key is never overwritten").arg(path));
            return 1;
        }
    }
    SigningKeyPair pair = makeSigningKeyPair();
    // The && skips the public file if the secret one failed; the secret file is owner-only, while
    // the public one is also readable by group and others.
    const bool written
        = writeNewFile(secretPath,
                       keyFileText(pair.secretKey, QStringLiteral("VRAX update signing key: SECRET. Keep it off the "
                                                                  "server and off the operators' PCs.")),
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && writeNewFile(publicPath,
                        keyFileText(pair.publicKey, QStringLiteral("VRAX update signing key: public half. It goes into\n"
                                                                   "the deployment data as update-key.pub.")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                            | QFileDevice::ReadOther);
    // The in-memory secret is zeroed whether or not the writes succeeded.
    pair.secretKey.fill('\0');
    if (!written)
        return 1;
    say(QStringLiteral("secret key: %1\npublic key: %2").arg(secretPath, publicPath));
    return 0;
}

int sign(const QString& secretPath, const QStringList& files)
{
    std::optional<QByteArray> secretKey = readKey(secretPath, SigningSecretKeyBytes, "secret key");
    if (!secretKey)
        return 1;
    // The trailing SigningPublicKeyBytes of the secret key are used as the public key, so each
    // signature can be checked right after it is made.
    const QByteArray publicKey = secretKey->right(SigningPublicKeyBytes);
    int failures = 0;
    for (const QString& path : files) {
        const std::optional<QByteArray> bytes = readFile(path, ProgramFileCap);
        // An unreadable file gives an empty signature, and the || then stops before *bytes is
        // dereferenced.
        const QByteArray signature = bytes ? signDetached(*bytes, *secretKey) : QByteArray();
        // Checking the fresh signature means a signature that does not verify is never written as
        // a .sig.
        if (signature.isEmpty() || !verifyDetached(*bytes, signature, publicKey)) {
            complain(QStringLiteral("%1 was not signed").arg(path));
            ++failures;
            continue;
        }
        // A signature told as written must be whole: a cut one would turn every operator's update away.
        if (const QString failure = saveWholeFile(path + QStringLiteral(".sig"), signature); !failure.isEmpty()) {
            complain(QStringLiteral("cannot write %1.sig: %2").arg(path, failure.toLower()));
            ++failures;
            continue;
        }
        say(QStringLiteral("signed %1 -> %1.sig").arg(path));
    }
    // The secret is wiped only after every file has been tried; one failure does not stop the
    // rest.
    secretKey->fill('\0');
    // Exit code 1 if any file failed, for example two of three signed still gives 1.
    return failures == 0 ? 0 : 1;
}

int verify(const QString& publicPath, const QStringList& files)
{
    const std::optional<QByteArray> publicKey = readKey(publicPath, SigningPublicKeyBytes, "public key");
    if (!publicKey)
        return 1;
    int failures = 0;
    for (const QString& path : files) {
        const std::optional<QByteArray> bytes = readFile(path, ProgramFileCap);
        // A signature file above 4096 bytes is refused, and none is read when the program file
        // itself could not be read.
        const std::optional<QByteArray> signature = bytes ? readFile(path + QStringLiteral(".sig"), 4096) : std::nullopt;
        // A missing, oversized or unreadable .sig counts the same as a signature that does not
        // match.
        if (signature && verifyDetached(*bytes, *signature, *publicKey)) {
            say(QStringLiteral("%1: good signature").arg(path));
        } else {
            say(QStringLiteral("%1: BAD OR MISSING SIGNATURE").arg(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // mid(1) drops the program name, so args.at(0) is the command.
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    // keygen needs exactly two paths; sign and verify need a key and at least one file, otherwise
    // usage() exits with 2.
    if (command == QLatin1String("keygen") && args.size() == 3)
        return keygen(args.at(1), args.at(2));
    if (command == QLatin1String("sign") && args.size() >= 3)
        return sign(args.at(1), args.mid(2));
    if (command == QLatin1String("verify") && args.size() >= 3)
        return verify(args.at(1), args.mid(2));
    return usage();
}
