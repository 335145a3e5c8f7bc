// The roster file fetched from the net's server (encdb.txt), of any bytes: nothing fails, and a
// record that reads as roster text writes back as the same 30 bytes.

#include "fuzz_support.h"
#include "server_roster.h"

#include <cstdint>

using namespace vrax;
using vrax::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const RosterFile file = RosterFile::read(bytes);
    require(file.usableRecords() >= 0 && file.usableRecords() <= RosterRecordCount, "at most twelve records are used");
    require(file.isRosterFile() == file.records[0].has_value(), "a roster file starts with a weekday's station");
    if (const std::optional<RosterEntry> first = RosterEntry::decode(bytes)) {
        require(first->encode() == bytes.first(RosterEntry::Length).toByteArray(), "a record writes back as its bytes");
        (void)SplitLine(first->serverLine());
    }
    return 0;
}
