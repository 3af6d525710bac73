// Images read for measuring: every format written here and read back, values and orientation
// kept; damaged and hostile files refused with the fault that names them.

#include "measure/ImageFile.h"
#include "tests/measure/SyntheticDisk.h"

#include <QBuffer>
#include <QImageWriter>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using measure::ImageFault;

class ImageFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("measure-images-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    void writeBytes(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good());
    }

    fs::path folder_;
};

// A small disk, wider than high so that a transposition shows.
syntheticdisk::Scene smallScene()
{
    syntheticdisk::Scene s;
    s.width = 64;
    s.height = 40;
    s.cx = 30.5;
    s.cy = 21;
    s.req = 16;
    s.noise = 0;
    s.subsamples = 2;
    return s;
}

struct QtRow {
    const char* file;
    const char* format;  // Qt's writer
    QImage::Format pixels;
    double maxError;   // largest difference from the brightness written
    double meanError;  // and the mean
};

const QtRow QtRows[] = {
    {"grey8.png", "png", QImage::Format_Grayscale8, 0.5 / 255 + 1e-6, 0.5 / 255},
    {"grey16.png", "png", QImage::Format_Grayscale16, 0.5 / 65535 + 1e-7, 0.5 / 65535},
    {"colour8.png", "png", QImage::Format_RGB32, 0.5 / 255 + 1e-6, 0.5 / 255},
    {"colour16.png", "png", QImage::Format_RGBX64, 0.5 / 65535 + 1e-7, 0.5 / 65535},
    {"grey8.tif", "tiff", QImage::Format_Grayscale8, 0.5 / 255 + 1e-6, 0.5 / 255},
    {"grey16.tif", "tiff", QImage::Format_Grayscale16, 0.5 / 65535 + 1e-7, 0.5 / 65535},
    {"colour8.tiff", "tiff", QImage::Format_RGB32, 0.5 / 255 + 1e-6, 0.5 / 255},
    {"colour16.tif", "tiff", QImage::Format_RGBX64, 0.5 / 65535 + 1e-7, 0.5 / 65535},
    // JPEG is lossy and 8-bit only.
    {"grey8.jpg", "jpeg", QImage::Format_Grayscale8, 0.08, 0.01},
    {"colour8.jpeg", "jpeg", QImage::Format_RGB32, 0.08, 0.01},
};

TEST_F(ImageFileTest, QtFormatsKeepTheirValues)
{
    const syntheticdisk::Scene s = smallScene();
    const std::vector<double> brightness = syntheticdisk::render(s);
    for (const QtRow& row : QtRows) {
        QImageWriter writer(QString::fromStdString(path(row.file)), row.format);
        writer.setQuality(98);
        ASSERT_TRUE(writer.write(syntheticdisk::toImage(brightness, s.width, s.height, row.pixels)))
            << row.file << ": " << writer.errorString().toStdString();
        const measure::ImageReading r = measure::ReadImage(path(row.file));
        ASSERT_TRUE(r.image) << row.file << ": " << r.detail;
        ASSERT_EQ(r.image->width, s.width) << row.file;
        ASSERT_EQ(r.image->height, s.height) << row.file;
        double worst = 0;
        double total = 0;
        for (size_t i = 0; i < brightness.size(); ++i) {
            const double e = std::abs(r.image->pixels[i] - brightness[i]);
            worst = std::max(worst, e);
            total += e;
        }
        EXPECT_LE(worst, row.maxError) << row.file;
        EXPECT_LE(total / double(brightness.size()), row.meanError) << row.file;
    }
}

// A FITS primary HDU: the cards given after SIMPLE, each padded to 80 characters, END, the
// header padded to 2880 bytes, then data bytes padded likewise (or not at all when cut).
std::string fits(const std::vector<std::string>& cards, const std::string& data, bool end = true,
                 bool padData = true)
{
    std::string header;
    std::vector<std::string> all = {"SIMPLE  =                    T"};
    all.insert(all.end(), cards.begin(), cards.end());
    if (end)
        all.push_back("END");
    for (std::string card : all) {
        card.resize(80, ' ');
        header += card;
    }
    header.resize((header.size() + 2879) / 2880 * 2880, ' ');
    std::string padded = data;
    if (padData)
        padded.resize((data.size() + 2879) / 2880 * 2880, '\0');
    return header + padded;
}

