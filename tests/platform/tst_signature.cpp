/*
 * Tests detached signatures from signature.h and the vrax-sign tool built with it. The in-process
 * tests make a key pair and sign bytes. They check that verifyDetached accepts only the unchanged
 * program with its own signature and public key. They also check that readKeyFile takes only the
 * first key line, and only at the requested length. The tool tests run VRAX_SIGN_PROGRAM through
 * vraxSign in a fresh temporary folder per test. They judge it by exit code, output and the files
 * left behind: 0 for success, 1 when a key, signature or write fails, and 2 for a command line it
 * cannot use.
 */
#include "signature.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace vrax;

namespace {
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed or short write stops the whole run, since later checks would otherwise compare
    // against the wrong file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file");
}

struct Run {
    // -1 marks a tool that crashed or never finished normally, so it cannot pass as exit 0, 1 or
    // 2.
    int exitCode = -1;
    QByteArray output;
};

// Runs the built signing tool as the maintainer would. With `fullDisk` no file it writes may grow
// past 0 bytes, as on a full disk (the size limit of the process; its signal is ignored, so a write
// fails instead).
Run vraxSign(const QStringList& arguments, bool fullDisk = false)
{
    QProcess tool;
    if (fullDisk)
        tool.start(QStringLiteral("bash"), QStringList{QStringLiteral("-c"),
                                                       QStringLiteral("trap '' XFSZ; ulimit -f 0; exec \"$0\" \"$@\""),
                                                       QStringLiteral(VRAX_SIGN_PROGRAM)}
                                               + arguments);
    else
        tool.start(QStringLiteral(VRAX_SIGN_PROGRAM), arguments);
    // 30 seconds bounds a hung tool; qFatal ends the run instead of judging partial output.
    if (!tool.waitForFinished(30000))
        qFatal("vrax-sign did not finish");
    // Standard output and standard error are joined, so a message is found whichever stream the
    // tool writes it to.
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            tool.readAllStandardOutput() + tool.readAllStandardError()};
}
} // namespace

