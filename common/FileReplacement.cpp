#include "common/FileReplacement.h"

#include "common/Error.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace zt {
namespace {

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

uint64_t Tag() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           (static_cast<uint64_t>(::getpid()) << 32U);
}

// A new file beside base with a name no other file has; its descriptor, or -1.
int CreateBeside(const std::string& base, std::string_view suffix, std::string& name) {
    uint64_t tag = Tag();
    for (int attempt = 0; attempt < 100; ++attempt, tag = tag * 6364136223846793005ULL + 1) {
        name = base + std::string(suffix) + std::to_string(tag % 1000000007ULL);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// The old file kept under a new name beside it: a second link, so the target never goes missing;
// where the file system has no links, the file itself moves aside (moved). Without a backup when
// neither works.
bool KeepAside(const std::string& target, std::string& backup, bool& moved) {
    uint64_t tag = Tag();
    for (int attempt = 0; attempt < 100; ++attempt, tag = tag * 6364136223846793005ULL + 1) {
        backup = target + ".old" + std::to_string(tag % 1000000007ULL);
        if (::link(target.c_str(), backup.c_str()) == 0) {
            moved = false;
            return true;
        }
        if (errno == EEXIST) {
            continue;
        }
        struct stat taken {};
        if (::lstat(backup.c_str(), &taken) != 0 && ::rename(target.c_str(), backup.c_str()) == 0) {
            moved = true;
            return true;
        }
        break;
    }
    backup.clear(); // the name is someone else's file, or nothing
    return false;
}

bool WriteTemporary(const std::string& target, std::string_view text, std::string& temporary) {
    const int fd = CreateBeside(target, ".tmp", temporary);
    if (fd < 0) {
        temporary.clear();
        return false;
    }
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(fd, old.st_mode & 07777); // the slot keeps its files' permissions
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

[[noreturn]] void Fail(const std::filesystem::path& file) {
    throw Error(FormatMessage("Unable to write to %s", file.string()));
}

} // namespace

FileReplacement::~FileReplacement() {
    Finish();
    Discard();
}

void FileReplacement::Add(std::filesystem::path target, std::string text) {
    items_.push_back({std::move(target), std::move(text), {}, {}, false, false, false});
}

void FileReplacement::Commit() {
    for (Item& item : items_) {
        struct stat info {};
        if (::stat(item.target.c_str(), &info) == 0) {
            if (!S_ISREG(info.st_mode)) {
                Discard();
                Fail(item.target);
            }
            item.existed = true;
        }
    }
    for (Item& item : items_) {
        if (!WriteTemporary(item.target.string(), item.text, item.temporary)) {
            Discard();
            Fail(item.target);
        }
    }
    for (Item& item : items_) {
        const std::string target = item.target.string();
        if ((item.existed && !KeepAside(target, item.backup, item.moved)) ||
            ::rename(item.temporary.c_str(), target.c_str()) != 0) {
            Undo();
            Discard();
            Fail(item.target);
        }
        item.temporary.clear();
        item.replaced = true;
    }
}

void FileReplacement::Undo() noexcept {
    for (Item& item : items_) {
        const std::string target = item.target.string();
        if (item.replaced || item.moved) {
            if (!item.backup.empty()) {
                if (::rename(item.backup.c_str(), target.c_str()) == 0) {
                    item.backup.clear();
                    item.moved = false;
                }
            } else if (item.replaced && !item.existed) {
                ::unlink(target.c_str());
            }
        } else if (!item.backup.empty()) {
            // Still in place: the backup is a second name of the same file, which rename() would keep.
            ::unlink(item.backup.c_str());
            item.backup.clear();
        }
        item.replaced = false;
    }
}

void FileReplacement::Finish() noexcept {
    for (Item& item : items_) {
        if (!item.backup.empty() && item.replaced) {
            ::unlink(item.backup.c_str());
            item.backup.clear();
        }
    }
}

void FileReplacement::Discard() noexcept {
    for (Item& item : items_) {
        if (!item.temporary.empty()) {
            ::unlink(item.temporary.c_str());
            item.temporary.clear();
        }
    }
}

} // namespace zt
