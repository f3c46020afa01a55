#pragma once

#include "core/image/image_data.h"

#include <fstream>
#include <string>
#include <vector>

namespace vlx {

/// The program's working files: uncompressed BMP, extended to carry all four RGBA types bit for bit at 48 to 128 bits
/// per pixel. The reader also takes ordinary palette, run-length and 16-bit files, and on request JPEG.
///
/// Any thread may call. Failures give false; on the main thread a failed write also shows a message box.
class BmpIO {
public:
    [[nodiscard]] static bool saveAsRGBBMP(const tbaseImageData* image, const std::wstring& path, bool alpha);
    /// Right and bottom are exclusive; false when `rect` leaves the image.
    [[nodiscard]] static bool saveRectAsRGBBMP(const tbaseImageData* image, const std::wstring& path, bool alpha,
                                               const trect& rect);

    // Writing line by line: start, every row from the bottom one upwards, close.
    [[nodiscard]] bool saveAsRGBBMP_start(int width, int height, const std::wstring& path, bool alpha,
                                          int bytesPerPixel, bool isFloat);
    bool saveAsRGBBMP_nextline(const void* pixels);
    /// True only when every row has reached the file.
    [[nodiscard]] bool saveAsRGBBMP_close();

    /// Reads into an image that already has the file's size and pixel width. With `tryJpeg` a file that is no BMP goes
    /// to readJPG(). After a failure some rows may have been overwritten.
    [[nodiscard]] static bool readRGBImage(tbaseImageData* image, const std::wstring& path, bool tryJpeg = false,
                                           std::vector<uint8_t>* iccProfile = nullptr);
    /// Reads a BMP of the size of `rect` into that part of the image.
    [[nodiscard]] static bool readRGBBMP_in_Rect(tbaseImageData* image, const std::wstring& path, const trect& rect);
    /// Reads into an 8-bit image of the file's size. An embedded profile is appended to `iccProfile`; converting the
    /// pixels from it is the caller's job.
    [[nodiscard]] static bool readJPG(tbaseImageData* image, const std::wstring& path,
                                      std::vector<uint8_t>* iccProfile = nullptr);

    static bool getSize(const std::wstring& path, int* width, int* height, bool tryJpeg);
    static bool getJPGSize(const std::wstring& path, int* width, int* height);

private:
    bool writeRow(const void* pixels);

    std::ofstream file_;
    std::vector<char> row_;
    int width_ = 0;
    int rowsLeft_ = 0;
    size_t pixelBytes_ = 0;
    size_t storedPixelBytes_ = 0;
};

} // namespace vlx
