#include "platform/ErrorReporter.h"

#include <SDL.h>

#include <cstdio>

namespace zt {

ErrorReporter::ErrorReporter(Mode mode, std::string title) : mode_(mode), title_(std::move(title)) {}

void ErrorReporter::Report(const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), text.c_str());
    reports_.push_back(text);
    if (mode_ != Mode::Interactive || !shown_.insert(text).second) {
        return;
    }
    shownOrder_.push_back(text);
    if (box_) {
        box_(title_, text);
    } else {
        ShowSdlBox(text);
    }
}

void ErrorReporter::ShowSdlBox(const std::string& text) const {
    // The box is modal; a full-screen window keeps its keyboard grab, so let go while it shows.
    if (window_ != nullptr) {
        SDL_SetWindowKeyboardGrab(window_, SDL_FALSE);
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title_.c_str(), text.c_str(), window_);
    if (window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
    }
}

void ErrorReporter::ReportNoThrow(const char* text) noexcept {
    try {
        Report(text);
    } catch (...) {
        std::fputs("error while reporting an error\n", stderr);
    }
}

void ErrorReporter::Clear() {
    reports_.clear();
    shown_.clear();
    shownOrder_.clear();
}

} // namespace zt
