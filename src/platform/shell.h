#pragma once

#include <QString>
#include <QStringList>

namespace vrax {

// Hands a document or a program to the desktop: the associated program for a file or web page,
// or a program started without waiting for it.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a web address or a local file with its associated program; false when nothing took it.
    virtual bool open(const QString& urlOrPath) = 0;
    // Starts a program and returns at once; false when it could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments = {}) = 0;
};

class DesktopShell final : public Shell {
public:
    bool open(const QString& urlOrPath) override;
    bool startDetached(const QString& program, const QStringList& arguments = {}) override;
};

} // namespace vrax
