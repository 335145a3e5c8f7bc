/*
 * Sends one page, written by a PageWriter callback, either to the printer or to a PDF file the
 * operator chooses. Both paths get a document from the Printer, let the callback fill it, and
 * treat a non-empty string from endDocument as failure, reported in a message box.
 */
#include "page_output.h"

#include "message_boxes.h"
#include "printer.h"
#include "standard_dialogs.h"

#include <QDir>
#include <QStandardPaths>

namespace vrax {

void showPrinterError(MessageBoxes& messages)
{
    messages.ask({QString(), QStringLiteral("PRINTER ERROR - FIX PROBLEM AND TRY AGAIN!"), MessageIcon::Exclamation,
                  MessageButtons::OkCancel, Answer::Ok});
}

bool printPage(Printer& printer, MessageBoxes& messages, const PageWriter& page)
{
    const std::unique_ptr<LineDocument> document = printer.newDocument();
    page(*document);
    // Only the fixed printer error is shown; the failure text itself is dropped.
    if (!document->endDocument().isEmpty()) {
        showPrinterError(messages);
        return false;
    }
    return true;
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

QString savePageAsPdf(QWidget* parent, Printer& printer, StandardDialogs& dialogs, MessageBoxes& messages,
                      const QString& proposedName, const PageWriter& page)
{
    const QString path = dialogs.saveFileName(parent, QStringLiteral("SAVE AS PDF"),
                                              QDir(documentsFolder()).filePath(proposedName),
                                              QStringLiteral("PDF files (*.pdf)"));
    // An empty path means the dialog was cancelled: no document is made and no message shown.
    if (path.isEmpty())
        return QString();
    const std::unique_ptr<LineDocument> document = printer.newPdfDocument(path);
    page(*document);
    const QString failure = document->endDocument();
    if (!failure.isEmpty()) {
        // The message gives the path in native separators and the failure text.
        messages.inform(QStringLiteral("SAVE AS PDF"),
                        QStringLiteral("THE PDF FILE COULD NOT BE WRITTEN. NOTHING WAS SAVED.\n\n%1\n%2")
                            .arg(QDir::toNativeSeparators(path), failure),
                        MessageIcon::Exclamation);
        return QString();
    }
    return path;
}

} // namespace vrax
