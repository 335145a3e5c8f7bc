/*
 * Helpers for the backup window that touch no disk: the folder name from typed text, the copy
 * jobs, and the progress dots.
 */
#include "backup_plan.h"

#include <QDir>

namespace vrax {

namespace {
constexpr int DotsRestartAt = 80;
}

QString BackupFolderName(const QString& typed, Qt::CaseSensitivity fileSystemCase)
{
    return fileSystemCase == Qt::CaseInsensitive ? typed.toUpper() : typed;
}

QList<CopyJob> CopyJobs(const QStringList& fileNames, const QString& fromFolder, const QString& toFolder)
{
    const QDir from(fromFolder);
    const QDir to(toFolder);
    QList<CopyJob> jobs;
    jobs.reserve(fileNames.size());
    for (const QString& name : fileNames)
        jobs.append({name, from.filePath(name), to.filePath(name)});
    return jobs;
}

QString ProgressDots(int done)
{
    // Done 79 gives 79 dots, done 80 gives 1, and done 81 gives 2.
    const int dots = done < DotsRestartAt ? done : done - DotsRestartAt + 1;
    return QString(qMax(dots, 0), u'.');
}

} // namespace vrax
