#include "member_store.h"

#include "clock.h"
#include "date_text.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vrax {

namespace {
QString fileLabel(const QString& path) { return QFileInfo(path).fileName(); }

void syncToDisk(QFile& file)
{
    file.flush();
#ifdef Q_OS_UNIX
    ::fsync(file.handle());
#endif
}
enum class ReadKind { Read, Missing, NotAFile, Failed };

// Up to `wanted` bytes of the file at `path`. A pipe or a device is refused without waiting on
// it. On Unix this is one open, fstat, read and close: the search does it for all 131 files on
// every missed call.
ReadKind readRegularFile(const QString& path, qint64 wanted, QByteArray& bytes, QString& error)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return errno == ENOENT ? ReadKind::Missing : ReadKind::Failed;
    }
    struct stat info;
    ReadKind kind = ReadKind::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        kind = ReadKind::NotAFile;
    } else {
        bytes.resize(wanted);
        qint64 got = 0;
        while (got < wanted) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(wanted - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error = QString::fromLocal8Bit(std::strerror(errno));
                kind = ReadKind::Failed;
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        bytes.resize(got);
    }
    ::close(fd);
    return kind;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return ReadKind::Missing;
    if (!info.isFile())
        return ReadKind::NotAFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return ReadKind::Failed;
    }
    bytes = file.read(wanted);
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return ReadKind::Failed;
    }
    return ReadKind::Read;
#endif
}
} // namespace

StoreError::StoreError(QString path, QString message)
    : std::runtime_error(message.toStdString()), m_path(std::move(path)), m_message(std::move(message))
{
}

int AreaPage::slotOf(const QString& call) const
{
    for (int slot = 1; slot <= MaxRecords; ++slot)
        if (m_slots.at(slot).Call == call)
            return slot;
    return 0;
}

MemberStore::MemberStore(const Clock& clock) : m_clock(clock) {}

void MemberStore::OpenArea(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw StoreError(path, QStringLiteral("%1 IS NOT A FILE").arg(fileLabel(path)));
    if (!info.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            throw StoreError(path, QStringLiteral("CANNOT CREATE %1: %2").arg(fileLabel(path), file.errorString()));
    }
}

void MemberStore::readSlots(const QString& path, QByteArray& bytes)
{
    QString error;
    switch (readRegularFile(path, qint64(RecordLength) * MaxRecords, bytes, error)) {
    case ReadKind::Read:
        return;
    case ReadKind::Missing:
        OpenArea(path); // a missing area file is created empty
        bytes.clear();
        return;
    case ReadKind::NotAFile:
        throw StoreError(path, QStringLiteral("%1 IS NOT A FILE").arg(fileLabel(path)));
    case ReadKind::Failed:
        break;
    }
    throw StoreError(path, QStringLiteral("CANNOT READ %1: %2").arg(fileLabel(path), error));
}

void MemberStore::ReadSlot(const QString& path, int slot)
{
    QByteArray bytes;
    readSlots(path, bytes);
    const qsizetype offset = qsizetype(slot - 1) * RecordLength;
    m_buffer = offset < bytes.size() ? MemberRecord::decode(bytes.constData() + offset, bytes.size() - offset)
                                     : MemberRecord{};
}

void MemberStore::WriteSlot(const QString& path, int slot)
{
    OpenArea(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw StoreError(path, QStringLiteral("CANNOT WRITE %1: %2").arg(fileLabel(path), file.errorString()));
    const qint64 offset = qint64(slot - 1) * RecordLength;
    // Anything between the old end and the slot becomes blank slots, never undefined bytes.
    QByteArray bytes;
    if (file.size() < offset) {
        bytes.fill(' ', offset - file.size());
        file.seek(file.size());
    } else {
        file.seek(offset);
    }
    bytes.append(m_buffer.encode());
    if (file.write(bytes) != bytes.size())
        throw StoreError(path, QStringLiteral("CANNOT WRITE %1: %2").arg(fileLabel(path), file.errorString()));
    syncToDisk(file);
}

namespace {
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

constexpr int StatusOffset = MemberRecord::CallWidth + MemberRecord::NameWidth + MemberRecord::CountyWidth;
} // namespace

ScanEnd MemberStore::ScanArea(const QString& path, const std::function<ScanStep(int slot)>& visitor)
{
    m_currentAreaFile = path;
    QByteArray bytes;
    readSlots(path, bytes);
    for (int slot = 1; slot <= MaxRecords; ++slot) {
        m_buffer = decodeSlot(bytes, slot);
        m_page[slot] = m_buffer;
        if (m_buffer.Call == EndMarker)
            return ScanEnd::EndMarker;
        if (visitor(slot) == ScanStep::Stop)
            return ScanEnd::StoppedByVisitor;
    }
    return ScanEnd::Exhausted;
}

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
    const QByteArray wanted = call.toLatin1();
    const QLatin1String endMarker("**EOF*");
    QByteArray bytes;
    int lastSlot = 0;
    for (int area = 1; area <= AreaCount; ++area) {
        const QString path = dataPath + areas.AreaFileNames(area);
        m_currentAreaFile = path;
        try {
            readSlots(path, bytes);
        } catch (const StoreError& error) {
            result.unreadable.append({area, error.message()});
            bytes.clear();
            lastSlot = 0;
            continue;
        }
        for (lastSlot = 1; lastSlot <= MaxRecords; ++lastSlot) {
            const QLatin1String slotCall = rawField(bytes, lastSlot, 0, MemberRecord::CallWidth);
            if (slotCall == endMarker)
                break;
            if (slotCall.isEmpty())
                continue;
            if (slotCall == QLatin1String(wanted)) {
                fillPage(bytes, lastSlot);
                result.match = CallMatch{area, lastSlot};
                return result;
            }
            if (passedStatus)
                passedStatus(rawField(bytes, lastSlot, StatusOffset, MemberRecord::StatusWidth));
        }
    }
    if (lastSlot > 0)
        fillPage(bytes, qMin(lastSlot, MaxRecords));
    return result;
}

AddResult MemberStore::AddMember(const QString& path, const MemberRecord& fields)
{
    AddResult result;
    ScanArea(path, [&](int slot) {
        const SlotState state = m_buffer.state();
        if (state == SlotState::Member) {
            if (m_buffer.Call != fields.Call)
                return ScanStep::Continue;
            result.outcome = AddOutcome::AlreadyExists;
            return ScanStep::Stop;
        }
        m_buffer = fields;
        m_buffer.LastDate = shortDateText(m_clock.today());
        WriteSlot(path, slot);
        m_page[slot] = m_buffer;
        result = {AddOutcome::Added, slot};
        return ScanStep::Stop;
    });
    return result;
}

void MemberStore::VacateSlot(const QString& path, int slot, bool clearStatus)
{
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
    m_buffer.LastDate = date;
    WriteSlot(path, slot);
}

} // namespace vrax
