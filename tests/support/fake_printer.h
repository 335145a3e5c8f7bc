#pragma once

#include "printer.h"
#include "qt_printer.h"

#include <QPageSize>

namespace vrax::test {

// A printer that records every document it is sent: its lines, indents and the font in force.
// PDF documents are real files, on the page a letter-size printer would have.
class FakePrinter final : public Printer {
public:
    struct Sent {
        QList<PrintedLine> lines;
        PrinterFont font;
    };

    explicit FakePrinter(int installed = 1) : installed(installed) {}

    int count() const override { return installed; }
    PrinterFont font() const override { return currentFont; }
    void setFont(const PrinterFont& font) override { currentFont = font; }
    SetupResult pageSetup(QWidget*) override
    {
        ++setupsShown;
        return setupResult;
    }
    std::unique_ptr<LineDocument> newDocument() override { return std::make_unique<Recording>(*this); }
    std::unique_ptr<LineDocument> newPdfDocument(const QString& path) override
    {
        pdfPaths.append(path);
        return newPdfFile(path, currentFont, page);
    }

    // The text of each line of the last document sent, with its indent as that many blanks.
    QStringList lastPage() const
    {
        QStringList texts;
        if (!sent.isEmpty())
            for (const PrintedLine& line : sent.last().lines)
                texts.append(QString(line.indent, u' ') + line.text);
        return texts;
    }

    int installed;
    PrinterFont currentFont;
    QList<Sent> sent;
    QString failure; // when set, every document fails with it at its end
    SetupResult setupResult = SetupResult::Cancelled;
    int setupsShown = 0;
    QStringList pdfPaths;
    QPageLayout page{QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(54, 54, 54, 54)};

private:
    class Recording final : public BufferedLineDocument {
    public:
        explicit Recording(FakePrinter& printer) : m_printer(printer) {}
        QString endDocument() override
        {
            if (!m_printer.failure.isEmpty())
                return m_printer.failure;
            m_printer.sent.append({lines(), m_printer.currentFont});
            return QString();
        }

    private:
        FakePrinter& m_printer;
    };
};

} // namespace vrax::test
