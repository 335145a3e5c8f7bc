#include "safe_file_write.h"

#include "whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vrax {

namespace {
bool syncToDisk(QSaveFile& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Flushes, syncs and commits; anything short of all three leaves the old file in place.
QString finish(QSaveFile& out, qint64 expectedSize)
{
    if (out.size() != expectedSize) {
        out.cancelWriting();
        return QStringLiteral("not every byte was written");
    }
    if (!syncToDisk(out)) {
        const QString reason = out.errorString();
        out.cancelWriting();
        return reason.isEmpty() ? QStringLiteral("the file could not be synced to the disk") : reason;
    }
    if (!out.commit())
        return out.errorString();
    return {};
}
} // namespace

QString writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    return saveWholeFile(path, bytes);
}

QString copyFileAtomically(const QString& source, const QString& destination)
{
    // A pipe or device in the source's place must not hang the copy.
    if (!QFileInfo(source).isFile())
        return QStringLiteral("%1 is not a file").arg(source);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    qint64 copied = 0;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0) {
            out.cancelWriting();
            return in.errorString();
        }
        if (got == 0)
            break;
        if (out.write(buffer, got) != got) {
            const QString reason = out.errorString();
            out.cancelWriting();
            return reason;
        }
        copied += got;
    }
    if (copied != in.size()) {
        out.cancelWriting();
        return QStringLiteral("%1 changed while it was copied").arg(source);
    }
    return finish(out, copied);
}

} // namespace vrax
