/*
 * Reads and writes OpenEXR images one row at a time through the OpenEXR library, which sees the
 * job's bytes and output file only through two small stream adapters. Loading takes the colour
 * data and XMP from the header, derives the sample layout from the channel names, then decodes
 * each row into one reused buffer and hands it to the job. Saving runs the other way, always in
 * half floats, packing each row and multiplying in the alpha before the library takes it. Both
 * directions describe their buffer to the library with the same function, so channel names and
 * sample order agree.
 */
#include "io/adapter/load_job.h"
#include "io/adapter/save_job.h"
#include "io/codecs/codecs.h"

#include <ImfChannelList.h>
#include <ImfFrameBuffer.h>
#include <ImfHeader.h>
#include <ImfIO.h>
#include <ImfInputFile.h>
#include <ImfOutputFile.h>
#include <ImfStandardAttributes.h>
#include <ImfStringAttribute.h>

namespace vlx::io {

namespace {

constexpr char kXmpAttribute[] = "xmp";

class Input : public Imf::IStream {
public:
    explicit Input(ByteView bytes) : IStream("image"), size_(bytes.size()), reader_(bytes, std::endian::little) {}

    bool read(char* target, int count) override
    {
        std::ranges::copy(reader_.take(count), target);
        // The result tells the library whether anything is left after this read, so a read that
        // ends exactly at the last byte still delivers its data but returns false.
        return reader_.remaining() > 0;
    }
    // The position is derived from what remains, so the reader that a seek installs has to run to
    // the same end as the first one.
    uint64_t tellg() override { return size_ - reader_.remaining(); }
    void seekg(uint64_t position) override { reader_ = reader_.at(position); }

private:
    size_t size_;
    ByteReader reader_;
};

class Output : public Imf::OStream {
public:
    explicit Output(OutputFile& file) : OStream("image"), file_(file) {}

