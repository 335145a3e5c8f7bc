#pragma once

#include <QString>

namespace vrax {

class DeploymentData;
class FolderTree;

// On a first start, lays the fixed tree out from the starter files of the deployment data
// ("starter/" of its folder): the starter member database and DbFlag.txt, the sounds, the preamble
// and the instructions. Each folder is laid out only when it does not exist yet, and appears only
// with all its files on the disk: after a failure it is still missing, so the next start tries
// again. Returns "" or what failed.
QString layOutStarterTree(const FolderTree& tree, const DeploymentData& data);

} // namespace vrax
