/*
 * Turns the merged image of a Photoshop document into rows for a LoadJob. read() walks the file in
 * order, since each part is found by the lengths of those before it: header, palette, resources,
 * layer section, image. Metadata goes to the job before begin(), and pixels are decoded only if
 * that call returns true. The image is stored channel after channel, so one Plane per channel
 * keeps its own place in the file and each output row is interleaved from all of them.
 */
#include "io/adapter/load_job.h"
#include "io/codecs/photoshop.h"

namespace vlx::io::photoshop {

namespace {

// Reads the lengths that grow from four to eight bytes in the large version. Those of the palette
// and the resources stay at four.
uint64_t readLength(ByteReader& reader, bool wide)
{
    return wide ? reader.get<uint64_t>() : reader.get<uint32_t>();
}

void readResources(ByteReader resources, LoadJob& job)
{
    // Four bytes of signature, two of id, two for an empty name and four of length: a shorter tail
    // cannot hold a resource and is ignored.
    constexpr size_t kSmallestResource = 12;
    while (resources.remaining() >= kSmallestResource) {
        resources.take(4); // signature
        const auto id = resources.get<uint16_t>();
        // A name length of 0 skips 1 more byte, 3 skips 3 and 4 skips 5.
        resources.take(resources.get<uint8_t>() | 1); // the name, padded so that it is even with its length
        const ByteView data = resources.take(resources.get<uint32_t>());
        // Data of odd size is followed by a padding byte; the minimum lets the last resource end
        // the section without one.
        resources.take(std::min(data.size() % 2, resources.remaining()));

        if (id == profileResource) {
            job.setProfile(data);
        } else if (id == exifResource) {
            job.setExif(data);
        } else if (id == xmpResource) {
            job.setXmp(data);
        } else if (id == resolutionResource) {
            // Four bytes of units follow each fixed-point value, which puts the second value at
            // offset 8.
            const ByteReader values(data, std::endian::big);
            job.setResolution(values.at(0).get<int32_t>() / double(kFixedOne),
                              values.at(8).get<int32_t>() / double(kFixedOne));
        }
    }
}

/// A negative layer count says that the first extra channel is the transparency and not a stored selection.
bool hasMergedTransparency(ByteReader section, bool wide)
{
    if (section.remaining() == 0)
        return false;
    if (readLength(section, wide) > 0)
        return section.get<int16_t>() < 0;

    // With an ordinary layer length of zero, the count may still lie in the deep layer block.
    // After eight bytes of signature and key comes a length of 4 or 8 bytes, then the count: a key
    // at offset 8 of a standard section puts it at 20.
    constexpr size_t kNearTheStart = 256; // only the mask settings and a few flags come before the deep layers
    const ByteView start = section.at(0).take(std::min(kNearTheStart, section.remaining()));
    const size_t key = asText(start).find(std::string(kBlockSignature) + kDeepLayersKey);
    return key != std::string_view::npos && section.at(key + 8 + (wide ? 8 : 4)).get<int16_t>() < 0;
}

// Fills exactly one row: code 2 copies the next 3 bytes, code -3 repeats the next byte 4 times. A
// run may not cross the end of the row, and bytes left over after a full row are ignored.
void unpackRuns(ByteReader packed, std::span<uint8_t> row)
{
    constexpr int kNoOperation = -128;
    while (!row.empty()) {
        // The count of a run is signed: below zero it repeats the next byte.
        const int code = packed.get<int8_t>(); // NOLINT(bugprone-signed-char-misuse)
        if (code == kNoOperation)
            continue;
        const size_t count = std::abs(code) + 1;
        require(count <= row.size(), "damaged Photoshop data");
        if (code < 0)
            std::ranges::fill(row.first(count), packed.get<uint8_t>());
        else
            std::ranges::copy(packed.take(count), row.begin());
        row = row.subspan(count);
    }
}

/// Hands out the rows of one channel of the merged image from the top down.
struct Plane {
    ByteReader lengths;
    ByteReader data;
    bool isPacked;
    bool wide;

