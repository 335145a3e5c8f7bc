/*
 * Lays out and paints buffered text lines onto Qt paged devices, either the printer or an
 * in-memory PDF. It also wraps the one QPrinter that holds the page setup for the run. paintLines
 * does the drawing for both kinds of document. PrinterDocument paints straight to the shared
 * QPrinter. PdfDocument paints into memory and then saves the whole file. QtPrinter hands out
 * documents that carry a copy of its current font. For PDFs it also passes its current page
 * layout.
 */
#include "qt_printer.h"

#include "whole_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

namespace vrax {

QString paintLines(QPagedPaintDevice& device, const PrinterFont& font, const QList<PrintedLine>& lines)
{
    QPainter painter;
    if (!painter.begin(&device))
        return QStringLiteral("the document could not be started");
    painter.setFont(toQFont(font));
    // Metrics taken against the device use its resolution, so column and line height are in device
    // units, the same units as the page width and height.
    const QFontMetricsF metrics(painter.font(), &device);
    const qreal column = metrics.averageCharWidth();
    const qreal lineHeight = metrics.lineSpacing();
    const qreal pageWidth = device.width();
    const qreal pageHeight = device.height();

    qreal top = 0;
    bool pageFailed = false;
    // Moves to a new page when the next line would not fit on this one.
    const auto roomForLine = [&] {
        // The top > 0 test keeps the first line of each page on that page even when one line is
        // taller than the page, so no blank page is emitted.
        if (top > 0 && top + lineHeight > pageHeight) {
            // A failed newPage is remembered but painting goes on; the failure is reported once
            // the painter has ended.
            pageFailed = pageFailed || !device.newPage();
            top = 0;
        }
    };
    for (const PrintedLine& line : lines) {
        // An indented text that would run past the margin moves left as far as it must to fit;
        // only a text wider than the whole page wraps.
        const qreal width = metrics.horizontalAdvance(line.text);
        // Example: with indent 4, column 6 and page width 500, the left edge is 24. A text 490
        // wide moves left to 10. A text 600 wide gives a negative limit and is held at 0, where it
        // wraps.
        const qreal left = qMax(0.0, qMin(line.indent * column, pageWidth - width));
        QTextLayout layout(line.text, painter.font(), &device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        // Every row gets the width left of the left edge, so only a text that still does not fit
        // wraps, at a word when it can.
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
            row.setLineWidth(pageWidth - left);
        layout.endLayout();
        // A layout with no rows still takes one line height, so an empty line keeps its space on
        // the page.
        if (layout.lineCount() == 0) {
            roomForLine();
            top += lineHeight;
            continue;
        }
        for (int i = 0; i < layout.lineCount(); ++i) {
            roomForLine();
            const QTextLine row = layout.lineAt(i);
            // Subtracting the row's own layout offset puts each wrapped row at the current top, so
            // a page break can fall between rows of one line.
            row.draw(&painter, QPointF(left, top - row.y()));
            top += lineHeight;
        }
    }
    // Ending the painter finishes the last page; either that or any earlier newPage failure counts
    // as a failed document.
    if (!painter.end() || pageFailed)
        return QStringLiteral("the pages could not be completed");
    return QString();
}

namespace {

class PrinterDocument final : public BufferedLineDocument {
public:
    PrinterDocument(QPrinter& printer, PrinterFont font) : m_printer(printer), m_font(std::move(font)) {}

    QString endDocument() override
    {
        // A paint failure is returned as is; only a clean paint goes on to the printer's own
        // state.
        const QString failure = paintLines(m_printer, m_font, lines());
        if (!failure.isEmpty())
            return failure;
        return m_printer.printerState() == QPrinter::Error ? QStringLiteral("the printer reported an error") : QString();
    }

private:
    QPrinter& m_printer;
    PrinterFont m_font;
};

class PdfDocument final : public BufferedLineDocument {
public:
    PdfDocument(QString path, PrinterFont font, QPageLayout page)
        : m_path(std::move(path)), m_font(std::move(font)), m_page(std::move(page))
    {
    }

    QString endDocument() override
    {
        // The whole PDF is made in memory first, so a failure leaves no half-written file.
        QByteArray pdf;
        {
            // The buffer writes into pdf, so the writer's output lands in the byte array rather
            // than on disk.
            QBuffer buffer(&pdf);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setPageLayout(m_page);
            writer.setTitle(QFileInfo(m_path).completeBaseName());
            writer.setCreator(QStringLiteral("VRAX Net Control"));
            // Returning here leaves the target file untouched, because nothing has been written to
            // disk yet.
            const QString failure = paintLines(writer, m_font, lines());
            if (!failure.isEmpty())
                return failure;
        }
        // Writer and buffer are destroyed at the end of the block above, before the bytes are
        // saved; the result of saveWholeFile becomes the document's result.
        return saveWholeFile(m_path, pdf);
    }

private:
    QString m_path;
    PrinterFont m_font;
    QPageLayout m_page;
};

} // namespace

std::unique_ptr<LineDocument> newPdfFile(const QString& path, const PrinterFont& font, const QPageLayout& page)
{
    return std::make_unique<PdfDocument>(path, font, page);
}

// The printer count is read once here and never refreshed. The QPrinter starts on the system's
// default printer at high resolution.
QtPrinter::QtPrinter()
    : m_count(int(QPrinterInfo::availablePrinterNames().size())),
      m_printer(std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution))
{
    m_printer->setDocName(QStringLiteral("VRAX Net Control"));
    // Three quarters of an inch all round until the page setup says otherwise; without a printer
    // the page would otherwise have almost none.
    m_printer->setPageMargins(QMarginsF(54, 54, 54, 54), QPageLayout::Point);
}

QtPrinter::~QtPrinter() = default;

Printer::SetupResult QtPrinter::pageSetup(QWidget* parent)
{
    // An invalid printer returns Failed without showing the dialog.
    if (!m_printer->isValid())
        return SetupResult::Failed;
    // The dialog edits the shared QPrinter directly, so accepted choices hold for every later
    // document.
    QPageSetupDialog dialog(m_printer.get(), parent);
    return dialog.exec() == QDialog::Accepted ? SetupResult::Accepted : SetupResult::Cancelled;
}

// Each printer document refers to the one QPrinter but copies the font, so a later setFont does
// not change a document already made.
std::unique_ptr<LineDocument> QtPrinter::newDocument() { return std::make_unique<PrinterDocument>(*m_printer, m_font); }

std::unique_ptr<LineDocument> QtPrinter::newPdfDocument(const QString& path)
{
    // The PDF takes the printer's current page layout, so its pages match the printed ones,
    // including the default margins set in the constructor.
    return newPdfFile(path, m_font, m_printer->pageLayout());
}

} // namespace vrax
