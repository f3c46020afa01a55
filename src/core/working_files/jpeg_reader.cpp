/*
 * Decodes a JPEG file held in memory straight into the rows of an 8-bit image, or just reads its
 * size. One object owns the file's bytes, the libjpeg state and the error handling, and
 * readHeader() must succeed before its other methods are used. Library errors leave by longjmp and
 * come out of guarded() as false.
 */
#include "core/io/atomic_file.h"
#include "core/working_files/bmp_io.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

// This header needs <cstdio> first.
#include <jpeglib.h>

namespace vlx {
namespace {

constexpr int iccMarker = JPEG_APP0 + 2;

class JpegReader {
public:
    explicit JpegReader(const std::wstring& path) : bytes_(readFile(path).value_or(std::vector<uint8_t>()))
    {
        // jpeg_std_error() fills the whole table, so the handlers are replaced after it.
        // jpeg_create_decompress() later clears info_ but keeps err and client_data.
        info_.err = jpeg_std_error(&errors_);
        info_.client_data = this;
        errors_.error_exit = [](j_common_ptr info) {
            std::longjmp(static_cast<JpegReader*>(info->client_data)->recovery_, 1);
        };
        errors_.output_message = [](j_common_ptr) {};
        // The library goes on past damaged data with grey or garbled blocks; in a working file any damage is a failure.
        errors_.emit_message = [](j_common_ptr info, int level) {
            if (level < 0)
                info->err->error_exit(info);
        };
    }
    // info_ points to this object and its errors_, so a copy would report its errors to the
    // original.
    JpegReader(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&info_); }

    bool readHeader()
    {
        return guarded([this] {
            jpeg_create_decompress(&info_);
            // The library reads bytes_ in place, so the buffer must stay unchanged until decoding
            // ends. An empty one, as an unreadable file leaves it, is an error.
            jpeg_mem_src(&info_, bytes_.data(), bytes_.size());
            // Has to precede reading the header; 0xFFFF keeps markers of full length.
            jpeg_save_markers(&info_, iccMarker, 0xFFFF);
            jpeg_read_header(&info_, TRUE);
        });
    }

    trect bounds() const { return {0, 0, int(info_.image_width), int(info_.image_height)}; }

    /// The chunks are joined in file order, whatever their sequence numbers say.
    void appendProfile(std::vector<uint8_t>& profile) const
    {
        constexpr char signature[] = "ICC_PROFILE";
        // The signature takes 12 bytes with its closing zero; a sequence number and a count make
        // it 14 before the data.
        constexpr size_t prefixBytes = sizeof signature + 2;
        for (jpeg_saved_marker_ptr marker = info_.marker_list; marker; marker = marker->next)
            if (marker->data_length > prefixBytes && std::memcmp(marker->data, signature, sizeof signature) == 0)
                profile.insert(profile.end(), marker->data + prefixBytes, marker->data + marker->data_length);
    }

    bool readPixels(tbaseImageData& image)
    {
        return guarded([&] {
            const bool cmyk = info_.num_components == 4;
            // Has to be set before decompression starts. Both choices give 4 bytes per pixel, so
            // lines are decoded in place; the fourth byte of BGRX is undefined until setOpaque().
            info_.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
            jpeg_start_decompress(&info_);
            for (int y = 0; y < image.height(); ++y) {
                JSAMPROW line = image.getLine(y);
                if (jpeg_read_scanlines(&info_, &line, 1) != 1)
                    info_.err->error_exit(reinterpret_cast<j_common_ptr>(&info_));
                for (Pixel8& pixel : std::span(image.row<Pixel8>(y), image.width())) {
                    if (cmyk)
                        pixel = cmyk2rgb(pixel);
                    pixel.setOpaque();
                }
            }
            jpeg_finish_decompress(&info_);
        });
    }

private:
    /// The file stores the inks inverted.
    static Pixel8 cmyk2rgb(Pixel8 ink)
    {
        // 255 means no ink: {255, 128, 0, 51} gives blue 0, green 128 * 51 / 255 = 25 and red 51.
        return {uint8_t(ink[2] * ink[3] / 255), uint8_t(ink[1] * ink[3] / 255), uint8_t(ink[0] * ink[3] / 255), 0};
    }

    /// An error jumps out of `steps`, so they must not hold anything with a destructor.
    template <class Steps>
    [[gnu::noinline]] bool guarded(const Steps& steps)
    {
        // The jump is valid only while this frame exists, so library calls that can fail belong
        // inside the steps.
        if (setjmp(recovery_))
            return false;
        steps();
        return true;
    }

    std::vector<uint8_t> bytes_;
    jpeg_decompress_struct info_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf recovery_;
};

} // namespace

bool BmpIO::readJPG(tbaseImageData* image, const std::wstring& path, std::vector<uint8_t>* iccProfile)
{
    if (!image || !image->hasMemory() || image->pixelType() != tPixelType::rgba8)
        return false;
    JpegReader reader(path);
    if (!reader.readHeader() || reader.bounds() != image->bounds())
        return false;
    // Comes before the pixels, because jpeg_finish_decompress() releases the saved markers.
    if (iccProfile)
        reader.appendProfile(*iccProfile);
    return reader.readPixels(*image);
}

bool BmpIO::getJPGSize(const std::wstring& path, int* width, int* height)
{
    JpegReader reader(path);
    if (!reader.readHeader())
        return false;
    *width = reader.bounds().width();
    *height = reader.bounds().height();
    return true;
}

} // namespace vlx
