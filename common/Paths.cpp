#include "common/Paths.h"
#include "common/Text.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace zt {
namespace fs = std::filesystem;
namespace {

// The names of one folder, keyed by their lower-case form. Several names can share a key on a
// case-sensitive file system; they are kept sorted so the choice does not depend on listing order.
struct Listing {
    fs::file_time_type modified; // the folder's time stamp when it was read
    fs::file_time_type readAt;
    std::map<std::string, std::vector<std::string>> names;
};

bool ReadListing(const fs::path& folder, Listing& listing) {
    std::error_code ec;
    listing.modified = fs::last_write_time(folder, ec);
    if (ec) {
        return false;
    }
    listing.readAt = fs::file_time_type::clock::now();
    listing.names.clear();
    fs::directory_iterator it(folder, ec);
    if (ec) {
        return false;
    }
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) {
            return false;
        }
        std::string name = it->path().filename().string();
        listing.names[LowerAscii(name)].push_back(std::move(name));
    }
    for (auto& [key, names] : listing.names) {
        std::sort(names.begin(), names.end());
    }
    return !ec;
}

// Folder listings are cached: resolving a name is done for every picture, sound and data file, and
// the game folder rarely changes while it runs. A miss re-reads a folder that changed since it was
// listed, so files created meanwhile (saves, screenshots) are found.
class ListingCache {
public:
    // The real name of entry `name` in `folder`, or nothing when the folder holds no such entry.
    std::optional<std::string> Find(const fs::path& folder, const std::string& name) {
        std::lock_guard lock(mutex_);
        const std::string key = folder.string();
        auto it = listings_.find(key);
        if (it == listings_.end()) {
            Listing listing;
            if (!ReadListing(folder, listing)) {
                return std::nullopt;
            }
            it = listings_.emplace(key, std::move(listing)).first;
        } else if (auto found = Match(it->second, name)) {
            return found;
        } else {
            std::error_code ec;
            const auto modified = fs::last_write_time(folder, ec);
            if (ec) {
                listings_.erase(it);
                return std::nullopt;
            }
            if (modified == it->second.modified && !MayBeStale(it->second)) {
                return std::nullopt;
            }
            if (!ReadListing(folder, it->second)) {
                listings_.erase(it);
                return std::nullopt;
            }
        }
        return Match(it->second, name);
    }

private:
    // Time stamps move in coarse ticks: a folder changed within a tick of its listing can keep its time
    // stamp, so such a listing is not trusted for a miss.
    static bool MayBeStale(const Listing& listing) {
        return listing.readAt - listing.modified < std::chrono::seconds(2);
    }

    static std::optional<std::string> Match(const Listing& listing, const std::string& name) {
        auto it = listing.names.find(LowerAscii(name));
        if (it == listing.names.end()) {
            return std::nullopt;
        }
        const auto& names = it->second;
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            return name; // the exact spelling wins where several differ only in case
        }
        return names.front();
    }

    std::mutex mutex_;
    std::unordered_map<std::string, Listing> listings_;
};

ListingCache& Cache() {
    static ListingCache cache;
    return cache;
}

bool IsDriveLetter(std::string_view component) {
    return component.size() >= 2 && component[1] == ':' &&
           ((component[0] >= 'A' && component[0] <= 'Z') || (component[0] >= 'a' && component[0] <= 'z'));
}

} // namespace

std::optional<fs::path> Paths::Resolve(const fs::path& base, std::string_view relative) {
    std::string text(relative);
    std::replace(text.begin(), text.end(), '\\', '/');
    if (!text.empty() && text.front() == '/') {
        return std::nullopt;
    }
    std::vector<std::string> components;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string component = text.substr(start, end - start);
        start = end + 1;
        if (component.empty() || component == ".") {
            continue;
        }
        if (component == ".." || component.find('\0') != std::string::npos ||
            (components.empty() && IsDriveLetter(component))) {
            return std::nullopt;
        }
        components.push_back(std::move(component));
    }

    fs::path result = base;
    bool matching = true;
    for (const auto& component : components) {
        if (matching) {
            if (auto real = Cache().Find(result, component)) {
                result /= *real;
                continue;
            }
            matching = false; // below a missing entry nothing exists to match
        }
        result /= component;
    }
    return result;
}

fs::path Paths::ResolveOrMissing(const fs::path& base, std::string_view relative) {
    if (auto resolved = Resolve(base, relative)) {
        return *resolved;
    }
    // Below a device file nothing can be opened or created. The name stays in it, one component with
    // "\" kept, so an error says which file was refused and no ".." can be folded away.
    std::string name(relative);
    std::replace(name.begin(), name.end(), '/', '\\');
    return fs::path("/dev/null/" + name);
}

fs::path Paths::ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        return fs::current_path(ec);
    }
    return exe.parent_path();
}

} // namespace zt
