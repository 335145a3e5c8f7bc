#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vrax {

// The journal files in the net log folder: "current.netlog" for the session under way and
// "finished/" for the sessions that ended (or were not restored). Each operation opens, works on
// and closes its file before it returns. Failures come back as plain upper-case words; "" is
// success.
class JournalFile {
public:
    explicit JournalFile(QString folder);

    QString currentPath() const;
    QString finishedFolder() const;

    bool currentExists() const;
    // The journal's bytes, at most `MaxBytes`; `error` is set when it cannot be read.
    QByteArray readCurrent(QString& error) const;

    // Appends the lines and waits until they are on the disk. A write that fails leaves the file
    // as it was before the call.
    QString append(const QByteArray& lines) const;
    // Replaces the whole journal by `bytes`: the old journal stays until the new one is complete.
    QString rewrite(const QByteArray& bytes) const;
    // Moves the journal into the finished folder under a name made from `start`.
    QString archive(const QDateTime& start) const;

    // The finished journals, newest first.
    QStringList finishedJournals() const;

    // Far beyond any real session (a line is about a hundred bytes).
    static constexpr qint64 MaxBytes = 16 * 1024 * 1024;

private:
    QString m_folder;
};

// The first `limit` bytes of the regular file at `path`; `error` says why there are none.
QByteArray readFileBytes(const QString& path, qint64 limit, QString& error);

} // namespace vrax
