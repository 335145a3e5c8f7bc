#include "starter_tree.h"

#include "deployment_data.h"
#include "folder_tree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace vrax {

namespace {
// Copies every file of the source folder into the target folder, keeping what exists.
QString copyStarterFolder(const QString& source, const QString& target)
{
    // A missing source must not leave an empty folder behind: the next start would take it as laid out.
    if (!QFileInfo(source).isDir() || !QFileInfo(source).isReadable())
        return QStringLiteral("cannot read %1").arg(source);
    if (!QDir().mkpath(target))
        return QStringLiteral("cannot create %1").arg(target);
    QDirIterator it(source, QDir::Files);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString destination = QDir(target).filePath(QFileInfo(file).fileName());
        if (QFileInfo::exists(destination))
            continue;
        if (!QFile::copy(file, destination))
            return QStringLiteral("cannot write %1").arg(destination);
        // Installed files may be read-only; the member files must stay writable.
        QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return {};
}
} // namespace

QString layOutStarterTree(const FolderTree& tree, const DeploymentData& data)
{
    const struct {
        QString source;
        QString target;
    } parts[] = {
        {data.path(QStringLiteral("starter/DatFiles")), tree.dataPath()},
        {data.path(QStringLiteral("starter/media")), QFileInfo(tree.notifySound()).path()},
        {data.path(QStringLiteral("starter/program")), tree.programPath()},
        {data.path(QStringLiteral("starter/appdata")), tree.appDataPath()},
    };
    for (const auto& part : parts) {
        // Each folder is laid out once, when it is missing: an operator's own files are never replaced.
        if (part.target.isEmpty() || QFileInfo(part.target).isDir())
            continue;
        const QString failure = copyStarterFolder(part.source, part.target);
        if (!failure.isEmpty())
            return failure;
    }
    return {};
}

} // namespace vrax
