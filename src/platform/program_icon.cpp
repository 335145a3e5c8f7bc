/*
 * Builds the program icon from a hicolor theme folder. Each size subfolder is read in name order,
 * and the apps PNG named after DesktopId is added when it exists. programIconFolder gives the
 * hicolor folder relative to the running executable.
 */
#include "program_icon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vrax {

QIcon programIcon(const QString& hicolorFolder)
{
    QIcon icon;
    const QDir folder(hicolorFolder);
    for (const QString& size : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString file = folder.filePath(size + QStringLiteral("/apps/") + DesktopId + QStringLiteral(".png"));
        // A size folder without the file is skipped, so a missing folder or one without any such
        // file leaves the icon null.
        if (QFileInfo(file).isFile())
            icon.addFile(file);
    }
    return icon;
}

QString programIconFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/icons/hicolor"));
}

} // namespace vrax
