#pragma once

#include <QString>

namespace vrax {

class FolderTree;

// A file of the application-data folder by name. Names match without regard to case, as on the
// operators' Windows PCs, so "VRAXInst.txt" finds "VraxInst.txt". "" when there is no such folder.
QString appDataFile(const FolderTree& folders, const QString& name);

// The text of a regular file of at most TextFileCap bytes (whole_file.h), the most any text the
// program shows may hold, read as Latin-1 like every text the net's server sends; "" when it is
// missing, not a regular file, unreadable or larger.
QString readSmallText(const QString& path);

} // namespace vrax
