/*
 * Lists the root folders of the mounted volumes, and finds which of them holds a given path,
 * comparing with the file system's letter case.
 */
#include "volumes.h"

#include "backup_plan.h"

#include <QDir>
#include <QStorageInfo>

namespace vrax {

namespace {
QString withSlash(const QString& path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}
} // namespace

QStringList MountedVolumes::roots() const
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are invalid or not ready are left out of the list.
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = withSlash(volume.rootPath());
        if (!roots.contains(root))
            roots.append(root);
    }
    return roots;
}

QString VolumeOf(const QString& path, const QStringList& roots)
{
    const QString folder = withSlash(QDir::fromNativeSeparators(path));
    QString best;
    for (const QString& root : roots) {
        // The longest matching root wins: with roots / and /media/usb/, the path /media/usb/a
        // gives /media/usb/. Because the path gets a trailing slash first, /media/usb2 never
        // matches /media/usb/.
        if (folder.startsWith(root, FileSystemCase) && root.size() > best.size())
            best = root;
    }
    return best;
}

} // namespace vrax
