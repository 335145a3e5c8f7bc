#pragma once

#include <QObject>
#include <QPointer>

namespace vrax {

class FrmReport;
class MainWindow;
class Printer;
class StandardDialogs;

// The main window's Reports menu: Monthly Report opens the report window beside the main window
// (or brings the open one forward), Report Editor opens the editor modally.
class ReportCommands : public QObject {
    Q_OBJECT
public:
    ReportCommands(MainWindow& window, Printer& printer, StandardDialogs& dialogs);
    ~ReportCommands() override;

    void mnuReportsMonthly_Click();
    void mnuReportEditor_Click();

    // The open monthly report window, or null.
    FrmReport* monthlyReport() const;

private:
    MainWindow& m_window;
    Printer& m_printer;
    StandardDialogs& m_dialogs;
    QPointer<FrmReport> m_report;
};

} // namespace vrax
