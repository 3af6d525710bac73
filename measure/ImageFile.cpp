#include "measure/ImageFile.h"

#include "measure/FitsImage.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace measure {

namespace {

using detail::Refused;

// No codec Qt reads packs more pixels into a byte (deflate's limit is 1032 bytes to one, LZW's
// about 1365 to one, a bilevel image eight pixels a byte): a file claiming more is refused.
constexpr int64_t MaxPixelsPerByte = 16384;

// Samples scaled to 0..1; colour as the mean of its three channels.
GreyImage greyOf(const QImage& read)
{
    GreyImage image;
    image.width = read.width();
    image.height = read.height();
    image.pixels.resize(size_t(image.width * image.height));
    float* out = image.pixels.data();
    const bool deep = read.depth() > 32 || read.format() == QImage::Format_Grayscale16;
    if (read.format() == QImage::Format_Grayscale16 || read.format() == QImage::Format_Grayscale8) {
        const bool wide = read.format() == QImage::Format_Grayscale16;
        for (int y = 0; y < read.height(); ++y) {
            const uchar* line = read.constScanLine(y);
            for (int x = 0; x < read.width(); ++x)
                *out++ = wide ? float(reinterpret_cast<const quint16*>(line)[x]) / 65535.0f
                              : float(line[x]) / 255.0f;
        }
    } else if (deep) {
        const QImage rgb = read.convertToFormat(QImage::Format_RGBX64);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgba64*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x)
                *out++ =
                    float(line[x].red() + line[x].green() + line[x].blue()) / (3.0f * 65535.0f);
        }
    } else {
        const QImage rgb = read.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x)
                *out++ = float(qRed(line[x]) + qGreen(line[x]) + qBlue(line[x])) / (3.0f * 255.0f);
        }
    }
    return image;
}

ImageReading readWithQt(const std::string& path, int64_t fileSize)
{
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return Refused(ImageFault::CannotOpen, file.errorString().toStdString());
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return Refused(ImageFault::NotImage);
    const QSize size = reader.size();
    if (size.isValid()) {
        const int64_t pixels = int64_t(size.width()) * size.height();
        const std::string dims = std::to_string(size.width()) + "x" + std::to_string(size.height());
        if (pixels > MaxPixels)
            return Refused(ImageFault::TooLarge, dims);
        if (pixels > fileSize * MaxPixelsPerByte)
            return Refused(ImageFault::Damaged,
                           dims + " in " + std::to_string(fileSize) + " bytes");
    }
    QImage read;
    if (!reader.read(&read) || read.isNull())
        return Refused(ImageFault::Damaged, reader.errorString().toStdString());
    if (int64_t(read.width()) * read.height() > MaxPixels)
        return Refused(ImageFault::TooLarge,
                       std::to_string(read.width()) + "x" + std::to_string(read.height()));
    ImageReading r;
    r.image = greyOf(read);
    return r;
}

}  // namespace

ImageReading ReadImage(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error)
        return Refused(ImageFault::CannotOpen, error.message());
    if (!fs::is_regular_file(status))
        return Refused(ImageFault::NotFile);
    const auto size = fs::file_size(path, error);
    if (error)
        return Refused(ImageFault::CannotOpen, error.message());

    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Refused(ImageFault::CannotOpen, std::strerror(errno));
    // Every FITS file begins with this card's first nine characters.
    constexpr char FitsStart[] = "SIMPLE  =";
    char head[sizeof FitsStart - 1] = {};
    in.read(head, sizeof head);
    if (in.gcount() == sizeof head && std::memcmp(head, FitsStart, sizeof head) == 0)
        return detail::ReadFitsImage(path, int64_t(size));
    return readWithQt(path, int64_t(size));
}

}  // namespace measure
