// Paths::Resolve on any name: what it accepts lies inside the game folder and differs from the name only
// in letter case and separators; what it refuses resolves to a path below /dev/null that no one can
// open or create.

#include "common/Paths.h"
#include "common/Text.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zt::fuzz::Require;

const fs::path& Base() {
    static const fs::path base = [] {
        const auto& scratch = zt::fuzz::Scratch();
        for (const char* file : {"game/Data/Ships.kvl", "game/graphics/Animations/Boom.img",
                                 "game/Twin/file.txt", "game/Twin/FILE.txt", "game/saves/Save1/map.kvl"}) {
            scratch.Write(file, "x");
        }
        return scratch.Path() / "game";
    }();
    return base;
}

// The name's components as Resolve reads them: "\" and "/" part them, empty ones and "." are skipped.
std::vector<std::string> Components(std::string_view name) {
    std::vector<std::string> out;
    std::string current;
    for (std::size_t at = 0; at <= name.size(); ++at) {
        if (at == name.size() || name[at] == '/' || name[at] == '\\') {
            if (!current.empty() && current != ".") {
                out.push_back(current);
            }
            current.clear();
        } else {
            current.push_back(name[at]);
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)Base();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const auto resolved = zt::Paths::Resolve(Base(), name);
    if (resolved) {
        const std::string text = resolved->string();
        const std::string base = Base().string();
        Require(text.compare(0, base.size(), base) == 0 &&
                    (text.size() == base.size() || text[base.size()] == '/'),
                "a name resolved outside the game folder");
        Require(text.find('\0') == std::string::npos, "a resolved path holds a NUL");
        std::vector<std::string> below;
        for (const auto& part : resolved->lexically_relative(Base())) {
            if (part != ".") {
                below.push_back(part.string());
            }
        }
        const std::vector<std::string> asked = Components(name);
        Require(
            std::none_of(below.begin(), below.end(), [](const std::string& part) { return part == ".."; }),
            "a resolved path climbs out");
        Require(std::equal(below.begin(), below.end(), asked.begin(), asked.end(),
                           [](const std::string& a, const std::string& b) { return zt::SameText(a, b); }),
                "a resolved path is not the name in another letter case");
        Require(zt::Paths::ResolveOrMissing(Base(), name) == *resolved,
                "ResolveOrMissing differs from Resolve");
        return 0;
    }
    const fs::path missing = zt::Paths::ResolveOrMissing(Base(), name);
    const std::string text = missing.string();
    Require(text.rfind("/dev/null/", 0) == 0 && text.find('/', 10) == std::string::npos,
            "a refused name does not stay below /dev/null");
    std::error_code ec;
    Require(!fs::exists(missing, ec), "a refused name resolves to something that exists");
    return 0;
}
