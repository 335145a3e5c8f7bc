#pragma once

#include <QLockFile>
#include <QString>

namespace vrax {

class FolderTree;
class MessageBoxes;

// One program per data tree: a second copy would overwrite the first one's check-ins, member
// changes and month totals. The lock is a file beside the data folder, held for the whole run and
// released when this object goes; one left by a copy whose process has gone is taken over.
class ProgramLock {
public:
    enum class Outcome { Acquired, HeldByAnother, Failed };

    explicit ProgramLock(const FolderTree& folders);

    // The lock file of a tree: "vrax-net-control.lock" in the VRAX folder above the data folder.
    static QString path(const FolderTree& folders);

    // Takes the lock without waiting. Failed: the lock file could not be written (a read-only
    // folder, a full disk).
    Outcome acquire();

    // The start's use: false, after telling the operator, when another copy holds the lock. A lock
    // that cannot be written does not keep the net from starting.
    bool acquireOrRefuse(MessageBoxes& messages);

    static QString alreadyRunningText();

private:
    QString m_folder;
    QLockFile m_lock;
};

} // namespace vrax
