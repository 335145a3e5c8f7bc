// The update server's small text files (version, build, dates) and the deployment's update.conf,
// of any bytes: nothing fails, and a date read once reads the same again.

#include "fuzz_support.h"
#include "update_rules.h"

#include <cstdint>

using namespace vrax;
using vrax::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)readServerNumber(bytes);
    (void)readUpdateConfig(bytes);
    (void)LeadingNumber(QString::fromLatin1(bytes));
    if (const std::optional<QString> date = readServerDate(bytes)) {
        require(date->size() == 8, "a server date reads as mm/dd/yy");
        require(reformatDate(*date) == date, "a date read once reads the same again");
        require(daysNewer(*date, *date) == 0, "a date is no days newer than itself");
    }
    return 0;
}
