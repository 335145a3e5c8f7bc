#pragma once

#include <QString>
#include <QStringList>

namespace vrax {

// The volumes the operator can back up to and restore from: the drive letters on Windows, the
// mount points elsewhere.
class Volumes {
public:
    virtual ~Volumes() = default;
    // Root folders with "/" separators, each ending in "/", without repeats.
    virtual QStringList roots() const = 0;
};

// The volumes mounted now and ready for use.
class MountedVolumes final : public Volumes {
public:
    QStringList roots() const override;
};

// The root among roots that holds path (the deepest one when mounts nest), or "" when none does.
QString VolumeOf(const QString& path, const QStringList& roots);

} // namespace vrax
