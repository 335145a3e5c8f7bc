/*
 * Hooks the main window's two Reports actions, found by object name, to handlers. The monthly
 * report is one modeless window tracked by a QPointer, so the pointer reads null once that window
 * object is destroyed. The editor is a stack object run modally for each menu click.
 */
#include "report_commands.h"

#include "frm_report.h"
#include "frm_report_editor.h"
#include "main_window.h"
#include "screen_info.h"

#include <QAction>

namespace vrax {

ReportCommands::ReportCommands(MainWindow& window, Printer& printer, StandardDialogs& dialogs)
    : m_window(window), m_printer(printer), m_dialogs(dialogs)
{
    connect(m_window.findChild<QAction*>(QStringLiteral("mnuReportsMonthly")), &QAction::triggered, this,
            &ReportCommands::mnuReportsMonthly_Click);
    connect(m_window.findChild<QAction*>(QStringLiteral("mnuReportEditor")), &QAction::triggered, this,
            &ReportCommands::mnuReportEditor_Click);
}

// Deleting through a null QPointer is a delete of nullptr and does nothing.
ReportCommands::~ReportCommands() { delete m_report; }

FrmReport* ReportCommands::monthlyReport() const { return m_report; }

void ReportCommands::mnuReportsMonthly_Click()
{
    // Null before the first open and again after the window object is destroyed, so a new window
    // is built. Otherwise the open one is raised.
    if (!m_report) {
        m_report = new FrmReport(m_window, m_printer, m_dialogs);
        m_report->show();
        return;
    }
    m_report->raise();
    m_report->activateWindow();
}

void ReportCommands::mnuReportEditor_Click()
{
    // The editor lives only for the exec() call. Focus then goes back to the main window's
    // check-in box.
    frmReportEditor editor(m_window.services().settings, m_window.services().messages, &m_window,
                           m_window.services().screen.size());
    editor.exec();
    m_window.focusCheckinBox();
}

} // namespace vrax
