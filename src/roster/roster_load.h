#pragma once

#include "server_roster.h"

#include <QString>
#include <QUrl>

#include <chrono>

namespace vrax {

class HttpClient;
class RosterStore;

// Where the roster file is published: the update server's files folder + "encdb.txt".
struct RosterSource {
    QUrl url; // empty when this installation has no usable server address
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
};

// A roster file is twelve records of 30 bytes; anything much larger is not one.
constexpr qint64 RosterSizeCap = 64 * 1024;

struct RosterLoad {
    enum class Outcome {
        Updated,    // all twelve records were read and stored
        Partial,    // some were; the rest of the roster is as stored
        NotUpdated, // nothing was stored: no server, no answer, an empty or foreign file, a
                    // roster that could not be written to the settings
    };
    Outcome outcome = Outcome::NotUpdated;
    RosterLists lists;
    QString status; // one upper-case line for the operator
};

// Fetches the roster file and stores what it holds (see applyServerRoster). The fetched file is
// kept at `localCopyPath`, replaced in one step, when it is a roster file. A failed fetch, an empty
// reply, a file that is no roster or a failed settings write changes nothing; the lists then show
// the stored roster.
RosterLoad LoadServerRoster(HttpClient& http, const RosterSource& source, RosterStore& store,
                            const QString& localCopyPath);

} // namespace vrax
