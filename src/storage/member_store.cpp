/*
 * Reads and writes member records in the area files, each a run of up to 100 fixed 82-byte slots
 * numbered from 1. MemberStore keeps the record being worked on in m_buffer and the decoded slots
 * of the last area it read in m_page. ReadSlot fills m_buffer, while ScanArea and FindCall fill
 * both. AddMember, VacateSlot and StampLastDate change m_buffer and write it back through
 * WriteSlot and writeInPlace, which writes one slot plus any blank padding before it and restores
 * the old bytes on failure. A missing area file is created empty before it is scanned or written;
 * FindCall instead reads it as holding no members.
 */
#include "member_store.h"

#include "clock.h"
#include "date_text.h"
#include "whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vrax {

namespace {
QString fileLabel(const QString& path) { return QFileInfo(path).fileName(); }

// 100 slots of 82 bytes, 8200 bytes, passed as the read limit, since nothing past the last slot
// belongs to the area.
constexpr qint64 ReadSlotsBytes = qint64(RecordLength) * MaxRecords;

QString notAFile(const QString& path) { return QStringLiteral("%1 IS NOT A FILE").arg(fileLabel(path)); }

// Puts `record` at `offset` of the file with one write and syncs it to the disk. Anything between
// the old end and the offset becomes blank slots, never undefined bytes. On any failure the file
// gets back its old bytes and its old length, and the reason is returned; "" on success.
#ifdef Q_OS_UNIX
QString writeInPlace(const QString& path, qint64 offset, const QByteArray& record)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO or device, and fstat then refuses anything
    // that is not a regular file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return plainFileError(errno);
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return QStringLiteral("IT IS NOT A FILE");
    }
    const qint64 oldSize = info.st_size;
    // A slot past the end is written from the old end, with the gap filled by spaces. Example: a
    // 164-byte file (two slots) written at slot 5, offset 328, gets 164 spaces plus the record,
    // 246 bytes from byte 164.
    const qint64 start = qMin(oldSize, offset);
    const QByteArray bytes = QByteArray(offset - start, ' ') + record;
    // Only the existing bytes the write will cover are saved for the rollback; for a write wholly
    // past the old end this is empty.
    QByteArray oldBytes(qMin<qint64>(bytes.size(), oldSize - start), Qt::Uninitialized);
    if (!oldBytes.isEmpty() && ::pread(fd, oldBytes.data(), size_t(oldBytes.size()), start) != oldBytes.size()) {
        const int error = errno;
        ::close(fd);
        return plainFileError(error);
    }
    int error = 0;
    ssize_t written;
    // A write interrupted by a signal before it wrote anything is retried.
    do
        written = ::pwrite(fd, bytes.constData(), size_t(bytes.size()), start);
    while (written < 0 && errno == EINTR);
    if (written != bytes.size())
        error = written < 0 ? errno : ENOSPC; // a short write is a full disk
    else if (::fsync(fd) != 0)
        error = errno;
    if (error) {
        // Best effort: the disk that just failed may fail again.
        if (!oldBytes.isEmpty())
            (void)!::pwrite(fd, oldBytes.constData(), size_t(oldBytes.size()), start);
        // Truncating back to the old size also removes any space padding the failed write added.
        if (oldSize < start + bytes.size())
            (void)!::ftruncate(fd, oldSize);
        (void)::fsync(fd);
    }
    ::close(fd);
    return error ? plainFileError(error) : QString();
}

// Creates a missing area file empty; "" or the reason.
QString createEmpty(const QString& path)
{
    // O_EXCL with EEXIST treated as success: a file that appeared after the caller's check is left
    // as it is, not truncated.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == EEXIST ? QString() : plainFileError(errno);
    ::close(fd);
    return {};
}
#else
// The same steps through QFile, with flush in place of fsync; every error comes back as Qt's
// reason in upper case.
QString writeInPlace(const QString& path, qint64 offset, const QByteArray& record)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return file.errorString().toUpper();
    const qint64 oldSize = file.size();
    const qint64 start = qMin(oldSize, offset);
    const QByteArray bytes = QByteArray(offset - start, ' ') + record;
    QByteArray oldBytes;
    if (start < oldSize) {
        if (!file.seek(start))
            return file.errorString().toUpper();
        oldBytes = file.read(bytes.size());
    }
    if (file.seek(start) && file.write(bytes) == bytes.size() && file.flush())
        return {};
    const QString reason = file.errorString().toUpper();
    // Rollback as above: the old bytes go back first, then resize restores the old length and
    // drops any padding.
    if (file.seek(start))
        file.write(oldBytes);
    file.resize(oldSize);
    return reason;
}

QString createEmpty(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) ? QString() : file.errorString().toUpper();
}
#endif
} // namespace

StoreError::StoreError(QString path, QString message)
    : std::runtime_error(message.toStdString()), m_path(std::move(path)), m_message(std::move(message))
{
}

