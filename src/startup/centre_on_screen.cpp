/*
 * Moves a window so that, at its current size, it sits centred within the size ScreenInfo reports.
 */
#include "centre_on_screen.h"

#include "screen_info.h"

#include <QWidget>

namespace vrax {

void centreOnScreen(QWidget& window, const ScreenInfo& screen)
{
    const QSize area = screen.size();
    window.move((area.width() - window.width()) / 2, (area.height() - window.height()) / 2);
}

} // namespace vrax
