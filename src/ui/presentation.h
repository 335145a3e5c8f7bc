#pragma once

#include "appearance.h"
#include "control_geometry.h"
#include "format_menu.h"
#include "main_window.h"
#include "proportional_layout.h"

#include <QObject>

namespace vrax {

class StandardDialogs;

// The look of the main window: the operator's fonts and colours with the Format menu, and the
// layout in proportion to the window's size. Made after everything that builds controls on
// the window and before its start-up: it notes every control's designed place and font then,
// and fits the window to the screen. The stored look goes on at every start but the first and
// is saved at the window's close and by the error handler.
class Presentation final : public QObject, public KeptState {
    Q_OBJECT
public:
    Presentation(MainWindow& window, StandardDialogs& dialogs);

    Appearance& appearance() { return m_appearance; }
    ProportionalLayout& layout() { return m_layout; }

    void restore() override;
    void store(End end) override;

private:
    void keepDesignedLook();

    MainWindow& m_window;
    ControlGeometry m_geometry;
    Appearance m_appearance;
    ProportionalLayout m_layout;
    FormatMenu m_formatMenu;
};

} // namespace vrax