// Linear search of slots 1 to 100 by exact call; 0 means no match, since slots are numbered from
// 1.
int AreaPage::slotOf(const QString& call) const
{
    for (int slot = 1; slot <= MaxRecords; ++slot)
        if (m_slots.at(slot).Call == call)
            return slot;
    return 0;
}

MemberStore::MemberStore(const Clock& clock) : m_clock(clock) {}

// An existing regular file is left untouched, anything else at the path throws, and a missing file
// is created empty, so repeated calls are harmless.
void MemberStore::OpenArea(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw StoreError(path, notAFile(path));
    if (!info.exists()) {
        const QString failure = createEmpty(path);
        if (!failure.isEmpty())
            throw StoreError(path, QStringLiteral("CANNOT CREATE %1: %2").arg(fileLabel(path), failure));
    }
}

// Returns false only for a missing file, with bytes cleared. A path that is not a file, or that
// cannot be read, throws, so callers get no partial data.
bool MemberStore::readExistingSlots(const QString& path, QByteArray& bytes)
{
    FileRead read = readRegularFile(path, ReadSlotsBytes);
    switch (read.kind) {
    case ReadKind::Read:
        bytes = std::move(read.bytes);
        return true;
    case ReadKind::Missing:
        bytes.clear();
        return false;
    case ReadKind::NotAFile:
        throw StoreError(path, notAFile(path));
    case ReadKind::Failed:
        break;
    }
    throw StoreError(path, QStringLiteral("CANNOT READ %1: %2").arg(fileLabel(path), read.error));
}

void MemberStore::readSlots(const QString& path, QByteArray& bytes)
{
    if (!readExistingSlots(path, bytes))
        OpenArea(path); // a missing area file is created empty
}

void MemberStore::ReadSlot(const QString& path, int slot)
{
    QByteArray bytes;
    readSlots(path, bytes);
    // Slot 3 starts at byte 164. A slot past the data, as in a new or short file, reads as an
    // empty record; unlike a scan, the fields keep their spaces.
    const qsizetype offset = qsizetype(slot - 1) * RecordLength;
    m_buffer = offset < bytes.size() ? MemberRecord::decode(bytes.constData() + offset, bytes.size() - offset)
                                     : MemberRecord{};
}

void MemberStore::WriteSlot(const QString& path, int slot)
{
    // OpenArea runs first so that the Unix write, which opens without O_CREAT, finds a file.
    OpenArea(path);
    const QString failure = writeInPlace(path, qint64(slot - 1) * RecordLength, m_buffer.encode());
    if (!failure.isEmpty())
        throw StoreError(path, QStringLiteral("CANNOT WRITE %1: %2").arg(fileLabel(path), failure));
}

namespace {
// Decoded like ReadSlot but trimmed; this is the form ScanArea, FindCall and the page hold.
MemberRecord decodeSlot(const QByteArray& bytes, int slot)
{
    const qsizetype offset = qsizetype(slot - 1) * RecordLength;
    MemberRecord record = offset < bytes.size()
                              ? MemberRecord::decode(bytes.constData() + offset, bytes.size() - offset)
                              : MemberRecord{};
    record.trim();
    return record;
}

// A field of a stored slot with its spaces trimmed, read in place: the search compares
// thousands of slots and converts none of them.
QLatin1String rawField(const QByteArray& bytes, int slot, int offset, int width)
{
    // The returned view points into bytes and is valid only while that buffer is unchanged. A slot
    // past the data gives an empty view, and a field cut off by the end of the data is shortened.
    const qsizetype start = qsizetype(slot - 1) * RecordLength + offset;
    if (start >= bytes.size())
        return {};
    const char* begin = bytes.constData() + start;
    const char* end = begin + qMin<qsizetype>(width, bytes.size() - start);
    while (begin < end && *begin == ' ')
        ++begin;
    while (end > begin && end[-1] == ' ')
        --end;
    return QLatin1String(begin, end);
}

// Status starts at byte 36 of a slot.
constexpr int StatusOffset = MemberRecord::CallWidth + MemberRecord::NameWidth + MemberRecord::CountyWidth;
} // namespace

ScanEnd MemberStore::ScanArea(const QString& path, const std::function<ScanStep(int slot)>& visitor)
{
    // Set before the read, so the field names the file even when the read throws.
    m_currentAreaFile = path;
    QByteArray bytes;
    readSlots(path, bytes);
    for (int slot = 1; slot <= MaxRecords; ++slot) {
        m_buffer = decodeSlot(bytes, slot);
        m_page[slot] = m_buffer;
        // The end marker ends the scan before the visitor sees it, but it stays in m_buffer and
        // the page. Slots after it are not loaded.
        if (m_buffer.Call == EndMarker)
            return ScanEnd::EndMarker;
        // The visitor works on m_buffer, which holds the trimmed record of slot.
        if (visitor(slot) == ScanStep::Stop)
            return ScanEnd::StoppedByVisitor;
    }
    return ScanEnd::Exhausted;
}

