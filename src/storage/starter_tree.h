#pragma once

#include <QString>

namespace vrax {

class FolderTree;

// On a first start, lays the fixed tree out from the starter files built into the program:
// the starter member database and DbFlag.txt, the sounds, the preamble and the instructions.
// Each folder is filled only when it does not exist yet. Returns "" or what failed.
QString layOutStarterTree(const FolderTree& tree);

} // namespace vrax
