#pragma once

#include <QIcon>
#include <QString>

namespace vrax {

// The program's name on the desktop: its desktop entry, AppStream component and icon are named so.
inline const QString DesktopId = QStringLiteral("com.orvane.VraxNetControl");

// The program's icon in every size of a hicolor icon theme folder ("<N>x<N>/apps/<DesktopId>.png").
// Null when the folder has none; the window system's default icon stays then.
QIcon programIcon(const QString& hicolorFolder);

// The hicolor folder beside the running program, <program dir>/../share/icons/hicolor: where the
// package installs the icon, and where the build tree links the icons of packaging/.
QString programIconFolder();

} // namespace vrax
