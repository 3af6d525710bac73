#pragma once
// An image as the measurement reads it: one brightness a pixel, row 0 at the top as shown.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace measure {

struct GreyImage {
    int64_t width = 0;
    int64_t height = 0;
    std::vector<float> pixels;  // row by row, width * height values

    float at(int64_t x, int64_t y) const { return pixels[std::size_t(y * width + x)]; }
};

}  // namespace measure
