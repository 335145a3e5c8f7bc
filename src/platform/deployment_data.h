#pragma once

#include <QString>

namespace vrax {

// The folder of this deployment's data: the starter database, sounds, pictures and texts, the
// home counties, the default roster, server addresses and the update signing key. An installed
// program finds it at share/vrax-net-control beside its bin/ folder; a developer's build tree
// has the same shape (build/<preset>/bin and build/<preset>/share/vrax-net-control).
class DeploymentData {
public:
    explicit DeploymentData(QString folder);

    // The deployment data of the running program, found relative to its executable.
    static DeploymentData forProgram();

    QString folder() const { return m_folder; }
    // The full path of a file of the deployment data, by its path relative to the folder.
    QString path(const QString& relativePath) const;

private:
    QString m_folder;
};

} // namespace vrax
