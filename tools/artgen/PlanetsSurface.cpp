#include "PlanetsSurface.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace artgen::planets {
namespace {

struct Rgbf {
    double r, g, b;
};

Rgbf Lerp(Rgbf a, Rgbf b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgbf Hexf(uint32_t v) {
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

// Colour ramp: t in 0..1 over evenly spaced stops.
Rgbf Ramp(std::initializer_list<uint32_t> stops, double t) {
    const int n = static_cast<int>(stops.size());
    t = std::clamp(t, 0.0, 1.0) * (n - 1);
    const int i = std::min(n - 2, static_cast<int>(t));
    return Lerp(Hexf(stops.begin()[i]), Hexf(stops.begin()[i + 1]), t - i);
}

uint32_t Hash(int x, int y, int z, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(z) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double Lattice(int x, int y, int z, uint32_t seed) {
    return Hash(x, y, z, seed) / 4294967295.0;
}

double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

// Value noise in 0..1.
double Noise(double x, double y, double z, uint32_t seed) {
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y)),
              zi = static_cast<int>(std::floor(z));
    const double fx = Smooth(x - xi), fy = Smooth(y - yi), fz = Smooth(z - zi);
    auto l = [&](int dx, int dy, int dz) { return Lattice(xi + dx, yi + dy, zi + dz, seed); };
    const double x00 = l(0, 0, 0) + (l(1, 0, 0) - l(0, 0, 0)) * fx;
    const double x10 = l(0, 1, 0) + (l(1, 1, 0) - l(0, 1, 0)) * fx;
    const double x01 = l(0, 0, 1) + (l(1, 0, 1) - l(0, 0, 1)) * fx;
    const double x11 = l(0, 1, 1) + (l(1, 1, 1) - l(0, 1, 1)) * fx;
    const double y0 = x00 + (x10 - x00) * fy;
    const double y1 = x01 + (x11 - x01) * fy;
    return y0 + (y1 - y0) * fz;
}

double Fbm(double x, double y, double z, uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += Noise(x, y, z, seed + i * 101) * amp;
        total += amp;
        x *= 2.03;
        y *= 2.03;
        z *= 2.03;
        amp *= 0.5;
    }
    return sum / total;
}

struct Shade {
    Rgbf colour;
    double glow = 0; // self-lit part that ignores the night side (lava)
};

Shade SurfaceAt(const PlanetLook& look, double x, double y, double z) {
    const uint32_t s = look.seed;
    const double h = look.hue;
    switch (look.surface) {
    case Surface::Rock: {
        const double n = Fbm(x * 2.2, y * 2.2, z * 2.2, s, 6);
        const double crater = Fbm(x * 7, y * 7, z * 7, s + 7, 2);
        Rgbf c = Ramp({0x4a4440, 0x7a6e62, 0x9c8e7e, 0xb8ab98}, n * 1.3 - 0.15);
        if (crater > 0.68) {
            c = Lerp(c, Hexf(0x3a3430), 0.5);
        }
        return {Lerp(c, Hexf(h > 0 ? 0x8a5a40 : 0x5a6a7a), std::abs(h) * 0.4)};
    }
    case Surface::Desert: {
        const double n = Fbm(x * 2, y * 2, z * 2, s, 6);
        const double dunes = 0.5 + 0.5 * std::sin((y * 9 + n * 6) + x * 2);
        Rgbf c = Ramp({0x7a3e1e, 0xb0653a, 0xd89a5a, 0xf0c890}, n * 1.2 - 0.1 + dunes * 0.12);
        return {Lerp(c, Hexf(0xc04a2a), std::max(0.0, h) * 0.5)};
    }
    case Surface::Ice: {
        const double n = Fbm(x * 2.5, y * 2.5, z * 2.5, s, 6);
        const double crack = std::abs(Fbm(x * 5, y * 5, z * 5, s + 3, 4) - 0.5);
        Rgbf c = Ramp({0x8fb4d8, 0xc8def0, 0xf4faff}, n * 1.4 - 0.2);
        if (crack < 0.025) {
            c = Lerp(c, Hexf(0x3a78b0), 0.7);
        }
        return {c};
    }
    case Surface::Gas: {
        const double turb = Fbm(x * 3, y * 3, z * 3, s, 5);
        const double band = 0.5 + 0.5 * std::sin(y * 14 + turb * 5.5);
        const double band2 = 0.5 + 0.5 * std::sin(y * 31 + turb * 3);
        Rgbf c = h >= 0 ? Ramp({0x9a5a30, 0xd89a60, 0xf2dcb4, 0xc07848}, band * 0.8 + band2 * 0.2)
                        : Ramp({0x304a8a, 0x6a8ad0, 0xc8d8f4, 0x5070b0}, band * 0.8 + band2 * 0.2);
        // A storm eye.
        const double dx = x - 0.35, dy = y - 0.25;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (z > 0 && d < 0.16) {
            c = Lerp(c, Hexf(h >= 0 ? 0xb04028 : 0xe8f0ff), (0.16 - d) / 0.16 * 0.9);
        }
        return {c};
    }
    case Surface::Lava: {
        const double n = Fbm(x * 2.5, y * 2.5, z * 2.5, s, 6);
        const double ridge = 1 - std::abs(Fbm(x * 4, y * 4, z * 4, s + 5, 5) * 2 - 1);
        Rgbf c = Ramp({0x1a1212, 0x3a2620, 0x54382c}, n);
        double glow = 0;
        if (ridge > 0.86) {
            const double t = (ridge - 0.86) / 0.14;
            c = Lerp(Hexf(0xd03010), Hexf(0xffd060), t);
            glow = 0.6 + 0.4 * t;
        }
        return {c, glow};
    }
    case Surface::Ocean: {
        const double n = Fbm(x * 1.8, y * 1.8, z * 1.8, s, 7);
        const double lat = std::abs(y);
        Rgbf c;
        if (n < 0.52) {
            c = Ramp({0x0a2a6a, 0x1a4e9a, 0x2a78c0}, n / 0.52);
        } else {
            c = Ramp({0x4a8a3a, 0x6a8a40, 0x9a8a5a, 0xd8d0c0}, (n - 0.52) / 0.3);
        }
        if (lat > 0.82) {
            c = Lerp(c, Hexf(0xf4f8ff), (lat - 0.82) / 0.1);
        }
        return {c};
    }
    case Surface::Jungle: {
        const double n = Fbm(x * 2.2, y * 2.2, z * 2.2, s, 6);
        Rgbf c = n < 0.42 ? Ramp({0x10405a, 0x1a6a6a}, n / 0.42)
                          : Ramp({0x1e6a28, 0x2f8a30, 0x5aa040, 0x8ab858}, (n - 0.42) / 0.4);
        return {c};
    }
    case Surface::Toxic: {
        const double turb = Fbm(x * 2.5, y * 2.5, z * 2.5, s, 5);
        const double band = 0.5 + 0.5 * std::sin(y * 8 + turb * 7);
        return {Ramp({0x5a6a10, 0x9aaa30, 0xd0d060, 0x7a8a20}, band)};
    }
    }
    return {{0.5, 0.5, 0.5}};
}

Rgbf RimColour(Surface s) {
    switch (s) {
    case Surface::Ocean:
    case Surface::Jungle:
        return {0.45, 0.75, 1.0};
    case Surface::Ice:
        return {0.75, 0.9, 1.0};
    case Surface::Lava:
        return {1.0, 0.45, 0.2};
    case Surface::Gas:
        return {1.0, 0.85, 0.65};
    case Surface::Toxic:
        return {0.8, 0.95, 0.3};
    case Surface::Desert:
        return {1.0, 0.7, 0.5};
    case Surface::Rock:
        return {0.7, 0.7, 0.75};
    }
    return {1, 1, 1};
}

} // namespace

