#pragma once

#include <QString>

namespace vrax {

// The program's fixed folder tree. On Windows the tree lives on drive C: as the operators know it;
// elsewhere "C:\" is a per-user folder, so the whole tree follows the XDG variables and tests can
// give every object a temporary root.
class FolderTree {
public:
    // driveRoot stands for "C:\"; appDataFolder for the user's roaming application-data folder.
    FolderTree(QString driveRoot, QString appDataFolder);

    // The tree of the running user: drive C: on Windows, the XDG data folder elsewhere.
    static FolderTree forCurrentUser();

    QString driveRoot() const { return m_driveRoot; }
    QString dataPath() const;       // C:\VRAX\DatFiles\  (area files, DbFlag.txt)
    QString programPath() const;    // C:\VRAX\Version 1.1\  (ding.wav, database updater)
    QString tempFolder() const;     // C:\VRAX\Temp\  (update downloads)
    QString backupFolder() const;   // C:\VRAX\FileBackup\  (program copy before an update)
    QString appDataPath() const { return m_appDataPath; } // <app data>\Orvane Software\  or ""
    QString dbFlagFile() const;     // C:\VRAX\DatFiles\DbFlag.txt
    QString notifySound() const;    // C:\windows\media\notify.wav
    QString tadaSound() const;      // C:\windows\media\tada.wav
    QString dingSound() const;      // ding.wav in the program folder

private:
    QString m_driveRoot;
    QString m_appDataPath;
};

// Appends "\" unless the path already ends in "/" or "\"; an empty path becomes "\".
QString AddTrailingSlash(const QString& path);

// True when the path names an existing directory; any error counts as false.
bool FolderExists(const QString& path);

// The per-user application-data folder + "Orvane Software" + separator, or "" when the
// application-data folder does not exist. The maker folder itself is neither tested nor created.
QString BuildAppDataPath(const QString& specialFolder);

} // namespace vrax
