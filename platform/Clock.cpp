#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace zt {

uint64_t SystemClock::NowMs() const {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SystemClock::SleepMs(int ms) {
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

void FakeClock::SleepMs(int ms) {
    ++sleeps_;
    if (ms > 0) {
        now_ += static_cast<uint64_t>(ms);
    }
}

} // namespace zt