void DrawPlanet(cairo_t* cr, int width, int height, double cx, double cy, double r, const PlanetLook& look) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> img(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    cairo_surface_flush(img.get());
    unsigned char* data = cairo_image_surface_get_data(img.get());
    const int stride = cairo_image_surface_get_stride(img.get());
    const double lx = -0.55, ly = -0.5, lz = 0.67; // light from the upper left, toward the viewer
    const Rgbf rim = RimColour(look.surface);
    const bool thin = look.surface == Surface::Rock || look.surface == Surface::Lava;
    for (int py = 0; py < height; ++py) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(py) * stride);
        for (int px = 0; px < width; ++px) {
            const double dx = (px + 0.5 - cx) / r, dy = (py + 0.5 - cy) / r;
            const double d2 = dx * dx + dy * dy;
            const double coverage = std::clamp((1.0 - std::sqrt(d2)) * r + 0.5, 0.0, 1.0);
            if (coverage <= 0) {
                row[px] = 0;
                continue;
            }
            const double nz = std::sqrt(std::max(0.0, 1 - d2));
            // A slow turn of the globe so the poles are not face-on.
            const double x = dx * 0.96 + nz * 0.28, y = dy, z = nz * 0.96 - dx * 0.28;
            Shade sh = SurfaceAt(look, x, y, z);
            if (look.clouds) {
                const double c = Fbm(x * 3 + 9, y * 5, z * 3, look.seed + 77, 5);
                if (c > 0.55) {
                    sh.colour = Lerp(sh.colour, {0.97, 0.98, 1.0}, (c - 0.55) * 3.2);
                }
            }
            const double diffuse = std::max(0.0, dx * lx + dy * ly + nz * lz);
            const double light = 0.06 + 0.94 * std::pow(diffuse, 0.8);
            const double fres = std::pow(1 - nz, 2.5) * (thin ? 0.35 : 0.8);
            const double rimLight = fres * (0.25 + 0.75 * std::max(0.0, dx * lx + dy * ly + 0.3));
            double cr_ = sh.colour.r * std::max(light, sh.glow) + rim.r * rimLight;
            double cg = sh.colour.g * std::max(light, sh.glow) + rim.g * rimLight;
            double cb = sh.colour.b * std::max(light, sh.glow) + rim.b * rimLight;
            // Premultiplied ARGB.
            const double a = coverage;
            auto ch = [a](double v) {
                return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * a * 255 + 0.5);
            };
            row[px] = (static_cast<uint32_t>(a * 255 + 0.5) << 24) | (ch(cr_) << 16) | (ch(cg) << 8) | ch(cb);
        }
    }
    cairo_surface_mark_dirty(img.get());
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, img.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace artgen::planets
