#pragma once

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

// The left edge, in points, of the first word of each line that holds text.
inline QList<double> pdfLineLefts(const QString& path)
{
    static const QRegularExpression line(QStringLiteral("<line xMin=\"([0-9.]+)\""));
    QList<double> lefts;
    const QString html = popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), path, QStringLiteral("-")});
    for (auto match = line.globalMatch(html); match.hasNext();)
        lefts.append(match.next().captured(1).toDouble());
    return lefts;
}

} // namespace vrax::test
