#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace vrax {

// The name of a Windows release from the version numbers the system reports: "Win XP" (2.5.1),
// "Win Vista" (2.6.0), "Win Seven" (2.6.1); every other version is "Unknown".
QString windowsVersionName(int platformId, int major, int minor);

// The release the program runs on; "Unknown" on every system other than those three Windows releases.
QString DetectWindowsVersion();

// The operating-system picture of the splash for a release and a random number in [0, 1):
// "WinXP1.bmp" to "WinXP8.bmp", "Vista1.bmp" to "Vista3.bmp", "Win71.bmp" to "Win76.bmp";
// "" when there is none and the picture is hidden.
QString osPictureFile(const QString& windowsVersionName, double random);

// The splash's place on the screen: centred at its designed size. On a screen of exactly
// 1024 x 768 pixels it is 1000 twips narrower and 500 twips shorter, and 500 twips right of centre
// (1440 twips an inch: 15 a pixel on a 96 dpi screen).
QRect splashGeometry(const QSize& screen, const QSize& designed);

} // namespace vrax
