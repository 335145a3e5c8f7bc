/*
 * Builds each fixed path by appending to one drive root, which the constructor ends with a
 * separator. The application-data path is worked out once, when the tree is built. forCurrentUser
 * chooses the root for the platform, and the free helpers test folders and append separators for
 * the rest of the program.
 */
#include "folder_tree.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vrax {

namespace {
// A path that already ends in either separator is left as it is; any other gets "/", so "" becomes
// "/".
QString withSeparator(const QString& path)
{
    return (path.endsWith(u'/') || path.endsWith(u'\\')) ? path : path + u'/';
}
} // namespace

FolderTree::FolderTree(QString driveRoot, QString appDataFolder)
    : m_driveRoot(withSeparator(driveRoot)), m_appDataPath(BuildAppDataPath(appDataFolder))
{
}

FolderTree FolderTree::forCurrentUser()
{
#ifdef Q_OS_WIN
    const QString drive = QStringLiteral("C:/");
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Outside Windows the root sits under the XDG data home, for example
    // ~/.local/share/vrax-net-control/drive-c/.
    const QString drive = dataHome + QStringLiteral("/vrax-net-control/drive-c/");
    const QString appData = dataHome;
    // On Windows the application-data folder always exists; a fresh XDG home may lack it.
    QDir().mkpath(appData);
#endif
    return FolderTree(drive, appData);
}

QString FolderTree::dataPath() const { return m_driveRoot + QStringLiteral("VRAX/DatFiles/"); }
QString FolderTree::programPath() const { return m_driveRoot + QStringLiteral("VRAX/Version 1.1/"); }
QString FolderTree::tempFolder() const { return m_driveRoot + QStringLiteral("VRAX/Temp/"); }
QString FolderTree::backupFolder() const { return m_driveRoot + QStringLiteral("VRAX/FileBackup/"); }
QString FolderTree::dbFlagFile() const { return dataPath() + QStringLiteral("DbFlag.txt"); }
QString FolderTree::notifySound() const { return m_driveRoot + QStringLiteral("windows/media/notify.wav"); }
QString FolderTree::tadaSound() const { return m_driveRoot + QStringLiteral("windows/media/tada.wav"); }
// Unlike the two system sounds, ding.wav lies under the program folder, so it moves with
// programPath.
QString FolderTree::dingSound() const { return programPath() + QStringLiteral("ding.wav"); }

QString AddTrailingSlash(const QString& path)
{
    if (path.endsWith(u'/') || path.endsWith(u'\\'))
        return path;
    // Appends a backslash, not the "/" that withSeparator adds, so "C:/VRAX" becomes "C:/VRAX\".
    return path + u'\\';
}

bool FolderExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    return QFileInfo(path).isDir();
}

QString BuildAppDataPath(const QString& specialFolder)
{
    // A missing application-data folder gives "", which the constructor then stores as
    // appDataPath.
    if (!FolderExists(specialFolder))
        return {};
    // Qt accepts "/" on every platform; the operator-facing rule (a separator after each part) holds.
    return withSeparator(withSeparator(specialFolder) + QStringLiteral("Orvane Software"));
}

} // namespace vrax
