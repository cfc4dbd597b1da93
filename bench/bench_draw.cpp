// Draws a battle-like frame into the back surface many times and prints the median milliseconds per
// frame, for the whole scene and for each of its parts.

#include "common/ColorNames.h"
#include "common/Rng.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/PictureList.h"
#include "platform/TextEngine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace zt;

constexpr int kFrames = 300;

Surface Background() {
    Surface image(kBackSurfaceWidth, kBackSurfaceHeight);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            image.At(x, y) =
                PixelFromChannels(static_cast<uint32_t>(1 + x % 40), static_cast<uint32_t>(1 + y % 30),
                                  static_cast<uint32_t>(20 + (x + y) % 60));
        }
    }
    return image;
}

// A ship-like 40 x 40 sprite: a filled shape on the black key colour.
Surface Sprite(uint32_t tint) {
    Surface image(40, 40);
    for (int y = 0; y < 40; ++y) {
        const int half = y / 2;
        for (int x = 20 - half; x < 20 + half; ++x) {
            image.At(x, y) = tint | static_cast<uint32_t>(x + y);
        }
    }
    return image;
}

struct Scene {
    PictureList pictures;
    TextEngine text{ZT_BENCH_FONT_DIR};
    Surface back{kBackSurfaceWidth, kBackSurfaceHeight};
    Canvas canvas{back, &text};
    struct Place {
        int x, y, angle;
    };
    std::vector<Place> sprites;
    std::vector<Place> glows;
    std::vector<Point> pixels;
    std::vector<Point> lineEnds;

    Scene() {
        pictures.Add("bbattle").SetImage(Background());
        pictures.Add("ship").SetImage(Sprite(0x806000));
        pictures.Add("shot").SetImage(Sprite(0x402080));
        Rng rng(7);
        for (int i = 0; i < 300; ++i) {
            sprites.push_back({rng.Random(840) - 20, rng.Random(640) - 20, rng.Random(256)});
        }
        for (int i = 0; i < 100; ++i) {
            glows.push_back({rng.Random(840) - 20, rng.Random(640) - 20, rng.Random(256)});
        }
        for (int i = 0; i < 2000; ++i) {
            pixels.push_back({rng.Random(800), rng.Random(600)});
        }
        for (int i = 0; i < 40; ++i) {
            lineEnds.push_back({rng.Random(800), rng.Random(600)});
        }
    }

    void DrawBackground() { pictures.Find("bbattle").Draw(canvas, 0, 0, 0); }
    void DrawSprites(int frame) {
        const Picture& ship = pictures.Find("ship");
        for (const Place& p : sprites) {
            ship.DrawRotate(canvas, p.x, p.y, 40, 40, 0, 0.5, 0.5, p.angle + frame);
        }
    }
    void DrawGlows(int frame) {
        const Picture& shot = pictures.Find("shot");
        for (const Place& p : glows) {
            shot.DrawRotateAdd(canvas, p.x, p.y, 40, 40, 0, 0.5, 0.5, p.angle + frame, 60 + p.angle % 190);
        }
    }
    void DrawPixels() {
        for (const Point& p : pixels) {
            canvas.SetPixel(p.x, p.y, RGB(200, 180, 40));
        }
    }
    void DrawLines() {
        static constexpr int kWidths[] = {15, 9, 3}; // the glow passes: every line a wide pen
        for (size_t i = 0; i < 20; ++i) {
            canvas.pen = {RGB(40, 90, 200), kWidths[i % 3]};
            canvas.MoveTo(lineEnds[2 * i].x, lineEnds[2 * i].y);
            canvas.LineTo(lineEnds[2 * i + 1].x, lineEnds[2 * i + 1].y);
        }
    }
    void DrawTexts(int frame) {
        canvas.brush.style = BrushStyle::Clear;
        canvas.font.color = 0xFFFFFF;
        for (int i = 0; i < 30; ++i) {
            canvas.font.size = 7 + i % 6;
            canvas.font.bold = i % 3 == 0;
            // A few texts change every frame (counters), the rest are fixed labels.
            const std::string text = i % 10 == 0 ? "Salvaged RUs : " + std::to_string(frame)
                                                 : "Damage Energy Crew " + std::to_string(i);
            canvas.TextOut(20 + (i % 3) * 250, 20 * i, text);
        }
    }
};

double MedianMs(const std::function<void(int)>& draw) {
    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        draw(frame);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main() {
    Scene scene;
    scene.DrawTexts(0); // opens the fonts
    const std::vector<std::pair<const char*, std::function<void(int)>>> parts = {
        {"full-screen background", [&](int) { scene.DrawBackground(); }},
        {"300 rotated keyed 40x40 sprites", [&](int f) { scene.DrawSprites(f); }},
        {"100 rotated additive 40x40 sprites", [&](int f) { scene.DrawGlows(f); }},
        {"2000 pixels", [&](int) { scene.DrawPixels(); }},
        {"20 wide-pen lines (widths 15, 9, 3)", [&](int) { scene.DrawLines(); }},
        {"30 text strings", [&](int f) { scene.DrawTexts(f); }},
    };
    std::printf("bench_draw: median of %d frames, 800 x 600 back surface\n", kFrames);
    for (const auto& [name, draw] : parts) {
        std::printf("  %-36s %7.3f ms\n", name, MedianMs(draw));
    }
    std::printf("  %-36s %7.3f ms\n", "clear to black (Surface::Fill)",
                MedianMs([&](int) { scene.back.Fill(0); }));
    std::printf("  %-36s %7.3f ms\n", "fill with a colour (Surface::Fill)",
                MedianMs([&](int) { scene.back.Fill(0x00123456u); }));
    const double scene_ms = MedianMs([&](int f) {
        scene.back.Fill(0);
        for (const auto& part : parts) {
            part.second(f);
        }
    });
    std::printf("  %-36s %7.3f ms per frame (target < 3 ms)\n", "whole scene (clear + all of the above)",
                scene_ms);
    return 0;
}
