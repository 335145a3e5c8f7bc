#pragma once

#include <QString>

namespace vrax {

class FolderTree;

// On a first start with no data folder, lays the fixed tree out from the starter files built
// into the program: the starter member database and DbFlag.txt, the sounds, the preamble and
// the instructions. Files already present are never overwritten. Returns "" or what failed.
QString layOutStarterTree(const FolderTree& tree);

} // namespace vrax
