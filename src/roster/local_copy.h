#pragma once

#include <QByteArray>
#include <QString>

namespace vrax {

// Replaces the file at `path` with `bytes` in one step: written beside it, flushed to the disk and
// renamed over it (the program's safe-save, saveWholeFile). Returns "" when the new content is on
// the disk, otherwise what failed; the old file then stays as it was.
QString replaceFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace vrax