class SignatureTest : public QObject {
    Q_OBJECT
private slots:
    void signedBytesVerifyOnlyUnchanged_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("verifies");
        QTest::newRow("as signed") << 0 << true;
        QTest::newRow("one byte of the program changed") << 1 << false;
        QTest::newRow("one byte added") << 2 << false;
        QTest::newRow("signature of another key") << 3 << false;
        QTest::newRow("signature cut short") << 4 << false;
        QTest::newRow("signature with a byte more") << 5 << false;
        QTest::newRow("no signature") << 6 << false;
        QTest::newRow("key cut short") << 7 << false;
        QTest::newRow("signature bit flipped") << 8 << false;
    }
    void signedBytesVerifyOnlyUnchanged()
    {
        QFETCH(int, change);
        QFETCH(bool, verifies);
        const SigningKeyPair pair = makeSigningKeyPair();
        QCOMPARE(pair.publicKey.size(), SigningPublicKeyBytes);
        QCOMPARE(pair.secretKey.size(), SigningSecretKeyBytes);
        // The explicit length keeps the zero byte and the bytes after it in the array instead of
        // stopping at the zero.
        QByteArray program("MZ installer bytes \x00\x01\x02 end", 28);
        QByteArray signature = signDetached(program, pair.secretKey);
        QCOMPARE(signature.size(), SignatureBytes);
        QByteArray key = pair.publicKey;
        switch (change) {
        // Flipping the low bit of byte 3 changes one byte while keeping the length.
        case 1: program[3] = char(program[3] ^ 0x01); break;
        case 2: program.append('\n'); break;
        // Signs the same bytes with a fresh pair's secret key, which must not verify against the
        // original public key.
        case 3: signature = signDetached(program, makeSigningKeyPair().secretKey); break;
        case 4: signature.chop(1); break;
        case 5: signature.append('\0'); break;
        case 6: signature.clear(); break;
        case 7: key.chop(1); break;
        // Flips the top bit of byte 10, keeping the signature at SignatureBytes.
        case 8: signature[10] = char(signature[10] ^ 0x80); break;
        default: break;
        }
        QCOMPARE(verifyDetached(program, signature, key), verifies);
    }

    void signingNeedsASecretKey()
    {
        // Passing a public key, or nothing, where a secret key belongs yields an empty signature
        // rather than a wrong one.
        QVERIFY(signDetached("bytes", makeSigningKeyPair().publicKey).isEmpty());
        QVERIFY(signDetached("bytes", {}).isEmpty());
    }

    void keyFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("readable");
        // A filler key of SigningPublicKeyBytes identical bytes gives a known value to compare
        // after reading.
        const QByteArray key(SigningPublicKeyBytes, '\x5a');
        QTest::newRow("written by the tool") << keyFileText(key, QStringLiteral("line one\nline two")) << true;
        QTest::newRow("bare line") << key.toBase64() << true;
        // Lines starting with # and blank lines are skipped, and CR LF endings are accepted.
        QTest::newRow("blank lines and CRLF") << QByteArray("\r\n# comment\r\n\r\n" + key.toBase64() + "\r\n") << true;
        QTest::newRow("only comments") << QByteArray("# the net's key goes here\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not base64") << QByteArray("not*a*key\n") << false;
        // A shorter key still decodes as base64 but fails the length check.
        QTest::newRow("too short") << key.left(31).toBase64() << false;
        QTest::newRow("a secret key's length") << QByteArray(SigningSecretKeyBytes, 'k').toBase64() << false;
        // The first line that is not a comment or blank is taken as the key line. Garbage there
        // fails the file even with a valid key after it.
        QTest::newRow("first key line counts") << QByteArray("garbage\n" + key.toBase64()) << false;
    }
    void keyFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, readable);
        const std::optional<QByteArray> key = readKeyFile(text, SigningPublicKeyBytes);
        QCOMPARE(key.has_value(), readable);
        if (readable)
            QCOMPARE(*key, QByteArray(SigningPublicKeyBytes, '\x5a'));
    }

    void toolMakesKeysSignsAndVerifies()
    {
        QTemporaryDir dir;
        const QString secret = dir.filePath(QStringLiteral("net.key"));
        const QString pub = dir.filePath(QStringLiteral("update-key.pub"));
        const QString program = dir.filePath(QStringLiteral("dBUpdate.zip"));
        writeAll(program, QByteArray("database updater \x00 bytes", 24));

        // keygen writes the secret key to its first path and the public key to its second.
        QCOMPARE(vraxSign({QStringLiteral("keygen"), secret, pub}).exitCode, 0);
        // The secret key is for its owner's eyes only.
        QCOMPARE(QFile::permissions(secret) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup
                                               | QFile::WriteOther),
                 QFile::Permissions());
        const std::optional<QByteArray> publicKey = readKeyFile(readAll(pub), SigningPublicKeyBytes);
        QVERIFY(publicKey);
        // The secret key file uses the same text format and is read at the secret key length.
        QVERIFY(readKeyFile(readAll(secret), SigningSecretKeyBytes));

        // A second keygen never overwrites the net's keys.
        const QByteArray secretBefore = readAll(secret);
        // Exit 1 while the secret key already exists, and the new public key path is not written
        // either.
        QCOMPARE(vraxSign({QStringLiteral("keygen"), secret, dir.filePath(QStringLiteral("other.pub"))}).exitCode, 1);
        QCOMPARE(readAll(secret), secretBefore);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("other.pub"))));

        QCOMPARE(vraxSign({QStringLiteral("sign"), secret, program}).exitCode, 0);
        // sign writes the signature beside the program as a .sig file of exactly SignatureBytes
        // bytes.
        const QByteArray signature = readAll(program + QStringLiteral(".sig"));
        QCOMPARE(signature.size(), SignatureBytes);
        QVERIFY(verifyDetached(readAll(program), signature, *publicKey));
        // verify finds the .sig file beside the program without being given its path.
        QCOMPARE(vraxSign({QStringLiteral("verify"), pub, program}).exitCode, 0);

        // A changed program no longer verifies.
        writeAll(program, QByteArray("database updater \x01 bytes", 24));
        const Run bad = vraxSign({QStringLiteral("verify"), pub, program});
        QCOMPARE(bad.exitCode, 1);
        QVERIFY(bad.output.contains("BAD OR MISSING SIGNATURE"));
    }

    void aSignatureThatCannotBeWrittenIsToldAndLeavesNoFile()
    {
        QTemporaryDir dir;
        const QString secret = dir.filePath(QStringLiteral("net.key"));
        const QString program = dir.filePath(QStringLiteral("dBUpdate.zip"));
        QCOMPARE(vraxSign({QStringLiteral("keygen"), secret, dir.filePath(QStringLiteral("net.pub"))}).exitCode, 0);
        writeAll(program, "database updater");

        // With the file size limit at 0, writing the signature fails.
        const Run run = vraxSign({QStringLiteral("sign"), secret, program}, true);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains("cannot write") && run.output.contains("dBUpdate.zip.sig"), run.output);
        QVERIFY(!QFile::exists(program + QStringLiteral(".sig")));
        // Exactly three files remain: the secret key, the public key and the program. No partial
        // or temporary signature file is left.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    void toolRefusesWhatItCannotUse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // Exit 2 marks a command line the tool cannot use; 1 marks files it cannot use.
        QTest::newRow("no command") << QStringList() << 2;
        QTest::newRow("unknown command") << QStringList{QStringLiteral("publish"), QStringLiteral("x")} << 2;
        QTest::newRow("sign without files") << QStringList{QStringLiteral("sign"), QStringLiteral("key")} << 2;
        QTest::newRow("sign with a missing key") << QStringList{QStringLiteral("sign"), QStringLiteral("@missing"),
                                                                QStringLiteral("@program")}
                                                 << 1;
        QTest::newRow("sign with the public key") << QStringList{QStringLiteral("sign"), QStringLiteral("@public"),
                                                                 QStringLiteral("@program")}
                                                  << 1;
        QTest::newRow("verify without a signature") << QStringList{QStringLiteral("verify"), QStringLiteral("@public"),
                                                                   QStringLiteral("@program")}
                                                    << 1;
    }
    void toolRefusesWhatItCannotUse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        writeAll(dir.filePath(QStringLiteral("public.pub")),
                 keyFileText(makeSigningKeyPair().publicKey, QStringLiteral("public")));
        writeAll(dir.filePath(QStringLiteral("program.zip")), "program");
        // The @ placeholders stand for paths in this test's folder, which the data function cannot
        // know.
        for (QString& argument : arguments) {
            argument.replace(QStringLiteral("@missing"), dir.filePath(QStringLiteral("missing.key")));
            argument.replace(QStringLiteral("@public"), dir.filePath(QStringLiteral("public.pub")));
            argument.replace(QStringLiteral("@program"), dir.filePath(QStringLiteral("program.zip")));
        }
        QCOMPARE(vraxSign(arguments).exitCode, exitCode);
        // No refusal, of either kind, may leave a signature file behind.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("program.zip.sig"))));
    }
};

QTEST_GUILESS_MAIN(SignatureTest)
#include "tst_signature.moc"
