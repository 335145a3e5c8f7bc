#include "member_store.h"

#include "clock.h"
#include "date_text.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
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

QByteArray MemberStore::readSlots(const QString& path)
{
    OpenArea(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StoreError(path, QStringLiteral("CANNOT READ %1: %2").arg(fileLabel(path), file.errorString()));
    const qint64 wanted = qint64(RecordLength) * MaxRecords;
    QByteArray bytes(wanted, Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), wanted);
    if (got < 0)
        throw StoreError(path, QStringLiteral("CANNOT READ %1: %2").arg(fileLabel(path), file.errorString()));
    bytes.truncate(got);
    return bytes;
}

void MemberStore::ReadSlot(const QString& path, int slot)
{
    const QByteArray bytes = readSlots(path);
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

ScanEnd MemberStore::ScanArea(const QString& path, const std::function<ScanStep(int slot)>& visitor)
{
    m_currentAreaFile = path;
    const QByteArray bytes = readSlots(path);
    for (int slot = 1; slot <= MaxRecords; ++slot) {
        const qsizetype offset = qsizetype(slot - 1) * RecordLength;
        m_buffer = offset < bytes.size() ? MemberRecord::decode(bytes.constData() + offset, bytes.size() - offset)
                                         : MemberRecord{};
        m_buffer.trim();
        m_page[slot] = m_buffer;
        if (m_buffer.Call == EndMarker)
            return ScanEnd::EndMarker;
        if (visitor(slot) == ScanStep::Stop)
            return ScanEnd::StoppedByVisitor;
    }
    return ScanEnd::Exhausted;
}

FindResult MemberStore::FindCall(const AreaTable& areas, const QString& dataPath, const QString& call,
                                 const std::function<void(const MemberRecord&)>& passed)
{
    FindResult result;
    for (int area = 1; area <= AreaCount; ++area) {
        int matchSlot = 0;
        try {
            ScanArea(dataPath + areas.AreaFileNames(area), [&](int slot) {
                if (m_buffer.Call.isEmpty())
                    return ScanStep::Continue;
                if (m_buffer.Call == call) {
                    matchSlot = slot;
                    return ScanStep::Stop;
                }
                if (passed)
                    passed(m_buffer);
                return ScanStep::Continue;
            });
        } catch (const StoreError& error) {
            result.unreadable.append({area, error.message()});
            continue;
        }
        if (matchSlot) {
            result.match = CallMatch{area, matchSlot};
            return result;
        }
    }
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
