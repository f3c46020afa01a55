/*
 * Writes Photoshop documents with run-length packed pixels. write() picks writeFlat() or
 * writeLayered(); both pack the merged image into Planes first, then let writeDocument() put
 * header, layer section and merged image into the file in that order. Layer pixels come from a
 * callback that runs while the layer section is being written, so in a layered save one layer's
 * planes at a time exist beside the merged ones. Lengths that are not known in advance are written
 * as zero and overwritten later.
 */
#include "io/adapter/save_job.h"
#include "io/codecs/photoshop.h"

#include <deque>

namespace vlx::io::photoshop {

namespace {

// This limit also keeps packed rows within their 16-bit lengths: 30000 samples of two bytes are
// 60000 bytes, and literals add at most one byte in 128, 469 in all.
constexpr int kLongestStandardSide = 30000;
constexpr int64_t kLargestStandardFile = INT32_MAX;
// In the order of the planes from compress(). The array also sets the size of ChannelLengths, so
// every layer record lists four channels.
constexpr int16_t kLayerChannelIds[] = {0, 1, 2, /*transparency*/ -1};

// The inverse of the reader's unpackRuns(): 7 7 7 7 9 becomes 253 7 0 9, where 253 is 1 - 4 = -3
// as a byte and 0 announces one literal.
void packRuns(ByteView row, Bytes& packed)
{
    constexpr size_t kLongest = 128;
    // A pair is not worth a run: it takes two bytes either way, and interrupting literals for it
    // would cost another count byte.
    const auto startsRun = [&](size_t x) { return x + 2 < row.size() && row[x] == row[x + 1] && row[x] == row[x + 2]; };
    packed.clear();
    // end++ hands the old end to start and leaves end one further, so every piece holds at least
    // one byte.
    for (size_t start = 0, end = 1; start < row.size(); start = end++) {
        const size_t limit = std::min(start + kLongest, row.size());
        if (startsRun(start)) {
            while (end < limit && row[end] == row[start])
                ++end;
            // At most 128 bytes in a run keep the code at -127 or above, so -128, which the reader
            // skips, is never written.
            packed.insert(packed.end(), {uint8_t(1 - (end - start)), row[start]});
        } else {
            while (end < limit && !startsRun(end))
                ++end;
            packed.push_back(uint8_t(end - start - 1));
            packed.insert(packed.end(), row.begin() + start, row.begin() + end);
        }
    }
}

/// One channel, compressed. It waits in a scratch file, because rows arrive with all their channels but are stored
/// channel after channel.
struct Plane {
    explicit Plane(const QString& neighbour) : data(neighbour) {}

    // Kept in memory because the lengths go into the file ahead of the data. Their width follows
    // the version.
    ByteWriter rowLengths{std::endian::big};
    OutputFile data;
};
using Planes = std::deque<Plane>;

// Holds the state of one save. The position of file_ is the write cursor shared by all methods, so
// they must be called in the order of the file's parts.
class DocumentWriter {
public:
    DocumentWriter(SaveJob& job, Version version)
        : job_(job), file_(job.file()), version_(version), sampleBytes_(getBpp(job.pixelType()) / 4)
    {
        require(isLarge() || std::max(job.width(), job.height()) <= kLongestStandardSide, "too large for this format");
    }

    /// Transparency needs a layer; an opaque image goes without.
    void writeFlat()
    {
        const bool withAlpha = job_.needsAlpha();
        // With alpha the same planes are written twice, as the pixels of the only layer and as the
        // merged image. Without it there are no layers, so the callback, which needs four planes,
        // is not called.
        Planes image = compress(job_.rows(), withAlpha);
        writeDocument(image, withAlpha ? 1 : 0, [&] { return writeLayerChannels(image); });
    }

    /// The host's first pass is the finished panorama, once for every layer; the second one has the layers.
    void writeLayered()
    {
        Planes merged;
        int layerCount = 0;
        // This pass has to run until nextLayer() returns null, although only the first panorama is
        // packed: the number of layers must be known before their records are written, and the
        // calls in the callback continue from there.
        for (; const std::unique_ptr<RowSource> panorama = job_.nextLayer(/*alphaIsOpacity=*/false); ++layerCount) {
            // The count is stored negated in 16 bits, so 32767 layers are the most that pass.
            require(layerCount < INT16_MAX, "too many layers");
            if (layerCount == 0)
                merged = compress(*panorama, /*withAlpha=*/true);
        }
        require(layerCount > 0, "there are no layers");
        writeDocument(merged, layerCount, [&] {
            const std::unique_ptr<RowSource> rows = job_.nextLayer(/*alphaIsOpacity=*/true);
            require(rows != nullptr, "a layer is missing");
            Planes layer = compress(*rows, /*withAlpha=*/true);
            return writeLayerChannels(layer);
        });
    }

private:
    using ChannelLengths = std::array<uint64_t, std::size(kLayerChannelIds)>;

