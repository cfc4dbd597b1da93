#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;

namespace zt {

// Where the errors of ticks and event handlers end up: every text is logged to stderr and recorded;
// an interactive run also shows each distinct text once in a message box, so that a missing picture
// drawn every frame does not open a box every frame.
class ErrorReporter {
public:
    enum class Mode { RecordOnly, Interactive };

    explicit ErrorReporter(Mode mode = Mode::RecordOnly, std::string title = "Vaskaran");

    void Report(const std::string& text);

    // Runs fn and reports what it throws. Returns false when it threw.
    template <typename Fn> bool Run(Fn&& fn) noexcept {
        try {
            std::forward<Fn>(fn)();
            return true;
        } catch (const std::exception& e) { // zt::Error is one
            ReportNoThrow(e.what());
        } catch (...) {
            ReportNoThrow("Unknown error");
        }
        return false;
    }

    // The window the message boxes belong to (may be null). Held by its id, so a window destroyed
    // before a last error is reported (the program block's catch) is never touched.
    void SetWindow(SDL_Window* window);
    SDL_Window* Window() const; // null once that window is gone

    // Replaces the SDL message box of an interactive run (title, text).
    using MessageBox = std::function<void(const std::string&, const std::string&)>;
    void SetMessageBox(MessageBox box) { box_ = std::move(box); }

    // The first MaxRecorded texts: an error raised every frame must not grow the record without end.
    static constexpr std::size_t MaxRecorded = 1000;
    const std::vector<std::string>& Reports() const { return reports_; }
    std::size_t ReportCount() const { return count_; } // every report, also those past the record
    // A broken installation can raise a different error for each of its many pictures; past this many
    // boxes a player has seen enough, and the rest go to the log only.
    static constexpr std::size_t MaxShown = 10;
    // The texts that have been shown in a message box, in order.
    const std::vector<std::string>& Shown() const { return shownOrder_; }
    void Clear();

private:
    Mode mode_;
    std::string title_;
    uint32_t windowId_ = 0;
    MessageBox box_;
    std::vector<std::string> reports_;
    std::size_t count_ = 0;
    std::set<std::string> shown_;
    std::vector<std::string> shownOrder_;

    void ReportNoThrow(const char* text) noexcept;
    void ShowSdlBox(const std::string& text) const;
};

} // namespace zt
