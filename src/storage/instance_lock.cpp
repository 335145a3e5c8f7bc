#include "instance_lock.h"

#include <QDir>
#include <QFileInfo>

namespace vrax {

InstanceLock::InstanceLock(const QString& lockFilePath) : m_lock(lockFilePath)
{
    // Held for hours: only a holder whose process is gone makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
}

QString InstanceLock::pathFor(const QString& dataPath)
{
    return QDir::cleanPath(dataPath + QStringLiteral("/../vrax-net-control.lock"));
}

InstanceLock::Outcome InstanceLock::acquire()
{
    QDir().mkpath(QFileInfo(m_lock.fileName()).path()); // on a first start the tree is not laid out yet
    if (m_lock.tryLock(0))
        return Outcome::Acquired;
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::HeldByAnother : Outcome::Failed;
}

QString InstanceLock::alreadyRunningText()
{
    return QStringLiteral("VRAX NET CONTROL IS ALREADY RUNNING. USE THE WINDOW THAT IS OPEN: A SECOND COPY "
                          "WOULD OVERWRITE ITS CHECK-INS, MEMBER CHANGES AND MONTH TOTALS.");
}

} // namespace vrax
