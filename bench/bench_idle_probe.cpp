// Loaded into the real game by bench_idle (LD_PRELOAD): notes the moment of the first presented frame,
// whichever way the game presents it, in the file named by ZT_BENCH_FIRST_FRAME_FILE, then passes each
// call on to SDL. Declares the three calls itself: it needs nothing else of SDL.
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

std::atomic<bool> noted{false};

void NoteFirstFrame() {
    if (noted.exchange(true)) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* path = std::getenv("ZT_BENCH_FIRST_FRAME_FILE");
    if (path == nullptr) {
        return;
    }
    if (std::FILE* file = std::fopen(path, "w")) {
        std::fprintf(file, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fclose(file);
    }
}

template <typename Fn> Fn Next(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int SDL_UpdateWindowSurface(void* window) {
    static auto next = Next<int (*)(void*)>("SDL_UpdateWindowSurface");
    const int result = next(window);
    NoteFirstFrame();
    return result;
}

void SDL_RenderPresent(void* renderer) {
    static auto next = Next<void (*)(void*)>("SDL_RenderPresent");
    next(renderer);
    NoteFirstFrame();
}

void SDL_GL_SwapWindow(void* window) {
    static auto next = Next<void (*)(void*)>("SDL_GL_SwapWindow");
    next(window);
    NoteFirstFrame();
}
}
