#pragma once

#include "printer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace vrax::test {

// Runs a poppler-utils tool (pdftotext, pdfinfo, pdffonts) and gives its standard output.
inline QString popplerOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed (is poppler-utils installed?): %s", qPrintable(tool),
               qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text, one entry per printed line with its leading blanks, as pdftotext lays it out;
// pages follow each other and the blank lines at the end of each page are dropped.
inline QStringList pdfLines(const QString& path)
{
    QStringList lines;
    const QStringList pages = popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                                  .split(u'\f');
    for (const QString& page : pages) {
        QStringList pageLines = page.split(u'\n');
        while (!pageLines.isEmpty() && pageLines.last().trimmed().isEmpty())
            pageLines.removeLast();
        lines += pageLines;
    }
    return lines;
}

// The words of the PDF in reading order.
inline QStringList pdfWords(const QString& path)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return popplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).split(blanks, Qt::SkipEmptyParts);
}

inline int pdfPageCount(const QString& path)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return pages.match(popplerOutput(QStringLiteral("pdfinfo"), {path})).captured(1).toInt();
}

// Where the PDF's text differs from the printed lines, "" when it holds the same lines: the same
// texts in the same order, indented lines indented and the others not, the same empty lines
// between texts (empty lines above the first text and below the last leave no trace in the
// PDF's text).
inline QString pdfDifference(const QString& path, QList<PrintedLine> printed)
{
    while (!printed.isEmpty() && printed.first().text.isEmpty())
        printed.removeFirst();
    while (!printed.isEmpty() && printed.last().text.isEmpty())
        printed.removeLast();
    QStringList pdf = pdfLines(path);
    while (!pdf.isEmpty() && pdf.first().trimmed().isEmpty())
        pdf.removeFirst();
    if (pdf.size() != printed.size())
        return QStringLiteral("%1 lines in the PDF, %2 printed:\n%3").arg(pdf.size()).arg(printed.size()).arg(pdf.join(u'\n'));
    for (qsizetype i = 0; i < pdf.size(); ++i) {
        const bool indented = pdf.at(i).startsWith(u' ');
        if (pdf.at(i).trimmed() != printed.at(i).text.trimmed() || indented != (printed.at(i).indent > 0))
            return QStringLiteral("line %1: PDF \"%2\", printed \"%3\" indented %4")
                .arg(i)
                .arg(pdf.at(i), printed.at(i).text)
                .arg(printed.at(i).indent);
    }
    return QString();
}

// The top left corner, in points, of each line of the PDF that holds text.
inline QList<QPointF> pdfLineCorners(const QString& path)
{
    static const QRegularExpression line(QStringLiteral("<line xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""));
    QList<QPointF> corners;
    const QString html = popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), path, QStringLiteral("-")});
    for (auto match = line.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        corners.append(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()));
    }
    return corners;
}

} // namespace vrax::test
