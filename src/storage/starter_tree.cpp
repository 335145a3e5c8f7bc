#include "starter_tree.h"

#include "folder_tree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace vrax {

namespace {
// Copies every file below the resource folder into the target folder, keeping what exists.
QString copyResourceFolder(const QString& resourceFolder, const QString& target)
{
    if (!QDir().mkpath(target))
        return QStringLiteral("cannot create %1").arg(target);
    QDirIterator it(resourceFolder, QDir::Files);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString destination = QDir(target).filePath(QFileInfo(source).fileName());
        if (QFileInfo::exists(destination))
            continue;
        if (!QFile::copy(source, destination))
            return QStringLiteral("cannot write %1").arg(destination);
        // Resource copies are read-only; the member files must stay writable.
        QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return {};
}
} // namespace

QString layOutStarterTree(const FolderTree& tree)
{
    const struct {
        QString resource;
        QString target;
    } parts[] = {
        {QStringLiteral(":/vrax/starter/DatFiles"), tree.dataPath()},
        {QStringLiteral(":/vrax/starter/media"), QFileInfo(tree.notifySound()).path()},
        {QStringLiteral(":/vrax/starter/program"), tree.programPath()},
        {QStringLiteral(":/vrax/starter/appdata"), tree.appDataPath()},
    };
    for (const auto& part : parts) {
        // Each folder is laid out once, when it is missing: an operator's own files are never replaced.
        if (part.target.isEmpty() || QFileInfo(part.target).isDir())
            continue;
        const QString failure = copyResourceFolder(part.resource, part.target);
        if (!failure.isEmpty())
            return failure;
    }
    return {};
}

} // namespace vrax
