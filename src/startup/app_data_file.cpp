#include "app_data_file.h"

#include "folder_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vrax {

QString appDataFile(const FolderTree& folders, const QString& name)
{
    const QString folder = folders.appDataPath();
    if (folder.isEmpty())
        return {};
    if (QFileInfo::exists(folder + name))
        return folder + name;
    const QStringList matches = QDir(folder).entryList({name}, QDir::Files | QDir::Hidden);
    return folder + (matches.isEmpty() ? name : matches.first());
}

QString readSmallText(const QString& path, qint64 maxBytes)
{
    // A pipe or device in its place must not hang the window that shows it.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > maxBytes)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.read(maxBytes));
}

} // namespace vrax
