#pragma once
// The FITS half of ReadImage: the primary HDU's 2-D image through CFITSIO.

#include "measure/ImageFile.h"

#include <cstdint>
#include <string>

namespace measure::detail {

// The regular file at path, fileSize bytes long, that begins as a FITS file does.
ImageReading ReadFitsImage(const std::string& path, int64_t fileSize);

ImageReading Refused(ImageFault fault, std::string detail = {});

}  // namespace measure::detail
