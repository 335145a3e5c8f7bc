/*
 * Connects the File menu's print actions, adds a Save as PDF submenu, and moves the printer font
 * to and from the settings. The print and save commands read a text file from the application-data
 * folder through textFile, which tells the operator when reading fails. They then hand a page
 * writer to printPage or savePageAsPdf. Each print command returns at once when the printer count
 * is zero, while the PDF commands do not check it. The object registers itself as kept state, so
 * restore and store move the font at the start and end of a run.
 */
#include "print_commands.h"

#include "folder_tree.h"
#include "message_boxes.h"
#include "page_output.h"
#include "printer.h"
#include "printer_font_settings.h"
#include "standard_dialogs.h"
#include "text_file_page.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace vrax {

namespace {
const QString InstructionsFile = QStringLiteral("VraxInst.txt");
const QString PreambleFile = QStringLiteral("VRAXpreamble.txt");
} // namespace

PrintCommands::PrintCommands(MainWindow& window, Printer& printer, StandardDialogs& dialogs)
    : m_window(window), m_printer(printer), m_dialogs(dialogs)
{
    // The Print entry is greyed when no printer is installed; its commands also check the count
    // themselves.
    m_window.findChild<QAction*>(QStringLiteral("mnuFilePrint"))->setEnabled(m_printer.count() > 0);
    connectAction(QStringLiteral("mnuFilePrintPageSetup"), &PrintCommands::mnuFilePrintPageSetup_Click);
    connectAction(QStringLiteral("mnuFilePrintFont"), &PrintCommands::mnuFilePrintFont_Click);
    connectAction(QStringLiteral("mnuFilePrintInstructions"), &PrintCommands::mnuFilePrintInstructions_Click);
    connectAction(QStringLiteral("mnuFilePrintPreamble"), &PrintCommands::mnuFilePrintPreamble_Click);
    addSaveAsPdfMenu();
    m_window.addKeptState(*this);
}

void PrintCommands::connectAction(const QString& name, void (PrintCommands::*handler)())
{
    // The lambda calls the member pointer on this object, so one helper connects any handler that
    // takes no arguments.
    connect(m_window.findChild<QAction*>(name), &QAction::triggered, this, [this, handler] { (this->*handler)(); });
}

void PrintCommands::addSaveAsPdfMenu()
{
    // Beside File > Print, before the separator above Exit.
    QMenu* file = m_window.findChild<QMenu*>(QStringLiteral("mnuFile"));
    // The submenu is owned by the File menu and inserted before the Hyphen1 action, so it sits
    // just above that separator.
    auto* pdf = new QMenu(QStringLiteral("Save as P&DF"), file);
    pdf->setObjectName(QStringLiteral("mnuFileSavePdfMenu"));
    pdf->menuAction()->setObjectName(QStringLiteral("mnuFileSavePdf"));
    file->insertMenu(m_window.findChild<QAction*>(QStringLiteral("Hyphen1")), pdf);
    QAction* preamble = pdf->addAction(QStringLiteral("Preamble"));
    preamble->setObjectName(QStringLiteral("mnuFileSavePdfPreamble"));
    QAction* instructions = pdf->addAction(QStringLiteral("Instructions"));
    instructions->setObjectName(QStringLiteral("mnuFileSavePdfInstructions"));
    connect(preamble, &QAction::triggered, this, &PrintCommands::mnuFileSavePdfPreamble_Click);
    connect(instructions, &QAction::triggered, this, &PrintCommands::mnuFileSavePdfInstructions_Click);
}

void PrintCommands::mnuFilePrintPageSetup_Click()
{
    if (m_printer.count() == 0)
        return;
    // Only a Failed result shows the printer error; any other result ends the command quietly.
    if (m_printer.pageSetup(&m_window) == Printer::SetupResult::Failed)
        showPrinterError(m_window.services().messages);
}

void PrintCommands::mnuFilePrintFont_Click()
{
    if (m_printer.count() == 0)
        return;
    // Cancel changes nothing; the font reaches the settings at the end of the run.
    if (const std::optional<QFont> chosen = m_dialogs.chooseFont(toQFont(m_printer.font()), &m_window))
        m_printer.setFont(fromQFont(*chosen));
}

std::optional<QString> PrintCommands::textFile(const QString& name)
{
    const QString path = fileInFolder(m_window.services().folders.appDataPath(), name);
    QString problem;
    // On failure readTextFile fills problem, which the message quotes with the upper-cased file
    // name and the full path.
    std::optional<QString> text = readTextFile(path, problem);
    if (!text)
        m_window.services().messages.inform(
            QString(),
            QStringLiteral("THE FILE %1 COULD NOT BE READ: %2. NOTHING WAS PRINTED OR SAVED.\n\n%3")
                .arg(name.toUpper(), problem, QDir::toNativeSeparators(path)),
            MessageIcon::Exclamation);
    return text;
}

void PrintCommands::mnuFilePrintInstructions_Click()
{
    if (m_printer.count() == 0)
        return;
    // The preamble flag switches this command to the preamble file; nothing here clears the flag.
    const std::optional<QString> text = textFile(m_printPreambleFlag ? PreambleFile : InstructionsFile);
    if (text)
        printPage(m_printer, m_window.services().messages, [&](LineDocument& page) { printTextFilePage(page, *text); });
    // Focus returns to the check-in box whether or not the file was read or printed.
    m_window.focusCheckinBox();
}

void PrintCommands::mnuFilePrintPreamble_Click()
{
    if (m_printer.count() == 0)
        return;
    // Delegates with the flag set; the printer check is repeated there.
    m_printPreambleFlag = true;
    mnuFilePrintInstructions_Click();
}

void PrintCommands::saveTextFileAsPdf(const QString& fileName, const QString& proposedName)
{
    const std::optional<QString> text = textFile(fileName);
    if (text) {
        // savePageAsPdf returns an empty string on cancel or failure, so the status line changes
        // only when a file was written.
        const QString saved = savePageAsPdf(&m_window, m_printer, m_dialogs, m_window.services().messages, proposedName,
                                            [&](LineDocument& page) { printTextFilePage(page, *text); });
        // The file's name fits the status line; the operator chose its folder a moment ago.
        if (!saved.isEmpty())
            m_window.setStatus(QStringLiteral("SAVED AS PDF: ") + QFileInfo(saved).fileName());
    }
    m_window.focusCheckinBox();
}

// The PDF commands name their files directly and ignore the preamble flag.
void PrintCommands::mnuFileSavePdfPreamble_Click() { saveTextFileAsPdf(PreambleFile, QStringLiteral("VRAX Preamble.pdf")); }

void PrintCommands::mnuFileSavePdfInstructions_Click()
{
    saveTextFileAsPdf(InstructionsFile, QStringLiteral("VRAX Instructions.pdf"));
}

void PrintCommands::restore()
{
    // The printer's current font is passed to storedPrinterFont along with the settings.
    if (m_printer.count() > 0)
        m_printer.setFont(storedPrinterFont(m_window.services().settings, m_printer.font()));
}

void PrintCommands::store(End)
{
    // The end reached is ignored: the font is written the same way at the window's close and by
    // the error handler.
    if (m_printer.count() > 0)
        storePrinterFont(m_window.services().settings, m_printer.font());
}

} // namespace vrax
