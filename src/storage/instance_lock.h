#pragma once

#include <QLockFile>
#include <QString>

namespace vrax {

// Keeps a second copy of the program off the same data: two copies would overwrite each other's
// month totals and member records. The lock is a lock file beside the data folder, held for the
// whole run; a lock left by a copy that ended without releasing it (its process is gone) is taken
// over. Released when the object is destroyed.
class InstanceLock {
public:
    enum class Outcome { Acquired, HeldByAnother, Failed };

    explicit InstanceLock(const QString& lockFilePath);

    // The lock file of the data in `dataPath`: in the folder above it, the program's own tree.
    static QString pathFor(const QString& dataPath);

    // Takes the lock without waiting. Failed means the lock file could not be written (a missing
    // or read-only folder); the caller may then go on without the lock.
    Outcome acquire();

    // The message for the operator when another copy holds the lock.
    static QString alreadyRunningText();

private:
    QLockFile m_lock;
};

} // namespace vrax
