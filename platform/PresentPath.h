#pragma once

#include <string>
#include <string_view>

namespace zt {

// How finished frames reach the window: through an accelerated SDL renderer (a GL context, letterbox
// scaling on the GPU) or through SDL's software path (the window's own framebuffer, no GL at all).
enum class PresentPath { Accelerated, Software };

const char* PresentPathName(PresentPath path);

// What the choice looks at. The first two are known before any GL context exists; the last two only
// once an accelerated renderer was tried.
struct RendererDescription {
    std::string forcedDriver;      // SDL_RENDER_DRIVER, empty when unset
    bool renderNode = false;       // a DRM render node (/dev/dri/renderD*) exists
    bool acceleratedOpens = false; // an accelerated renderer could be created
    std::string glRenderer;        // its GL_RENDERER text
};

// The path to try first. A forced driver decides alone ("software" is the software path, any other
// name an accelerated renderer SDL picks by that name); otherwise no render node means no GPU.
PresentPath FirstPresentPath(const RendererDescription& description);

// An accelerated renderer that opened stays, unless nothing forced it and its GL driver is only a
// software rasteriser (llvmpipe, softpipe, swrast): our own software path is cheaper than that.
bool KeepAccelerated(const RendererDescription& description);

bool IsSoftwareRasteriser(std::string_view glRenderer);

// The whole choice on a description, as the display makes it (an accelerated renderer that does not
// open falls back to the software path).
PresentPath ChoosePresentPath(const RendererDescription& description);

// What this machine says before any renderer exists: SDL_RENDER_DRIVER and the render nodes.
RendererDescription DescribeMachine();

} // namespace zt
