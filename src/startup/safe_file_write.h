#pragma once

#include <QString>

namespace vrax {

// Copies the program file `source` (an installer, the database updater, the running program for
// its backup) over `destination` with the program's safe-save, saveWholeFile: the destination is
// either as it was or a whole copy. The source must be a regular file of at most ProgramSizeCap
// bytes. Returns "" on success, else the reason; the destination is then as it was.
QString copyFileAtomically(const QString& source, const QString& destination);

} // namespace vrax
