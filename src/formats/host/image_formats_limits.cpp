// Which formats can hold an image of a given size, and their positions in the save dialogs.

#include "core/image/image_properties.h"
#include "core/text/utf8.h"
#include "formats/host/image_formats.h"

#include <algorithm>
#include <array>

using namespace vlx;

namespace {

constexpr double kMebibyte = 1 << 20;

/// The colour data of the file, without alpha.
double estimatedBytes(const OutputSize& size)
{
    const int bytesPerPixel = getBpp(size.pixelType);
    // Pixels of 4, 8 or 16 bytes are taken to carry alpha and count for three quarters, so 8 bytes
    // count as 6. The product starts as a double, since width times height could overflow an int.
    const bool hasAlpha = bytesPerPixel == 4 || bytesPerPixel == 8 || bytesPerPixel == 16;
    return double(hasAlpha ? bytesPerPixel / 4 * 3 : bytesPerPixel) * size.width * size.height;
}

} // namespace

OutputSize::OutputSize(const tbaseImageProperties* image)
    : OutputSize(image->width(), image->height(), image->pixelType())
{
}

FormatLimits ImageFormats::checkFileFormatLimits(const OutputSize& size)
{
    const double bytes = estimatedBytes(size);
    const int side = std::max(size.width, size.height);
    // The size limits stay below the full 2048 and 4096 MiB. All comparisons are strict: a side of
    // exactly 30000 still passes.
    return {bytes > 1999 * kMebibyte, bytes > 3999 * kMebibyte, side > 30000, side > 65500};
}

bool ImageFormats::checkForLimitedOutputFormats(const OutputSize& size)
{
    const FormatLimits exceeded = checkFileFormatLimits(size);
    // The two higher limits need no test, because exceeding them implies exceeding these.
    return exceeded.over2GB || exceeded.over30000;
}

bool ImageFormats::isFormatQualified(int formatId, const OutputSize& size) const
{
    // An entry here may be kNoFormat, so the ID must name a table entry before a match counts.
    const std::array unlimited{bigTiffFormat, psbFormat, exrFormat, radianceFormat, jxlFormat, dngFormat};
    if (isFormat(formatId) && std::ranges::count(unlimited, formatId) > 0)
        return true;
    if (formatId == tiffFormat)
        return !checkFileFormatLimits(size).over4GB;
    if (formatId == jpegFormat)
        return !checkFileFormatLimits(size).over65500;
    return !checkForLimitedOutputFormats(size);
}

bool ImageFormats::checkForDriveCapacity(const OutputSize& size, const std::wstring& path)
{
    constexpr double kLargestFatFile = 1.9 * 1024 * kMebibyte;
    // Unlike estimatedBytes(), this counts alpha too. The drive is asked about only above 1945.6
    // MiB.
    return double(getBpp(size.pixelType)) * size.width * size.height <= kLargestFatFile || !isFATDrive(path);
}

bool ImageFormats::isFATDrive(const std::wstring&)
{
    // No drive is singled out on this platform: a file that outgrows its drive fails like one on a full disk.
    return false;
}

std::vector<int> ImageFormats::qualifiedSavers(const OutputSize& size) const
{
    std::vector<int> savers;
    // Ascending IDs define the dialog positions, which saveIndex() and saveIndexToID() rely on.
    for (int formatId = 0; formatId < formatCount(); ++formatId)
        if (isSaver(formatId) && isFormatQualified(formatId, size))
            savers.push_back(formatId);
    return savers;
}

void ImageFormats::SetupSaveFilter(const OutputSize& size)
{
    saveSize = size;
    SaveFilters filters;
    for (const int formatId : qualifiedSavers(size)) {
        const std::string& filter = formats[formatId].filter;
        filters.all += (filters.all.empty() ? L"" : L"|") + fromUtf8(filter);
        if (isLdrFormat(formatId))
            filters.ldr.push_back({filter, formatId});
        if (isHdrFormat(formatId))
            filters.hdr.push_back({filter, formatId});
    }
    // The finished set is stored before the listener runs, so it never sees a partly built one.
    currentSaveFilters = std::move(filters);
    if (saveFilterListener)
        saveFilterListener(currentSaveFilters);
}

void ImageFormats::setSaveFilterListener(std::function<void(const SaveFilters&)> listener)
{
    saveFilterListener = std::move(listener);
    // Before any size was set, saveSize is 0 x 0, which exceeds no limit, so every saver is
    // offered.
    SetupSaveFilter(saveSize);
}

int ImageFormats::saveIndex(const OutputSize& size, int formatId) const
{
    // With savers 0, 2 and 5, format 2 gives position 2. A format that is not offered gets the
    // position of the saver before it, or 0.
    return static_cast<int>(std::ranges::count_if(qualifiedSavers(size), [&](int saver) { return saver <= formatId; }));
}

int ImageFormats::saveIndexToID(const OutputSize& size, int position) const
{
    constexpr int kFallbackFormat = 1;
    const std::vector<int> savers = qualifiedSavers(size);
    // With savers 0, 2 and 5, position 3 gives format 5, while 0 and 4 give the fallback, which is
    // an ID and not a position.
    return position >= 1 && position <= std::ssize(savers) ? savers[position - 1] : kFallbackFormat;
}
