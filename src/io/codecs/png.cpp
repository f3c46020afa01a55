/*
 * Reads and writes PNG through libpng, and saves one-bit images as greyscale. Reader and Writer
 * own the libpng structures, and load() and the save functions drive them in the order libpng
 * needs: header and metadata, then transformations, rows and the end. Errors leave libpng as a
 * CodecError thrown by throwError(), and the destructors free the structures on the way out. A
 * damaged ancillary chunk or a missing end only sets a flag, which load() passes on after the last
 * row.
 */
#include "io/adapter/load_job.h"
#include "io/adapter/save_job.h"
#include "io/codecs/codecs.h"

#include <png.h>

namespace vlx::io {

namespace {

constexpr char kXmpKeyword[] = "XML:com.adobe.xmp";
/// Higher levels take several times as long on photographs and gain a few percent.
constexpr int kCompressionLevel = 3;

// libpng requires that its error handler does not return.
[[noreturn]] void throwError(png_structp, const char* message)
{
    throw CodecError(message);
}

// Without a handler of its own, libpng would print warnings to stderr.
void ignoreWarning(png_structp, const char*) {}

/// libpng drops an ancillary chunk whose checksum fails, with a warning; the pixels are not touched.
void noteDamage(png_structp png, const char* message)
{
    // Called for every warning, so the text has to tell a failed checksum from the rest. The error
    // pointer is the address of Reader::damageReported.
    if (std::string_view(message).find("CRC error") != std::string_view::npos)
        *static_cast<bool*>(png_get_error_ptr(png)) = true;
}

// Cannot be copied, because libpng holds the address of the object for reading and that of
// damageReported for warnings.
struct Reader {
    explicit Reader(const LoadJob& job) : job(job) {}
    Reader(const Reader&) = delete;
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }

    void readHeader()
    {
        // png_create_info_struct() returns null for a null png, so this check covers both
        // allocations.
        require(info, "out of memory");
        png_set_read_fn(png, this, [](png_structp self, png_bytep target, size_t size) {
            static_cast<Reader*>(png_get_io_ptr(self))->read({target, size});
        });
        // Every chunk's CRC already covers the compressed bytes, so the stream's own checksum over the inflated ones
        // tells nothing more about the file; it took a tenth of the decoding of a large, smooth picture.
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        png_read_info(png, info);
    }

    void read(std::span<uint8_t> target)
    {
        // A short read throws with kEndsEarly as its message, and readEnd() recognises it by that
        // text. The position moves on only after a complete read.
        require(job.readAt(position, target) == target.size(), kEndsEarly.data());
        position += target.size();
    }

    /// Checks the chunks after the pixels. A file that ends before them has all its pixels, and is reported as
    /// damaged.
    void readEnd()
    {
        // Must follow the last row, since a premature end is forgiven here. Every other error
        // still fails the load.
        try {
            png_read_end(png, nullptr);
        } catch (const CodecError& error) {
            if (std::string_view(error.what()) != kEndsEarly)
                throw;
            damageReported = true;
        }
    }

    static constexpr std::string_view kEndsEarly = "the data ends too early";

    const LoadJob& job;
    uint64_t position = 0;
    // Initialised in the order of declaration: damageReported before png, which is given its
    // address, and png before info, which is created from it.
    bool damageReported = false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &damageReported, throwError, noteDamage);
    png_infop info = png_create_info_struct(png);
};

struct Writer {
    Writer() = default;
    Writer(const Writer&) = delete;
    ~Writer() { png_destroy_write_struct(&png, &info); }

    void open(SaveJob& job, int bits, int colorType)
    {
        require(info, "out of memory");
        const auto write = [](png_structp self, png_bytep data, size_t size) {
            static_cast<OutputFile*>(png_get_io_ptr(self))->write({data, size});
        };
        // The empty flush function is needed: given null, libpng would use its default, which
        // calls fflush() and would take the OutputFile for a FILE.
        png_set_write_fn(png, &job.file(), write, /*flush=*/[](png_structp) {});
        png_set_benign_errors(png, 1); // a profile that libpng dislikes must not cost the picture
        png_set_compression_level(png, kCompressionLevel);
        png_set_IHDR(png, info, job.width(), job.height(), bits, colorType, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    }

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, throwError, ignoreWarning);
    png_infop info = png_create_info_struct(png);
};

void readMetadata(const Reader& reader, LoadJob& job)
{
    png_charp name = nullptr;
    png_bytep data = nullptr;
    png_uint_32 size = 0;
    int method = 0;
    // Each getter returns zero when its chunk is absent. The pointers it fills in still belong to
    // libpng's info structure.
    if (png_get_iCCP(reader.png, reader.info, &name, &method, &data, &size))
        job.setProfile({data, size});
    if (png_get_eXIf_1(reader.png, reader.info, &size, &data))
        job.setExif(ByteView(data, size));
    // PNG stores whole pixels per metre, so rounding recovers the usual figures: 2835 / 39.37 =
    // 72.009 becomes 72. Without a density in metres libpng answers 0.
    job.setResolution(std::round(png_get_x_pixels_per_meter(reader.png, reader.info) / kInchesPerMetre),
                      std::round(png_get_y_pixels_per_meter(reader.png, reader.info) / kInchesPerMetre));

    png_textp texts = nullptr;
    const int textCount = png_get_text(reader.png, reader.info, &texts, nullptr);
    for (const png_text& text : std::span(texts, textCount))
        if (text.text && text.key == std::string_view(kXmpKeyword))
            job.setXmp(asBytes(text.text));
}

