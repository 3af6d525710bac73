#pragma once
// An image file read for measuring: PNG, TIFF and JPEG (8 or 16 bits, grey or colour) through
// Qt's image plugins, FITS 2-D images of any BITPIX, BZERO and BSCALE applied, through CFITSIO.
// Colour becomes the mean of its channels; 8- and 16-bit samples are scaled to 0..1, FITS keeps
// its physical values and is turned so its first row is at the bottom, as FITS viewers show it.
// Files are untrusted: only regular files, sizes checked in 64 bits, nothing allocated for a
// size a header claims beyond what the file can hold.

#include "measure/GreyImage.h"

#include <optional>
#include <string>

namespace measure {

enum class ImageFault {
    CannotOpen,  // detail: the system's reason
    NotFile,     // a folder, a device, a pipe
    NotImage,    // no format recognised
    Damaged,     // detail: what the decoder or the check says
    NotFlat,     // a FITS image that is not 2-D; detail: its NAXIS values
    TooLarge,    // detail: the width and height
};

struct ImageReading {
    std::optional<GreyImage> image;
    ImageFault fault = ImageFault::NotImage;  // when there is no image
    std::string detail;
};

// The largest image read: 64 M pixels, 256 MB of brightness.
constexpr int64_t MaxPixels = int64_t(1) << 26;

ImageReading ReadImage(const std::string& path);

}  // namespace measure
