#pragma once

// Whole-file reads and writes for every file the program keeps: the settings store, backup and
// restore copies, downloaded texts, the roster copy. Use these instead of QFile/QSaveFile directly.
//
// Writing: saveWholeFile() is the one safe-save of the program. The target is either left exactly
// as it was or holds exactly the new bytes; a write counts only when the write, the flush to the
// disk (fsync), the size check and the rename all succeeded. QSaveFile alone is not enough: on
// Qt 6.4 its commit() can succeed after its last buffered write failed, renaming a short or empty
// file over the target.
//
// Reading: readRegularFile() reads with a size cap and refuses anything that is not a regular file,
// so a folder, a pipe or a link to a device in place of a file cannot hang the program or fill the
// memory.

#include <QByteArray>
#include <QString>

namespace vrax {

// The most a text the program shows may hold (preamble, instructions, downloaded texts); a
// larger file is not such a text.
constexpr qint64 TextFileCap = 1024 * 1024;

enum class ReadKind { Read, Missing, NotAFile, Failed };

struct FileRead {
    ReadKind kind = ReadKind::Failed;
    QByteArray bytes;    // at most the limit asked for
    qint64 fileSize = 0; // the size of the file, which may exceed the bytes read
    QString error;       // plain words, when kind is Failed

    bool cut() const { return fileSize > bytes.size(); }
};

// The first `limit` bytes of the regular file at `path`: one open, fstat and read. A pipe or a
// device is refused without waiting on it. Follows symbolic links.
FileRead readRegularFile(const QString& path, qint64 limit);

// Replaces the file at `path` by `bytes` as a whole (see above); a symbolic link at `path` is kept
// and its target replaced. The folder must exist. Returns "" on success, otherwise the reason in
// plain upper-case words, and the target is as it was.
QString saveWholeFile(const QString& path, const QByteArray& bytes);

// The reason for a failed file operation in words an operator understands, from an errno value.
QString plainFileError(int errorNumber);

} // namespace vrax
