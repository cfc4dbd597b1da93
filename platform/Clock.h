#pragma once

#include <cstdint>

namespace zt {

// Time for the frame loop: milliseconds on a monotonic clock and a way to wait.
class Clock {
public:
    virtual ~Clock() = default;
    virtual uint64_t NowMs() const = 0;
    virtual void SleepMs(int ms) = 0;
};

// The machine's monotonic clock.
class SystemClock : public Clock {
public:
    uint64_t NowMs() const override;
    void SleepMs(int ms) override;
};

// A clock that only moves when told to: sleeping advances it at once.
class FakeClock : public Clock {
public:
    explicit FakeClock(uint64_t startMs = 0) : now_(startMs) {}
    uint64_t NowMs() const override { return now_; }
    void SleepMs(int ms) override;
    void Advance(uint64_t ms) { now_ += ms; }
    int SleepCount() const { return sleeps_; }

private:
    uint64_t now_;
    int sleeps_ = 0;
};

} // namespace zt
