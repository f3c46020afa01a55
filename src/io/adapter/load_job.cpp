/*
 * Carries one file from disk to the host's image on behalf of a codec. The constructor reads the
 * file whole or only its head, the codec then announces the size through begin() and supplies
 * rows, and the metadata collected on the way is delivered last. Integer rows only change their
 * pixel type, while float rows also pass through a colour conversion. The file's version, noted
 * before the first read, lets later checks detect that another program has changed it.
 */
#include "io/adapter/load_job.h"

#include "formats/plugin/exif_tags.h"
#include "io/adapter/format.h"
#include "io/exif/exif_exchange.h"

#include <QFileInfo>

namespace vlx::io {

namespace {

/// Up to this size a picture is believed whatever the length of its file: flat colours compress without limit.
constexpr int64_t kHarmlessPixelCount = int64_t(1) << 26;

int32_t toFixed(double dpi)
{
    // Zero doubles as "unknown": NaN, negative and oversized values end up there, and
    // deliverMetadata() then turns to Exif.
    return dpi > 0 && dpi < INT16_MAX ? int32_t(std::lround(dpi * kFixedOne)) : 0;
}

} // namespace

LoadJob::LoadJob(_FormatRecord& record, bool inParts)
    : record_(record), file_(record.fileName ? QString::fromWCharArray(record.fileName) : QString())
{
    // A null file name becomes an empty path, which is no file and fails here.
    require(QFileInfo(file_).isFile() && file_.open(QIODevice::ReadOnly), "cannot open the file");
    version_ = fileVersion(file_.handle());
    // Never mapped: a mapped file that another program shortens ends the process at the first page past its new end.
    inParts_ = inParts && readsInParts(version_.size, memoryLimitOf(record));
    const int64_t readBytes = inParts_ ? std::min<int64_t>(version_.size, kHeadBytes) : version_.size;
    contents_ = inParts_ ? file_.read(readBytes) : file_.readAll();
    // A view into `contents_`, which must therefore stay unmodified as long as the job lives.
    bytes_ = asBytes({contents_.constData(), size_t(contents_.size())});
    require(contents_.size() == readBytes, "the file changed while it was read");
}

bool LoadJob::readsInParts(int64_t fileBytes, int64_t memoryLimit)
{
    // The budget is two thirds of the limit; beyond a quarter of that, a few such files read at once would not fit
    // beside the pixels they give.
    constexpr int64_t share = 6;
    // With a limit of 12 GiB the budget is 8 GiB and a quarter of it 2 GiB, so larger files are
    // read in parts. A limit of -1 means none, and the file is read whole.
    return memoryLimit > 0 && fileBytes > memoryLimit / share;
}

size_t LoadJob::readAt(uint64_t position, std::span<uint8_t> target) const
{
    // Also keeps the subtraction below from wrapping around. In a file of 100 bytes, a request for
    // 32 at position 90 yields 10.
    if (position >= fileSize())
        return 0;
    target = target.first(std::min<uint64_t>(target.size(), fileSize() - position));
    if (!inParts_) {
        std::ranges::copy(bytes_.subspan(position, target.size()), target.begin());
        return target.size();
    }
    require(readFileAt(file_.handle(), int64_t(position), target), "the file changed while it was read");
    return target.size();
}

void LoadJob::requireSignature(bool isThisFormat, const char* problem)
{
    // Throws on a mismatch, so the flag is set only for a file of this format. The caller relies
    // on it to tell a damaged file from a foreign one.
    require(isThisFormat, problem);
    recognised_ = true;
}

void LoadJob::requireUnchanged() const
{
    require(fileVersion(file_.handle()) == version_, "the file changed while it was read");
}

void LoadJob::setResolution(double x, double y)
{
    record_.xResolution = toFixed(x);
    record_.yResolution = toFixed(y);
}

void LoadJob::setProfile(ByteView icc)
{
    // A profile for grey or CMYK data would not fit the RGBA pixels delivered, so it is ignored.
    if (isRgbProfile(icc))
        profile_.assign(icc.begin(), icc.end());
}

void LoadJob::setExif(ByteView tiffData)
{
    if (asText(tiffData).starts_with(kExifSignature))
        tiffData = tiffData.subspan(kExifSignature.size());
    // Oversized data is still parsed for its tags, but its raw bytes are not kept.
    exif_ = ExifDirectories::parse(tiffData);
    if (tiffData.size() <= kLargestExifData)
        rawExif_.assign(tiffData.begin(), tiffData.end());
}

bool LoadJob::begin(int64_t width, int64_t height, tPixelType type, int mostPixelsPerByte)
{
    require(width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide, "impossible size");
    // Sizes up to 2^26 pixels, such as 8192 x 8192, pass with any file. A picture of 10000 x 10000
    // at 8 pixels per byte needs a file of at least 12.5 million bytes.
    require(width * height <= std::max(kHarmlessPixelCount, int64_t(fileSize()) * mostPixelsPerByte),
            "the file is too short for its size");
    if (wantsPixels()) {
        // Has to precede the assignments below, which replace the host's expected size with the
        // file's.
        require(record_.targetImage && width == record_.width && height == record_.height,
                "the target differs in size");
        require(dispatchRgba(record_.imagePixelType, [](auto) {}), "the target is no RGBA image");
    }
    record_.width = int(width);
    record_.height = int(height);
    record_.dataPixelType = type;
    if (!wantsPixels())
        return false;

    if (isFloat(type) || type != record_.imagePixelType)
        fileRow_.resize(width * getBpp(type));
    if (isFloat(type))
        prepareFloatColors();
    return true;
}

void LoadJob::prepareFloatColors()
{
    floatRow_.resize(width());
    // If the host makes no transform from the profile, the colours are converted by a matrix
    // instead, from the primaries the codec gave or else linear sRGB.
    if (void* transform = record_.iccCreateTransformProc(profile_.data(), unsigned(profile_.size()))) {
        profileTransform_.reset(transform, record_.iccFreeTransformProc);
        // Emptying it also stops deliverMetadata() from labelling the converted integers with a
        // profile that no longer describes them.
        if (!isFloat(record_.imagePixelType))
            profile_.clear(); // the colour engine makes the integers in its own space
        return;
    }
    if (!primaries_)
        primaries_ = IccProfile::builtIn(record_, colorSpaceSRGB, /*linear=*/true);
    toInternal_ = primaries_->conversionTo(IccProfile::builtIn(record_, kInternalSpace, /*linear=*/true));
}

void LoadJob::putRow(int y, const void* samples, const SampleLayout& layout)
{
    fillRow(y, [&](uint8_t* row) { unpackSamples(samples, layout, row, width()); });
}

void LoadJob::convertFileRow(uint8_t* target)
{
    const tPixelType fileType = record_.dataPixelType;
    if (!isFloat(fileType))
        return convertPixels(record_, fileRow_.data(), fileType, target, record_.imagePixelType, width());

    convertPixels(record_, fileRow_.data(), fileType, floatRow_.data(), tPixelType::rgbaFloat, width());
    // Limited here and once more after the colour conversion, which can push values out of range
    // again.
    limitToHalfRange(floatRow_);
    if (profileTransform_)
        record_.iccApplyTransformProc(profileTransform_.get(), floatRow_.data()->c, width());
    else
        transformColors(floatRow_.data(), width(), toInternal_);
    limitToHalfRange(floatRow_);
    convertPixels(record_, floatRow_.data(), tPixelType::rgbaFloat, target, record_.imagePixelType, width());
}

void LoadJob::deliverMetadata()
{
    // Exif is only the fallback; a resolution that the codec has set itself wins.
    if (record_.xResolution == 0)
        setResolution(exif_.dotsPerInch(ExifTag::xResolution), exif_.dotsPerInch(ExifTag::yResolution));
    if (record_.exifInfo && !exif_.empty())
        deliverExif(record_, exif_, rawExif_);
    if (!record_.profile)
        return;

    constexpr int kAdobeRgbProfile = 1;
    // An embedded profile outranks the Adobe RGB hint in Exif.
    if (!profile_.empty())
        record_.setProfileProc(record_.profile, profile_.data(), unsigned(profile_.size()));
    else if (exif_.saysAdobeRgb)
        record_.setDefaultProfileProc(record_.profile, kAdobeRgbProfile);
}

} // namespace vlx::io
