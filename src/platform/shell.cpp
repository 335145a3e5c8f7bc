/*
 * Passes addresses and programs to the desktop through QDesktopServices and QProcess.
 */
#include "shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace vrax {

bool DesktopShell::open(const QString& urlOrPath)
{
    // An existing path becomes a file URL. Anything else is parsed as an address, and an invalid
    // one returns false without trying.
    const QUrl url = QFileInfo::exists(urlOrPath) ? QUrl::fromLocalFile(urlOrPath) : QUrl(urlOrPath);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool DesktopShell::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace vrax
