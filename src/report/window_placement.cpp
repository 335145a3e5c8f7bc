/*
 * Sizes a window to its layout, fixes that size, centres it on the given screen size and makes it
 * transient for the owner's native window.
 */
#include "window_placement.h"

#include <QWidget>
#include <QWindow>

namespace vrax {

void placeOverOwner(QWidget* window, QWidget* owner, QSize screen)
{
    window->adjustSize();
    window->setFixedSize(window->size());
    window->move((screen.width() - window->width()) / 2, (screen.height() - window->height()) / 2);
    // winId() creates the native window, so windowHandle() below is non-null.
    window->winId();
    if (owner && owner->windowHandle())
        window->windowHandle()->setTransientParent(owner->windowHandle());
}

} // namespace vrax
