#pragma once

#include <QByteArray>
#include <QString>

namespace vrax {

// Replaces the whole content of path with bytes. The bytes go to a temporary file beside it, which
// is flushed and synced to the disk before it takes the file's place, so the file is either all old
// or all new, never half-written or mixed (the program's safe-save, saveWholeFile). Returns "" on
// success, else the reason; the old file is then as it was.
QString writeFileAtomically(const QString& path, const QByteArray& bytes);

// Copies source over destination (overwriting) in the same way.
QString copyFileAtomically(const QString& source, const QString& destination);

} // namespace vrax
