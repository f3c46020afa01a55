/*
 * Gathers what a codec needs to write one file. The constructor settles the pixel type, and the
 * rows, the layers and the profile all follow it, so that the profile describes the pixels as they
 * are written.
 */
#include "io/adapter/save_job.h"

#include "io/exif/exif_exchange.h"

namespace vlx::io {

namespace {

tPixelType nearestType(tPixelType wanted, uint32_t available)
{
    using enum tPixelType;
    // Where the wanted type is not available, its own family comes first, the deeper type before
    // the shallower: a wanted rgbaHalf becomes rgba16 if the format has only rgba16 and rgba8.
    const auto preferences = isFloat(wanted) ? std::array{wanted, rgbaFloat, rgbaHalf, rgba16, rgba8}
                                             : std::array{wanted, rgba16, rgba8, rgbaHalf, rgbaFloat};
    for (const tPixelType type : preferences)
        if (std::has_single_bit(uint32_t(type)) && (available & uint32_t(type)) != 0)
            return type;
    throw CodecError("the format writes no pixels");
}

} // namespace

// pixelType_ is set before file_, so a format without a usable type throws before a file is
// created. A missing name becomes an empty one, which OutputFile refuses.
SaveJob::SaveJob(const _FormatRecord& record, uint32_t pixelTypes)
    : record_(record), pixelType_(nearestType(record.outputPixelType, pixelTypes)),
      file_(record.fileName ? QString::fromWCharArray(record.fileName) : QString())
{
    require(width() > 0 && height() > 0, "there is no image");
}

RowSource& SaveJob::rows()
{
    if (!rows_)
        rows_.emplace(
            record_,
            RowSource::Origin{record_.getLineProc, record_.unlockLineProc, record_.sourceImage, record_.imagePixelType},
            pixelType_);
    return *rows_;
}

bool SaveJob::needsAlpha()
{
    return record_.keepAlpha || rows().hasTransparency();
}

std::unique_ptr<RowSource> SaveJob::nextLayer(bool alphaIsOpacity)
{
    _FormatLayerRecord layer{};
    record_.nextLayerProc(&layer);
    if (!layer.layerGetLineProc)
        return nullptr;
    // RowSource takes width and height from the record, so a smaller layer would be read beyond
    // its rows.
    require(layer.layerWidth == width() && layer.layerHeight == height(), "a layer differs in size");
    const RowSource::Origin origin{layer.layerGetLineProc, layer.layerUnlockLineProc, layer.layerImage,
                                   layer.linePixelType, alphaIsOpacity};
    return std::make_unique<RowSource>(record_, origin, pixelType_);
}

double SaveJob::resolution() const
{
    return std::max(0.0, double(record_.xResolution) / kFixedOne);
}

Bytes SaveJob::profile() const
{
    // Floating-point rows are converted to the linear form of the record's colour space, which the
    // host's own profile need not describe.
    if (isFloat(pixelType_))
        return colorSpace().bytes();
    if (!record_.profile)
        return {};
    const uint8_t* bytes = record_.iccGetProfileDataProc(record_.profile);
    return {bytes, bytes + record_.iccProfileSizeProc(record_.profile)};
}

IccProfile SaveJob::colorSpace() const
{
    if (isFloat(pixelType_))
        return IccProfile::builtIn(record_, record_.colorSpace, /*linear=*/true);
    // profile() calls back only for floating-point types, which have returned above, so the two do
    // not recurse.
    const std::optional<IccProfile> embedded = IccProfile::fromBytes(profile());
    return embedded ? *embedded : IccProfile::builtIn(record_, colorSpaceSRGB, /*linear=*/false);
}

ExifDirectories SaveJob::exif() const
{
    return exifForSaving(record_);
}

} // namespace vlx::io
