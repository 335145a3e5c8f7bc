/*
 * Forwards the one-step file replacement to the program's whole-file save, unchanged.
 */
#include "local_copy.h"

#include "whole_file.h"

namespace vrax {

QString replaceFileAtomically(const QString& path, const QByteArray& bytes)
{
    return saveWholeFile(path, bytes);
}

} // namespace vrax
