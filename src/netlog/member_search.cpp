#include "member_search.h"

#include "area_table.h"
#include "member_record.h"

#include <array>
#include <cstring>
#include <optional>

namespace vrax {

namespace {
// Latin-1 upper case: a-z and the accented small letters but ß, ÷ and ÿ, which have no
// capital of their own in Latin-1.
constexpr std::array<unsigned char, 256> makeFold()
{
    std::array<unsigned char, 256> fold{};
    for (int c = 0; c < 256; ++c) {
        const bool small = (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
        fold[c] = static_cast<unsigned char>(small ? c - 0x20 : c);
    }
    return fold;
}
constexpr std::array<unsigned char, 256> Fold = makeFold();

constexpr int NameOffset = MemberRecord::CallWidth;
constexpr int CityOffset = MemberRecord::CallWidth + MemberRecord::NameWidth + MemberRecord::CountyWidth
                           + MemberRecord::StatusWidth;
constexpr int LastDateOffset = RecordLength - MemberRecord::LastDateWidth;

constexpr int NameEnd = NameOffset + MemberRecord::NameWidth;
constexpr int CityEnd = CityOffset + MemberRecord::CityWidth;

struct Needle {
    QByteArray folded;
    QList<unsigned char> firstBytes; // the first byte in each case it can have
};

std::optional<Needle> needleFor(const QString& text)
{
    Needle needle;
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return std::nullopt; // a character no area file can hold
        needle.folded += char(Fold[c.unicode()]);
    }
    const auto first = static_cast<unsigned char>(needle.folded.at(0));
    for (int c = 0; c < 256; ++c)
        if (Fold[c] == first)
            needle.firstBytes.append(static_cast<unsigned char>(c));
    return needle;
}

// Marks the slots (1..) holding the needle in a searched field (call, name, city). The scan looks
// for the needle's first byte with memchr, which passes over the bytes between at memory speed;
// a candidate is compared in place, and the scan moves on past what cannot match: the county,
// class and date fields, and the rest of a slot already matched.
void markMatches(const unsigned char* data, qsizetype size, const Needle& needle, std::array<bool, MaxRecords + 1>& matched)
{
    const int n = int(needle.folded.size());
    const auto* wanted = reinterpret_cast<const unsigned char*>(needle.folded.constData());
    const unsigned char* const end = data + size;
    for (const unsigned char first : needle.firstBytes) {
        const unsigned char* at = data;
        while (at < end && (at = static_cast<const unsigned char*>(std::memchr(at, first, size_t(end - at))))) {
            const qsizetype position = at - data;
            const int slot = int(position / RecordLength) + 1;
            const int offset = int(position % RecordLength);
            const unsigned char* const record = at - offset;
            if (matched[slot] || offset >= CityEnd) {
                at = record + RecordLength;
                continue;
            }
            if (offset >= NameEnd && offset < CityOffset) {
                at = record + CityOffset;
                continue;
            }
            const int fieldEnd = offset < NameOffset ? NameOffset : offset < NameEnd ? NameEnd : CityEnd;
            int k = 1;
            if (offset + n <= fieldEnd) {
                while (k < n && Fold[at[k]] == wanted[k])
                    ++k;
            }
            if (k == n && offset + n <= fieldEnd) {
                matched[slot] = true;
                at = record + RecordLength;
            } else {
                ++at;
            }
        }
    }
}

// A field with its spaces (only 0x20) trimmed, as the store trims it.
QLatin1String trimmedField(const unsigned char* field, int width)
{
    const char* begin = reinterpret_cast<const char*>(field);
    const char* end = begin + width;
    while (begin < end && *begin == ' ')
        ++begin;
    while (end > begin && end[-1] == ' ')
        --end;
    return QLatin1String(begin, end);
}
} // namespace

MemberSearchResult searchMembers(const AreaTable& areas, const QString& dataPath, const QString& text, int maxHits)
{
    MemberSearchResult result;
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return result;
    const std::optional<Needle> needle = needleFor(wanted);
    if (!needle)
        return result;

    QByteArray bytes;
    for (int area = 1; area <= AreaCount; ++area) {
        try {
            MemberStore::readSlots(dataPath + areas.AreaFileNames(area), bytes);
        } catch (const StoreError& error) {
            result.unreadable.append({area, error.message()});
            continue;
        }
        if (const qsizetype cut = bytes.size() % RecordLength)
            bytes.append(RecordLength - cut, ' '); // a short last record reads as if padded
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        // The members a check-in finds lie before the end marker.
        int slotCount = int(bytes.size() / RecordLength);
        for (int slot = 1; slot <= slotCount; ++slot) {
            if (trimmedField(data + qsizetype(slot - 1) * RecordLength, MemberRecord::CallWidth) == QLatin1String("**EOF*")) {
                slotCount = slot - 1;
                break;
            }
        }
        std::array<bool, MaxRecords + 1> matched{};
        markMatches(data, qsizetype(slotCount) * RecordLength, *needle, matched);
        for (int slot = 1; slot <= slotCount; ++slot) {
            if (!matched[slot])
                continue;
            const unsigned char* record = data + qsizetype(slot - 1) * RecordLength;
            const QLatin1String call = trimmedField(record, MemberRecord::CallWidth);
            if (call.isEmpty() || call == QLatin1String("VACANT"))
                continue;
            ++result.matches;
            if (result.hits.size() >= maxHits)
                continue;
            result.hits.append({area, slot, QString(call),
                                QString(trimmedField(record + NameOffset, MemberRecord::NameWidth)),
                                QString(trimmedField(record + CityOffset, MemberRecord::CityWidth)),
                                QString(trimmedField(record + LastDateOffset, MemberRecord::LastDateWidth))});
        }
    }
    return result;
}

} // namespace vrax
