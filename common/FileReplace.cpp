#include "common/FileReplace.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zt {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp";

// A file descriptor closed on every path out.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int Get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Best effort: a temporary that cannot be removed now is tried again by the next write.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const auto oldest = fs::file_time_type::clock::now() - StaleTemporaryAge;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (!IsTemporaryOf(target, it->path().filename().string()) || !it->is_regular_file(entryError) ||
            it->is_symlink(entryError)) {
            continue;
        }
        const auto written = fs::last_write_time(it->path(), entryError);
        if (!entryError && written < oldest) {
            fs::remove(it->path(), entryError);
        }
    }
}

} // namespace

bool IsTemporaryOf(const std::filesystem::path& target, std::string_view fileName) {
    const std::string base = target.filename().string() + std::string(kTemporaryMark);
    if (base.size() == kTemporaryMark.size() || fileName.size() <= base.size() ||
        !fileName.starts_with(base)) {
        return false;
    }
    const std::string_view tag = fileName.substr(base.size());
    return std::all_of(tag.begin(), tag.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ReplaceFileWhole(const std::filesystem::path& target, std::string_view text) {
    const std::string base = target.string();
    std::string temporary;
    int fd = -1;
    auto tag = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               (static_cast<uint64_t>(::getpid()) << 32U);
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt, tag = tag * 6364136223846793005ULL + 1) {
        temporary = base + std::string(kTemporaryMark) + std::to_string(tag % 1000000007ULL);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (fd < 0) {
        return false;
    }
    FileHandle file(fd);
    struct stat old {};
    if (::stat(base.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(file.Get(), old.st_mode & 07777); // keep the old file's permissions
    }
    const bool written = WriteAll(file.Get(), text) && ::fsync(file.Get()) == 0;
    if (!file.Close() || !written || ::rename(temporary.c_str(), base.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    RemoveStaleTemporaries(target);
    return true;
}

} // namespace zt
