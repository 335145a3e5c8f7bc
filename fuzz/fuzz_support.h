#pragma once

// Shared by the fuzz targets: a scratch folder in memory where the machine has one, and a way to
// report a broken rule that libFuzzer records as a crash with its input.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace vrax::fuzz {

// Stops the run with a message when a rule does not hold; libFuzzer keeps the input.
inline void require(bool holds, const char* rule)
{
    if (!holds) {
        std::fprintf(stderr, "broken rule: %s\n", rule);
        std::abort();
    }
}

// A new empty folder for this process; in /dev/shm when it exists, so that syncs cost nothing.
inline QString scratchFolder(const char* name)
{
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    const QString folder = QStringLiteral("%1/vrax-fuzz-%2-%3").arg(base, QString::fromLatin1(name)).arg(::getpid());
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the scratch file can be written");
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace vrax::fuzz
