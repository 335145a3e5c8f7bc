// The 82-byte member record: any bytes decode, and what decodes encodes back to the same bytes.

#include "fuzz_support.h"
#include "member_record.h"

#include <cstdint>

using namespace vrax;
using vrax::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    // Input of any length decodes. Shorter input reads as though padded with spaces, and longer
    // input gives up only its first RecordLength bytes, as the padded comparison requires.
    const MemberRecord record = MemberRecord::decode(bytes, qsizetype(size));
    const QByteArray encoded = record.encode();
    // The expected bytes are the input cut to RecordLength and then filled with spaces; e.g. 10
    // input bytes are followed by 72 spaces.
    QByteArray padded(bytes, qMin<qsizetype>(qsizetype(size), RecordLength));
    padded.append(RecordLength - padded.size(), ' ');
    require(encoded == padded, "a decoded record encodes to its bytes, missing bytes as spaces");
    require(MemberRecord::decode(encoded.constData(), encoded.size()) == record, "encode and decode are inverse");

    MemberRecord trimmed = record;
    // Trimming may change field texts but not the slot state. A trimmed record, encoded and
    // decoded, must trim to the same record again.
    trimmed.trim();
    require(trimmed.state() == record.state(), "the slot state does not depend on the spaces");
    MemberRecord again = MemberRecord::decode(trimmed.encode().constData(), RecordLength);
    again.trim();
    require(again == trimmed, "a trimmed record written back reads the same");

    // Any text in the fields, Unicode included, is written as exactly one record.
    const QList<QByteArray> parts = QByteArray(bytes, qsizetype(size)).split('\t');
    // Tab-separated parts fill the six fields in record order. Parts after the sixth are dropped,
    // and missing ones leave their fields empty.
    MemberRecord typed;
    QString* fields[] = {&typed.Call, &typed.Name, &typed.County, &typed.Status, &typed.City, &typed.LastDate};
    for (qsizetype i = 0; i < qMin<qsizetype>(parts.size(), 6); ++i)
        *fields[i] = QString::fromUtf8(parts.at(i));
    // Encoding must cut or pad any UTF-8 field text, whatever its length, to the fixed record
    // size.
    require(typed.encode().size() == RecordLength, "every record is 82 bytes");
    return 0;
}
