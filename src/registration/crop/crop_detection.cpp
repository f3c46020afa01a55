#include "registration/crop/crop_detection.h"

#include "color/internal_cms.h"
#include "core/threads/thread_pool.h"
#include "photo/input_images.h"
#include "registration/crop/circle_fit.h"

#include <algorithm>
#include <array>
#include <map>

namespace vlx {

using VxDetection::byteImage;

namespace {

using Group = std::vector<InputImage*>;

bool lacksCrop(const InputImage* image)
{
    return image->projection.crop.radius < 0;
}

_CircularCrop fullFrameCrop(const InputImage& image)
{
    const tImageDimension& size = image.fullImage->dimension();
    return {0.5, 0.5, std::hypot(size.width, size.height) / size.shorterSide};
}

/// The mean over all channels of work images of one size; empty pixels count as black.
byteImage meanBrightness(const Group& group)
{
    byteImage mean(group.front()->workImage->width(), group.front()->workImage->height());
    const auto values = unsigned(3 * group.size());
    parallelFor(0, mean.height, [&](int y) {
        std::vector<unsigned> sums(mean.width);
        for (const InputImage* image : group) {
            dispatchRgba(image->workImage->pixelType(), [&]<class Pixel>(Pixel) {
                const Pixel* row = image->workImage->row<Pixel>(y);
                for (int x = 0; x < mean.width; ++x)
                    if (const auto pixel = InternalCMS::default_sRGB.convertPixel<Pixel8>(row[x]); !pixel.isEmpty())
                        sums[x] += pixel[channel::blue] + pixel[channel::green] + pixel[channel::red];
            });
        }
        std::ranges::transform(sums, mean.row(y), [&](unsigned sum) { return uint8_t((sum + values / 2) / values); });
    });
    return mean;
}

/// White where `brightness` exceeds the threshold, scaled down to the size at which the circle is looked for.
byteImage brightArea(const byteImage& brightness, int threshold)
{
    constexpr double analysedSide = 256;
    auto image = std::make_unique<PanoImage>(brightness.width, brightness.height, tPixelType::rgba8);
    for (int y = 0; y < brightness.height; ++y)
        std::transform(brightness.row(y), brightness.row(y) + brightness.width, image->row<Pixel8>(y),
                       [&](uint8_t level) {
                           return level > threshold ? Pixel8{255, 255, 255, 0} : Pixel8{};
                       });
    if (const double factor = analysedSide / std::max(brightness.width, brightness.height); factor < 1) {
        const auto scaled = [factor](int side) { return std::max(int(side * factor + 0.5), 2); };
        image = image->scale(scaled(brightness.width), scaled(brightness.height), /*reportProgress=*/false, {},
                             InternalCMS::default_sRGB);
    }

    byteImage area(image->width(), image->height());
    for (int y = 0; y < area.height; ++y)
        std::transform(image->row<Pixel8>(y), image->row<Pixel8>(y) + area.width, area.row(y),
                       [](const Pixel8& pixel) { return pixel[channel::blue]; });
    return area;
}

byteImage inverted(byteImage image)
{
    for (uint8_t& level : image.data)
        level = 255 - level;
    return image;
}

byteImage minimumFilter(const byteImage& image, int radius)
{
    return inverted(inverted(image).maximumFilter(radius));
}

/// Removes bright specks, then fills dark holes and notches. Everything outside the frame counts as dark.
void applyImageProcessing(byteImage& area)
{
    constexpr int speckRadius = 2;
    constexpr int holeRadius = 10;
    constexpr int border = 16;
    byteImage padded(area.width + 2 * border, area.height + 2 * border);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(area.row(y), area.width, padded.row(y + border) + border);
    padded = minimumFilter(minimumFilter(padded, speckRadius).maximumFilter(speckRadius + holeRadius), holeRadius);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(padded.row(y + border) + border, area.width, area.row(y));
}

/// The circle at the lowest threshold that shows one. Images without a circle, the usual case, go through every
/// threshold, so all are tried side by side.
std::optional<_CircularCrop> detectFisheyeCropGroup(const Group& group)
{
    constexpr std::array thresholds{11, 19, 27, 35, 43};
    const byteImage brightness = meanBrightness(group);
    std::array<std::optional<_CircularCrop>, thresholds.size()> crops;
    ThreadPool::pool.loop(
        0, int(thresholds.size()),
        [&](int i) {
            byteImage area = brightArea(brightness, thresholds[i]);
            applyImageProcessing(area);
            crops[i] = analyzeCircularCrop(area);
        },
        tLoopStrategy::perItem);
    const auto found = std::ranges::find_if(crops, [](const auto& crop) { return crop.has_value(); });
    return found == crops.end() ? std::nullopt : *found;
}

/// The images whose work images are in memory, by the size of their work images.
std::map<std::pair<int, int>, Group> groupsBySize(const InputImages& images)
{
    std::map<std::pair<int, int>, Group> groups;
    for (InputImage* image : images)
        if (image->workImage && image->workImage->hasMemory())
            groups[{image->workImage->width(), image->workImage->height()}].push_back(image);
    return groups;
}

} // namespace

bool CropDetection::showImageCircles(const InputImages& images)
{
    const std::map<std::pair<int, int>, Group> groups = groupsBySize(images);
    return !groups.empty() && std::ranges::all_of(groups, [](const auto& entry) {
        return detectFisheyeCropGroup(entry.second).has_value();
    });
}

void CropDetection::detectFisheyeCrop(const InputImages& images)
{
    for (const auto& [size, group] : groupsBySize(images)) {
        if (std::ranges::none_of(group, lacksCrop))
            continue;
        const std::optional<_CircularCrop> crop = detectFisheyeCropGroup(group);
        for (InputImage* image : group)
            if (crop && lacksCrop(image))
                image->projection.crop = *crop;
    }
    for (InputImage* image : images)
        if (lacksCrop(image))
            image->projection.crop = fullFrameCrop(*image);
}

void CropDetection::setFullframeCrop(const InputImages& images)
{
    for (InputImage* image : images)
        image->projection.crop = fullFrameCrop(*image);
}

} // namespace vlx