    void write(const char* source, int count) override { file_.write(asBytes({source, size_t(count)})); }
    uint64_t tellp() override { return file_.position(); }
    // The library seeks back to fill in its table of row offsets once the rows are written, so the
    // output has to be seekable.
    void seekp(uint64_t position) override { file_.seek(int64_t(position)); }

private:
    OutputFile& file_;
};

/// Lets every row of the file use the same interleaved `samples`, whose first pixel is that of column `left`.
Imf::FrameBuffer rowBuffer(uint8_t* samples, const SampleLayout& layout, int left)
{
    // Alpha comes last in both names, so the first samplesPerPixel() letters are right with or
    // without it: three samples give R, G and B.
    const std::string_view names = layout.colors == 1 ? "YA" : "RGBA";
    const auto pixelBytes = ptrdiff_t(layout.rowBytes(1));
    Imf::FrameBuffer buffer;
    // With half RGBA and `left` 100, a pixel has 8 bytes and green starts at samples + 2 - 800;
    // column 100 adds 800 and lands on samples + 2.
    for (int i = 0; i < layout.samplesPerPixel(); ++i) {
        // The library adds x times the pixel's size from the file's left edge on, so the origin lies before the row
        // where the file is read from its middle, and is kept as a number.
        const intptr_t origin = intptr_t(samples) + intptr_t(i) * layout.bytesPerSample() - intptr_t(left) * pixelBytes;
        auto* const base = reinterpret_cast<char*>(origin); // NOLINT(performance-no-int-to-ptr)
        buffer.insert(
            std::string(1, names[i]),
            Imf::Slice(layout.depth == tPixelType::rgbaHalf ? Imf::HALF : Imf::FLOAT, base, pixelBytes, /*yStride=*/0));
    }
    return buffer;
}

SampleLayout layoutOf(const Imf::ChannelList& channels)
{
    // Green stands for a colour image and decides the depth for all channels; the library converts
    // the others to it on reading. Luminance with subsampled chroma, recognised by RY, is refused.
    const Imf::Channel* green = channels.findChannel("G");
    const Imf::Channel* main = green ? green : channels.findChannel("Y");
    require(main && !channels.findChannel("RY"), "no RGB or grey image");
    return {main->type == Imf::HALF ? tPixelType::rgbaHalf : tPixelType::rgbaFloat, green ? 3 : 1,
            channels.findChannel("A") != nullptr, /*premultiplied=*/true};
}

void load(LoadJob& job)
{
    job.requireSignature(job.startsWith("\x76\x2F\x31\x01"), "no OpenEXR file");
    // The library sizes its tables by the header before we get to see it.
    [[maybe_unused]] static const bool limited = [] {
        Imf::Header::setMaxImageSize(kLongestSide, kLongestSide);
        Imf::Header::setMaxTileSize(/*width=*/8192, /*height=*/8192);
        return true;
    }();
    Input input(job.bytes());
    Imf::InputFile file(input, /*threads=*/0);
    const Imf::Header& header = file.header();
    if (Imf::hasChromaticities(header)) {
        const Imf::Chromaticities& c = Imf::chromaticities(header);
        job.setPrimaries({{c.red.x, c.red.y}, {c.green.x, c.green.y}, {c.blue.x, c.blue.y}, {c.white.x, c.white.y}});
    }
    if (const auto* xmp = header.findTypedAttribute<Imf::StringAttribute>(kXmpAttribute))
        job.setXmp(asBytes(xmp->value()));

    const SampleLayout layout = layoutOf(header.channels());
    // Both corners of the window are inclusive, hence the + 1: columns 100 to 199 are 100 wide.
    // The corners may be negative or far apart, so the subtraction is done in 64 bits.
    const Imath::Box2i area = header.dataWindow();
    if (!job.begin(int64_t{area.max.x} - area.min.x + 1, int64_t{area.max.y} - area.min.y + 1, layout.depth))
        return;
    Bytes samples(layout.rowBytes(job.width()));
    file.setFrameBuffer(rowBuffer(samples.data(), layout, area.min.x));
    for (int y = 0; y < job.height(); ++y) {
        // Rows are addressed in the file's own coordinates, while the job counts from 0.
        file.readPixels(area.min.y + y);
        job.putRow(y, samples.data(), layout);
    }
}

Imf::Header headerFor(const SaveJob& job, const SampleLayout& layout)
{
    Imf::Header header(job.width(), job.height());
    header.compression() = Imf::PIZ_COMPRESSION;
    // These names and the half type have to match the slices of rowBuffer, since the library pairs
    // channels by name and rejects a differing type on writing.
    for (const char name : std::string_view("RGBA", layout.samplesPerPixel()))
        header.channels().insert(std::string(1, name), Imf::Channel(Imf::HALF));
    const Chromaticities space = job.colorSpace().chromaticities();
    const auto point = [](const tCIExyY& p) { return Imath::V2f(float(p.x), float(p.y)); };
    Imf::addChromaticities(header, {point(space.red), point(space.green), point(space.blue), point(space.white)});
    if (!job.xmp().empty())
        header.insert(kXmpAttribute, Imf::StringAttribute(std::string(job.xmp())));
    return header;
}

// Load declares the colours premultiplied, so they are stored that way: 0.8 at alpha 0.5 becomes
// 0.4. Alpha itself stays as it is.
void premultiply(std::span<PixelHalf> pixels)
{
    for (PixelHalf& pixel : pixels)
        for (int i = 0; i < 3; ++i)
            pixel[i] = pixel[i] * pixel[channel::alpha];
}

void save(SaveJob& job)
{
    const SampleLayout layout{.depth = tPixelType::rgbaHalf, .hasAlpha = job.needsAlpha()};
    // Declared before the library's file, whose destructor still writes through it.
    Output output(job.file());
    Imf::OutputFile file(output, headerFor(job, layout), /*threads=*/0);
    Bytes samples(layout.rowBytes(job.width()));
    file.setFrameBuffer(rowBuffer(samples.data(), layout, 0));
    for (int y = 0; y < job.height(); ++y) {
        packSamples(job.rows().pixels(y), layout.depth, layout.hasAlpha, samples.data(), job.width());
        // Only with alpha does a packed pixel have the four halves that the cast relies on.
        if (layout.hasAlpha)
            premultiply({reinterpret_cast<PixelHalf*>(samples.data()), size_t(job.width())});
        // Takes the next row from the buffer, so the rows have to be packed in order from the top.
        file.writePixels();
    }
}

} // namespace

const Format kOpenExr{
    .name = "OpenEXR",
    .filter = "OpenEXR (*.exr)|*.exr",
    .pixelTypes = uint32_t(tPixelType::rgbaHalf),
    .load = load,
    .save = save,
};

} // namespace vlx::io