std::string card(const std::string& keyword, const std::string& value)
{
    std::string c = keyword;
    c.resize(8, ' ');
    std::string v = value;
    v.insert(0, v.size() < 20 ? 20 - v.size() : 0, ' ');
    return c + "= " + v;
}

// The big-endian bytes of value, as FITS stores every number.
template <class T>
void putBigEndian(std::string& bytes, T value)
{
    using U = std::conditional_t<
        sizeof(T) == 1, uint8_t,
        std::conditional_t<sizeof(T) == 2, uint16_t,
                           std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    const U u = std::bit_cast<U>(value);
    for (int i = int(sizeof(T)) - 1; i >= 0; --i)
        bytes += char(u >> (8 * i) & 0xff);
}

struct FitsRow {
    int bitpix;
    double bzero, bscale;
    std::function<void(std::string&, int64_t x, int64_t row)> put;  // stores a stored value
    std::function<double(int64_t x, int64_t row)> physical;         // what it means
};

TEST_F(ImageFileTest, FitsOfEveryBitpixWithBzeroAndBscale)
{
    constexpr int64_t W = 7;
    constexpr int64_t H = 5;
    const auto raw = [](int64_t x, int64_t row) { return double(x * 10 + row); };
    const FitsRow rows[] = {
        {8, 0, 1,
         [&](std::string& b, int64_t x, int64_t r) { putBigEndian(b, uint8_t(raw(x, r) * 3)); },
         [&](int64_t x, int64_t r) { return raw(x, r) * 3; }},
        // The unsigned 16-bit convention: BZERO 32768.
        {16, 32768, 1,
         [&](std::string& b, int64_t x, int64_t r) {
             putBigEndian(b, int16_t(raw(x, r) * 500 - 32768));
         },
         [&](int64_t x, int64_t r) { return raw(x, r) * 500; }},
        {32, -100, 0.5,
         [&](std::string& b, int64_t x, int64_t r) {
             putBigEndian(b, int32_t(raw(x, r) * 1000 - 7));
         },
         [&](int64_t x, int64_t r) { return -100 + 0.5 * (raw(x, r) * 1000 - 7); }},
        {-32, 0, 1,
         [&](std::string& b, int64_t x, int64_t r) { putBigEndian(b, float(raw(x, r) / 8)); },
         [&](int64_t x, int64_t r) { return raw(x, r) / 8; }},
        {-64, 1, 2,
         [&](std::string& b, int64_t x, int64_t r) { putBigEndian(b, double(raw(x, r) * 1e-3)); },
         [&](int64_t x, int64_t r) { return 1 + 2 * raw(x, r) * 1e-3; }},
    };
    for (const FitsRow& row : rows) {
        std::string data;
        for (int64_t r = 0; r < H; ++r)
            for (int64_t x = 0; x < W; ++x)
                row.put(data, x, r);
        const std::string name = "bitpix" + std::to_string(row.bitpix) + ".fits";
        writeBytes(name, fits({card("BITPIX", std::to_string(row.bitpix)), card("NAXIS", "2"),
                               card("NAXIS1", std::to_string(W)), card("NAXIS2", std::to_string(H)),
                               card("BZERO", std::to_string(row.bzero)),
                               card("BSCALE", std::to_string(row.bscale))},
                              data));
        const measure::ImageReading r = measure::ReadImage(path(name));
        ASSERT_TRUE(r.image) << name << ": " << r.detail;
        ASSERT_EQ(r.image->width, W);
        ASSERT_EQ(r.image->height, H);
        // The first row is shown at the bottom.
        for (int64_t y = 0; y < H; ++y)
            for (int64_t x = 0; x < W; ++x) {
                const double want = row.physical(x, H - 1 - y);
                EXPECT_NEAR(r.image->at(x, y), want, 1e-6 * std::max(1.0, std::abs(want)))
                    << name << " " << x << "," << y;
            }
    }
}

TEST_F(ImageFileTest, FitsBlankPixelsReadAsTheLowest)
{
    std::string data;
    for (const float v : {3.0f, std::numeric_limits<float>::quiet_NaN(), 2.0f, 5.0f})
        putBigEndian(data, v);
    writeBytes("blank.fits", fits({card("BITPIX", "-32"), card("NAXIS", "2"), card("NAXIS1", "2"),
                                   card("NAXIS2", "2")},
                                  data));
    const measure::ImageReading r = measure::ReadImage(path("blank.fits"));
    ASSERT_TRUE(r.image) << r.detail;
    EXPECT_EQ(r.image->pixels, (std::vector<float>{2, 5, 3, 2}));
}

