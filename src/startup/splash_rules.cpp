/*
 * Holds the splash screen's rules: it names the Windows release from its version numbers, picks a
 * random operating-system picture for that release, and places the splash on the screen.
 * DetectWindowsVersion supplies the name that osPictureFile takes.
 */
#include "splash_rules.h"

#include <QOperatingSystemVersion>

namespace vrax {

namespace {
// Rounds twips to the nearest pixel at 15 a pixel: 1000 twips gives (1007)/15 = 67, 500 gives
// (507)/15 = 33.
int pixels(int twips) { return (twips + 7) / 15; }
} // namespace

QString windowsVersionName(int platformId, int major, int minor)
{
    const QString version = QStringLiteral("%1.%2.%3").arg(platformId).arg(major).arg(minor);
    if (version == QLatin1String("2.5.1"))
        return QStringLiteral("Win XP");
    if (version == QLatin1String("2.6.0"))
        return QStringLiteral("Win Vista");
    if (version == QLatin1String("2.6.1"))
        return QStringLiteral("Win Seven");
    return QStringLiteral("Unknown");
}

QString DetectWindowsVersion()
{
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    if (current.type() != QOperatingSystemVersion::Windows)
        return QStringLiteral("Unknown");
    constexpr int WindowsNtPlatform = 2;
    return windowsVersionName(WindowsNtPlatform, current.majorVersion(), current.minorVersion());
}

QString osPictureFile(const QString& windowsVersionName, double random)
{
    const struct {
        const char* name;
        const char* stem;
        int pictures;
    } releases[] = {{"Win XP", "WinXP", 8}, {"Win Vista", "Vista", 3}, {"Win Seven", "Win7", 6}};
    for (const auto& release : releases) {
        if (windowsVersionName == QLatin1String(release.name)) {
            // Truncation maps [0, 1) onto 1 to the count: 0.5 with 8 XP pictures gives int(5.0) =
            // 5, so "WinXP5.bmp".
            const int n = int(random * release.pictures + 1);
            return QLatin1String(release.stem) + QString::number(n) + QStringLiteral(".bmp");
        }
    }
    return {};
}

QRect splashGeometry(const QSize& screen, const QSize& designed)
{
    // Example on 1024 x 768 with an 800 x 600 design: centred at (112, 84), then cut to 733 x 567
    // and moved 33 pixels right to x 145.
    QRect place(QPoint((screen.width() - designed.width()) / 2, (screen.height() - designed.height()) / 2), designed);
    if (screen == QSize(1024, 768)) {
        place.setSize(designed - QSize(pixels(1000), pixels(500)));
        place.translate(pixels(500), 0);
    }
    return place;
}

} // namespace vrax
