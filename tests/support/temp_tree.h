#pragma once

#include "folder_tree.h"
#include "member_record.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

namespace vrax::test {

// A whole folder tree (drive root and application-data folder) in a temporary folder.
class TempTree {
public:
    TempTree() : tree(dir.path() + QStringLiteral("/c"), makeAppData())
    {
        QDir().mkpath(tree.dataPath());
        QDir().mkpath(tree.programPath());
        QDir().mkpath(tree.appDataPath());
    }

    QString dataFile(const QString& fileName) const { return tree.dataPath() + fileName; }

    void writeFile(const QString& path, const QByteArray& bytes) const
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write test file");
        file.write(bytes);
    }
    QByteArray readFile(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Writes the records of an area file in the data folder.
    void writeArea(const QString& fileName, const QList<QByteArray>& records) const
    {
        QByteArray bytes;
        for (const QByteArray& r : records)
            bytes += r;
        writeFile(dataFile(fileName), bytes);
    }

    QTemporaryDir dir;
    FolderTree tree;

private:
    QString makeAppData()
    {
        const QString path = dir.path() + QStringLiteral("/appdata");
        QDir().mkpath(path);
        return path;
    }
};

// One 82-byte record from its six fields, each space-padded to its width (cut when longer).
inline QByteArray record(const QByteArray& call, const QByteArray& name = {}, const QByteArray& county = {},
                         const QByteArray& status = {}, const QByteArray& city = {}, const QByteArray& lastDate = {})
{
    const QByteArray fields[] = {call, name, county, status, city, lastDate};
    const int widths[] = {6, 15, 15, 11, 25, 10};
    QByteArray bytes;
    for (int i = 0; i < 6; ++i)
        bytes += fields[i].left(widths[i]).leftJustified(widths[i], ' ');
    return bytes;
}

} // namespace vrax::test
