/*
 * Checks the files a restore would copy in, and keeps the current area files, before anything is
 * replaced. checkRestoreSources reads each source once through readRegularFile, capped at
 * MaxRestoreRecords records. areaFileProblem then splits the jobs into accepted copies, which
 * carry the bytes already read, and refused ones with a reason. areasEmptiedBy and keepSafetyCopy
 * both work on those accepted copies. The first counts the areas whose members a restore would
 * remove; the second copies each current destination into the folder that safetyFolderFor names,
 * which never reuses an existing name.
 */
#include "restore_check.h"

#include "member_record.h"
#include "whole_file.h"

#include <QDir>
#include <QFileInfo>

namespace vrax {

QString areaFileProblem(qint64 fileSize, const QByteArray& bytes)
{
    // The size is checked first: a size that is off by even one byte from a multiple of
    // RecordLength is refused before any bytes are looked at.
    if (fileSize % RecordLength != 0)
        return QStringLiteral("NOT A WHOLE NUMBER OF %1-BYTE RECORDS").arg(RecordLength);
    const qint64 records = fileSize / RecordLength;
    // A file of up to MaxRecords records needs nothing more, and bytes is not looked at in that
    // case.
    if (records <= MaxRecords)
        return {};
    // A file longer than MaxRestoreRecords (1000) records is refused outright; checkRestoreSources
    // caps its read at that size.
    if (records > MaxRestoreRecords)
        return QStringLiteral("MORE THAN %1 RECORDS: NO AREA FILE").arg(MaxRestoreRecords);
    // A longer file is accepted only when one of slots 1 to MaxRecords + 1 starts with the end
    // marker. Slot n begins at (n - 1) * RecordLength, so slot 3 begins at 2 * RecordLength.
    for (int slot = 1; slot <= MaxRecords + 1; ++slot) {
        const qsizetype offset = qsizetype(slot - 1) * RecordLength;
        // A call field that would run past the bytes read ends the search, and the file is refused
        // below.
        if (offset + MemberRecord::CallWidth > bytes.size())
            break;
        if (trimSpaces(QString::fromLatin1(bytes.mid(offset, MemberRecord::CallWidth))) == EndMarker)
            return {};
    }
    return QStringLiteral("MORE THAN %1 RECORDS WITHOUT AN END MARKER").arg(MaxRecords);
}

RestoreCheck checkRestoreSources(const QList<CopyJob>& jobs)
{
    RestoreCheck check;
    constexpr qint64 limit = qint64(MaxRestoreRecords) * RecordLength;
    for (const CopyJob& job : jobs) {
        // The read limit equals the largest file areaFileProblem can accept, so no accepted file
        // is longer than the limit.
        FileRead read = readRegularFile(job.source, limit);
        QString problem;
        switch (read.kind) {
        case ReadKind::Missing:
            problem = QStringLiteral("NOT IN THE BACKUP FOLDER");
            break;
        case ReadKind::NotAFile:
            problem = QStringLiteral("NOT A FILE");
            break;
        case ReadKind::Failed:
            // For a failed read, the reason shown to the operator is readRegularFile's own error
            // text.
            problem = read.error;
            break;
        case ReadKind::Read:
            problem = areaFileProblem(read.fileSize, read.bytes);
            break;
        }
        // An empty problem is the only sign of success. Accepted jobs keep the bytes already read,
        // so the source is not read a second time when it is written.
        if (problem.isEmpty())
            check.accepted.append({job, std::move(read.bytes)});
        else
            check.refused.append({job.fileName, problem});
    }
    return check;
}

namespace {
// Whether the slots the program reads hold at least one member.
bool holdsMembers(const QByteArray& bytes)
{
    // Only the first MaxRecords slots are scanned. The first slot that is either an end marker or
    // a member decides the answer; slots in any other state are passed over.
    for (qsizetype offset = 0; offset < qMin<qsizetype>(bytes.size(), qsizetype(MaxRecords) * RecordLength);
         offset += RecordLength) {
        const SlotState state = MemberRecord::decode(bytes.constData() + offset, bytes.size() - offset).state();
        if (state == SlotState::EndMarker)
            return false;
        if (state == SlotState::Member)
            return true;
    }
    return false;
}
} // namespace

// A copy counts only when its own bytes hold no member and the destination it replaces is a
// readable regular file that holds at least one. A missing or unreadable destination counts as
// nothing lost.
int areasEmptiedBy(const QList<RestoreCopy>& copies)
{
    int emptied = 0;
    for (const RestoreCopy& copy : copies) {
        if (holdsMembers(copy.bytes))
            continue;
        const FileRead current = readRegularFile(copy.job.destination, qint64(MaxRecords) * RecordLength);
        if (current.kind == ReadKind::Read && holdsMembers(current.bytes))
            ++emptied;
    }
    return emptied;
}

QString safetyFolderFor(const QString& dataPath, const QDateTime& now)
{
    // The date folder goes in "Restore safety" beside the last folder of dataPath, with the parent
    // resolved by cleanPath. For example, dataPath /x/data at 09.05.00 gives /x/Restore
    // safety/<day> 09.05.00.
    const QString base = QDir::cleanPath(dataPath + QStringLiteral("/../Restore safety/"))
                         + u'/' + now.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QString folder = base;
    // Two restores in the same second get the suffixes -2, -3 and so on, rather than sharing one
    // folder.
    for (int n = 2; QFileInfo::exists(folder); ++n)
        folder = base + u'-' + QString::number(n);
    return folder;
}

QString keepSafetyCopy(const QList<RestoreCopy>& copies, const QString& folder)
{
    // mkpath also creates the "Restore safety" folder itself when it does not exist yet.
    if (!QDir().mkpath(folder))
        return QStringLiteral("CANNOT CREATE THE FOLDER %1").arg(QDir::toNativeSeparators(folder));
    for (const RestoreCopy& copy : copies) {
        // Each destination is read up to CopyLimit. A read that was cut short would give an
        // incomplete safety copy, so it fails the whole call instead.
        const FileRead current = readRegularFile(copy.job.destination, CopyLimit);
        if (current.kind == ReadKind::Missing || current.kind == ReadKind::NotAFile)
            continue;
        QString failure = current.kind == ReadKind::Failed ? current.error : QString();
        if (failure.isEmpty() && current.cut())
            failure = QStringLiteral("TOO LARGE TO KEEP");
        if (failure.isEmpty())
            failure = saveWholeFile(QDir(folder).filePath(copy.job.fileName), current.bytes);
        // The first failure ends the loop; files already saved stay in the folder.
        if (!failure.isEmpty())
            return copy.job.fileName + QStringLiteral(": ") + failure;
    }
    return {};
}

} // namespace vrax
