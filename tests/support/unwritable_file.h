#pragma once

#include <QFile>
#include <QString>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace vrax::test {

// Makes a file that can still be read refuse every write while the object lives, even to root
// (the file system's immutable flag), as a file on a write-protected medium does. Where the flag
// cannot be set, isActive() is false and the test should skip.
class UnwritableFile {
public:
    explicit UnwritableFile(const QString& path) : m_path(path)
    {
        if (!setImmutable(true))
            return;
        QFile probe(m_path);
        m_active = !probe.open(QIODevice::ReadWrite);
        if (!m_active)
            setImmutable(false);
    }
    ~UnwritableFile()
    {
        if (m_active)
            setImmutable(false);
    }
    UnwritableFile(const UnwritableFile&) = delete;
    UnwritableFile& operator=(const UnwritableFile&) = delete;

    bool isActive() const { return m_active; }

private:
    bool setImmutable(bool on) const
    {
#ifdef Q_OS_LINUX
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
#else
        Q_UNUSED(on);
        return false;
#endif
    }

    QString m_path;
    bool m_active = false;
};

} // namespace vrax::test
