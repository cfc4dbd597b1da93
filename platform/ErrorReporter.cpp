#include "platform/ErrorReporter.h"

#include "platform/MessageText.h"

#include <SDL.h>

#include <cstdio>

namespace zt {

ErrorReporter::ErrorReporter(Mode mode, std::string title) : mode_(mode), title_(std::move(title)) {}

void ErrorReporter::Report(const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), text.c_str());
    ++count_;
    if (reports_.size() < MaxRecorded) {
        reports_.push_back(text);
    }
    if (mode_ != Mode::Interactive || shownOrder_.size() >= MaxShown || !shown_.insert(text).second) {
        return;
    }
    shownOrder_.push_back(text);
    if (box_) {
        box_(title_, text);
    } else {
        ShowSdlBox(text);
    }
}

void ErrorReporter::SetWindow(SDL_Window* window) {
    windowId_ = window == nullptr ? 0 : SDL_GetWindowID(window);
}

namespace {

// About 400 pixels of the message box's font: the box stays well inside an 800-pixel screen.
constexpr std::size_t MessageColumns = 60;

} // namespace

SDL_Window* ErrorReporter::Window() const {
    return windowId_ == 0 ? nullptr : SDL_GetWindowFromID(windowId_);
}

void ErrorReporter::ShowSdlBox(const std::string& text) const {
    SDL_Window* window = Window();
    // The box is modal; a full-screen window keeps its keyboard grab, so let go while it shows.
    if (window != nullptr) {
        SDL_SetWindowKeyboardGrab(window, SDL_FALSE);
    }
    const std::string wrapped = WrapMessageText(text, MessageColumns);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title_.c_str(), wrapped.c_str(), window);
    if (window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowKeyboardGrab(window, SDL_TRUE);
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
    count_ = 0;
    shown_.clear();
    shownOrder_.clear();
}

} // namespace zt
