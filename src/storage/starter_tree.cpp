#include "starter_tree.h"

#include "deployment_data.h"
#include "folder_tree.h"
#include "whole_file.h"

#include <QDir>
#include <QFileInfo>

namespace vrax {

namespace {
// The largest file of the starter tree is a sound of a few hundred kilobytes.
constexpr qint64 StarterFileCap = 16 * 1024 * 1024;

// Copies every file of the source folder into the new folder `target`. The copies are made in a
// folder beside it that takes the target's name only when all of them are on the disk: a missing
// or half-filled folder must not pass for a laid-out one at the next start, which would never
// complete it. On a failure nothing is left at `target`.
QString copyStarterFolder(const QString& source, const QString& target)
{
    if (!QFileInfo(source).isDir() || !QFileInfo(source).isReadable())
        return QStringLiteral("CANNOT READ %1").arg(QDir::toNativeSeparators(source));
    const QString staging = target + QStringLiteral(".new");
    QDir(staging).removeRecursively(); // left by a first start that ended part way
    if (!QDir().mkpath(staging))
        return QStringLiteral("CANNOT CREATE %1").arg(QDir::toNativeSeparators(staging));
    QString failure;
    for (const QString& name : QDir(source).entryList(QDir::Files)) {
        const QString file = QDir(source).filePath(name);
        const FileRead read = readRegularFile(file, StarterFileCap);
        if (read.kind != ReadKind::Read || read.cut()) {
            failure = QStringLiteral("CANNOT READ %1").arg(QDir::toNativeSeparators(file));
            break;
        }
        // The copy is writable whatever the installed file is: the member files must stay so.
        const QString destination = QDir(staging).filePath(name);
        if (const QString error = saveWholeFile(destination, read.bytes); !error.isEmpty()) {
            failure = QStringLiteral("CANNOT WRITE %1: %2").arg(QDir::toNativeSeparators(destination), error);
            break;
        }
    }
    if (failure.isEmpty() && !QDir().rename(staging, target))
        failure = QStringLiteral("CANNOT CREATE %1").arg(QDir::toNativeSeparators(target));
    if (!failure.isEmpty())
        QDir(staging).removeRecursively();
    return failure;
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
        const QString failure = copyStarterFolder(part.source, QDir::cleanPath(part.target));
        if (!failure.isEmpty())
            return failure;
    }
    return {};
}

} // namespace vrax