void load(LoadJob& job)
{
    job.requireSignature(job.startsWith("\x89PNG\r\n\x1A\n"), "no PNG file");
    Reader reader(job);
    reader.readHeader();
    readMetadata(reader, job);
    const auto [png, info] = std::pair(reader.png, reader.info);
    const tPixelType type = png_get_bit_depth(png, info) == 16 ? tPixelType::rgba16 : tPixelType::rgba8;
    if (!job.begin(png_get_image_width(png, info), png_get_image_height(png, info), type))
        return;

    png_set_expand(png); // palettes, small depths and colour keys
    // 16-bit samples are big-endian in the file; with smaller depths this does nothing.
    png_set_swap(png);
    // Has to come before png_read_update_info(). It returns 7 for an interlaced file and 1 for any
    // other.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Counted after the expansion, so 1 to 4 mean grey, grey with alpha, RGB and RGB with alpha:
    // below 3 is grey, and an even number has alpha.
    const int channels = png_get_channels(png, info);
    const SampleLayout layout{type, channels < 3 ? 1 : 3, channels % 2 == 0};

    // Every pass of an interlaced file adds to all rows, so those have to be kept.
    const size_t rowBytes = png_get_rowbytes(png, info);
    // With a stride of 0 every row of a file without interlacing reuses a buffer of one row. An
    // interlaced picture of 100 rows needs 100 times rowBytes, and its rows are complete only in
    // the last pass.
    const size_t stride = passes > 1 ? rowBytes : 0;
    Bytes rows(rowBytes + stride * (job.height() - 1));
    for (int pass = 1; pass <= passes; ++pass) {
        for (int y = 0; y < job.height(); ++y) {
            png_read_row(png, rows.data() + stride * y, nullptr);
            if (pass == passes)
                job.putRow(y, rows.data() + stride * y, layout);
        }
    }
    reader.readEnd();
    if (reader.damageReported)
        job.reportDamage();
}

void writeMetadata(const Writer& writer, const SaveJob& job)
{
    // The pixels are written as RGB, so a profile of another kind is left out.
    if (const Bytes profile = job.profile(); isRgbProfile(profile))
        png_set_iCCP(writer.png, writer.info, "ICC profile", PNG_COMPRESSION_TYPE_BASE, profile.data(),
                     png_uint_32(profile.size()));
    if (Bytes exif = job.exif().encode(); !exif.empty())
        png_set_eXIf_1(writer.png, writer.info, png_uint_32(exif.size()), exif.data());
    // The reverse of the conversion in readMetadata(): 300 per inch become 11811 per metre. A
    // resolution of 0 writes no chunk.
    if (const auto dots = png_uint_32(std::lround(job.resolution() * kInchesPerMetre)); dots > 0)
        png_set_pHYs(writer.png, writer.info, dots, dots, PNG_RESOLUTION_METER);
    // libpng's text field is not const, hence the writable copy. It may end with this block
    // because png_set_text() copies the text.
    if (std::string xmp(job.xmp()); !xmp.empty()) {
        png_text text{};
        text.compression = PNG_ITXT_COMPRESSION_NONE;
        text.key = const_cast<char*>(kXmpKeyword);
        text.text = xmp.data();
        png_set_text(writer.png, writer.info, &text, 1);
    }
}

void save(SaveJob& job)
{
    const bool withAlpha = job.needsAlpha();
    Writer writer;
    writer.open(job, getBitsPerSample(job.pixelType()), withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB);
    png_set_filter(writer.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
    writeMetadata(writer, job);
    png_write_info(writer.png, writer.info);
    // Takes effect only if libpng knows the depth to be 16, and when writing it learns the depth
    // in png_write_info(). Called before that, it would do nothing.
    png_set_swap(writer.png);
    for (int y = 0; y < job.height(); ++y)
        png_write_row(writer.png, job.rows().samples(y, withAlpha));
    png_write_end(writer.png, nullptr);
}

// Rows go to libpng as the host supplies them, without conversion, and no metadata is written.
// Each PinnedLine lasts for one turn of the loop.
void saveOneBit(SaveJob& job)
{
    const _FormatRecord& record = job.record();
    Writer writer;
    writer.open(job, /*bits=*/1, PNG_COLOR_TYPE_GRAY);
    png_write_info(writer.png, writer.info);
    for (int y = 0; y < job.height(); ++y) {
        const PinnedLine row(record.getLineProc, record.unlockLineProc, record.sourceImage, y, /*readOnly=*/true);
        png_write_row(writer.png, row.data());
    }
    png_write_end(writer.png, nullptr);
}

} // namespace

// readsInParts matches Reader, which fetches its data piece by piece through readAt() and does not
// use job.bytes().
const Format kPng{
    .name = "Portable Network Graphics (PNG)",
    .filter = "PNG (*.png)|*.png",
    .pixelTypes = kDepths8And16,
    .writesExif = true,
    .writesResolution = true,
    .readsInParts = true,
    .load = load,
    .save = save,
    .saveOneBit = saveOneBit,
};

} // namespace vlx::io
