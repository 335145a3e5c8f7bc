#include "roster_editor.h"

#include "main_window.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace vrax {

namespace {
template <typename T> T* control(MainWindow& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("the main window has no %s", name);
    return found;
}
} // namespace

RosterEditor::RosterEditor(MainWindow& window, HttpClient& http, RosterSource source)
    : m_window(window), m_http(http), m_source(std::move(source)), m_store(window.services().settings)
{
    m_controls.lblNetCtl = control<QLabel>(window, "lblNetCtl");
    m_controls.lblNetMgr = control<QLabel>(window, "lblNetMgr");
    m_controls.Label4 = control<QLabel>(window, "Label4");
    m_controls.CmdChange = control<QPushButton>(window, "CmdChange");
    m_controls.lst1 = control<QListWidget>(window, "lst1");
    connect(control<QAction>(window, "mnuChgCtl"), &QAction::triggered, this, &RosterEditor::mnuChgCtl_Click);
    connect(m_controls.CmdChange, &QPushButton::clicked, this, &RosterEditor::CmdChange_Click);
}

bool RosterEditor::bringOpenWindowToFront()
{
    // A window closed a moment ago is only waiting to be deleted.
    if (!m_open || !m_open->isVisible())
        return false;
    m_open->raise();
    m_open->activateWindow();
    return true;
}

void RosterEditor::mnuChgCtl_Click()
{
    if (bringOpenWindowToFront())
        return;
    // The member panel's mode caption, when the panel is there.
    if (auto* lblMode = m_window.findChild<QLabel*>(QStringLiteral("lblMode")))
        lblMode->setText(QStringLiteral("Change Call"));
    open(true);
}

void RosterEditor::CmdChange_Click()
{
    if (!bringOpenWindowToFront())
        open(false);
}

void RosterEditor::open(bool fromMenu)
{
    auto* window = new FrmNetCtl(m_window, m_controls, m_store, m_http, m_source, fromMenu);
    connect(window, &QDialog::finished, window, &QObject::deleteLater);
    // Modal from the menu: the rest of the program waits until the window is closed.
    window->setWindowModality(fromMenu ? Qt::ApplicationModal : Qt::NonModal);
    m_open = window;
    window->Form_Load();
}

} // namespace vrax