// Expects lastSlot from 1 to 100. The page gets slots 1 to lastSlot, trimmed, and m_buffer gets
// the last of them.
void MemberStore::fillPage(const QByteArray& bytes, int lastSlot)
{
    for (int slot = 1; slot <= lastSlot; ++slot)
        m_page[slot] = decodeSlot(bytes, slot);
    m_buffer = m_page[lastSlot];
}

FindResult MemberStore::FindCall(const AreaTable& areas, const QString& dataPath, const QString& call,
                                 const std::function<void(QLatin1String status)>& passedStatus)
{
    FindResult result;
    // One line for a folder that is gone, rather than one for each of its files.
    const QFileInfo folder(dataPath);
    if (!folder.isDir() || !folder.isReadable()) {
        result.folderProblem = QStringLiteral("THE DATA FOLDER %1 %2")
                                   .arg(QDir::toNativeSeparators(dataPath),
                                        folder.exists() ? QStringLiteral("CANNOT BE READ") : QStringLiteral("IS MISSING"));
        return result;
    }
    // The call is compared byte for byte as given, with no trimming or case change, against each
    // slot's trimmed call.
    const QByteArray wanted = call.toLatin1();
    const QLatin1String endMarker("**EOF*");
    QByteArray bytes;
    int lastSlot = 0;
    for (int area = 1; area <= AreaCount; ++area) {
        const QString path = dataPath + areas.AreaFileNames(area);
        m_currentAreaFile = path;
        try {
            // Here a missing file returns with bytes empty, so its 100 slots all read blank and
            // are skipped.
            readExistingSlots(path, bytes); // a missing file holds no members: nothing to create
        } catch (const StoreError& error) {
            result.unreadable.append({area, error.message()});
            bytes.clear();
            // lastSlot is reset so that, when the last area fails, the page is left as it was.
            lastSlot = 0;
            continue;
        }
        // After a full pass with no marker lastSlot is 101, hence the qMin below; after a marker
        // it is the marker's slot.
        for (lastSlot = 1; lastSlot <= MaxRecords; ++lastSlot) {
            const QLatin1String slotCall = rawField(bytes, lastSlot, 0, MemberRecord::CallWidth);
            if (slotCall == endMarker)
                break;
            // Blank slots get no status callback, but vacant and every other non-blank slot are
            // reported.
            if (slotCall.isEmpty())
                continue;
            if (slotCall == QLatin1String(wanted)) {
                // On a match the page holds slots 1 to the match and m_buffer the member found,
                // and the search ends at once.
                fillPage(bytes, lastSlot);
                result.match = CallMatch{area, lastSlot};
                return result;
            }
            if (passedStatus)
                passedStatus(rawField(bytes, lastSlot, StatusOffset, MemberRecord::StatusWidth));
        }
    }
    // With no match the page shows the last area that was read, up to its marker or its 100th
    // slot.
    if (lastSlot > 0)
        fillPage(bytes, qMin(lastSlot, MaxRecords));
    return result;
}

AddResult MemberStore::AddMember(const QString& path, const MemberRecord& fields)
{
    AddResult result;
    // The first slot that is not a member, blank or vacant, takes the new record, so the new call
    // is compared only with the members before that slot. If no free slot comes before the marker
    // or slot 100, result stays as constructed.
    ScanArea(path, [&](int slot) {
        const SlotState state = m_buffer.state();
        if (state == SlotState::Member) {
            if (m_buffer.Call != fields.Call)
                return ScanStep::Continue;
            result.outcome = AddOutcome::AlreadyExists;
            return ScanStep::Stop;
        }
        m_buffer = fields;
        // The add date is today's, unpadded, whatever LastDate the given fields held.
        m_buffer.LastDate = shortDateText(m_clock.today());
        WriteSlot(path, slot);
        // The page is given the written record so that it matches the file without a reread.
        m_page[slot] = m_buffer;
        result = {AddOutcome::Added, slot};
        return ScanStep::Stop;
    });
    return result;
}

void MemberStore::VacateSlot(const QString& path, int slot, bool clearStatus)
{
    // The record is rebuilt from m_buffer as it stands, so it must hold this slot's record. Status
    // is kept unless clearStatus is set; the other fields become blank and the date becomes
    // today's.
    m_buffer.Call = VacantMark;
    m_buffer.Name = QString(MemberRecord::NameWidth, u' ');
    m_buffer.County = QString(MemberRecord::CountyWidth, u' ');
    m_buffer.City = QString(MemberRecord::CityWidth, u' ');
    m_buffer.LastDate = shortDateText(m_clock.today());
    if (clearStatus)
        m_buffer.Status = QString(MemberRecord::StatusWidth, u' ');
    WriteSlot(path, slot);
}

void MemberStore::StampLastDate(const QString& path, int slot, const QString& date)
{
    // The whole record is rewritten from m_buffer with only LastDate replaced, so m_buffer must
    // hold this slot's record. The date is stored as given and cut to 10 characters.
    m_buffer.LastDate = date;
    WriteSlot(path, slot);
}

} // namespace vrax
