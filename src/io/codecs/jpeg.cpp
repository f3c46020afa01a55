#include "core/threads/task_threads.h"
#include "io/adapter/load_job.h"
#include "io/adapter/save_job.h"
#include "io/codecs/codecs.h"
#include "io/codecs/jpeg_bands.h"
#include "io/codecs/save_options.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <thread>
#include <utility>

#include <jpeglib.h>
// Needs the types of the header above.
#include <jerror.h>

namespace vlx::io {

namespace {

constexpr int kMetadataMarker = JPEG_APP0 + 1;
constexpr int kProfileMarker = JPEG_APP0 + 2;
constexpr size_t kLargestSegment = 65533;
constexpr std::string_view kXmpSignature{"http://ns.adobe.com/xap/1.0/\0", 29};
constexpr int kDotsPerInch = 1;
constexpr int kDotsPerCentimetre = 2;
constexpr int kPreviewQuality = 85;
/// From this quality on the colour keeps its full resolution.
constexpr int kFullChromaQuality = 90;

jpeg_error_mgr* throwingErrors(jpeg_error_mgr& errors)
{
    jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr) { throw CodecError("JPEG error"); };
    return &errors;
}

struct Decoder : jpeg_decompress_struct {
    Decoder()
    {
        err = throwingErrors(errors);
        errors.emit_message = judgeWarning;
        jpeg_create_decompress(this);
    }
    Decoder(const Decoder&) = delete;
    ~Decoder() { jpeg_destroy_decompress(this); }

    void readHeader(ByteView bytes)
    {
        jpeg_mem_src(this, bytes.data(), bytes.size());
        readMarkers();
    }

    /// Reads the file in pieces of kPieceBytes as the library asks for them.
    void readHeader(const LoadJob& job)
    {
        job_ = &job;
        piece_.resize(kPieceBytes);
        source_.init_source = source_.term_source = [](j_decompress_ptr) {};
        source_.fill_input_buffer = [](j_decompress_ptr self) { return static_cast<Decoder*>(self)->fillPiece(); };
        source_.skip_input_data = [](j_decompress_ptr self, long count) {
            jpeg_source_mgr& source = *self->src;
            for (size_t rest = count > 0 ? size_t(count) : 0; rest > 0;) {
                if (source.bytes_in_buffer == 0)
                    source.fill_input_buffer(self);
                const size_t skipped = std::min(rest, source.bytes_in_buffer);
                source.next_input_byte += skipped;
                source.bytes_in_buffer -= skipped;
                rest -= skipped;
            }
        };
        source_.resync_to_restart = jpeg_resync_to_restart;
        src = &source_;
        readMarkers();
    }

    void readMarkers()
    {
        jpeg_save_markers(this, kMetadataMarker, UINT16_MAX);
        jpeg_save_markers(this, kProfileMarker, UINT16_MAX);
        jpeg_read_header(this, TRUE);
    }

    void start()
    {
        decoding_ = true;
        const bool hasInks = jpeg_color_space == JCS_CMYK || jpeg_color_space == JCS_YCCK;
        out_color_space = hasInks ? JCS_CMYK : JCS_EXT_BGRX;
        jpeg_start_decompress(this);
    }

    void readRow(uint8_t* row)
    {
        require(jpeg_read_scanlines(this, &row, 1) == 1, "damaged JPEG data");
        const std::span pixels(reinterpret_cast<Pixel8*>(row), output_width);
        if (out_color_space == JCS_CMYK)
            std::ranges::transform(pixels, pixels.begin(), [&](Pixel8 inks) { return fromInks(inks); });
        else
            makeOpaque(pixels);
    }

    /// The library fills the fourth byte with 255. Clearing it four pixels at a time takes a third of the time that a
    /// byte store for each pixel took.
    static void makeOpaque(std::span<Pixel8> pixels)
    {
        static_assert(sizeof(Pixel8) == 4 && Pixel8::opaqueAlpha == 0);
        using Words = uint32_t __attribute__((vector_size(16)));
        constexpr uint32_t colour = std::endian::native == std::endian::little ? 0x00FFFFFF : 0xFFFFFF00;
        constexpr size_t perVector = sizeof(Words) / sizeof(Pixel8);
        size_t x = 0;
        for (; x + perVector <= pixels.size(); x += perVector) {
            Words words;
            std::memcpy(&words, &pixels[x], sizeof words);
            words &= colour;
            std::memcpy(&pixels[x], &words, sizeof words);
        }
        for (; x < pixels.size(); ++x)
            pixels[x].setOpaque();
    }

