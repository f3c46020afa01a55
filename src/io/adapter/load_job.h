#pragma once

#include "core/platform/system_file.h"
#include "io/adapter/icc_profile.h"
#include "io/adapter/samples.h"
#include "io/exif/exif_directories.h"

#include <QFile>

#include <memory>

namespace vlx::io {

/// No wider or higher image is loaded.
constexpr int kLongestSide = 1 << 20;

/// One load as a codec sees it: it checks the signature of bytes(), hands over the metadata, calls begin() and, if
/// that asks for pixels, delivers every row once, in any order.
class LoadJob {
public:
    /// Reads the whole file into memory, so that another program that rewrites or shortens it meanwhile cannot pull
    /// the bytes away under the codec. Where the codec can read in parts (`inParts`) and the file is too large to be
    /// read whole (see readsInParts()), only its head is read here and the rest through readAt() as the codec asks;
    /// a change is noticed by readAt() and requireUnchanged(). Throws when the file cannot be read.
    LoadJob(_FormatRecord& record, bool inParts);
    /// Whether a codec that can should read a file of `fileBytes` in parts: where it would take more than a sixth of
    /// `memoryLimit` (bytes, -1 for none), as an uncompressed floating-point TIFF of 150 MP does within 4 GiB.
    static bool readsInParts(int64_t fileBytes, int64_t memoryLimit);

    _FormatRecord& record() { return record_; }
    /// The whole file, or its first kHeadBytes where it is read in parts: enough for any signature.
    ByteView bytes() const { return bytes_; }
    static constexpr size_t kHeadBytes = 1 << 16;
    uint64_t fileSize() const { return uint64_t(version_.size); }
    bool holdsWholeFile() const { return !inParts_; }
    /// Copies the bytes from `position` on into `target` and answers how many there were, fewer only at the end of
    /// the file. Throws when the file has become shorter since it was opened. Any thread may call.
    size_t readAt(uint64_t position, std::span<uint8_t> target) const;
    bool startsWith(std::string_view signature) const { return asText(bytes_).starts_with(signature); }
    /// Throws `problem` unless the file `isThisFormat`. From then on a failure means a damaged file of this format
    /// rather than one of another format.
    void requireSignature(bool isThisFormat, const char* problem);
    bool recognised() const { return recognised_; }
    bool wantsPixels() const { return !record_.infoOnly; }

    /// Dots per inch. Without this call the EXIF resolution counts.
    void setResolution(double x, double y);
    /// Before begin(). Profiles of grey or CMYK files are dropped, because the pixels become RGB.
    void setProfile(ByteView icc);
    /// Before begin(): the linear space of floating-point pixels without a profile, if it is not that of sRGB.
    void setPrimaries(const Chromaticities& primaries) { primaries_ = IccProfile::fromChromaticities(primaries); }
    /// TIFF-structured data, which becomes the raw block as it is.
    void setExif(ByteView tiffData);
    void setExif(ExifDirectories directories) { exif_ = std::move(directories); }
    void setXmp(ByteView packet) { xmp_ = asText(packet); }
    const std::string& xmp() const { return xmp_; }

    /// Reports size and pixel type, and answers whether the rows are wanted. Throws for a size that the file cannot
    /// hold at `mostPixelsPerByte`, or that the target does not have.
    bool begin(int64_t width, int64_t height, tPixelType type, int mostPixelsPerByte = 10000);
    int width() const { return record_.width; }
    int height() const { return record_.height; }

    /// `fill(uint8_t*)` writes the row in the engine's layout and the file's type, straight into the target if it can.
    template <class Fill>
    void fillRow(int y, Fill fill)
    {
        fillTargetRow(y, [&](uint8_t* target) {
            fill(fileRow_.empty() ? target : fileRow_.data());
            if (!fileRow_.empty())
                convertFileRow(target);
        });
    }
    void putRow(int y, const void* samples, const SampleLayout& layout);

    /// For loaders that make the target's pixel type and colours themselves.
    template <class Fill>
    void fillTargetRow(int y, Fill fill)
    {
        fill(PinnedLine(record_.targetGetLine, record_.targetUnlockLine, record_.targetImage, y, /*readOnly=*/false)
                 .data());
        reportRows(record_, ++rowsDone_, height());
    }

    /// Tells the host that the decoder reported damage which cost no pixels. A loss of pixels is thrown instead.
    void reportDamage() { record_.loadInfoA |= kLoadReportedDamage; }

    /// Throws when the file was changed since it was opened: what was read may be half of the old and half of the new
    /// content.
    void requireUnchanged() const;

    /// Passes EXIF data and profile to the host. Comes last, so that a loader that fails leaves none behind.
    void deliverMetadata();

private:
    void prepareFloatColors();
    void convertFileRow(uint8_t* target);

    _FormatRecord& record_;
    QFile file_;
    FileVersion version_;
    QByteArray contents_; ///< the whole file, or only its head
    bool inParts_ = false;
    ByteView bytes_;
    bool recognised_ = false;

    Bytes profile_;
    std::optional<IccProfile> primaries_;
    ExifDirectories exif_;
    Bytes rawExif_;
    std::string xmp_;

    Bytes fileRow_; ///< empty when rows need no conversion
    std::vector<PixelFloat> floatRow_;
    std::shared_ptr<void> profileTransform_;
    Matrix3 toInternal_; ///< where there is no profile transform
    int rowsDone_ = 0;
};

} // namespace vlx::io
