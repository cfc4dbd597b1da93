#pragma once

#include <QPixmap>

namespace zt::options {

inline constexpr int kBannerWidth = 400;
inline constexpr int kBannerHeight = 160;

// The banner at the top of the window: deep space, a lit planet, a ship and the title. Drawn the same on
// every start (fixed star seed).
QPixmap DrawBanner();

} // namespace zt::options
