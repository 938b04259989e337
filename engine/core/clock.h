#pragma once

namespace engine {

// Source of real time in seconds; monotonic.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

class SystemClock final : public Clock {
public:
    double Now() const override;
};

}  // namespace engine