    bool isLarge() const { return version_ == Version::large; }
    void putLength(ByteWriter& out, uint64_t length) const
    {
        isLarge() ? out.put<uint64_t>(length) : out.put<uint32_t>(length);
    }

    template <class Fill>
    void writeFields(Fill fill)
    {
        ByteWriter out(std::endian::big);
        fill(out);
        file_.write(out.bytes);
    }

    /// Writes what `content` writes, padded and preceded by its length.
    template <class Content>
    void writeSection(Content content)
    {
        // The length includes the padding but not itself: content of 10 bytes gets -10 & 3 = 2
        // more, and 12 is written over the zero. Sections can nest, since each remembers its own
        // position.
        const int64_t lengthPosition = file_.position();
        writeFields([&](ByteWriter& out) { putLength(out, 0); });
        const int64_t start = file_.position();
        content();
        file_.write(Bytes((start - file_.position()) & 3));
        ByteWriter length(std::endian::big);
        putLength(length, file_.position() - start);
        file_.overwrite(lengthPosition, length.bytes);
    }

    Planes compress(RowSource& rows, bool withAlpha) const
    {
        const size_t channels = withAlpha ? 4 : 3, width = job_.width();
        Planes planes;
        // emplace_back() on a deque leaves the existing elements in place, so a Plane never has to
        // be moved.
        while (planes.size() < channels)
            planes.emplace_back(file_.target());
        Bytes row(width * sampleBytes_), packed;
        for (int y = 0; y < job_.height(); ++y) {
            const uint8_t* samples = rows.samples(y, withAlpha);
            for (Plane& plane : planes) {
                // Picks one channel out of the interleaved pixels and turns its samples to
                // big-endian: with two bytes, byte 0 comes from offset 1 and byte 1 from offset 0.
                for (size_t byte = 0; byte < sampleBytes_; ++byte)
                    for (size_t x = 0; x < width; ++x)
                        row[x * sampleBytes_ + byte] = samples[x * channels * sampleBytes_ + sampleBytes_ - 1 - byte];
                samples += sampleBytes_;
                packRuns(row, packed);
                isLarge() ? plane.rowLengths.put<uint32_t>(packed.size())
                          : plane.rowLengths.put<uint16_t>(packed.size());
                plane.data.write(packed);
            }
        }
        return planes;
    }

    template <class WriteLayer>
    void writeDocument(Planes& merged, int layerCount, WriteLayer writeNextLayer)
    {
        writeHeader(int(merged.size()));
        writeSection([&] {
            if (layerCount == 0)
                return;
            const auto writeNoMask = [&] { file_.write(Bytes(4)); };
            // Deep layers follow an empty ordinary layer part and an empty mask, where the
            // reader's hasMergedTransparency() looks for their key. With 8 bits the layers come
            // first and the mask after them.
            if (sampleBytes_ > 1) {
                writeSection([] {});
                writeNoMask();
                file_.write(asBytes(std::string(kBlockSignature) + kDeepLayersKey));
            }
            writeSection([&] { writeLayers(layerCount, writeNextLayer); });
            if (sampleBytes_ == 1)
                writeNoMask();
        });
        // The merged image has one compression code and the row lengths of all channels before any
        // data. In a layer, each channel has its own code and lengths.
        writeFields([](ByteWriter& out) { out.put<uint16_t>(runLength); });
        for (const Plane& plane : merged)
            file_.write(plane.rowLengths.bytes);
        for (Plane& plane : merged)
            appendPlane(plane);
    }

    void writeHeader(int channels)
    {
        const Bytes resources = encodeResources();
        writeFields([&](ByteWriter& out) {
            out.append(kFileSignature);
            out.put<uint16_t>(version_, /*reserved:*/ 0, 0, 0, channels);
            out.put<uint32_t>(job_.height(), job_.width());
            out.put<uint16_t>(8 * sampleBytes_, rgbMode);
            out.put<uint32_t>(/*palette size=*/0, resources.size());
            out.append(resources);
        });
    }