    Pixel8 fromInks(Pixel8 inks) const
    {
        // Files with an Adobe marker store how much paper is left, the others how much ink there is.
        const auto paper = [&](int ink) { return saw_Adobe_marker ? inks[ink] : 255 - inks[ink]; };
        const auto light = [&](int ink) { return uint8_t((paper(ink) * paper(3) + 127) / 255); };
        return {light(2), light(1), light(0), 0};
    }

    /// Reads what follows the last row, where extra data tells that the rows were decoded from the wrong bits.
    void finish() { jpeg_finish_decompress(this); }

    jpeg_error_mgr errors;
    /// The library warned of damage that cost no pixels, such as a bad profile segment or a missing end marker.
    bool damageReported = false;

private:
    static constexpr size_t kPieceBytes = 1 << 16;

    /// libjpeg warns and goes on where the data is damaged: with grey where data is missing, and with garbled blocks
    /// where a flipped bit put the decoder out of step, which it notices only from bytes left over before the next
    /// marker. Once the pixels are being decoded, every warning of damage is a failure here, but for the end of a
    /// sequential file, which is only lost pixels where a warning of missing data follows.
    static void judgeWarning(j_common_ptr codec, int level)
    {
        constexpr int kWarning = -1;
        if (level != kWarning)
            return;
        auto& self = static_cast<Decoder&>(*reinterpret_cast<j_decompress_ptr>(codec));
        const int code = codec->err->msg_code;
        if (code == JWRN_JFIF_MAJOR)
            return;
        const bool endOnlyMissing = code == JWRN_JPEG_EOF && !self.progressive_mode;
        require(!self.decoding_ || endOnlyMissing, "damaged JPEG data");
        self.damageReported = true;
    }

    bool decoding_ = false; ///< past the header

    boolean fillPiece()
    {
        size_t size = job_->readAt(position_, piece_);
        position_ += size;
        if (size == 0) {
            // As the library's own sources do: a warning, and an end marker in place of the missing data.
            WARNMS(this, JWRN_JPEG_EOF);
            piece_[0] = 0xFF;
            piece_[1] = JPEG_EOI;
            size = 2;
        }
        source_.next_input_byte = piece_.data();
        source_.bytes_in_buffer = size;
        return TRUE;
    }

    const LoadJob* job_ = nullptr;
    jpeg_source_mgr source_{};
    Bytes piece_;
    uint64_t position_ = 0;
};

/// What every encoder of one file is told.
struct EncoderSettings {
    int width;
    int height;
    int quality;
    double dpi;
    unsigned restartInterval = 0; ///< in MCUs; 0 for none

    /// Below this quality the colour has half the resolution of the brightness both ways.
    bool fullChroma() const { return quality >= kFullChromaQuality; }
    int mcuSide() const { return fullChroma() ? DCTSIZE : 2 * DCTSIZE; }
};

/// Encodes rows in the engine's 8-bit layout and hands the bytes to `sink` piece by piece.
class Encoder : public jpeg_compress_struct {
public:
    explicit Encoder(std::function<void(ByteView)> sink) : sink_(std::move(sink))
    {
        err = throwingErrors(errors_);
        errors_.emit_message = [](j_common_ptr, int) {};
        jpeg_create_compress(this);
        dest = &destination_;
        destination_.init_destination = [](j_compress_ptr self) { static_cast<Encoder*>(self)->flush(0); };
        destination_.empty_output_buffer = [](j_compress_ptr self) -> boolean {
            static_cast<Encoder*>(self)->flush(kBufferSize);
            return TRUE;
        };
        destination_.term_destination = [](j_compress_ptr self) {
            static_cast<Encoder*>(self)->flush(kBufferSize - self->dest->free_in_buffer);
        };
    }
    Encoder(const Encoder&) = delete;
    ~Encoder() { jpeg_destroy_compress(this); }

    /// The Huffman tables are not optimised: that would hold the whole image in memory, and the bands of one image
    /// could not be joined.
    void start(const EncoderSettings& settings)
    {
        image_width = settings.width;
        image_height = settings.height;
        input_components = 4;
        in_color_space = JCS_EXT_BGRX;
        jpeg_set_defaults(this);
        jpeg_set_quality(this, settings.quality, /*force_baseline=*/TRUE);
        if (settings.fullChroma())
            comp_info[0].h_samp_factor = comp_info[0].v_samp_factor = 1;
        if (std::lround(settings.dpi) > 0) {
            density_unit = kDotsPerInch;
            X_density = Y_density = uint16_t(std::lround(settings.dpi));
        }
        restart_interval = settings.restartInterval;
        jpeg_start_compress(this, TRUE);
    }

