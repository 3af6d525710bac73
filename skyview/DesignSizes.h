#pragma once
// The sizes the window is designed at: every drawing size scales from these.

#include <array>
#include <cstdint>

namespace skyview {

// The window width, in twips, at which the display scale is 1.
constexpr double DesignWidth = 13100;

// Drawing radii in twips of Jupiter and the moons I..IV before the first layout; the moons
// never get smaller than this, however narrow the window.
constexpr std::array<int32_t, 5> BaseRadius{190, 17, 16, 22, 20};

// Jupiter's fill and outline, 0x00BBGGRR light orange; the spot is outlined in it too.
constexpr uint32_t JupiterColour = 0x4FBEFF;

}  // namespace skyview
