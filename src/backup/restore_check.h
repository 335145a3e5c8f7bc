#pragma once

#include "copy_jobs.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace vrax {

// The largest file a restore accepts as an area file, in records. The program reads slots 1 to
// 100; a file may go on after an end marker (the database update leaves unused slots there), but
// nothing longer than this is an area file: a device, a wrong file or a runaway copy is refused
// long before it could fill the disk.
constexpr int MaxRestoreRecords = 1000;

// Why these bytes (the start of a file of `fileSize` bytes) cannot be an area file, or "".
// Sound: a whole number of 82-byte records, and either at most 100 records, or an end marker in
// slots 1 to 101 (so that the program reads nothing past 100 slots) and at most MaxRestoreRecords.
QString areaFileProblem(qint64 fileSize, const QByteArray& bytes);

// A source that passed the checks, read whole, ready to be written over its destination.
struct RestoreCopy {
    CopyJob job;
    QByteArray bytes;
};

struct RestoreCheck {
    QList<RestoreCopy> accepted;
    QList<CopyFailure> refused; // sources that are missing, not regular files, or no area files
};

// Reads each source once (a pipe or a device is refused without waiting) and checks it.
RestoreCheck checkRestoreSources(const QList<CopyJob>& jobs);

// How many of the accepted copies hold no members where the area file they replace holds some.
int areasEmptiedBy(const QList<RestoreCopy>& copies);

// The folder that keeps the current area files before a restore: "Restore safety/<date time>"
// beside the data folder, with "-2", "-3", ... when a folder of that name exists.
QString safetyFolderFor(const QString& dataPath, const QDateTime& now);

// Copies the current destinations of `copies` into `folder` (created), so a wrong restore can be
// undone. A destination that does not exist or is no regular file has nothing to keep. Returns
// "" or the first failure; on a failure the restore must not go on.
QString keepSafetyCopy(const QList<RestoreCopy>& copies, const QString& folder);

} // namespace vrax
