/*
 * Finds a file in the application-data folder by a name that matches without regard to case, and
 * reads small text files whole as Latin-1.
 */
#include "app_data_file.h"

#include "folder_tree.h"
#include "whole_file.h"

#include <QDir>
#include <QFileInfo>

namespace vrax {

QString appDataFile(const FolderTree& folders, const QString& name)
{
    // The folder is joined to the name directly, so appDataPath must end with a separator.
    const QString folder = folders.appDataPath();
    if (folder.isEmpty())
        return {};
    if (QFileInfo::exists(folder + name))
        return folder + name;
    // QDir name filters ignore case by default, and Hidden includes hidden files; when nothing
    // matches, the name is returned as given, naming a path that does not exist.
    const QStringList matches = QDir(folder).entryList({name}, QDir::Files | QDir::Hidden);
    return folder + (matches.isEmpty() ? name : matches.first());
}

QString readSmallText(const QString& path)
{
    if (path.isEmpty())
        return {};
    const FileRead read = readRegularFile(path, TextFileCap);
    // cut() means the file was larger than the cap, and part of a text is never returned.
    if (read.kind != ReadKind::Read || read.cut())
        return {};
    return QString::fromLatin1(read.bytes);
}

} // namespace vrax
