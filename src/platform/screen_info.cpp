/*
 * Reports the primary screen's pixel size, or 1024 by 768 when Qt has no primary screen.
 */
#include "screen_info.h"

#include <QGuiApplication>
#include <QScreen>

namespace vrax {

QSize QtScreenInfo::size() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

} // namespace vrax
