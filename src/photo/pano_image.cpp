/*
 * Builds photographs from a size, a file reader or another image, reads their source file and
 * deletes their working copies. Each image answers for the files named in its own two records, so
 * copying starts with empty records and the destructor removes both files.
 */
#include "photo/pano_image.h"

#include "core/io/file_operations.h"

#include <utility>

namespace vlx {
namespace {

bool deleteCopy(BackupFile& file)
{
    // Having no copy counts as success, so deletion can be repeated. An image that comes from its
    // source never has that source deleted here.
    if (file.fromSource || file.path.empty())
        return true;
    // The path is cleared before the result is known, so a file that could not be deleted is not
    // tried again.
    return tDeleteFileW(std::exchange(file.path, {}));
}

} // namespace

const BackupFile BackupFile::empty;

PanoImage::PanoImage(int width, int height, tPixelType type) : BaseImage(width, height, type), SingleRowImage(this) {}

PanoImage::PanoImage(const ImageReader& reader) : PanoImage(reader.width(), reader.height(), reader.imagePixelType())
{
    fileInfo.reader = reader;
}

PanoImage::PanoImage(const ImageReader& reader, WithoutPixels)
    : BaseImage(reader.width(), reader.height(), reader.imagePixelType(), WithoutPixels{}), SingleRowImage(this)
{
    fileInfo.reader = reader;
}

PanoImage::PanoImage(const PanoImage* other) : BaseImage(other), SingleRowImage(this)
{
    copyFromOther(other);
}

PanoImage::PanoImage(const PanoImage* other, tPixelType type, InternalCMS& cms)
    : BaseImage(other, type, cms), SingleRowImage(this)
{
    copyFromOther(other);
}

PanoImage::~PanoImage()
{
    deleteTmpFile(tTmpFileType::both);
}

void PanoImage::copyFromOther(const PanoImage* other)
{
    fileInfo = {other->reader(), BackupFile::empty, BackupFile::empty};
    info = other->info;
}

void PanoImage::allocateFor(int newWidth, int newHeight)
{
    // Memory that already fits is kept along with its old content; callers have to overwrite it.
    if (!hasMemory() || width() != newWidth || height() != newHeight)
        init(newWidth, newHeight, pixelType());
}

bool PanoImage::readFromFile(InternalCMS* cms, ExifInfo* exif, ColorProfile* fileProfile, tResponseType* response,
                             bool loadOption)
{
    if (reader().width() <= 0 || reader().height() <= 0)
        return false;
    allocateFor(reader().width(), reader().height());
    if (response)
        *response = isFloat(pixelType()) ? tResponseType::floatingPoint : tResponseType::integer;
    return reader().read(this, panoImgGetLine, panoImgUnlockLine, cms, exif, fileProfile, loadOption);
}

bool PanoImage::deleteTmpFile(tTmpFileType which)
{
    // Both results are computed before they are combined, so a failure with the first file does
    // not keep the second from being deleted.
    const bool temporaryGone = which == tTmpFileType::backup || deleteCopy(fileInfo.tmpFile);
    const bool backupGone = which == tTmpFileType::temporary || deleteCopy(fileInfo.backupFile);
    return temporaryGone && backupGone;
}

} // namespace vlx
