#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QFont;
class QWidget;

namespace vrax {

// The printer's font as the settings keep it: name, bold, italic and size in points.
struct PrinterFont {
    QString name = QStringLiteral("Arial");
    bool bold = false;
    bool italic = false;
    float size = 10.0f;

    bool operator==(const PrinterFont&) const = default;
};

QFont toQFont(const PrinterFont& font);
PrinterFont fromQFont(const QFont& font);

// One printed line: its text after `indent` blank columns of the font's average character width.
struct PrintedLine {
    int indent = 0;
    QString text;

    bool operator==(const PrintedLine&) const = default;
};

// A document of plain text lines in the printer's font; nothing goes out before it ends.
class LineDocument {
public:
    virtual ~LineDocument() = default;
    virtual void printEmptyLine() = 0;
    // The text followed by a line break. Line breaks inside the text end printed lines as well;
    // the indent applies to the first of them.
    virtual void printLine(const QString& text, int indent = 0) = 0;
    // Several texts on one line, without separators.
    virtual void printTexts(const QStringList& texts) = 0;
    // Sends the document: "" when it went out, otherwise what went wrong.
    virtual QString endDocument() = 0;
};

// Keeps the lines until the document ends; each kind of output sends them its own way.
class BufferedLineDocument : public LineDocument {
public:
    void printEmptyLine() override;
    void printLine(const QString& text, int indent = 0) override;
    void printTexts(const QStringList& texts) override;
    const QList<PrintedLine>& lines() const { return m_lines; }

private:
    QList<PrintedLine> m_lines;
};

// The system's default printer.
class Printer {
public:
    enum class SetupResult { Accepted, Cancelled, Failed };

    virtual ~Printer() = default;
    // Printers installed, counted once when the program starts; 0 means nothing can be printed.
    virtual int count() const = 0;
    virtual PrinterFont font() const = 0;
    virtual void setFont(const PrinterFont& font) = 0;
    // The print-setup dialog (paper, orientation, margins); its choices hold for later documents.
    virtual SetupResult pageSetup(QWidget* parent) = 0;
    // A document for the default printer, in the printer's font.
    virtual std::unique_ptr<LineDocument> newDocument() = 0;
    // A document written to a PDF file instead: the same page, font and lines the printer would
    // get. Works with no printer installed.
    virtual std::unique_ptr<LineDocument> newPdfDocument(const QString& path) = 0;
};

} // namespace vrax
