#pragma once

#include "backup_plan.h"

#include <QList>
#include <QString>

#include <functional>

namespace vrax {

struct CopyFailure {
    QString fileName;
    QString reason;
};

// Copies source over destination so that the destination is always either its old self or a whole
// copy: the bytes go to a temporary file in the destination's folder, which then takes the
// destination's name. Both files are closed on return. Returns "" on success, otherwise the reason.
QString CopyFileWhole(const QString& source, const QString& destination);

// Runs every job, also after a failed one, and tells afterEach how many jobs are done (1, 2, ...).
QList<CopyFailure> RunCopyJobs(const QList<CopyJob>& jobs, const std::function<void(int done)>& afterEach = {});

} // namespace vrax