    /// What is empty or too long for one segment is left out.
    void writeMetadata(std::string_view signature, ByteView data)
    {
        ByteWriter segment(std::endian::big);
        segment.append(signature);
        segment.append(data);
        if (!data.empty() && segment.bytes.size() <= kLargestSegment)
            jpeg_write_marker(this, kMetadataMarker, segment.bytes.data(), unsigned(segment.bytes.size()));
    }

    template <class RowAt>
    void writeRows(RowAt rowAt)
    {
        while (next_scanline < image_height) {
            auto* row = const_cast<uint8_t*>(rowAt(int(next_scanline)));
            jpeg_write_scanlines(this, &row, 1);
        }
        jpeg_finish_compress(this);
    }

private:
    static constexpr size_t kBufferSize = 1 << 18;

    void flush(size_t filled)
    {
        sink_({buffer_.data(), filled});
        destination_.next_output_byte = buffer_.data();
        destination_.free_in_buffer = kBufferSize;
    }

    std::function<void(ByteView)> sink_;
    Bytes buffer_ = Bytes(kBufferSize);
    jpeg_error_mgr errors_;
    jpeg_destination_mgr destination_;
};

void readMetadata(Decoder& decoder, LoadJob& job)
{
    bool hasExif = false;
    for (const auto* marker = decoder.marker_list; marker; marker = marker->next) {
        const ByteView segment(marker->data, marker->data_length);
        if (marker->marker != kMetadataMarker)
            continue;
        if (asText(segment).starts_with(kExifSignature) && !std::exchange(hasExif, true))
            job.setExif(segment);
        else if (asText(segment).starts_with(kXmpSignature))
            job.setXmp(segment.subspan(kXmpSignature.size()));
    }

    uint8_t* profile = nullptr;
    unsigned profileSize = 0;
    if (jpeg_read_icc_profile(&decoder, &profile, &profileSize)) {
        const std::unique_ptr<uint8_t, decltype(&std::free)> owner(profile, std::free);
        job.setProfile({profile, profileSize});
    }
    if (decoder.density_unit == kDotsPerInch)
        job.setResolution(decoder.X_density, decoder.Y_density);
    else if (decoder.density_unit == kDotsPerCentimetre)
        job.setResolution(decoder.X_density * kCentimetresPerInch, decoder.Y_density * kCentimetresPerInch);
}

void load(LoadJob& job)
{
    constexpr int kMostPixelsPerByte = 512; // one bit for each block of 8 x 8
    job.requireSignature(job.startsWith("\xFF\xD8\xFF"), "no JPEG file");
    Decoder decoder;
    decoder.readHeader(job);
    readMetadata(decoder, job);
    if (decoder.damageReported)
        job.reportDamage();
    if (!job.begin(decoder.image_width, decoder.image_height, tPixelType::rgba8, kMostPixelsPerByte))
        return;
    decoder.start();
    for (int y = 0; y < job.height(); ++y)
        job.fillRow(y, [&](uint8_t* row) { decoder.readRow(row); });
    decoder.finish();
    if (decoder.damageReported)
        job.reportDamage();
}

/// The segments that follow the start of the file.
struct Metadata {
    Bytes exif;
    std::string_view xmp;
    Bytes profile;

