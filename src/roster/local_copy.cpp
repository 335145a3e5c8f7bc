#include "local_copy.h"

#include <QSaveFile>

namespace vrax {

QString replaceFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    // commit() syncs the data to the disk before the rename and fails when either fails.
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace vrax
