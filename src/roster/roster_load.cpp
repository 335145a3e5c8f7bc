/*
 * Fetches the roster file from the configured server, checks that it is a roster, writes it into
 * the settings through applyServerRoster, and reports an outcome, the lists to show and one status
 * line. Each early failure goes through notUpdated, which shows the stored roster and adds the
 * same suffix to the reason.
 */
#include "roster_load.h"

#include "http_client.h"
#include "roster_store.h"
#include "whole_file.h"

namespace vrax {

namespace {
RosterLoad notUpdated(const RosterStore& store, const QString& reason)
{
    return {RosterLoad::Outcome::NotUpdated, storedRosterLists(store),
            reason + QStringLiteral(": THE STORED ROSTER IS SHOWN")};
}
} // namespace

RosterLoad LoadServerRoster(HttpClient& http, const RosterSource& source, RosterStore& store,
                            const QString& localCopyPath)
{
    if (source.url.isEmpty())
        return notUpdated(store, QStringLiteral("NO NET SERVER IS SET UP"));

    const HttpResult fetched = http.get({source.url, source.timeout, RosterSizeCap});
    if (!fetched.ok())
        return notUpdated(store, fetched.describe(source.url));

    // The host is put in upper case to match the all-caps status lines.
    const QString host = source.url.host().toUpper();
    if (fetched.body.isEmpty())
        return notUpdated(store, QStringLiteral("THE ROSTER FILE ON %1 IS EMPTY").arg(host));
    const RosterFile file = RosterFile::read(fetched.body);
    if (!file.isRosterFile())
        return notUpdated(store, QStringLiteral("THE FILE ON %1 IS NOT A ROSTER FILE").arg(host));

    // No value means the settings write failed, so the lists come from storage as they were.
    const std::optional<RosterLists> stored = applyServerRoster(file, store);
    RosterLoad load;
    if (!stored)
        load = {RosterLoad::Outcome::NotUpdated, storedRosterLists(store),
                store.settings().notSavedText(QStringLiteral("THE ROSTER FROM %1").arg(host))
                    + QStringLiteral(". THE STORED ROSTER IS SHOWN")};
    else if (file.isComplete())
        load = {RosterLoad::Outcome::Updated, *stored, QStringLiteral("ROSTER UPDATED FROM %1").arg(host)};
    else
        load = {RosterLoad::Outcome::Partial, *stored,
                QStringLiteral("ONLY %1 OF %2 ROSTER ENTRIES ON %3 COULD BE READ: THE OTHERS ARE AS STORED")
                    .arg(file.usableRecords())
                    .arg(RosterRecordCount)
                    .arg(host)};
    // The local copy is saved only after the file has passed the roster check, and even when the
    // settings write failed. A failed copy changes nothing but the status line.
    const QString copyFailure = saveWholeFile(localCopyPath, fetched.body);
    if (!copyFailure.isEmpty())
        load.status += QStringLiteral(" (ITS LOCAL COPY WAS NOT SAVED: %1)").arg(copyFailure);
    return load;
}

} // namespace vrax
