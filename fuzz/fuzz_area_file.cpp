// An area file of any bytes: scans, searches and adds never fail on it, find what a plain reading
// of the slots finds, and an add changes only the slot it reports.

#include "area_table.h"
#include "clock.h"
#include "fuzz_support.h"
#include "member_store.h"

#include <cstdint>

using namespace vrax;
using vrax::fuzz::require;

namespace {

// Always returns the same moment, so the last date that an add writes can be predicted byte for
// byte.
class FixedClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 12, 13), QTime(19, 0)); }
};

// Built once: HomeCountyCount counties named COUNTY 01, COUNTY 02 and so on, zero-padded to two
// digits. Every input is written as the file of area 1.
const AreaTable& areas()
{
    static const AreaTable table = [] {
        QStringList counties;
        for (int i = 1; i <= HomeCountyCount; ++i)
            counties.append(QStringLiteral("COUNTY %1").arg(i, 2, 10, QLatin1Char('0')));
        return AreaTable(counties);
    }();
    return table;
}

// Made once, with a trailing '/' so that area file names append directly.
const QString& dataPath()
{
    static const QString path = vrax::fuzz::scratchFolder("area") + u'/';
    return path;
}

// The call of a 1-based slot is the first CallWidth bytes of its record, trimmed; e.g. slot 3
// starts at byte 2 * RecordLength. A slot past the end of the input gives a short or empty string.
QString callOfSlot(const QByteArray& bytes, int slot)
{
    return trimSpaces(QString::fromLatin1(bytes.mid(qsizetype(slot - 1) * RecordLength, MemberRecord::CallWidth)));
}

// The slot of `call` by the rule of the file format, 0 when absent.
int slotOf(const QByteArray& bytes, const QString& call)
{
    // Slots are walked in order. An end marker ends the search even if the call appears later, and
    // empty slots are passed over.
    for (int slot = 1; slot <= MaxRecords; ++slot) {
        const QString found = callOfSlot(bytes, slot);
        if (found == EndMarker)
            return 0;
        if (!found.isEmpty() && found == call)
            return slot;
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Inputs longer than a full file plus five records are skipped. Shorter ones still carry bytes
    // past the last slot, which scans and adds must not touch.
    if (size > std::size_t(RecordLength) * (MaxRecords + 5))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = dataPath() + areas().AreaFileNames(1);
    vrax::fuzz::writeFile(path, bytes);
    FixedClock clock;
    MemberStore store(clock);

    int visited = 0;
    // Continue asks for every slot, so the count shows how many slots the scan itself allows.
    store.ScanArea(path, [&](int) {
        ++visited;
        return ScanStep::Continue;
    });
    require(visited <= MaxRecords, "a scan visits at most 100 slots");

    // The slot is chosen from the input size, so inputs of different lengths probe different
    // slots; e.g. 250 bytes picks slot 1 + 250 % 100 = 51.
    const QString wanted = callOfSlot(bytes, 1 + int(size % MaxRecords));
    if (!wanted.isEmpty()) {
        const FindResult found = store.FindCall(areas(), dataPath(), wanted);
        const int expected = slotOf(bytes, wanted);
        require(found.unreadable.isEmpty() && found.folderProblem.isEmpty(), "the search reads every area");
        // With no slot found by the plain reading, there must be no match. Otherwise the match
        // must be in area 1 at that same slot.
        require(expected == 0 ? !found.match : (found.match && found.match->areaIndex == 1 && found.match->slot == expected),
                "the search finds the first slot holding the call, before any end marker");
    }

    // Status, city and last date are left empty; the store fills in the last date itself.
    const MemberRecord added{QStringLiteral("W8FUZ"), QStringLiteral("FUZZ"), areas().AreaNames(1), {}, {}, {}};
    const AddResult result = store.AddMember(path, added);
    const QByteArray after = vrax::fuzz::readFile(path);
    if (result.outcome != AddOutcome::Added) {
        require(after == bytes, "a refused add writes nothing");
        return 0;
    }
    const qsizetype offset = qsizetype(result.slot - 1) * RecordLength;
    MemberRecord stored = added;
    // The expected record carries the fixed clock's day, in the same month/day/year text the store
    // writes.
    stored.LastDate = QStringLiteral("12/13/2026");
    require(after.mid(offset, RecordLength) == stored.encode(), "the new member is in its slot");
    // When the add appends past the end, the offset can exceed the input's size; qMin limits the
    // check to bytes that existed.
    require(after.left(qMin(offset, bytes.size())) == bytes.left(offset), "nothing before the slot changes");
    require(after.mid(offset + RecordLength) == bytes.mid(offset + RecordLength), "nothing after the slot changes");
    // E.g. a 100-byte input with the add in slot 2 gives offset 82, so the file must become
    // max(100, 164) = 164 bytes.
    require(after.size() == qMax(bytes.size(), offset + RecordLength), "the file grows only to hold the slot");
    return 0;
}
