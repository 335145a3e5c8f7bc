/*
 * Carries out JournalFile's file work: appending lines durably to current.netlog, replacing it
 * whole, moving it into finished/ under a start-time name, and listing the finished journals. On
 * Unix, append uses raw open, write and fsync. That way a failed write can be cut back to the old
 * length, and a new file's name is synced into its folder. Elsewhere, QFile with an unbuffered
 * append and a size check is used. The writing operations create their folder first and return an
 * empty string on success.
 */
#include "journal_file.h"

#include "whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vrax {

namespace {
const QString CurrentName = QStringLiteral("current.netlog");
const QString Suffix = QStringLiteral(".netlog");

#ifdef Q_OS_UNIX
// Makes a new name in the folder durable; some file systems cannot sync a folder, which is harmless.
void syncFolder(const QString& folder)
{
    // O_DIRECTORY refuses anything but a folder; a failed open simply skips the sync.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
#endif

QString makeFolder(const QString& folder)
{
    // Succeeds when the folder exists or mkpath creates it with its parents; the empty string
    // means success.
    if (QFileInfo(folder).isDir() || QDir().mkpath(folder))
        return {};
    return QStringLiteral("CANNOT CREATE THE FOLDER %1").arg(QDir::toNativeSeparators(folder));
}
} // namespace

JournalFile::JournalFile(QString folder) : m_folder(std::move(folder))
{
    // The trailing slash lets every path be formed by plain concatenation.
    if (!m_folder.endsWith(u'/'))
        m_folder += u'/';
}

QString JournalFile::currentPath() const { return m_folder + CurrentName; }

QString JournalFile::finishedFolder() const { return m_folder + QStringLiteral("finished/"); }

bool JournalFile::currentExists() const { return QFileInfo::exists(currentPath()); }

QByteArray JournalFile::readCurrent(QString& error) const { return readFileBytes(currentPath(), MaxBytes, error); }

QString JournalFile::append(const QByteArray& lines) const
{
    if (const QString failed = makeFolder(m_folder); !failed.isEmpty())
        return failed;
#ifdef Q_OS_UNIX
    // Checked before open can create the file, so the folder is synced only when a new name
    // appears.
    const bool created = !QFileInfo::exists(currentPath());
    // O_APPEND puts every write at the end; a new file is readable and writable by its owner only
    // (0600).
    const int fd = ::open(QFile::encodeName(currentPath()).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return plainFileError(errno);
    struct stat before;
    // The size before writing is the length a failure is cut back to; anything but a regular file
    // is refused.
    if (::fstat(fd, &before) != 0 || !S_ISREG(before.st_mode)) {
        ::close(fd);
        return QStringLiteral("THE JOURNAL IS NOT A FILE");
    }
    int failure = 0;
    qint64 done = 0;
    // Loops over short writes. An interrupted write is retried, and a write of zero bytes is
    // treated as a full disk (ENOSPC).
    while (done < lines.size() && failure == 0) {
        const ssize_t n = ::write(fd, lines.constData() + done, size_t(lines.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            failure = n < 0 ? errno : ENOSPC;
        else
            done += n;
    }
    // fsync must succeed before success is reported, so a returned "" means the lines are on disk.
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    if (failure != 0) {
        // No half line may stay behind for the next line to follow.
        if (::ftruncate(fd, before.st_size) == 0)
            ::fsync(fd);
        ::close(fd);
        return plainFileError(failure);
    }
    if (::close(fd) != 0)
        return plainFileError(errno);
    if (created)
        syncFolder(m_folder);
    return {};
#else
    QFile file(currentPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return file.errorString().toUpper();
    const qint64 before = file.size();
    // Besides write and flush succeeding, the size must grow by exactly the lines' length;
    // otherwise the file is cut back to its old size.
    if (file.write(lines) != lines.size() || !file.flush() || file.size() != before + lines.size()) {
        const QString reason = file.errorString().toUpper();
        file.resize(before);
        return reason;
    }
    return {};
#endif
}

QString JournalFile::rewrite(const QByteArray& bytes) const
{
    if (const QString failed = makeFolder(m_folder); !failed.isEmpty())
        return failed;
    return saveWholeFile(currentPath(), bytes);
}

QString JournalFile::archive(const QDateTime& start) const
{
    const QString folder = finishedFolder();
    if (const QString failed = makeFolder(folder); !failed.isEmpty())
        return failed;
    // The stem holds the start to the second, as in net-yyyyMMdd-HHmmss. A second journal with the
    // same start gets "-2" before the suffix, the next "-3", and so on.
    const QString stem = QStringLiteral("net-") + start.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = folder + stem + Suffix;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = folder + stem + u'-' + QString::number(n) + Suffix;
    QFile current(currentPath());
    // The loop above picked a name that is not taken, so the rename does not meet an existing
    // file.
    if (!current.rename(target))
        return current.errorString().toUpper();
#ifdef Q_OS_UNIX
    // One folder gains a name and the other loses one, so both are synced.
    syncFolder(folder);
    syncFolder(m_folder);
#endif
    return {};
}

QStringList JournalFile::finishedJournals() const
{
    const QDir folder(finishedFolder());
    QStringList paths;
    for (const QString& name : folder.entryList({QStringLiteral("*") + Suffix}, QDir::Files, QDir::Name))
        paths.append(folder.filePath(name));
    // The names hold the start time, so the name order is the time order.
    std::reverse(paths.begin(), paths.end());
    return paths;
}

QByteArray readFileBytes(const QString& path, qint64 limit, QString& error)
{
    // Only ReadKind::Read returns bytes; every other outcome sets error and returns an empty
    // array.
    FileRead read = readRegularFile(path, limit);
    switch (read.kind) {
    case ReadKind::Read: return std::move(read.bytes);
    case ReadKind::Missing: error = QStringLiteral("THE FILE DOES NOT EXIST"); break;
    case ReadKind::NotAFile: error = QStringLiteral("NOT A FILE"); break;
    case ReadKind::Failed: error = read.error; break;
    }
    return {};
}

} // namespace vrax
