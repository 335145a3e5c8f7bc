/*
 * Resolves data-file paths against one folder, cleaned once when constructed. For the running
 * program this folder is ../share/vrax-net-control from the executable's directory.
 */
#include "deployment_data.h"

#include <QCoreApplication>
#include <QDir>

namespace vrax {

DeploymentData::DeploymentData(QString folder) : m_folder(QDir::cleanPath(std::move(folder))) {}

DeploymentData DeploymentData::forProgram()
{
    return DeploymentData(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vrax-net-control"));
}

QString DeploymentData::path(const QString& relativePath) const { return m_folder + u'/' + relativePath; }

} // namespace vrax
