#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vrax {

class LineDocument;
class MessageBoxes;
class Printer;
class StandardDialogs;

// Writes one page's lines; the same function feeds the printer and the PDF file, so both get
// the same page.
using PageWriter = std::function<void(LineDocument&)>;

// The message of a printer that fails: OK and Cancel, a warning icon; the answer is not used.
void showPrinterError(MessageBoxes& messages);

// Sends the page to the default printer; a printer that fails gets the printer error message.
// True when the page went out.
bool printPage(Printer& printer, MessageBoxes& messages, const PageWriter& page);

// The folder where a PDF is proposed: the user's documents folder, or the home folder.
QString documentsFolder();

// Asks where to save the page as a PDF file, proposing `proposedName` in the documents folder,
// and writes it in the printer's font on the printer's page. Returns the file written, or ""
// when the operator cancelled or the file could not be written (which the operator is told).
QString savePageAsPdf(QWidget* parent, Printer& printer, StandardDialogs& dialogs, MessageBoxes& messages,
                      const QString& proposedName, const PageWriter& page);

} // namespace vrax
