/*
 * Reads and writes Radiance HDR files, whose pixels are three mantissas with a shared exponent.
 * Loading takes the text header, which yields a gain, then the size line, then the rows, each
 * unpacked into Rgbe values and scaled to floats. Saving goes the opposite way, with toRgbe() and
 * encodeChannel() as counterparts of fromRgbe() and readEncodedChannel(). Both directions ask
 * canEncodeRuns() whether a row may be packed, so a change to its limits affects files in both.
 */
#include "io/adapter/load_job.h"
#include "io/adapter/save_job.h"
#include "io/codecs/codecs.h"

#include <iomanip>
#include <sstream>

namespace vlx::io {

namespace {

/// Red, green and blue mantissas with one exponent.
using Rgbe = std::array<uint8_t, 4>;

constexpr int kExponentBias = 128;
constexpr int kRunFlag = 128;
constexpr uint8_t kEncodedRowMark = 2;

// A packed row starts with its width in two bytes, the first of which must stay below 128, hence
// the limit of 32767.
bool canEncodeRuns(int width)
{
    return width >= 8 && width <= INT16_MAX;
}

// An exponent byte of 0 means black whatever the mantissas. With a gain of 1, {128, 64, 0, 129}
// has the scale 2^(129 - 128 - 8) = 1/128 and gives red 1, green 0.5 and blue 0. PixelFloat starts
// with blue, so the order is reversed.
PixelFloat fromRgbe(const Rgbe& pixel, float gain)
{
    const float scale = pixel[3] == 0 ? 0 : std::ldexp(gain, pixel[3] - kExponentBias - 8);
    return {pixel[2] * scale, pixel[1] * scale, pixel[0] * scale, 1};
}

Rgbe toRgbe(const PixelFloat& pixel)
{
    // The comparison is false for NaN as well, so NaN and negative values become 0, and infinity
    // becomes 1e37. With the lower limit of 1e-32 this keeps the exponent byte between 22 and 251.
    const auto limited = [&](int channel) { return pixel[channel] > 0 ? std::min(pixel[channel], 1e37f) : 0.0f; };
    const float red = limited(channel::red), green = limited(channel::green), blue = limited(channel::blue);
    const float largest = std::max({red, green, blue});
    if (largest < 1e-32f)
        return {};
    int exponent = 0;
    // For 0.999, exponent 0 would give 0.999 * 256 + 0.5 = 256.2, too much for a byte. The factor
    // lifts it just above 1, so the exponent becomes 1 and the mantissa 128.
    std::frexp(largest * (512.0f / 511), &exponent); // what would round to 256 takes the next exponent
    const float scale = std::ldexp(256.0f, -exponent);
    const auto mantissa = [&](float value) { return uint8_t(std::min(value * scale + 0.5f, 255.0f)); };
    return {mantissa(red), mantissa(green), mantissa(blue), uint8_t(exponent + kExponentBias)};
}

std::istringstream readLine(ByteReader& file)
{
    // Keeps a file without line breaks from being gathered into one huge string.
    constexpr size_t kLongestLine = 1 << 16;
    std::string line;
    for (char character; (character = file.get<char>()) != '\n'; line += character)
        require(line.size() < kLongestLine, "damaged Radiance header");
    std::istringstream stream(line);
    // The header has decimal points whatever the locale of the program.
    stream.imbue(std::locale::classic());
    return stream;
}

/// Answers the factor that undoes the exposures which programs have applied to the file.
float readHeader(ByteReader& file, LoadJob& job)
{
    float gain = 1;
    for (std::string key;;) {
        std::istringstream line = readLine(file);
        // getline() fails on an empty line, and that ends the header. A comment without '=' comes
        // back whole as the key and is passed over.
        if (!std::getline(line, key, '='))
            return gain;
        Chromaticities c;
        float exposure = 0;
        // Exposures accumulate: lines with 2 and 4 leave a gain of 1/8. Exposures that are not
        // positive and incomplete primaries are ignored, whereas another FORMAT is refused; a
        // missing one is accepted.
        if (key == "FORMAT")
            require(line >> key && key == "32-bit_rle_rgbe", "no RGB file");
        else if (key == "EXPOSURE" && line >> exposure && exposure > 0)
            gain /= exposure;
        else if (key == "PRIMARIES" &&
                 line >> c.red.x >> c.red.y >> c.green.x >> c.green.y >> c.blue.x >> c.blue.y >> c.white.x >> c.white.y)
            job.setPrimaries(c);
    }
}

void readEncodedChannel(ByteReader& file, std::span<Rgbe> row, int channel)
{
    for (size_t x = 0; x < row.size();) {
        // Codes above 128 are runs, the others literals: 131 7 stands for three 7s, and 2 5 9 for
        // the bytes 5 and 9. A count of 0 is refused because x would not advance.
        const auto code = file.get<uint8_t>();
        const bool isRun = code > kRunFlag;
        const size_t count = isRun ? code - kRunFlag : code;
        require(count > 0 && count <= row.size() - x, "damaged Radiance data");
        const ByteView values = file.take(isRun ? 1 : count);
        for (size_t i = 0; i < count; ++i)
            row[x++][channel] = values[isRun ? 0 : i];
    }
}

void readRow(ByteReader& file, std::span<Rgbe> row)
{
    // Looks ahead through a copy of the reader, so a plain row still has its first pixel to read.
    const ByteView mark = ByteReader(file).take(4);
    if (canEncodeRuns(int(row.size())) && mark[0] == kEncodedRowMark && mark[1] == kEncodedRowMark && mark[2] < 128) {
        file.take(2);
        require(file.get<uint16_t>() == row.size(), "damaged Radiance data");
        // All reds come first, then the greens, the blues and the exponents.
        for (int channel = 0; channel < 4; ++channel)
            readEncodedChannel(file, row, channel);
        return;
    }
    for (Rgbe& pixel : row)
        std::ranges::copy(file.take(pixel.size()), pixel.begin());
}

void load(LoadJob& job)
{
    // 127 pixels in 8 bytes are 15.9 per byte, rounded up.
    constexpr int kMostPixelsPerByte = 16; // a run of 127 in two bytes for each channel
    job.requireSignature(job.startsWith("#?RADIANCE") || job.startsWith("#?RGBE"), "no Radiance file");
    ByteReader file(job.bytes(), std::endian::big);
    const float gain = readHeader(file, job);
    std::string rowOrder, columnOrder;
    int64_t width = 0, height = 0;
    readLine(file) >> rowOrder >> height >> columnOrder >> width;
    require((rowOrder == "-Y" || rowOrder == "+Y") && columnOrder == "+X", "unknown Radiance orientation");
    if (!job.begin(width, height, tPixelType::rgbaFloat, kMostPixelsPerByte))
        return;

    std::vector<Rgbe> row(width);
    for (int y = 0; y < job.height(); ++y) {
        readRow(file, row);
        // With +Y the bottom row comes first: of 100 rows, the first one read goes to row 99.
        job.fillRow(rowOrder == "-Y" ? y : job.height() - 1 - y, [&](uint8_t* pixels) {
            std::ranges::transform(row, reinterpret_cast<PixelFloat*>(pixels),
                                   [&](const Rgbe& pixel) { return fromRgbe(pixel, gain); });
        });
    }
}

// The inverse of readEncodedChannel(): 5 5 5 5 5 9 becomes 133 5 1 9. Runs have 4 to 127 bytes and
// literals 1 to 128, since the code 128 still counts as a literal.
void encodeChannel(std::span<const Rgbe> row, int channel, Bytes& out)
{
    constexpr size_t kShortestRun = 4;
    const auto runAt = [&](size_t x, size_t longest) {
        size_t length = 1;
        while (length < longest && x + length < row.size() && row[x + length][channel] == row[x][channel])
            ++length;
        return length;
    };
    for (size_t x = 0; x < row.size();) {
        if (const size_t run = runAt(x, kRunFlag - 1); run >= kShortestRun) {
            out.insert(out.end(), {uint8_t(kRunFlag + run), row[x][channel]});
            x += run;
            continue;
        }
        // An index and not a pointer, because push_back() may move the buffer. No long run starts
        // at x here, so the loop takes at least one byte and the outer loop advances.
        const size_t countIndex = out.size();
        for (out.push_back(0); x < row.size() && out[countIndex] < kRunFlag && runAt(x, kShortestRun) < kShortestRun;
             ++x) {
            out.push_back(row[x][channel]);
            ++out[countIndex];
        }
    }
}

std::string headerFor(const SaveJob& job)
{
    std::ostringstream header;
    // Another locale could write decimal commas or group the digits of the size, which
    // readLine()'s classic stream would not parse.
    header.imbue(std::locale::classic());
    header << "#?RADIANCE\nSOFTWARE=" << job.record().programTitle << "\nPRIMARIES=" << std::fixed
           << std::setprecision(4);
    // readHeader() expects the points in this order. No EXPOSURE is written, so the file loads
    // with a gain of 1.
    const Chromaticities space = job.colorSpace().chromaticities();
    for (const tCIExyY& point : {space.red, space.green, space.blue, space.white})
        header << ' ' << point.x << ' ' << point.y;
    header << "\nFORMAT=32-bit_rle_rgbe\n\n-Y " << job.height() << " +X " << job.width() << '\n';
    return header.str();
}

void save(SaveJob& job)
{
    job.file().write(asBytes(headerFor(job)));
    std::vector<Rgbe> row(job.width());
    for (int y = 0; y < job.height(); ++y) {
        const auto* pixels = reinterpret_cast<const PixelFloat*>(job.rows().pixels(y));
        std::transform(pixels, pixels + job.width(), row.begin(), toRgbe);
        ByteWriter out(std::endian::big);
        // A packed row opens with 2 2 and its width, so 1920 gives 2 2 7 128. Rows of a width
        // outside the limits are stored as plain four-byte pixels without a mark.
        if (canEncodeRuns(job.width())) {
            out.put<uint8_t>(kEncodedRowMark, kEncodedRowMark);
            out.put<uint16_t>(job.width());
            for (int channel = 0; channel < 4; ++channel)
                encodeChannel(row, channel, out.bytes);
        } else {
            out.append(ByteView(row.front().data(), row.size() * sizeof(Rgbe)));
        }
        job.file().write(out.bytes);
    }
}

} // namespace

const Format kRadiance{
    .name = "Radiance HDR",
    .filter = "Radiance HDR (*.hdr)|*.hdr",
    .pixelTypes = uint32_t(tPixelType::rgbaFloat),
    .load = load,
    .save = save,
};

} // namespace vlx::io
