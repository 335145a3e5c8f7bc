/*
 * Connects the main window's Help menu actions, found by object name, to open the instructions and
 * about windows. Each window is built on first use and deletes itself when closed; its QPointer
 * then reads null, so the next click builds a new one instead of touching a deleted window.
 */
#include "help_windows.h"

#include "frm_about.h"
#include "frm_instr.h"
#include "main_window.h"

#include <QAction>

namespace vrax {

namespace {
// Showing alone would leave an open window behind others; raising and activating bring it to the
// front.
void bringForward(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}
} // namespace

HelpWindows::HelpWindows(MainWindow& window, std::function<void()> clearPrintPreambleFlag)
    : m_window(window), m_clearPrintPreambleFlag(std::move(clearPrintPreambleFlag))
{
    // A missing action is left unconnected. Using the main window as context drops the connection
    // when that window goes.
    if (auto* item = window.findChild<QAction*>(QStringLiteral("mnuHelpInstructions")))
        QObject::connect(item, &QAction::triggered, &window, [this] { mnuHelpInstructions_Click(); });
    if (auto* item = window.findChild<QAction*>(QStringLiteral("mnuAbout")))
        QObject::connect(item, &QAction::triggered, &window, [this] { mnuAbout_Click(); });
}

void HelpWindows::mnuHelpInstructions_Click()
{
    if (!m_instr) {
        m_instr = new frmInstr(m_window.services().folders, m_window.services().screen, m_clearPrintPreambleFlag, &m_window);
        m_instr->setAttribute(Qt::WA_DeleteOnClose);
        m_instr->setModal(false);
    }
    bringForward(*m_instr);
}

void HelpWindows::mnuAbout_Click()
{
    if (!m_about) {
        m_about = new frmAbout(m_window.services().screen, &m_window);
        m_about->setAttribute(Qt::WA_DeleteOnClose);
        m_about->setModal(false);
    }
    bringForward(*m_about);
}

} // namespace vrax
