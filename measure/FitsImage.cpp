#include "measure/FitsImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fitsio.h>
#include <limits>
#include <memory>

namespace measure::detail {

namespace {

struct Closer {
    void operator()(fitsfile* f) const
    {
        int status = 0;
        fits_close_file(f, &status);
    }
};

std::string fitsReason(int status)
{
    std::array<char, FLEN_STATUS> text{};
    fits_get_errstatus(status, text.data());
    fits_clear_errmsg();
    return text.data();
}

// Blank pixels (NaN) and infinities read as the image's lowest value, the sky's side.
void fillUnvalued(std::vector<float>& pixels)
{
    float lowest = std::numeric_limits<float>::infinity();
    for (const float p : pixels)
        if (std::isfinite(p) && p < lowest)
            lowest = p;
    if (!std::isfinite(lowest))
        lowest = 0;
    for (float& p : pixels)
        if (!std::isfinite(p))
            p = lowest;
}

}  // namespace

ImageReading Refused(ImageFault fault, std::string detail)
{
    ImageReading r;
    r.fault = fault;
    r.detail = std::move(detail);
    return r;
}

ImageReading ReadFitsImage(const std::string& path, int64_t fileSize)
{
    // The disk-file opener takes the name as it is: no extended syntax, no URLs, no filters.
    fitsfile* opened = nullptr;
    int status = 0;
    if (fits_open_diskfile(&opened, path.c_str(), READONLY, &status))
        return Refused(ImageFault::Damaged, fitsReason(status));
    const std::unique_ptr<fitsfile, Closer> file(opened);

    constexpr int MaxAxes = 9;
    int bitpix = 0;
    int naxis = 0;
    std::array<LONGLONG, MaxAxes> naxes{};
    if (fits_get_img_paramll(file.get(), MaxAxes, &bitpix, &naxis, naxes.data(), &status))
        return Refused(ImageFault::Damaged, fitsReason(status));
    // Axes past the second of length 1 keep the image flat.
    bool flat = naxis >= 2 && naxis <= MaxAxes;
    std::string axes;
    for (int k = 0; k < std::min(naxis, MaxAxes); ++k) {
        if (k > 0)
            axes += 'x';
        axes += std::to_string(naxes[size_t(k)]);
        if (k >= 2 && naxes[size_t(k)] != 1)
            flat = false;
    }
    if (!flat)
        return Refused(ImageFault::NotFlat, "NAXIS " + std::to_string(naxis) + " " + axes);
    const int64_t width = naxes[0];
    const int64_t height = naxes[1];
    if (width <= 0 || height <= 0)
        return Refused(ImageFault::Damaged, "no pixels: " + axes);
    if (width > MaxPixels || height > MaxPixels || width * height > MaxPixels)
        return Refused(ImageFault::TooLarge, axes);

    LONGLONG headStart = 0;
    LONGLONG dataStart = 0;
    LONGLONG dataEnd = 0;
    if (fits_get_hduaddrll(file.get(), &headStart, &dataStart, &dataEnd, &status))
        return Refused(ImageFault::Damaged, fitsReason(status));
    const int64_t bytes = width * height * (std::abs(bitpix) / 8);
    if (dataStart < 0 || dataStart > fileSize || bytes > fileSize - dataStart)
        return Refused(ImageFault::Damaged, "the data stop short of the " + std::to_string(bytes) +
                                                " bytes the header gives");

    GreyImage image;
    image.width = width;
    image.height = height;
    std::vector<float> rows(size_t(width * height));
    int anyBlank = 0;
    // BZERO and BSCALE are applied by the reader; a -64 value beyond float's range is clamped.
    fits_read_img(file.get(), TFLOAT, 1, width * height, nullptr, rows.data(), &anyBlank, &status);
    if (status == NUM_OVERFLOW) {
        status = 0;
        fits_clear_errmsg();
    }
    if (status)
        return Refused(ImageFault::Damaged, fitsReason(status));
    fillUnvalued(rows);

    // The first row is the bottom one.
    image.pixels.resize(rows.size());
    for (int64_t y = 0; y < height; ++y)
        std::copy_n(rows.begin() + (height - 1 - y) * width, width,
                    image.pixels.begin() + y * width);
    ImageReading r;
    r.image = std::move(image);
    return r;
}

}  // namespace measure::detail
