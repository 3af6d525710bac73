#pragma once
// A frame, or a box of one, as luminance: one value a cell (a pixel, or a Bayer frame's 2x2
// block), with whether any sample summed into the cell stood at the top of its range.

#include <cstdint>
#include <vector>

namespace lightcurve {

// Cells from (x0, y0), width by height, in a frame's cells.
struct Box {
    int x0 = 0, y0 = 0, width = 0, height = 0;
};

struct Image {
    Box box;                         // where it lies in the frame
    std::vector<float> values;       // row by row
    std::vector<uint8_t> saturated;  // 1 where a sample is at its top

    float at(int x, int y) const
    {
        return values[std::size_t(y) * std::size_t(box.width) + std::size_t(x)];
    }
};

}  // namespace lightcurve
