#pragma once

#include "core/threads/progress.h"
#include "photo/base_image.h"
#include "photo/histogram.h"
#include "photo/image_reader.h"
#include "photo/single_row/single_row_image.h"

#include <functional>
#include <memory>
#include <string>

namespace vlx {

class ColorManagement;

namespace VxDetection {
class byteImage;
}
namespace VxRenderer {
class StreamImage;
}

/// Says where an image's pixels come back from after they were freed or changed.
struct BackupFile {
    std::wstring path;      ///< A BMP copy; empty when there is none.
    bool fromSource = true; ///< There is no copy: the source file is read again.
    int orientation = 0;    ///< EXIF orientation to apply after reading the source, 0 for none.
    int width = 0;
    int height = 0;
    ColorProfile profile;

    static const BackupFile empty;
};

enum class tTmpFileType : int { both = 0, temporary = 1, backup = 2 };

/// A photograph, or a picture made from photographs, that can give up its pixels and get them back.
/// Owns the files named in its two records and deletes them with itself.
class PanoImage : public BaseImage, public singlerow::SingleRowImage {
public:
    struct _fileInfo {
        ImageReader reader;
        BackupFile tmpFile;    ///< The image as it was when stitching began.
        BackupFile backupFile; ///< The warped image of a single row.
    };

    PanoImage(int width, int height, tPixelType type);
    /// Allocates the pixels for an identified file without reading them.
    explicit PanoImage(const ImageReader& reader);
    /// The same without allocating the pixels, for a source that is only read in bands.
    PanoImage(const ImageReader& reader, WithoutPixels);
    explicit PanoImage(const PanoImage* other);
    PanoImage(const PanoImage* other, tPixelType type, InternalCMS& cms);
    PanoImage(const PanoImage&) = delete;
    PanoImage& operator=(const PanoImage&) = delete;
    ~PanoImage() override;

    /// Takes over reader and single-row state. Working files are never shared: both records become empty.
    void copyFromOther(const PanoImage* other);
    void resetAll() { info.reset(); }

    ImageReader& reader() { return fileInfo.reader; }
    const ImageReader& reader() const { return fileInfo.reader; }

    /// Reads the source file, resizing the image to it. Every pointer may be null.
    bool readFromFile(InternalCMS* cms, ExifInfo* exif, ColorProfile* fileProfile, tResponseType* response,
                      bool loadOption);
    /// Gets the pixels back as `file` says and, with `cm`, converts them to its working profile.
    /// After a failure the image holds memory of undefined content, and lostInReload() holds until a reload succeeds.
    bool reload(const BackupFile& file, ColorManagement* cm);
    /// Whether the last reload() failed: whatever the pixels hold since, they are not those of the image.
    bool lostInReload() const { return lostInReload_; }
    bool reload(ColorManagement* cm) { return reload(fileInfo.tmpFile, cm); }
    bool deleteTmpFile(tTmpFileType which);
    /// What reload() and then scale() to `width` x `height` pixels of `type` would give, read from the source file
    /// so that the full-size pixels are never in memory whole: converted with `cm` unless that is null, decoded and
    /// averaged with `cms`. An upright source of integer pixels is read in bands (see ImageReader::readsInBands());
    /// any other goes through decodeIntoStream(). The image keeps its pixels or lack of them. Null when the file
    /// cannot be read or not row by row (see ImageReader::readsIntoStream()), when its pixels come back from a
    /// working copy, or when the result would not be smaller both ways.
    std::unique_ptr<PanoImage> readReduced(int width, int height, tPixelType type, ColorManagement* cm,
                                           InternalCMS& cms) const;
    /// Whether decodeIntoStream() can give this image's pixels: they come from the source file, which has the
    /// image's pixel type and, once turned as the temporary record says, its size.
    bool decodesFromSource() const;
    /// What reload() gives, decoded straight into a disk-backed image so that it is never in memory whole: decoded
    /// with `cms` and converted with `cm`, either of which may be null, then turned upright. `profile`, unless null,
    /// gets the profile of the result. Null when decodesFromSource() does not hold, the file cannot be read or a swap
    /// file fails. Needs the stream images' manager.
    std::unique_ptr<VxRenderer::StreamImage> decodeIntoStream(ColorManagement* cm, InternalCMS* cms,
                                                              ColorProfile* profile = nullptr) const;

    /// A bicubic resampling with this image's profile; a `type` of 0 keeps the pixel type.
    std::unique_ptr<PanoImage> scale(int width, int height, bool reportProgress,
                                     const std::function<void(double)>& progress, InternalCMS& cms,
                                     tPixelType type = {});

    // The block averages, fastDownScale8bit, emboss and _invalidate take 8-bit and 16-bit RGBA images.

    /// Averages the non-empty pixels of `factor` x `factor` blocks; `roundUp` keeps partial blocks at the edges.
    std::unique_ptr<PanoImage> scale(int factor, bool to8bit, bool roundUp) const;
    /// The 8-bit block average of `area` (right and bottom exclusive), empty where that lies outside the image.
    /// `offset` is added to every colour value first.
    std::unique_ptr<PanoImage> scale2tile(trect area, int factor, int offset) const;
    /// One bilinear sample per pixel. Leaves this image's interpolation mode at bilinear.
    std::unique_ptr<PanoImage> fastDownScale8bit(int width, int height);
    /// Right and bottom are inclusive; null when `area` lies outside the image.
    std::unique_ptr<PanoImage> crop(trect area) const;
    /// A grey copy, weighted by luminance or evenly, and its mean value.
    std::unique_ptr<VxDetection::byteImage> tobyteImage(bool luma, InternalCMS& cms, int& mean) const;

    /// Replaces the picture by its relief, which lies one pixel further right.
    void emboss();
    /// Marks pure black and pure white pixels as empty.
    void _invalidate();
    /// Makes every pixel opaque.
    void clearMask();
    /// Makes every pixel empty white.
    void clearPixels();

    Histogram histogram{this};
    _fileInfo fileInfo;

private:
    void allocateFor(int newWidth, int newHeight);
    bool reloadSource(ColorManagement* cm);
    bool reloadCopy(const BackupFile& file);

    bool lostInReload_ = false;
};

} // namespace vlx