    // Advances the length table when the data is packed, so it must be called once for each row,
    // in order.
    uint32_t nextLength(size_t rowBytes)
    {
        return !isPacked ? uint32_t(rowBytes) : wide ? lengths.get<uint32_t>() : lengths.get<uint16_t>();
    }

    void read(Bytes& row)
    {
        ByteReader stored = data.section(nextLength(row.size()));
        if (isPacked)
            unpackRuns(stored, row);
        else
            std::ranges::copy(stored.take(row.size()), row.begin());
    }
};

void readMergedImage(ByteReader file, LoadJob& job, const SampleLayout& layout, int storedChannels, bool wide)
{
    const auto compression = file.get<uint16_t>();
    require(compression == uncompressed || compression == runLength, "unknown Photoshop compression");
    const bool isPacked = compression == runLength;
    const size_t sampleBytes = layout.bytesPerSample();
    Bytes row(job.width() * sampleBytes);

    // The table covers every stored channel, even those that are not loaded, because the data
    // starts behind it. The product is taken in 64 bits so that it cannot wrap.
    const ByteReader lengths = file.section(isPacked ? uint64_t(storedChannels) * job.height() * (wide ? 4 : 2) : 0);
    std::vector<Plane> planes;
    // Each plane is a copy of next made at the start of its channel; next then skips all rows of
    // that channel by their lengths to reach the following one.
    for (Plane next{lengths, file, isPacked, wide}; std::ssize(planes) < layout.samplesPerPixel();) {
        planes.push_back(next);
        for (int y = 0; y < job.height(); ++y)
            next.data.take(next.nextLength(row.size()));
    }

    Bytes samples(layout.rowBytes(job.width()));
    const size_t pixelBytes = layout.rowBytes(1);
    for (int y = 0; y < job.height(); ++y) {
        for (size_t channel = 0; channel < planes.size(); ++channel) {
            planes[channel].read(row);
            // Samples are big-endian in the file, so the bytes of each are reversed; with one byte
            // this is a plain copy.
            for (size_t x = 0, width = job.width(); x < width; ++x)
                std::reverse_copy(&row[x * sampleBytes], &row[x * sampleBytes] + sampleBytes,
                                  &samples[x * pixelBytes + channel * sampleBytes]);
        }
        job.putRow(y, samples.data(), layout);
    }
}

} // namespace

void read(LoadJob& job, Version version)
{
    constexpr int kMostPixelsPerByte = 64; // a run of 128 in two bytes
    job.requireSignature(job.startsWith(kFileSignature), "no Photoshop document");
    ByteReader file = ByteReader(job.bytes(), std::endian::big).at(4);
    require(Version(file.get<uint16_t>()) == version, "the other kind of Photoshop document");
    const bool wide = version == Version::large;
    file.take(6); // reserved
    const int channels = file.get<uint16_t>();
    const auto height = file.get<uint32_t>();
    const auto width = file.get<uint32_t>();
    const auto bits = file.get<uint16_t>();
    const auto mode = file.get<uint16_t>();
    SampleLayout layout{bits == 16 ? tPixelType::rgba16 : tPixelType::rgba8, mode == greyMode ? 1 : 3};
    require((bits == 8 || bits == 16) && (mode == greyMode || mode == rgbMode) && channels >= layout.colors,
            "unknown kind of Photoshop document");

    file.take(file.get<uint32_t>()); // palette
    readResources(file.section(file.get<uint32_t>()), job);
    // The call stands first so that the layer section is consumed in every case. Behind a
    // short-circuited && the image would be read from the wrong place.
    layout.hasAlpha = hasMergedTransparency(file.section(readLength(file, wide)), wide) && channels > layout.colors;
    if (job.begin(width, height, layout.depth, kMostPixelsPerByte))
        readMergedImage(file, job, layout, channels, wide);
}

} // namespace vlx::io::photoshop
