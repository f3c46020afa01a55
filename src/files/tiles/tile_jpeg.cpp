#include "files/tiles/tile_jpeg.h"

#include "core/stream/stream_image.h"
#include "core/text/utf8.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include <jerror.h>

namespace vlx {
namespace {

constexpr int dotsPerInch = 72;

/// The library's own handler would end the program.
struct ErrorTrap : jpeg_error_mgr {
    ErrorTrap()
    {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) {
            auto* trap = static_cast<ErrorTrap*>(codec->err);
            // The file's writes fail with the reason in errno, which the library's cleanup may overwrite.
            if (trap->msg_code == JERR_FILE_WRITE)
                trap->systemError = errno;
            std::longjmp(trap->escape, 1);
        };
    }

    std::jmp_buf escape;
    int systemError = 0;
};

void configure(jpeg_compress_struct& codec, const trect& area, JpegWord word)
{
    codec.image_width = area.width();
    codec.image_height = area.height();
    codec.input_components = Pixel8::channels;
    codec.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&codec);

    // The high-quality encoder is not packaged here; a slightly higher setting of the usual one stands in.
    if (word.encoder == JpegWord::highQualityEncoder)
        jpeg_set_quality(&codec, std::min<int>(word.quality, 97) + 3, /*force_baseline=*/FALSE);
    else
        jpeg_set_quality(&codec, word.quality, /*force_baseline=*/TRUE);
    jpeg_simple_progression(&codec);
    codec.density_unit = 1;
    codec.X_density = codec.Y_density = dotsPerInch;
}

/// Nothing in here may need destroying: an error jumps over it. A failed write leaves its reason in `systemError`.
bool encode(std::FILE* file, Pixel8* pixels, const trect& area, JpegWord word, int& systemError)
{
    ErrorTrap trap;
    jpeg_compress_struct codec{};
    codec.err = &trap;
    if (setjmp(trap.escape)) {
        jpeg_destroy_compress(&codec);
        systemError = trap.systemError;
        return false;
    }

    jpeg_create_compress(&codec);
    jpeg_stdio_dest(&codec, file);
    configure(codec, area, word);
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        JSAMPROW row = pixels[size_t(codec.next_scanline) * codec.image_width].c;
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    return true;
}

std::vector<Pixel8> cutOut(const VxRenderer::StreamImage& image, const trect& area)
{
    std::vector<Pixel8> pixels;
    pixels.reserve(size_t(area.width()) * area.height());
    for (int y = area.top; y < area.bottom; ++y) {
        const LockedRow<const Pixel8> row(image, y);
        pixels.insert(pixels.end(), row.data() + area.left, row.data() + area.right);
    }
    return pixels;
}

} // namespace

bool writeJpeg(const std::wstring& path, const VxRenderer::StreamImage& image, const trect& area, JpegWord word,
               int* systemError)
{
    int error = 0;
    const auto fail = [&] {
        if (systemError)
            *systemError = error;
        return false;
    };
    std::vector<Pixel8> pixels = cutOut(image, area);
    if (image.getErrorStatus())
        return fail();

    const std::string name = toUtf8(path);
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file) {
        error = errno;
        return fail();
    }
    const bool encoded = encode(file, pixels.data(), area, word, error);
    // The last buffer goes out only now.
    const bool closed = std::fclose(file) == 0;
    if (!closed && error == 0)
        error = errno;
    if (closed && encoded)
        return true;
    std::remove(name.c_str());
    return fail();
}

} // namespace vlx
