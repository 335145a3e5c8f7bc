#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vrax {

// Whether file and folder names are told apart by letter case on this system.
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
inline constexpr Qt::CaseSensitivity FileSystemCase = Qt::CaseInsensitive;
#else
inline constexpr Qt::CaseSensitivity FileSystemCase = Qt::CaseSensitive;
#endif

// One file to copy; fileName is the area file name the operator is told about.
struct CopyJob {
    QString fileName;
    QString source;
    QString destination;
    bool operator==(const CopyJob&) const = default;
};

// The backup folder from the text the operator typed. Where the file system ignores case it is
// upper-cased, as the operators write their backup folders; elsewhere it stays as typed, because
// the upper-case spelling would name a different folder.
QString BackupFolderName(const QString& typed, Qt::CaseSensitivity fileSystemCase = FileSystemCase);

// fromFolder/name -> toFolder/name for each name, in order. Either folder may end in a separator or not.
QList<CopyJob> CopyJobs(const QStringList& fileNames, const QString& fromFolder, const QString& toFolder);

// The progress line after `done` files: one dot per file, started afresh at the 80th file so the
// line stays within the window.
QString ProgressDots(int done);

} // namespace vrax
