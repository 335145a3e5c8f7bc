#pragma once

#include <QSize>

namespace vrax {

// The screen size in pixels.
class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;
    virtual QSize size() const = 0;
};

class QtScreenInfo final : public ScreenInfo {
public:
    QSize size() const override;
};

} // namespace vrax
