/*
 * Cuts columns off warped images and restores them from the backup file. The crops plus the
 * current width always give the width of the backup, so positions are reckoned in uncropped
 * columns and shifted by `cropLeft` to reach the buffer. Cropping changes the buffer through
 * setCrops; the half reloads may widen it the same way and then fill it through reloadColumns.
 */
#include "model/single_row/work_image_edges.h"

#include "photo/pano_image.h"

#include <cstring>

namespace vlx::singlerow {
namespace {

void copyColumns(const tbaseImageData& source, int from, tbaseImageData& target, int to, int count)
{
    const size_t pixelBytes = source.bytesPerPixel();
    // Testing the count here matters: a negative one would become a huge size in memcpy. Both
    // images must have the same pixel type.
    for (int y = 0; y < source.height() && count > 0; ++y)
        std::memcpy(target.getLine(y) + to * pixelBytes, source.getLine(y) + from * pixelBytes, count * pixelBytes);
}

/// The corners of the content, as far as the crops leave it.
void updateCorners(SingleRowInfo& info, int width)
{
    // Starting from the saved corners keeps repeated crops from adding up and lets clamped corners
    // return. With 50 columns cut on the left, a corner at x = 30 moves to 0.
    info.corners = info.savedCorners;
    if (info.cropLeft + info.cropRight > 0)
        for (_tpointd& corner : info.corners)
            corner.x = std::clamp(corner.x - info.cropLeft, 0.0, width - 1.0);
}

/// Changes how many columns are missing at either side. Those that come back are empty.
void setCrops(PanoImage& image, int left, int right)
{
    SingleRowInfo& info = image.info;
    if (left == info.cropLeft && right == info.cropRight)
        return;
    const int fullWidth = uncroppedWidth(image);
    tbaseImageData resized(fullWidth - left - right, image.height(), image.pixelType());
    resized.fill(tDefaultPixel::transparentWhite);
    // The columns present both before and after. Going from crops 100 and 0 to 0 and 50 at full
    // width 1000, columns 100 to 949 are copied to position 100 of a 950 wide image, whose first
    // 100 stay transparent.
    const int first = std::max(left, info.cropLeft);
    const int last = fullWidth - std::max(right, info.cropRight);
    copyColumns(image, first - info.cropLeft, resized, first - left, last - first);

    image.swap(resized);
    info.cropLeft = left;
    info.cropRight = right;
    updateCorners(info, image.width());
}

/// Renews the columns `first` .. `last` - 1 of the uncropped image, as far as it has them.
bool reloadColumns(PanoImage& image, int first, int last)
{
    PanoImage backup(1, 1, image.pixelType());
    // A backup of another size is refused before any pixel of the image is changed.
    if (!backup.reload(image.fileInfo.backupFile, nullptr) || backup.width() != uncroppedWidth(image) ||
        backup.height() != image.height())
        return false;
    first = std::max(first, image.info.cropLeft);
    last = std::min(last, image.info.cropLeft + image.width());
    copyColumns(backup, first, image, first - image.info.cropLeft, last - first);
    return true;
}

} // namespace

int uncroppedWidth(const PanoImage& image)
{
    return image.info.cropLeft + image.width() + image.info.cropRight;
}

void crop_left(PanoImage& image, int columns)
{
    setCrops(image, image.info.cropLeft + columns, image.info.cropRight);
}

void crop_right(PanoImage& image, int columns)
{
    setCrops(image, image.info.cropLeft, image.info.cropRight + columns);
}

bool reloadWarped(PanoImage& image)
{
    // Taken before the crops are cleared, since a failed reload needs the full width for the empty
    // image.
    const int width = uncroppedWidth(image), height = image.height();
    image.info.cropLeft = image.info.cropRight = 0;
    updateCorners(image.info, width);
    if (image.reload(image.fileInfo.backupFile, nullptr))
        return true;
    image.init(width, height, image.pixelType());
    image.clearPixels();
    return false;
}

bool reloadWarpedLeftHalf(PanoImage& image, bool keepCrop)
{
    if (!keepCrop)
        setCrops(image, 0, image.info.cropRight);
    return reloadColumns(image, 0, uncroppedWidth(image) / 2);
}

bool reloadWarpedRightHalf(PanoImage& image, bool keepCrop)
{
    if (!keepCrop)
        setCrops(image, image.info.cropLeft, 0);
    // Both halves split at the same rounded middle, so a width of 1001 gives columns 0 to 499 and
    // 500 to 1000, with none left out.
    return reloadColumns(image, uncroppedWidth(image) / 2, uncroppedWidth(image));
}

} // namespace vlx::singlerow
