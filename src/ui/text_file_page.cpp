#include "text_file_page.h"

#include "printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vrax {

QString fileInFolder(const QString& folder, const QString& name)
{
    const QString exact = folder + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& candidate : names)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return folder + candidate;
    return exact;
}

std::optional<QString> readTextFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return QString::fromLatin1(bytes);
}

void printTextFilePage(LineDocument& document, const QString& text)
{
    document.printEmptyLine();
    document.printEmptyLine();
    document.printLine(text);
}

} // namespace vrax
