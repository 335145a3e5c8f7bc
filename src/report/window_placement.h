#pragma once

#include <QSize>

class QWidget;

namespace vrax {

// Keeps a report window above its owner without making it the owner's child (so the owner's
// controls, found by name, stay its own), and centres it on the screen.
void placeOverOwner(QWidget* window, QWidget* owner, QSize screen);

} // namespace vrax
