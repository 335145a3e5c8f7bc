#pragma once

#include "backup_plan.h"

#include <QList>
#include <QString>

#include <functional>

namespace vrax {

// The largest file a backup copies; no area file comes near it.
constexpr qint64 CopyLimit = 16 * 1024 * 1024;

struct CopyFailure {
    QString fileName;
    QString reason;
};

// Copies source over destination so that the destination is always either its old self or a whole
// copy (saveWholeFile). A source that is not a regular file or larger than CopyLimit is refused.
// Both files are closed on return. Returns "" on success, otherwise the reason.
QString CopyFileWhole(const QString& source, const QString& destination);

// Runs every job, also after a failed one, and tells afterEach how many jobs are done (1, 2, ...).
QList<CopyFailure> RunCopyJobs(const QList<CopyJob>& jobs, const std::function<void(int done)>& afterEach = {});

} // namespace vrax
