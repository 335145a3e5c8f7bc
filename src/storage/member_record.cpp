/*
 * Converts between the 82-byte on-disk member record and its six text fields. One table lists the
 * fields in file order with their widths. decode, encode and trim all walk that table, so each
 * field's byte offset is the sum of the widths before it.
 */
#include "member_record.h"

namespace vrax {

namespace {
struct FieldLayout {
    QString MemberRecord::*field;
    int width;
};

// This order is the byte order in the file: Call 0-5, Name 6-20, County 21-35, Status 36-46, City
// 47-71, LastDate 72-81.
constexpr FieldLayout Layout[] = {
    {&MemberRecord::Call, MemberRecord::CallWidth},
    {&MemberRecord::Name, MemberRecord::NameWidth},
    {&MemberRecord::County, MemberRecord::CountyWidth},
    {&MemberRecord::Status, MemberRecord::StatusWidth},
    {&MemberRecord::City, MemberRecord::CityWidth},
    {&MemberRecord::LastDate, MemberRecord::LastDateWidth},
};
} // namespace

QString trimSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

MemberRecord MemberRecord::decode(const char* bytes, qsizetype size)
{
    // Bytes past 82 are ignored and a short tail is padded with spaces, so every field is cut from
    // a full 82 bytes.
    QByteArray full(bytes, qMin<qsizetype>(size, RecordLength));
    if (full.size() < RecordLength)
        full.append(RecordLength - full.size(), ' ');
    MemberRecord record;
    int offset = 0;
    for (const FieldLayout& f : Layout) {
        record.*f.field = QString::fromLatin1(full.constData() + offset, f.width);
        offset += f.width;
    }
    return record;
}

QByteArray MemberRecord::encode() const
{
    QByteArray bytes;
    bytes.reserve(RecordLength);
    for (const FieldLayout& f : Layout) {
        // Values longer than the width are cut and shorter ones padded with spaces, so each field
        // adds exactly its width and the record is 82 bytes.
        QByteArray value = (this->*f.field).left(f.width).toLatin1();
        value.append(f.width - value.size(), ' ');
        bytes.append(value);
    }
    return bytes;
}

void MemberRecord::trim()
{
    for (const FieldLayout& f : Layout)
        this->*f.field = trimSpaces(this->*f.field);
}

SlotState MemberRecord::state() const
{
    // The end marker is tested before blank and vacant. Because the test is on the trimmed call, a
    // decoded record and one already trimmed give the same state.
    const QString call = trimSpaces(Call);
    if (call == EndMarker)
        return SlotState::EndMarker;
    if (call.isEmpty())
        return SlotState::Blank;
    if (call == VacantMark)
        return SlotState::Vacant;
    return SlotState::Member;
}

} // namespace vrax
