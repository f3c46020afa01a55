/*
 * Keeps the decoded pixels of a source image for later use, within a share of the memory budget.
 * Keeping reserves the bytes in a common counter and moves the pixels out of the image; destroying
 * the object gives the bytes back. Before reuse, matches compares the image, the working profile
 * and the file on disk with what was kept.
 */
#include "photo/decoded_pixels.h"

#include "color/icc/color_management.h"
#include "photo/pano_image.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace vlx {
namespace {

using VxRenderer::DiskStreamImgManager;

/// EXIF orientation 1; 0 is none.
constexpr int upright = 1;

std::atomic<int64_t> reservedBytes = 0;
std::mutex slotMutex;

/// Takes `bytes` of the share of the budget that kept pixels may have; false, and nothing taken, where they would
/// not fit.
bool reserve(int64_t bytes)
{
    const int64_t share = DiskStreamImgManager::budgetWithoutHolds() / DecodedPixels::budgetShare;
    // A failed exchange loads the current total into `held`, so the limit is tested again and two
    // threads cannot both take the last bytes.
    for (int64_t held = reservedBytes; held + bytes <= share;) {
        if (reservedBytes.compare_exchange_weak(held, held + bytes))
            return true;
    }
    return false;
}

} // namespace

std::unique_ptr<DecodedPixels> DecodedPixels::keep(PanoImage& full, const ColorManagement& cm, int64_t smallest)
{
    const BackupFile& kept = full.fileInfo.tmpFile;
    if (!full.hasMemory() || full.pixelType() != tPixelType::rgba8 || !full.decodesFromSource() ||
        kept.orientation > upright || DiskStreamImgManager::limitBelowMemory() >= 0)
        return nullptr;
    const int64_t bytes = int64_t(full.totalMemory());
    // The size is tested first, so a small image reserves nothing. After a successful reservation,
    // only the destructor returns the bytes.
    if (bytes < smallest || !reserve(bytes))
        return nullptr;
    return std::unique_ptr<DecodedPixels>(new DecodedPixels(full, cm, bytes));
}

std::unique_ptr<DecodedPixels> DecodedPixels::take(std::unique_ptr<DecodedPixels>& slot)
{
    const std::lock_guard lock(slotMutex);
    return std::exchange(slot, nullptr);
}

DecodedPixels::DecodedPixels(PanoImage& full, const ColorManagement& cm, int64_t bytes)
    : pixels_(full.width(), full.height(), full.pixelType(), WithoutPixels{}), path_(full.reader().filename()),
      version_(fileVersion(path_)), workingProfile_(cm.getLDRProfile()), bytes_(bytes), counted_(bytes)
{
    // Swapping with an empty image of equal size avoids a copy and leaves `full` without pixels.
    pixels_.swap(full);
}

DecodedPixels::~DecodedPixels()
{
    reservedBytes -= bytes_;
}

bool DecodedPixels::matches(const PanoImage& full, const ColorManagement* cm) const
{
    // The file's version is looked up last, only when all else agrees. A kept version with a
    // negative size never matches.
    return cm && cm->compareWithLDRProfile(workingProfile_) && full.width() == pixels_.width() &&
           full.height() == pixels_.height() && full.pixelType() == pixels_.pixelType() && full.decodesFromSource() &&
           full.fileInfo.tmpFile.orientation <= upright && full.reader().filename() == path_ && version_.size >= 0 &&
           fileVersion(path_) == version_;
}

int64_t DecodedPixels::keptBytes()
{
    return reservedBytes;
}

} // namespace vlx
