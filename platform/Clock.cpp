#include "platform/Clock.h"

#include <SDL.h>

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

void SystemClock::WaitForEvent(int ms) {
    if (ms <= 0) {
        return;
    }
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        SleepMs(ms);
        return;
    }
    // Sleeps in the display server's connection until something arrives or the time is up.
    SDL_WaitEventTimeout(nullptr, ms);
}

void FakeClock::WaitForEvent(int ms) {
    waits_.push_back(ms);
    if (ms > 0) {
        now_ += static_cast<uint64_t>(ms);
    }
}

void FakeClock::SleepMs(int ms) {
    ++sleeps_;
    if (ms > 0) {
        now_ += static_cast<uint64_t>(ms);
    }
}

} // namespace zt
