/*
 * Copies area files one at a time. Each source is read whole within CopyLimit and its bytes go to
 * saveWholeFile. The runner collects a reason for each failed file and reports progress after
 * every job.
 */
#include "copy_jobs.h"

#include "whole_file.h"

namespace vrax {

QString CopyFileWhole(const QString& source, const QString& destination)
{
    const FileRead read = readRegularFile(source, CopyLimit);
    switch (read.kind) {
    case ReadKind::Missing:
        return QStringLiteral("THE FILE IS MISSING");
    case ReadKind::NotAFile:
        return QStringLiteral("NOT A FILE");
    case ReadKind::Failed:
        return read.error;
    case ReadKind::Read:
        break;
    }
    // A read stopped at CopyLimit is refused rather than saved as a shortened area file.
    if (read.cut())
        return QStringLiteral("TOO LARGE FOR AN AREA FILE");
    return saveWholeFile(destination, read.bytes);
}

QList<CopyFailure> RunCopyJobs(const QList<CopyJob>& jobs, const std::function<void(int done)>& afterEach)
{
    QList<CopyFailure> failures;
    for (int i = 0; i < jobs.size(); ++i) {
        const CopyJob& job = jobs.at(i);
        const QString reason = CopyFileWhole(job.source, job.destination);
        // Failures are collected, not fatal, so the loop goes on to the next job.
        if (!reason.isEmpty())
            failures.append({job.fileName, reason});
        if (afterEach)
            afterEach(i + 1);
    }
    return failures;
}

} // namespace vrax
