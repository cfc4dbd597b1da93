#pragma once

namespace zt {

// How the 800 x 600 frame sits in an output of another size: scaled by the larger factor that fits,
// centred, black bars where the aspect differs (as SDL's logical size places it).
enum class FrameScaling {
    None,    // 1:1: the frame is copied as it is
    Nearest, // a whole-number factor: every pixel becomes a square block, the picture stays sharp
    Linear,  // any other factor
};

struct FramePlacement {
    int x = 0, y = 0, width = 0, height = 0; // the frame's rectangle in the output
    int factor = 1;                          // the whole-number factor (Nearest, None)
    FrameScaling scaling = FrameScaling::None;

    // An output point in frame pixels (may lie outside the frame: callers clamp).
    int FrameX(int outputX) const;
    int FrameY(int outputY) const;
};

FramePlacement PlaceFrame(int outputWidth, int outputHeight);

} // namespace zt
