// artgen: writes every default picture and sound into a game folder.
//   artgen --out DIR [--manifest FILE] [--contact-sheet PNG [--only PREFIX]]
#include "Art.h"
#include "ContactSheet.h"
#include "Image.h"
#include "TutorialEconomyArt.h"
#include "Wave.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace artgen;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

constexpr void (*Modules[])(Registry&) = {
    RegisterBuiltinLists, RegisterShellScreens,    RegisterSounds, RegisterShips,
    RegisterRaces,        RegisterPlanets,         RegisterBattle, RegisterCampaignScreens,
    RegisterTutorialArt,  RegisterTutorialEconomy,
};

struct Options {
    std::string out;
    std::string manifest;
    std::string sheet;
    std::string only;
};

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            return false;
        }
        const std::string value = argv[++i];
        if (arg == "--out") {
            o.out = value;
        } else if (arg == "--manifest") {
            o.manifest = value;
        } else if (arg == "--contact-sheet") {
            o.sheet = value;
        } else if (arg == "--only") {
            o.only = value;
        } else {
            return false;
        }
    }
    return !o.out.empty() || !o.sheet.empty();
}

Image Render(const Picture& p) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height),
                       cairo_surface_destroy);
    ContextPtr cr(cairo_create(surface.get()), cairo_destroy);
    Rng rng = Rng::ForName(p.path);
    PictureContext ctx{p.width, p.height, rng};
    p.draw(cr.get(), ctx);
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(cairo_status(cr.get())));
    }
    return Flatten(surface.get(), p.key, p.matte);
}

std::vector<int16_t> Synthesise(const Sound& s) {
    Rng rng = Rng::ForName(s.path);
    SoundContext ctx{s.sampleRate, s.channels, rng};
    std::vector<float> samples = s.synth(ctx);
    if (samples.empty() || samples.size() % static_cast<size_t>(s.channels) != 0) {
        throw std::runtime_error("synth gave no whole frames");
    }
    return ToPcm16(samples);
}

std::string Join(const std::string& dir, const std::string& rel) {
    return (std::filesystem::path(dir) / rel).string();
}

const char* KeyName(Key k) {
    return k == Key::Black ? "black" : k == Key::Red ? "red" : k == Key::Cyan ? "cyan" : "none";
}

void WriteManifest(const Registry& reg, const std::string& path) {
    std::vector<uint8_t> text;
    auto line = [&text](const std::string& s) { text.insert(text.end(), s.begin(), s.end()); };
    for (const Picture& p : reg.Pictures()) {
        line("picture " + p.path + " " + std::to_string(p.width) + " " + std::to_string(p.height) + " " +
             KeyName(p.key) + "\n");
    }
    for (const Sound& s : reg.Sounds()) {
        line("sound " + s.path + " " + std::to_string(s.sampleRate) + " " + std::to_string(s.channels) +
             "\n");
    }
    for (const std::string& f : reg.Folders()) {
        line("folder " + f + "\n");
    }
    WriteFileAtomic(path, text);
}

} // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: artgen --out DIR [--manifest FILE] [--contact-sheet PNG [--only PREFIX]]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    Registry reg;
    try {
        for (auto* module : Modules) {
            module(reg);
        }
        reg.Validate();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }

    const auto& pictures = reg.Pictures();
    const auto& sounds = reg.Sounds();
    const bool wantSheet = !opt.sheet.empty();
    std::vector<SheetEntry> sheet(pictures.size());
    std::vector<char> onSheet(pictures.size(), 0);
    std::atomic<size_t> next{0};
    std::mutex errorsMutex;
    std::vector<std::string> errors;
    const size_t jobs = pictures.size() + (opt.out.empty() ? 0 : sounds.size());

    auto worker = [&] {
        for (size_t i = next++; i < jobs; i = next++) {
            // Sounds first: the music loops are the longest jobs.
            const bool isSound = !opt.out.empty() && i < sounds.size();
            const std::string& path = isSound ? sounds[i].path : pictures[i - (jobs - pictures.size())].path;
            try {
                if (isSound) {
                    const Sound& s = sounds[i];
                    WriteFileAtomic(Join(opt.out, s.path),
                                    EncodeWav(Synthesise(s), s.sampleRate, s.channels));
                    continue;
                }
                const size_t k = i - (jobs - pictures.size());
                const Picture& p = pictures[k];
                const bool sheetIt = wantSheet && p.path.rfind(opt.only, 0) == 0;
                if (opt.out.empty() && !sheetIt) {
                    continue;
                }
                Image image = Render(p);
                if (!opt.out.empty()) {
                    WriteFileAtomic(Join(opt.out, p.path), EncodeBmp(image));
                }
                if (sheetIt) {
                    sheet[k] = SheetEntry{p.path, p.key, std::move(image)};
                    onSheet[k] = 1;
                }
            } catch (const std::exception& e) {
                std::lock_guard lock(errorsMutex);
                errors.push_back(path + ": " + e.what());
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    for (std::thread& t : pool) {
        t.join();
    }

    try {
        if (!opt.out.empty()) {
            for (const std::string& folder : reg.Folders()) {
                std::filesystem::create_directories(Join(opt.out, folder));
            }
        }
        if (!opt.manifest.empty()) {
            WriteManifest(reg, opt.manifest);
        }
        if (wantSheet) {
            std::vector<SheetEntry> shown;
            for (size_t k = 0; k < sheet.size(); ++k) {
                if (onSheet[k]) {
                    shown.push_back(std::move(sheet[k]));
                }
            }
            WriteContactSheet(shown, opt.sheet);
        }
    } catch (const std::exception& e) {
        errors.push_back(e.what());
    }
    for (const std::string& e : errors) {
        std::fprintf(stderr, "artgen: %s\n", e.c_str());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("artgen: %zu pictures, %zu sounds in %.2f s\n", pictures.size(), sounds.size(), seconds);
    return errors.empty() ? 0 : 1;
}
