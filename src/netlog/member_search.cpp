#include "member_search.h"

#include "area_table.h"
#include "member_record.h"

#include <array>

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

constexpr int CallOffset = 0;
constexpr int NameOffset = MemberRecord::CallWidth;
constexpr int CityOffset = MemberRecord::CallWidth + MemberRecord::NameWidth + MemberRecord::CountyWidth
                           + MemberRecord::StatusWidth;

struct Needle {
    QByteArray folded;
    unsigned char first = 0;
    unsigned char firstOther = 0; // the first byte's other case, or the same byte
};

// Whether the field (width bytes at `field`) holds the needle, without regard to case.
bool fieldHolds(const unsigned char* field, int width, const Needle& needle)
{
    const int n = int(needle.folded.size());
    const auto* wanted = reinterpret_cast<const unsigned char*>(needle.folded.constData());
    for (int i = 0; i + n <= width; ++i) {
        if (field[i] != needle.first && field[i] != needle.firstOther)
            continue;
        int k = 1;
        while (k < n && Fold[field[i + k]] == wanted[k])
            ++k;
        if (k == n)
            return true;
    }
    return false;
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
    Needle needle;
    for (const QChar c : wanted) {
        if (c.unicode() > 0xFF)
            return result; // a character no area file can hold
        needle.folded += char(Fold[c.unicode()]);
    }
    needle.first = static_cast<unsigned char>(needle.folded.at(0));
    needle.firstOther = needle.first;
    for (int c = 0; c < 256; ++c)
        if (Fold[c] == needle.first && c != needle.first)
            needle.firstOther = static_cast<unsigned char>(c);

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
        const int slotCount = int(bytes.size() / RecordLength);
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        for (int slot = 1; slot <= slotCount; ++slot) {
            const unsigned char* record = data + qsizetype(slot - 1) * RecordLength;
            const QLatin1String call = trimmedField(record + CallOffset, MemberRecord::CallWidth);
            if (call == QLatin1String("**EOF*"))
                break;
            if (call.isEmpty() || call == QLatin1String("VACANT"))
                continue;
            if (!fieldHolds(record + CallOffset, MemberRecord::CallWidth, needle)
                && !fieldHolds(record + NameOffset, MemberRecord::NameWidth, needle)
                && !fieldHolds(record + CityOffset, MemberRecord::CityWidth, needle))
                continue;
            ++result.matches;
            if (result.hits.size() >= maxHits)
                continue;
            result.hits.append({area, slot, QString(call),
                                QString(trimmedField(record + NameOffset, MemberRecord::NameWidth)),
                                QString(trimmedField(record + CityOffset, MemberRecord::CityWidth)),
                                QString(trimmedField(record + RecordLength - MemberRecord::LastDateWidth,
                                                     MemberRecord::LastDateWidth))});
        }
    }
    return result;
}

} // namespace vrax
