#include "platform/PresentPath.h"

#include "common/Text.h"

#include <cstdlib>
#include <filesystem>

namespace zt {

const char* PresentPathName(PresentPath path) {
    return path == PresentPath::Accelerated ? "accelerated" : "software";
}

PresentPath FirstPresentPath(const RendererDescription& description) {
    if (!description.forcedDriver.empty()) {
        return LowerAscii(description.forcedDriver) == "software" ? PresentPath::Software
                                                                  : PresentPath::Accelerated;
    }
    return description.renderNode ? PresentPath::Accelerated : PresentPath::Software;
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    const std::string text = LowerAscii(glRenderer);
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (text.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool KeepAccelerated(const RendererDescription& description) {
    return !description.forcedDriver.empty() || !IsSoftwareRasteriser(description.glRenderer);
}

PresentPath ChoosePresentPath(const RendererDescription& description) {
    if (FirstPresentPath(description) == PresentPath::Software || !description.acceleratedOpens) {
        return PresentPath::Software;
    }
    return KeepAccelerated(description) ? PresentPath::Accelerated : PresentPath::Software;
}

RendererDescription DescribeMachine() {
    RendererDescription description;
    if (const char* forced = std::getenv("SDL_RENDER_DRIVER")) {
        description.forcedDriver = forced;
    }
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().starts_with("renderD")) {
            description.renderNode = true;
            break;
        }
    }
    return description;
}

} // namespace zt
