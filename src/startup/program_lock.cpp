#include "program_lock.h"

#include "folder_tree.h"
#include "message_boxes.h"

#include <QDir>
#include <QFileInfo>

namespace vrax {

ProgramLock::ProgramLock(const FolderTree& folders) : m_folder(QFileInfo(path(folders)).path()), m_lock(path(folders))
{
    // Held for hours: only a holder whose process has gone makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
}

QString ProgramLock::path(const FolderTree& folders)
{
    return QDir::cleanPath(folders.dataPath() + QStringLiteral("/../vrax-net-control.lock"));
}

ProgramLock::Outcome ProgramLock::acquire()
{
    // On a first start the tree is not laid out yet.
    QDir().mkpath(m_folder);
    if (m_lock.tryLock(0))
        return Outcome::Acquired;
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::HeldByAnother : Outcome::Failed;
}

bool ProgramLock::acquireOrRefuse(MessageBoxes& messages)
{
    if (acquire() != Outcome::HeldByAnother)
        return true;
    messages.inform(QStringLiteral("VRAX NET CONTROL"), alreadyRunningText(), MessageIcon::Exclamation);
    return false;
}

QString ProgramLock::alreadyRunningText()
{
    return QStringLiteral("VRAX NET CONTROL IS ALREADY RUNNING. USE THE WINDOW THAT IS OPEN: A SECOND COPY "
                          "WOULD OVERWRITE ITS CHECK-INS, MEMBER CHANGES AND MONTH TOTALS.");
}

} // namespace vrax
