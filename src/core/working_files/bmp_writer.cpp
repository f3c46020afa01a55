/*
 * Writes images as BMP files: whole, as a rectangle or row by row. All three ways use the same
 * writer object: start stores the format and writes the header, each row passes through one reused
 * buffer, and close decides about success. Rows must come from the bottom upwards, exactly as many
 * as announced. A failed write stays in the stream state, so it still counts at close.
 */
#include "core/interface/pano_interface.h"
#include "core/text/utf8.h"
#include "core/threads/thread_pool.h"
#include "core/working_files/bmp_header.h"
#include "core/working_files/bmp_io.h"

#include <QObject>

#include <cstring>

namespace vlx {
namespace {

void showWriteError(const QString& text)
{
    if (ThreadPool::mainThread)
        PanoInterface->messageProcs.messageBoxError(text.toStdWString(), QObject::tr("Fehler!").toStdWString());
}

template <size_t pixelBytes>
void dropAlpha(const char* from, int width, char* to)
{
    // Alpha is the last quarter of a pixel: of 8 bytes the first 6 are copied.
    constexpr size_t colorBytes = pixelBytes / 4 * 3;
    for (int x = 0; x < width; ++x)
        std::memcpy(to + x * colorBytes, from + x * pixelBytes, colorBytes);
}

} // namespace

bool BmpIO::saveAsRGBBMP_start(int width, int height, const std::wstring& path, bool alpha, int bytesPerPixel,
                               bool isFloat)
{
    if (width <= 0 || height <= 0 || (bytesPerPixel != 4 && bytesPerPixel != 8 && bytesPerPixel != 16))
        return false;
    width_ = width;
    rowsLeft_ = height;
    pixelBytes_ = bytesPerPixel;
    storedPixelBytes_ = alpha ? pixelBytes_ : pixelBytes_ / 4 * 3;

    const BmpHeader header{
        .width = width, .height = height, .bitsPerPixel = uint16_t(8 * storedPixelBytes_), .isFloat = isFloat};
    // The zeros matter: writeRow() overwrites just the pixels, so the padding stays 0. Three
    // pixels of 24 bits fill 9 of 12 bytes.
    row_.assign(header.rowBytes(), 0);
    const std::vector<uint8_t> bytes = header.encode();
    file_ = std::ofstream(toUtf8(path), std::ios::binary);
    return bool(file_.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)));
}

bool BmpIO::writeRow(const void* pixels)
{
    const auto* from = static_cast<const char*>(pixels);
    if (storedPixelBytes_ == pixelBytes_)
        std::memcpy(row_.data(), from, width_ * pixelBytes_);
    else
        (pixelBytes_ == 4 ? dropAlpha<4> : pixelBytes_ == 8 ? dropAlpha<8> : dropAlpha<16>)(from, width_, row_.data());
    // Counted even if the write fails, as the stream then stays bad anyway. A row too many makes
    // the count negative, and close reports failure for that too.
    --rowsLeft_;
    return bool(file_.write(row_.data(), std::ssize(row_)));
}

bool BmpIO::saveAsRGBBMP_nextline(const void* pixels)
{
    // One message is enough for a caller that carries on after a failure.
    if (!file_.is_open() || !file_)
        return false;
    if (writeRow(pixels))
        return true;
    showWriteError(QObject::tr("Fehler beim Speichern! Bild wurde nicht gespeichert!"));
    return false;
}

bool BmpIO::saveAsRGBBMP_close()
{
    // Closing flushes what is still buffered, so a full disk may show up only here; the stream is
    // therefore tested afterwards.
    file_.close();
    return file_ && rowsLeft_ == 0;
}

bool BmpIO::saveAsRGBBMP(const tbaseImageData* image, const std::wstring& path, bool alpha)
{
    std::optional<WaitCursor> cursor;
    if (ThreadPool::mainThread)
        cursor.emplace();

    BmpIO writer;
    if (!image || !image->hasMemory() ||
        !writer.saveAsRGBBMP_start(image->width(), image->height(), path, alpha, image->bytesPerPixel(),
                                   isFloat(image->pixelType())))
        return false;
    // Calls writeRow() directly, so that a failure ends the loop without a message of its own; the
    // one below covers it.
    for (int y = image->height() - 1; y >= 0 && writer.writeRow(image->getLine(y)); --y) {
    }
    if (writer.saveAsRGBBMP_close())
        return true;
    // The wait cursor goes before the box waits for the user.
    cursor.reset();
    showWriteError(QObject::tr("Fehler beim Speichern! Datenträger möglicherweise voll oder schreibgeschützt."));
    return false;
}

bool BmpIO::saveRectAsRGBBMP(const tbaseImageData* image, const std::wstring& path, bool alpha, const trect& rect)
{
    BmpIO writer;
    if (!image || !image->hasMemory() || rect.intersected(image->bounds()) != rect ||
        !writer.saveAsRGBBMP_start(rect.width(), rect.height(), path, alpha, image->bytesPerPixel(),
                                   isFloat(image->pixelType())))
        return false;
    for (int y = rect.bottom - 1; y >= rect.top; --y)
        writer.saveAsRGBBMP_nextline(image->getLine(y) + size_t(rect.left) * image->bytesPerPixel());
    return writer.saveAsRGBBMP_close();
}

} // namespace vlx