// A PNG chunk: its length, type, data and CRC-32.
std::string pngChunk(const std::string& type, const std::string& data)
{
    std::string chunk;
    putBigEndian(chunk, uint32_t(data.size()));
    const std::string body = type + data;
    uint32_t crc = 0xffffffff;
    for (const char c : body) {
        crc ^= uint8_t(c);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xedb88320 : crc >> 1;
    }
    chunk += body;
    putBigEndian(chunk, crc ^ 0xffffffff);
    return chunk;
}

// The PNG signature, an IHDR of the given size (8-bit grey) and a few bytes of pixel data.
std::string pngHeaderOnly(uint32_t width, uint32_t height)
{
    std::string header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    header += std::string("\x08\x00\x00\x00\x00", 5);
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", "\x78\x9c\x03\x00");
}

TEST_F(ImageFileTest, DamagedAndHostileFilesAreRefused)
{
    // A real PNG to cut short.
    const syntheticdisk::Scene s = smallScene();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    syntheticdisk::toImage(syntheticdisk::render(s), s.width, s.height, QImage::Format_Grayscale16)
        .save(&buffer, "png");
    const auto flat = [](int naxis, const std::string& sizes) {
        std::vector<std::string> c = {card("BITPIX", "16"), card("NAXIS", std::to_string(naxis))};
        int k = 1;
        for (size_t at = 0; at < sizes.size();) {
            const size_t comma = std::min(sizes.find(',', at), sizes.size());
            c.push_back(card("NAXIS" + std::to_string(k++), sizes.substr(at, comma - at)));
            at = comma + 1;
        }
        return c;
    };
    struct Row {
        const char* name;
        std::string bytes;
        ImageFault fault;
    };
    const std::vector<Row> rows = {
        {"empty.png", "", ImageFault::NotImage},
        {"words.png", "not an image at all, only words", ImageFault::NotImage},
        {"cut.png", png.left(png.size() / 2).toStdString(), ImageFault::Damaged},
        // 900 M pixels claimed.
        {"vast.png", pngHeaderOnly(30000, 30000), ImageFault::TooLarge},
        // 16 M pixels in 49 bytes: more than any codec packs.
        {"bomb.png", pngHeaderOnly(4000, 4000), ImageFault::Damaged},
        {"short.fits", fits(flat(2, "8000,8000"), std::string(2880, '\0')), ImageFault::Damaged},
        {"cutdata.fits", fits(flat(2, "40,30"), std::string(2000, '\0'), true, false),
         ImageFault::Damaged},
        {"vast.fits", fits(flat(2, "100000,100000"), ""), ImageFault::TooLarge},
        {"cube.fits", fits(flat(3, "4,4,3"), std::string(96, '\0')), ImageFault::NotFlat},
        {"line.fits", fits(flat(1, "16"), std::string(32, '\0')), ImageFault::NotFlat},
        {"nothing.fits", fits(flat(0, ""), ""), ImageFault::NotFlat},
        {"noend.fits", fits(flat(2, "4,4"), std::string(32, '\0'), false), ImageFault::Damaged},
        {"bitpix.fits",
         fits({card("BITPIX", "12"), card("NAXIS", "2"), card("NAXIS1", "4"), card("NAXIS2", "4")},
              std::string(32, '\0')),
         ImageFault::Damaged},
        {"negative.fits", fits(flat(2, "-4,4"), std::string(32, '\0')), ImageFault::Damaged},
    };
    for (const Row& row : rows) {
        writeBytes(row.name, row.bytes);
        const measure::ImageReading r = measure::ReadImage(path(row.name));
        EXPECT_FALSE(r.image) << row.name;
        EXPECT_EQ(int(r.fault), int(row.fault)) << row.name << ": " << r.detail;
    }

    // A plane of a cube whose third axis is 1 is an image.
    writeBytes("plane.fits", fits(flat(3, "4,2,1"), std::string(16, '\0')));
    EXPECT_TRUE(measure::ReadImage(path("plane.fits")).image);

    EXPECT_EQ(measure::ReadImage(path("missing.png")).fault, ImageFault::CannotOpen);
    EXPECT_EQ(measure::ReadImage(folder_.string()).fault, ImageFault::NotFile);
    EXPECT_EQ(measure::ReadImage("/dev/zero").fault, ImageFault::NotFile);
}

}  // namespace