    Bytes encodeResources() const
    {
        ByteWriter out(std::endian::big);
        const auto add = [&](Resource id, ByteView data) {
            if (data.empty())
                return;
            out.append(kBlockSignature);
            // The zero is a length byte and its padding. The size that follows leaves out the byte
            // padTo() may add.
            out.put<uint16_t>(id, /*no name*/ 0);
            out.put<uint32_t>(data.size());
            out.append(data);
            out.padTo(2);
        };
        if (job_.resolution() > 0) {
            // Two 16-bit fields of 1 follow each value, so the vertical resolution lands at offset
            // 8, where the reader takes it.
            constexpr uint32_t kShownInInches = 0x10001;
            ByteWriter resolution(std::endian::big);
            resolution.put<uint32_t>(job_.record().xResolution, kShownInInches, job_.record().yResolution,
                                     kShownInInches);
            add(resolutionResource, resolution.bytes);
        }
        add(profileResource, job_.profile());
        add(exifResource, job_.exif().encode());
        add(xmpResource, asBytes(job_.xmp()));
        return std::move(out.bytes);
    }

    /// The records of all layers come before their pixels, so they are written again once the lengths are known.
    template <class WriteLayer>
    void writeLayers(int count, WriteLayer writeNextLayer)
    {
        // The first encoding, with zero lengths, only holds the place. Fields have fixed sizes and
        // names depend on the index alone, so the second encoding is exactly as long and does not
        // touch the pixels behind it.
        std::vector<ChannelLengths> lengths(count);
        const int64_t start = file_.position();
        file_.write(encodeLayerRecords(lengths));
        std::ranges::generate(lengths, writeNextLayer);
        file_.overwrite(start, encodeLayerRecords(lengths));
    }

    Bytes encodeLayerRecords(const std::vector<ChannelLengths>& layers) const
    {
        ByteWriter out(std::endian::big);
        // Every document with layers has a merged image of four channels, so the sign holds for
        // both ways of saving.
        out.put<int16_t>(-std::ssize(layers)); // negative: the merged image has transparency
        for (size_t index = 0; index < layers.size(); ++index) {
            // Top, left, bottom, right: each layer covers the whole canvas.
            out.put<int32_t>(0, 0, job_.height(), job_.width());
            out.put<uint16_t>(layers[index].size());
            for (size_t channel = 0; channel < layers[index].size(); ++channel) {
                out.put<int16_t>(kLayerChannelIds[channel]);
                putLength(out, layers[index][channel]);
            }
            out.append(kBlockSignature);
            out.append("norm");
            out.put<uint8_t>(/*opacity=*/255, /*clipping=*/0, /*flags=*/0, /*filler=*/0);

            const std::string name = std::to_string(index + 1);
            // The size written for this part includes its padding: for layer 1, eight bytes of
            // zeros, a length byte and one digit make 10, padded to 12.
            ByteWriter extra(std::endian::big);
            extra.put<uint32_t>(/*mask size=*/0, /*blending ranges size=*/0);
            extra.put<uint8_t>(name.size());
            extra.append(name);
            extra.padTo(4);
            out.put<uint32_t>(extra.bytes.size());
            out.append(extra.bytes);
        }
        return std::move(out.bytes);
    }

    // Each length counts the two-byte code, the row lengths and the data. The array starts
    // uninitialised, so planes must supply one plane for each of its four entries.
    ChannelLengths writeLayerChannels(Planes& planes)
    {
        ChannelLengths lengths;
        std::ranges::transform(planes, lengths.begin(), [&](Plane& plane) {
            const int64_t start = file_.position();
            writeFields([](ByteWriter& out) { out.put<uint16_t>(runLength); });
            file_.write(plane.rowLengths.bytes);
            appendPlane(plane);
            return file_.position() - start;
        });
        return lengths;
    }

    // The check comes before the copy, so a standard file fails instead of growing past the limit.
    // Staying below it also keeps the 32-bit section lengths from overflowing.
    void appendPlane(Plane& plane)
    {
        require(isLarge() || file_.position() + plane.data.position() <= kLargestStandardFile,
                "too large for this format");
        file_.append(plane.data);
    }

    SaveJob& job_;
    OutputFile& file_;
    Version version_;
    size_t sampleBytes_;
};

} // namespace

void write(SaveJob& job, Version version)
{
    // The constructor rejects an oversized standard document before any row is requested.
    DocumentWriter writer(job, version);
    if (job.record().layeredWrite)
        writer.writeLayered();
    else
        writer.writeFlat();
}

} // namespace vlx::io::photoshop
