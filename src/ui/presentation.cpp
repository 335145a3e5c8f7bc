#include "presentation.h"

#include <QMenuBar>

#include <limits>

namespace vrax {

Presentation::Presentation(MainWindow& window, StandardDialogs& dialogs)
    : m_window(window)
    , m_appearance(window, window.services().settings, m_geometry)
    , m_layout(window, m_geometry, m_appearance)
    , m_formatMenu(window, dialogs, m_appearance, [this] { m_layout.LayoutMainWindow(); })
{
    keepDesignedLook();
    m_layout.load();
    m_window.addKeptState(*this);
}

void Presentation::restore() { m_appearance.applyStored(); }

void Presentation::store(End end)
{
    if (end == End::WindowClose)
        m_appearance.saveInUse();
    else
        m_appearance.saveForErrorHandler();
}

void Presentation::keepDesignedLook()
{
    // Every control keeps its own font and colours: a frame's font or colour set by the operator
    // never reaches the controls inside it, nor the window's background the menu bar.
    QList<QWidget*> controls{m_window.menuBar()};
    for (QWidget* widget : m_window.centralWidget()->findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            controls.append(widget);
    for (QWidget* control : controls) {
        QFont font = control->font();
        font.setResolveMask(QFont::AllPropertiesResolved);
        control->setFont(font);
        QPalette palette = control->palette();
        palette.setResolveMask(std::numeric_limits<QPalette::ResolveMask>::max());
        control->setPalette(palette);
    }
}

} // namespace vrax
