#pragma once

#include <cstdint>
#include <vector>

namespace zt {

// Time for the frame loop: milliseconds on a monotonic clock and ways to wait.
class Clock {
public:
    virtual ~Clock() = default;
    virtual uint64_t NowMs() const = 0;
    virtual void SleepMs(int ms) = 0;
    // Waits at most ms, less when a window or input event arrives (the event stays queued).
    virtual void WaitForEvent(int ms) { SleepMs(ms); }
};

// The machine's monotonic clock; waits for events in SDL's event queue once SDL's events are up.
class SystemClock : public Clock {
public:
    uint64_t NowMs() const override;
    void SleepMs(int ms) override;
    void WaitForEvent(int ms) override;
};

// A clock that only moves when told to: sleeping advances it at once.
class FakeClock : public Clock {
public:
    explicit FakeClock(uint64_t startMs = 0) : now_(startMs) {}
    uint64_t NowMs() const override { return now_; }
    void SleepMs(int ms) override;
    void WaitForEvent(int ms) override; // no event ever comes: the whole time passes
    void Advance(uint64_t ms) { now_ += ms; }
    int SleepCount() const { return sleeps_; }
    const std::vector<int>& Waits() const { return waits_; } // each wait's milliseconds

private:
    uint64_t now_;
    int sleeps_ = 0;
    std::vector<int> waits_;
};

} // namespace zt
