#pragma once

#include "appearance.h"
#include "control_geometry.h"
#include "format_menu.h"
#include "proportional_layout.h"

#include <QObject>

namespace vrax {

class MainWindow;
class StandardDialogs;
enum class WindowStep;

// The look of the main window: the operator's fonts and colours with the Format menu, and the
// layout in proportion to the window's size. Joins the window's start and close steps.
class Presentation final : public QObject {
    Q_OBJECT
public:
    Presentation(MainWindow& window, StandardDialogs& dialogs);

    Appearance& appearance() { return m_appearance; }
    ProportionalLayout& layout() { return m_layout; }
    FormatMenu& formatMenu() { return m_formatMenu; }

private:
    void stepReached(WindowStep step);
    void keepDesignedLook();

    MainWindow& m_window;
    ControlGeometry m_geometry;
    Appearance m_appearance;
    ProportionalLayout m_layout;
    FormatMenu m_formatMenu;
};

} // namespace vrax
