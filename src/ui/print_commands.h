#pragma once

#include "main_window.h"

#include <QObject>

namespace vrax {

class Printer;
class StandardDialogs;

// The File > Print commands of the main window (page setup, printer font, instructions and
// preamble), the File > Save as PDF commands beside them, and the printer font kept between
// runs. With no printer installed the Print submenu is greyed and its commands do nothing;
// PDF files are written with or without a printer.
class PrintCommands : public QObject, public KeptState {
    Q_OBJECT
public:
    PrintCommands(MainWindow& window, Printer& printer, StandardDialogs& dialogs);

    // Set by File > Print > Preamble: File > Print > Instructions then prints the preamble, until
    // the instructions window is closed with its exit button, which clears it.
    bool PrintPreambleFlag() const { return m_printPreambleFlag; }
    void setPrintPreambleFlag(bool set) { m_printPreambleFlag = set; }

    void mnuFilePrintPageSetup_Click();
    void mnuFilePrintFont_Click();
    void mnuFilePrintInstructions_Click();
    void mnuFilePrintPreamble_Click();
    void mnuFileSavePdfPreamble_Click();
    void mnuFileSavePdfInstructions_Click();

    // The printer font from section Print at start-up, back there at the end of the run; both
    // only when a printer is installed.
    void restore() override;
    void store(End end) override;

private:
    void addSaveAsPdfMenu();
    void connectAction(const QString& name, void (PrintCommands::*handler)());
    // The text of a file in the application-data folder; nothing, after telling the operator,
    // when it cannot be read.
    std::optional<QString> textFile(const QString& name);
    void saveTextFileAsPdf(const QString& fileName, const QString& proposedName);

    MainWindow& m_window;
    Printer& m_printer;
    StandardDialogs& m_dialogs;
    bool m_printPreambleFlag = false;
};

} // namespace vrax
