#pragma once

#include <QDate>
#include <QDateTime>

namespace vrax {

// Today and now, so every date rule can be driven by a settable clock in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace vrax
