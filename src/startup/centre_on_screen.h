#pragma once

class QWidget;

namespace vrax {

class ScreenInfo;

// Places a window in the middle of the screen: top = (screen height - height) / 2,
// left = (screen width - width) / 2.
void centreOnScreen(QWidget& window, const ScreenInfo& screen);

} // namespace vrax
