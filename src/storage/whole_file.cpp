/*
 * Reads and replaces whole files, with outcomes callers can tell apart and reasons worded for the
 * operator. On Unix, readRegularFile refuses anything but a regular file and reads at most a
 * limit, noting whether more followed. saveWholeFile writes a hidden temporary file beside the
 * target, syncs it and renames it over the target, so the target holds either its old bytes or all
 * the new ones. Elsewhere, QFileInfo, QFile and QSaveFile do the same two jobs.
 */
#include "whole_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace vrax {

QString plainFileError(int errorNumber)
{
    // A quota overrun and a file too large for the file system are both reported as a full disk.
    // Any other number falls back to the C library's text in upper case.
    switch (errorNumber) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return QStringLiteral("THE DISK IS FULL");
    case EIO:
        return QStringLiteral("THE DISK REPORTED AN ERROR");
    case EROFS:
        return QStringLiteral("THE DISK CAN ONLY BE READ");
    case EACCES:
    case EPERM:
        return QStringLiteral("NO PERMISSION");
    case ENOTDIR:
        return QStringLiteral("A FILE STANDS WHERE A FOLDER BELONGS");
    case ENOENT:
        return QStringLiteral("THE FOLDER DOES NOT EXIST");
    case EISDIR:
        return QStringLiteral("A FOLDER STANDS WHERE THE FILE BELONGS");
    default:
        return QString::fromLocal8Bit(std::strerror(errorNumber)).toUpper();
    }
}

#ifdef Q_OS_UNIX

FileRead readRegularFile(const QString& path, qint64 limit)
{
    FileRead result;
    // O_NONBLOCK keeps the open from waiting on a pipe with no writer; the fstat test below then
    // refuses it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Only ENOENT counts as missing; any other failure, such as no permission, is Failed with
        // its reason.
        result.kind = errno == ENOENT ? ReadKind::Missing : ReadKind::Failed;
        result.error = plainFileError(errno);
        return result;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.kind = ReadKind::NotAFile;
        ::close(fd);
        return result;
    }
    // Read to the end rather than trusting the size: files of /proc and growing files say less.
    result.kind = ReadKind::Read;
    constexpr qint64 Chunk = 64 * 1024;
    qint64 got = 0;
    bool more = false;
    for (;;) {
        // At the limit, one more byte is read only to learn whether the file goes on; that byte is
        // not kept.
        if (got == limit) {
            char extra;
            ssize_t n;
            do
                n = ::read(fd, &extra, 1);
            while (n < 0 && errno == EINTR);
            more = n > 0;
            break;
        }
        // The buffer grows by at most 64 KiB and never past the limit: with a limit of 100000, the
        // reads ask for 65536 bytes and then 34464.
        result.bytes.resize(got + qMin(limit - got, Chunk));
        const ssize_t n = ::read(fd, result.bytes.data() + got, size_t(result.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.kind = ReadKind::Failed;
            result.error = plainFileError(errno);
            break;
        }
        if (n == 0)
            break;
        got += n;
    }
    // A /proc file that states size 0 and yields 120 bytes reports 120, and a file cut at the
    // limit reports at least one byte more than was kept.
    result.fileSize = qMax<qint64>(info.st_size, got + (more ? 1 : 0));
    result.bytes.resize(got);
    ::close(fd);
    return result;
}

namespace {
// Writes all bytes; a full disk shows as a short write followed by ENOSPC.
int writeAll(int fd, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // A write of 0 bytes for a non-empty request is taken as a full disk, so the loop cannot
        // spin.
        if (n == 0)
            return ENOSPC;
        done += n;
    }
    return 0;
}

// The file that a write to `path` must replace: the target of a symbolic link, so the link stays.
QString replacedFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() && !info.symLinkTarget().isEmpty() ? info.symLinkTarget() : path;
}
} // namespace

QString saveWholeFile(const QString& path, const QByteArray& bytes)
{
    const QString target = replacedFile(path);
    const QFileInfo targetInfo(target);
    const QByteArray targetName = QFile::encodeName(target);
    // The temporary file sits in the target's folder, so the final rename stays within one file
    // system; mkostemp replaces the X's with an unused name.
    QByteArray tempName = QFile::encodeName(targetInfo.absolutePath() + QStringLiteral("/.")
                                            + targetInfo.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0)
        return plainFileError(errno);

    // Every failure removes the temporary file, so the target is never touched on error; open says
    // whether fd still needs closing.
    const auto fail = [&](int errorNumber, bool open) {
        if (open)
            ::close(fd);
        ::unlink(tempName.constData());
        return plainFileError(errorNumber);
    };
    // The copy keeps the permissions of the file it replaces.
    struct stat old;
    // A target that does not exist yet gets 0644 instead of mkostemp's owner-only mode.
    const mode_t mode = ::stat(targetName.constData(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (::fchmod(fd, mode) != 0)
        return fail(errno, true);
    if (const int error = writeAll(fd, bytes))
        return fail(error, true);
    // The bytes are on the disk before the rename makes them the file's content.
    if (::fsync(fd) != 0)
        return fail(errno, true);
    struct stat written;
    if (::fstat(fd, &written) != 0)
        return fail(errno, true);
    if (written.st_size != bytes.size())
        return fail(ENOSPC, true);
    // close can report a deferred write error, so it is checked before the rename.
    if (::close(fd) != 0)
        return fail(errno, false);
    if (::rename(tempName.constData(), targetName.constData()) != 0)
        return fail(errno, false);
    // The new name on disk too; some file systems cannot sync a folder, and the file itself is safe.
    const int folder = ::open(QFile::encodeName(targetInfo.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

#else

FileRead readRegularFile(const QString& path, qint64 limit)
{
    FileRead result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.kind = ReadKind::Missing;
        return result;
    }
    if (!info.isFile()) {
        result.kind = ReadKind::NotAFile;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.kind = ReadKind::Failed;
        result.error = file.errorString().toUpper();
        return result;
    }
    result.fileSize = file.size();
    // read(limit) keeps at most limit bytes, while fileSize is the stated size, so fileSize can
    // exceed the bytes kept.
    result.bytes = file.read(limit);
    result.kind = file.error() == QFileDevice::NoError ? ReadKind::Read : ReadKind::Failed;
    if (result.kind == ReadKind::Failed)
        result.error = file.errorString().toUpper();
    return result;
}

QString saveWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces path only on commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString().toUpper();
    // Every step is checked here: commit() alone can succeed after a failed write.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        const QString reason = file.errorString().toUpper();
        file.cancelWriting();
        // A short write that leaves no error text is reported as a full disk.
        return reason.isEmpty() ? plainFileError(ENOSPC) : reason;
    }
    if (!file.commit())
        return file.errorString().toUpper();
    return {};
}

#endif

} // namespace vrax
