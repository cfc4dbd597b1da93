#pragma once

// A fresh folder under the system's temporary folder, removed with everything in it. Names carry the
// process id, a counter and a random number, so tests running in parallel never share one.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

namespace zt::test {

class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "zt-test") : path_(Make(prefix)) {}
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

    const std::filesystem::path& Path() const { return path_; }
    // A "/" separated name below the folder.
    std::filesystem::path Path(std::string_view relative) const {
        return path_ / std::filesystem::path(relative);
    }

    // Writes bytes to a file below the folder, making its folders; returns its path.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view bytes) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    static std::filesystem::path Make(std::string_view prefix) {
        static std::atomic<int> counter{0};
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            auto dir = base / (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" +
                               std::to_string(counter++) + "-" + std::to_string(random()));
            if (std::filesystem::create_directory(dir)) {
                return dir;
            }
        }
        throw std::runtime_error("no temporary folder");
    }

    std::filesystem::path path_;
};

} // namespace zt::test
