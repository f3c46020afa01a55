// bench_floor RESULT SOURCE...
// Prints the seconds that no stitcher can save: decoding every source JPEG once, on eight threads, and encoding the
// result once. The result's width and height follow.
// bench_floor --differing FIRST SECOND
// Prints how many samples of the two JPEG files differ, or -1 when their sizes do.

#include "on_threads.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jpeglib.h>

namespace {

// Must agree with JCS_RGB, which both decode() and encode() set: three interleaved samples to a
// pixel.
constexpr int channels = 3;
constexpr int quality = 90;

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// Ends the program when the file cannot be opened, so callers never see a null file. The returned
// pointer closes it.
File open(const char* path, const char* mode)
{
    File file(std::fopen(path, mode), std::fclose);
    if (!file) {
        std::perror(path);
        std::exit(EXIT_FAILURE);
    }
    return file;
}

// The sizes are declared before the samples because the initialiser of the buffer reads them.
// `Picture{width, height}` therefore allocates too, and leaves the samples uninitialised until the
// rows are written.
struct Picture {
    JDIMENSION width;
    JDIMENSION height;
    std::unique_ptr<JSAMPLE[]> samples = std::make_unique_for_overwrite<JSAMPLE[]>(size_t(channels) * width * height);

    // Rows are packed without padding: at a width of 100, row 2 starts at sample 600. The pointer
    // is writable even on a const picture, since libjpeg takes rows that way.
    JSAMPROW row(JDIMENSION y) const { return &samples[size_t(channels) * width * y]; }
};

// A fatal libjpeg error does not come back to the caller: the standard error handler prints its
// message and ends the process.
Picture decode(const char* path)
{
    const File file = open(path, "rb");
    jpeg_error_mgr errors;
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&jpeg);
    jpeg_stdio_src(&jpeg, file.get());
    jpeg_read_header(&jpeg, TRUE);
    // Reading the header fills in default output settings, so the colour space is chosen after it
    // and before decompression starts.
    jpeg.out_color_space = JCS_RGB;
    jpeg_start_decompress(&jpeg);

    Picture picture{jpeg.output_width, jpeg.output_height};
    while (jpeg.output_scanline < picture.height) {
        // Each read advances output_scanline, so the row is looked up afresh on every turn.
        JSAMPROW row = picture.row(jpeg.output_scanline);
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_destroy_decompress(&jpeg);
    return picture;
}

// Writes to the null device, so that the time is that of compression and not of storage.
void encode(const Picture& picture)
{
    const File file = open("/dev/null", "wb");
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file.get());
    jpeg.image_width = picture.width;
    jpeg.image_height = picture.height;
    jpeg.input_components = channels;
    jpeg.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, and would overwrite a quality set earlier.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);

    while (jpeg.next_scanline < picture.height) {
        JSAMPROW row = picture.row(jpeg.next_scanline);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
}

} // namespace

// Counts samples, not pixels: a pixel that differs in all three channels counts three times.
long long differingSamples(const Picture& first, const Picture& second)
{
    if (first.width != second.width || first.height != second.height)
        return -1;
    const size_t count = size_t(channels) * first.width * first.height;
    long long differing = 0;
    for (size_t i = 0; i < count; ++i)
        differing += first.samples[i] != second.samples[i];
    return differing;
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--differing") == 0) {
        std::printf("%lld\n", differingSamples(decode(argv[2]), decode(argv[3])));
        return EXIT_SUCCESS;
    }
    if (argc < 3) {
        std::fputs("usage: bench_floor RESULT SOURCE...\n", stderr);
        return EXIT_FAILURE;
    }
    // Decoded before the clock starts, because this only provides the input for encode().
    const Picture result = decode(argv[1]);

    const auto start = std::chrono::steady_clock::now();
    // Job 0 is argv[2], the first source. The threads are joined before onThreads() returns, so
    // encoding never overlaps decoding.
    onThreads(argc - 2, [argv](int source) { decode(argv[2 + source]); });
    encode(result);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%.3f %u %u\n", elapsed.count(), result.width, result.height);
}