    void writeTo(Encoder& encoder) const
    {
        encoder.writeMetadata(kExifSignature, exif);
        encoder.writeMetadata(kXmpSignature, asBytes(xmp));
        if (!profile.empty())
            jpeg_write_icc_profile(&encoder, profile.data(), unsigned(profile.size()));
    }
};

/// A band of `pixels` as an image of its own; the first band of a file also carries its metadata.
Bytes encodeBand(EncoderSettings settings, int rows, ByteView pixels, const Metadata* metadata)
{
    ByteWriter jpeg(std::endian::big);
    Encoder encoder([&](ByteView bytes) { jpeg.append(bytes); });
    settings.height = rows;
    encoder.start(settings);
    if (metadata)
        metadata->writeTo(encoder);
    const size_t rowBytes = size_t(settings.width) * sizeof(Pixel8);
    encoder.writeRows([&](int y) { return pixels.data() + rowBytes * y; });
    return std::move(jpeg.bytes);
}

/// The rows are read here, in order, and each band is encoded on one of the save's threads as soon as its rows are
/// there, as many at a time as there are cores; the bands are written in order as they are done. Where the system
/// makes no thread, this thread encodes each band itself.
void saveInBands(SaveJob& job, EncoderSettings settings, const JpegBands& bands, const Metadata& metadata)
{
    settings.restartInterval = bands.restartInterval;
    const size_t rowBytes = size_t(job.width()) * sizeof(Pixel8);
    const int cores = int(std::max(std::thread::hardware_concurrency(), 1u));
    const size_t mostInFlight = size_t(cores) + 1;
    struct Band {
        std::unique_ptr<uint8_t[]> pixels;
        Bytes encoded;
        std::future<void> done; ///< invalid when encoded here
    };
    std::deque<std::unique_ptr<Band>> inFlight;
    // Declared after the bands, so that the threads are joined before the pixels they read are freed.
    TaskThreads threads(cores);
    int written = 0;
    const auto writeFirst = [&] {
        Band& first = *inFlight.front();
        if (first.done.valid())
            first.done.get();
        appendBand(job.file(), std::move(first.encoded), written++, bands);
        inFlight.pop_front();
    };
    for (int band = 0; band < bands.count; ++band) {
        const int rows = bands.rowsOf(band);
        Band& next = *inFlight.emplace_back(std::make_unique<Band>());
        next.pixels = std::make_unique_for_overwrite<uint8_t[]>(rowBytes * rows);
        for (int y = 0; y < rows; ++y)
            std::memcpy(next.pixels.get() + rowBytes * y, job.rows().pixels(band * bands.rows + y), rowBytes);
        const auto encode = [&next, settings, rows, view = ByteView(next.pixels.get(), rowBytes * rows),
                             first = band == 0 ? &metadata : nullptr] {
            next.encoded = encodeBand(settings, rows, view, first);
        };
        next.done = threads.run(encode);
        if (!next.done.valid())
            encode();
        if (inFlight.size() >= mostInFlight)
            writeFirst();
    }
    while (!inFlight.empty())
        writeFirst();
    endBands(job.file());
}

void save(SaveJob& job)
{
    const EncoderSettings settings{job.width(), job.height(), jpegQuality(job.record()), job.resolution()};
    const Metadata metadata{job.exif().encode(), job.xmp(), job.profile()};
    if (const JpegBands bands(settings.width, settings.height, settings.mcuSide()); bands.count > 1)
        return saveInBands(job, settings, bands, metadata);

    Encoder encoder([&](ByteView bytes) { job.file().write(bytes); });
    encoder.start(settings);
    metadata.writeTo(encoder);
    encoder.writeRows([&](int y) { return job.rows().pixels(y); });
}

void encodeToMemory(_FormatRecord& record)
{
    require(record.buffer && record.bufferWidth > 0 && record.bufferHeight > 0, "there is no image");
    ByteWriter jpeg(std::endian::big);
    Encoder encoder([&](ByteView bytes) { jpeg.append(bytes); });
    encoder.start({.width = record.bufferWidth, .height = record.bufferHeight, .quality = kPreviewQuality, .dpi = 0});
    const auto* pixels = static_cast<const uint8_t*>(record.buffer);
    encoder.writeRows([&](int y) { return pixels + sizeof(Pixel8) * y * record.bufferWidth; });

    auto* result = static_cast<uint8_t*>(std::malloc(jpeg.bytes.size()));
    require(result, "out of memory");
    std::ranges::copy(jpeg.bytes, result);
    record.buffer = result;
    record.bufferWidth = int32_t(jpeg.bytes.size());
}

void decodeFromMemory(_FormatRecord& record)
{
    require(record.memInput && record.buffer && record.bufferWidth > 0, "there is no data");
    Decoder decoder;
    decoder.readHeader({static_cast<const uint8_t*>(record.memInput), size_t(record.bufferWidth)});
    require(decoder.image_width <= kProjectPreviewWidth && decoder.image_height <= kProjectPreviewHeight,
            "too large for a preview");
    decoder.start();
    for (unsigned y = 0; y < decoder.output_height; ++y)
        decoder.readRow(static_cast<uint8_t*>(record.buffer) + sizeof(Pixel8) * y * decoder.output_width);
    record.bufferWidth = int32_t(decoder.output_width);
    record.bufferHeight = int32_t(decoder.output_height);
}

} // namespace

const Format kJpeg{
    .name = "JPEG Image",
    .filter = "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg",
    .pixelTypes = kDepths8,
    .writesExif = true,
    .writesResolution = true,
    .readsInParts = true,
    .savesRowsOnce = true,
    .load = load,
    .save = save,
    .editOptions = editJpegOptions,
    .encodeToMemory = encodeToMemory,
    .decodeFromMemory = decodeFromMemory,
};

} // namespace vlx::io
