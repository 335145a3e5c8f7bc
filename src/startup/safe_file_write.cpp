/*
 * Copies a program file by reading it whole, up to ProgramSizeCap, and handing the bytes to
 * saveWholeFile. Each way the read can fall short becomes a reason text, and the destination is
 * left untouched.
 */
#include "safe_file_write.h"

#include "http_client.h"
#include "whole_file.h"

namespace vrax {

QString copyFileAtomically(const QString& source, const QString& destination)
{
    // A pipe or device in the source's place must not hang the copy.
    const FileRead read = readRegularFile(source, ProgramSizeCap);
    switch (read.kind) {
    case ReadKind::Read:
        break;
    case ReadKind::Missing:
    case ReadKind::NotAFile:
        return QStringLiteral("%1 is not a file").arg(source);
    case ReadKind::Failed:
        return read.error;
    }
    // A read that stopped short is told apart by the file's size: above the cap means too large;
    // otherwise the file changed during the read.
    if (read.cut())
        return read.fileSize > ProgramSizeCap ? QStringLiteral("%1 is larger than a program file can be").arg(source)
                                              : QStringLiteral("%1 changed while it was copied").arg(source);
    return saveWholeFile(destination, read.bytes);
}

} // namespace vrax
