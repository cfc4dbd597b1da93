// The real game, idle on its main menu under Xvfb with no GPU and no window manager, at two screen
// sizes: 800 x 600 x 24 (1:1) and 1280 x 1024 x 24 (Xvfb's default, scale 1.6). Prints, per size, the
// median launch to first presented frame of a few launches, then for the last one the share of one
// core over 10 s on the menu (all threads and the game's own thread), the game thread's wake-ups per
// second, the thread count and the peak resident memory.
//
//   bench_idle [DISPLAY_NUMBER [GAME_FOLDER]]   (defaults: 97 and the build's game folder)
//
// The game folder is copied to a temporary folder first, so the run writes no settings into it.
#include "IdleProcess.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Launches = 3;
constexpr int MeasureSeconds = 10;

struct ScreenSize {
    int width, height;
};

bool WaitForFile(const fs::path& file, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; ++waited) {
        std::error_code ec;
        if (fs::file_size(file, ec) > 0 && !ec) {
            return true;
        }
        bench::SleepMs(1);
    }
    return false;
}

long long ReadNumber(const fs::path& file) {
    std::ifstream in(file);
    long long value = 0;
    in >> value;
    return value;
}

// A key pressed and released through XTest, as a player's key reaches the game.
bool PressSpace(const std::string& display) {
    Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) {
        return false;
    }
    const KeyCode space = XKeysymToKeycode(x, XK_space);
    XTestFakeKeyEvent(x, space, True, 0);
    XFlush(x);
    bench::SleepMs(100);
    XTestFakeKeyEvent(x, space, False, 0);
    XFlush(x);
    XCloseDisplay(x);
    return true;
}

void PrintGameOutput(const fs::path& log) {
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        std::printf("    game says: %s\n", line.c_str());
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

bool MeasureSize(const ScreenSize& size, int displayNumber, const fs::path& folder) {
    const std::string display = ":" + std::to_string(displayNumber);
    const std::string screen = std::to_string(size.width) + "x" + std::to_string(size.height) + "x24";
    const double scale = std::min(size.width / 800.0, size.height / 600.0);
    std::printf("%d x %d x 24 (scale %.2f)\n", size.width, size.height, scale);
    std::fflush(stdout);
    bench::Child xvfb({"/usr/bin/Xvfb", display, "-screen", "0", screen, "-nolisten", "tcp"}, {},
                      (folder / "xvfb.log").string());
    const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(displayNumber);
    bool up = false;
    for (int waited = 0; waited < 5000 && !up; waited += 10) {
        bench::SleepMs(10);
        Display* x = XOpenDisplay(display.c_str());
        if (x != nullptr) {
            XCloseDisplay(x);
            up = true;
        }
    }
    if (!up || !xvfb.Running()) {
        std::printf("  Xvfb did not start on %s (is the display number free?)\n", display.c_str());
        return false;
    }

    const fs::path marker = folder / "first-frame";
    const fs::path log = folder / "game.log";
    std::vector<double> firstFrameMs;
    for (int launch = 1; launch <= Launches; ++launch) {
        fs::remove(marker);
        const long long started = bench::MonotonicNs();
        bench::Child game({(folder / "game" / "Vaskaran").string()},
                          {"DISPLAY=" + display, "LD_PRELOAD=" ZT_BENCH_PROBE,
                           "ZT_BENCH_FIRST_FRAME_FILE=" + marker.string()},
                          log.string());
        if (!WaitForFile(marker, 20000)) {
            std::printf("  no frame presented within 20 s\n");
            PrintGameOutput(log);
            return false;
        }
        firstFrameMs.push_back((ReadNumber(marker) - started) / 1e6);
        if (launch < Launches) {
            game.Stop(5000);
            continue;
        }
        bench::SleepMs(500);
        if (!PressSpace(display)) {
            std::printf("  could not send a key to %s\n", display.c_str());
            return false;
        }
        bench::SleepMs(2000); // the fade to the menu and the menu music's start
        const bench::ProcessFigures before = bench::ReadFigures(game.Pid());
        const long long t0 = bench::MonotonicNs();
        bench::SleepMs(MeasureSeconds * 1000);
        const bench::ProcessFigures after = bench::ReadFigures(game.Pid());
        const double seconds = (bench::MonotonicNs() - t0) / 1e9;
        if (!game.Running()) {
            std::printf("  the game ended during the measurement\n");
            PrintGameOutput(log);
            return false;
        }
        const double hz = static_cast<double>(bench::ClockTicksPerSecond());
        const double all = 100.0 * (after.cpuTicks - before.cpuTicks) / hz / seconds;
        const double own = 100.0 * (after.mainCpuTicks - before.mainCpuTicks) / hz / seconds;
        std::printf("  launch to first presented frame: median %.0f ms (%d launches:", Median(firstFrameMs),
                    Launches);
        for (double ms : firstFrameMs) {
            std::printf(" %.0f", ms);
        }
        std::printf(")\n");
        std::printf("  idle menu: %.1f %% of one core (game thread %.1f %%, other threads %.1f %%)\n", all,
                    own, all - own);
        std::printf("  game thread wake-ups: %.0f per second; threads: %d\n",
                    (after.mainWakeups - before.mainWakeups) / seconds, after.threads);
        std::printf("  peak resident memory: %.1f MB\n", after.peakResidentKb / 1024.0);
        game.Stop(5000);
        PrintGameOutput(log);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const int displayNumber = argc > 1 ? std::atoi(argv[1]) : 97;
    const fs::path source = argc > 2 ? fs::path(argv[2]) : fs::path(ZT_BENCH_GAME_DIR);
    if (!fs::exists(source / "Vaskaran")) {
        std::printf("no game in %s\n", source.c_str());
        return 1;
    }
    const fs::path folder = fs::temp_directory_path() / ("zt-bench-idle-" + std::to_string(getpid()));
    fs::create_directories(folder);
    fs::copy(source, folder / "game", fs::copy_options::recursive);
    std::printf("bench_idle: %s on display :%d, Xvfb without a GPU%s\n", source.c_str(), displayNumber,
                fs::exists("/dev/dri") ? " (note: /dev/dri exists here)" : "");
    bool ok = true;
    for (const ScreenSize& size : {ScreenSize{800, 600}, ScreenSize{1280, 1024}}) {
        ok = MeasureSize(size, displayNumber, folder) && ok;
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return ok ? 0 : 1;
}
