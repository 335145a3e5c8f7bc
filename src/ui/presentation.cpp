#include "presentation.h"

#include "main_window.h"

#include <QMenuBar>

#include <limits>

namespace vrax {

Presentation::Presentation(MainWindow& window, StandardDialogs& dialogs)
    : m_window(window)
    , m_appearance(window, window.services().settings, m_geometry)
    , m_layout(window, m_geometry, m_appearance)
    , m_formatMenu(window, dialogs, m_appearance, [this] { m_layout.LayoutMainWindow(); })
{
    connect(&window, &MainWindow::stepReached, this, &Presentation::stepReached);
}

void Presentation::stepReached(WindowStep step)
{
    switch (step) {
    case WindowStep::Loading:
        keepDesignedLook();
        m_layout.load();
        break;
    case WindowStep::RestoringAppearance:
        m_appearance.applyStored();
        break;
    case WindowStep::Closing:
        m_appearance.saveInUse();
        break;
    case WindowStep::Crashing:
        m_appearance.saveForErrorHandler();
        break;
    }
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
