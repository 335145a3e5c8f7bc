/*
 * Converts between the font the settings keep for the printer and QFont, and buffers printed lines
 * in memory for BufferedLineDocument. printLine splits text at each line-break form, so each piece
 * becomes its own PrintedLine. printTexts goes through printLine.
 */
#include "printer.h"

#include <QFont>
#include <QRegularExpression>

namespace vrax {

QFont toQFont(const PrinterFont& font)
{
    QFont qfont(font.name);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    // A size of zero or below keeps QFont's default point size instead of setting an invalid one.
    if (font.size > 0)
        qfont.setPointSizeF(font.size);
    return qfont;
}

PrinterFont fromQFont(const QFont& font)
{
    return {font.family(), font.bold(), font.italic(), float(font.pointSizeF())};
}

void BufferedLineDocument::printEmptyLine() { m_lines.append(PrintedLine{}); }

void BufferedLineDocument::printLine(const QString& text, int indent)
{
    // CRLF is listed before the lone CR, so "a\r\nb" gives two pieces and no empty one between
    // them; an empty text still gives one empty piece, and so one empty line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList parts = text.split(lineBreak);
    // Only the first piece keeps the indent, raised to at least 0: "a\nb" with indent 3 gives
    // {3,"a"} and {0,"b"}.
    for (qsizetype i = 0; i < parts.size(); ++i)
        m_lines.append({i == 0 ? qMax(0, indent) : 0, parts.at(i)});
}

void BufferedLineDocument::printTexts(const QStringList& texts) { printLine(texts.join(QString())); }

} // namespace vrax
