#include "copy_jobs.h"

#include <QFile>
#include <QSaveFile>

namespace vrax {

QString CopyFileWhole(const QString& source, const QString& destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0) {
            out.cancelWriting();
            return in.errorString();
        }
        if (got == 0)
            break;
        if (out.write(buffer, got) != got) {
            out.cancelWriting();
            return out.errorString();
        }
    }
    if (!out.commit())
        return out.errorString();
    return {};
}

QList<CopyFailure> RunCopyJobs(const QList<CopyJob>& jobs, const std::function<void(int done)>& afterEach)
{
    QList<CopyFailure> failures;
    for (int i = 0; i < jobs.size(); ++i) {
        const CopyJob& job = jobs.at(i);
        const QString reason = CopyFileWhole(job.source, job.destination);
        if (!reason.isEmpty())
            failures.append({job.fileName, reason});
        if (afterEach)
            afterEach(i + 1);
    }
    return failures;
}

} // namespace vrax
