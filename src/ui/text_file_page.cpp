/*
 * Helpers for showing and printing one of the program's text files: finding it in a folder by a
 * case-blind name, reading it whole as Latin-1 within TextFileCap, and putting it on a
 * LineDocument page.
 */
#include "text_file_page.h"

#include "printer.h"
#include "whole_file.h"

#include <QDir>
#include <QFileInfo>

namespace vrax {

QString fileInFolder(const QString& folder, const QString& name)
{
    const QString exact = folder + name;
    if (QFileInfo::exists(exact))
        return exact;
    // Listed only when the exact name is absent; hidden files count too, and the first case-blind
    // match listed wins, so "readme.txt" finds "README.TXT".
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& candidate : names)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return folder + candidate;
    return exact;
}

std::optional<QString> readTextFile(const QString& path, QString& problem)
{
    const FileRead read = readRegularFile(path, TextFileCap);
    switch (read.kind) {
    case ReadKind::Read:
        // A read cut short at the cap is a failure, never a partial text.
        if (!read.cut())
            return QString::fromLatin1(read.bytes);
        problem = QStringLiteral("IT HOLDS MORE THAN %1 BYTES, MORE THAN ANY TEXT OF THE PROGRAM").arg(TextFileCap);
        break;
    case ReadKind::Missing: problem = QStringLiteral("THE FILE DOES NOT EXIST"); break;
    case ReadKind::NotAFile: problem = QStringLiteral("NOT A FILE"); break;
    case ReadKind::Failed: problem = read.error; break;
    }
    return std::nullopt;
}

void printTextFilePage(LineDocument& document, const QString& text)
{
    document.printEmptyLine();
    document.printEmptyLine();
    document.printLine(text);
}

} // namespace vrax
