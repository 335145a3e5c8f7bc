// A callbook service reply of any bytes: nothing fails, the fields fit the member panel's boxes
// as the reader promises, and an error text never shows the password.

#include "callbook_reply.h"
#include "fuzz_support.h"

#include <cstdint>

using namespace vrax;
using vrax::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView reply(reinterpret_cast<const char*>(data), qsizetype(size));
    const StationReply station = readStationReply(reply);
    require(station.state.size() <= 2, "a state code has at most two characters");
    if (station.name)
        require(!station.name->contains(u' '), "the name is one word");
    (void)sessionKey(reply);
    (void)sessionExpired(reply);

    // The first line is the password, the rest the service's error text.
    const qsizetype end = reply.indexOf('\n');
    const QString password = QString::fromUtf8(reply.first(end < 0 ? 0 : end));
    const QString error = QString::fromUtf8(reply.sliced(end < 0 ? 0 : end + 1));
    bool plain = password.size() >= 4;
    for (const QChar c : password)
        plain = plain && c.isLetterOrNumber() && c.unicode() < 128;
    if (plain)
        require(!errorForOperator(error, password).contains(password), "the password is blotted out");
    return 0;
}
