#pragma once

#include "printer.h"

#include <QPageLayout>

class QPagedPaintDevice;
class QPrinter;

namespace vrax {

// Paints the lines from the top of the first page down, in the font, on a new page whenever
// the next line does not fit. An indented line that would pass the right margin moves left as
// far as it must; a line wider than the page wraps at a word. "" when all went to the device,
// otherwise what went wrong.
QString paintLines(QPagedPaintDevice& device, const PrinterFont& font, const QList<PrintedLine>& lines);

// A document that becomes the PDF file at `path` when it ends, on the given page. The file is
// replaced only when the whole PDF has reached the disk; until then it stays as it was.
std::unique_ptr<LineDocument> newPdfFile(const QString& path, const PrinterFont& font, const QPageLayout& page);

// The default printer through Qt's print support. The font and the page setup live here for
// the run.
class QtPrinter final : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

    int count() const override { return m_count; }
    PrinterFont font() const override { return m_font; }
    void setFont(const PrinterFont& font) override { m_font = font; }
    SetupResult pageSetup(QWidget* parent) override;
    std::unique_ptr<LineDocument> newDocument() override;
    std::unique_ptr<LineDocument> newPdfDocument(const QString& path) override;

private:
    int m_count = 0;
    PrinterFont m_font;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace vrax
