#include "registration/crop/crop_detection.h"

#include "color/internal_cms.h"
#include "core/math/angle_units.h"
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

/// In pixels of the full-size image: the radius of the image circle that the crop of `image` outlines. None when
/// there is no crop or when it is the circle through the corners.
std::optional<double> circleRadius(const InputImage& image)
{
    // A circle found in the frame is always smaller than the one through its corners.
    constexpr double fullFrameShare = 0.999;
    const _CircularCrop& crop = image.projection.crop;
    if (!crop.isActive() || crop.radius >= fullFrameShare * fullFrameCrop(image).radius)
        return std::nullopt;
    return crop.radius * image.fullImage->dimension().shorterSide / 2;
}

constexpr std::array thresholds{11, 19, 27, 35, 43};
/// Each colour channel of a bright-area image holds the areas of one threshold: the scaler averages the channels
/// independently, so three thresholds take one pass where they would take three.
constexpr std::array thresholdChannels{channel::blue, channel::green, channel::red};
constexpr size_t areaImages = (thresholds.size() + thresholdChannels.size() - 1) / thresholdChannels.size();
using BrightAreas = std::array<std::unique_ptr<PanoImage>, areaImages>;

/// White where the mean over all channels of work images of one size exceeds a threshold; empty pixels count as
/// black. Threshold i lies in channel i % 3 of image i / 3.
BrightAreas brightAreas(const Group& group)
{
    const int width = group.front()->workImage->width();
    const int height = group.front()->workImage->height();
    BrightAreas areas;
    for (auto& area : areas)
        area = std::make_unique<PanoImage>(width, height, tPixelType::rgba8);
    // The pixels of each image for every mean level.
    std::array<std::array<Pixel8, 256>, areaImages> areaPixels{};
    for (size_t i = 0; i < areas.size(); ++i)
        for (unsigned level = 0; level < 256; ++level)
            for (size_t c = 0; c < thresholdChannels.size(); ++c)
                if (const size_t t = i * thresholdChannels.size() + c;
                    t < thresholds.size() && level > unsigned(thresholds[t]))
                    areaPixels[i][level][thresholdChannels[c]] = 255;
    const auto values = unsigned(3 * group.size());
    parallelFor(0, height, [&](int y) {
        std::vector<unsigned> sums(width);
        for (const InputImage* image : group) {
            dispatchRgba(image->workImage->pixelType(), [&]<class Pixel>(Pixel) {
                const Pixel* row = image->workImage->row<Pixel>(y);
                for (int x = 0; x < width; ++x)
                    if (const auto pixel = InternalCMS::default_sRGB.convertPixel<Pixel8>(row[x]); !pixel.isEmpty())
                        sums[x] += pixel[channel::blue] + pixel[channel::green] + pixel[channel::red];
            });
        }
        for (size_t i = 0; i < areas.size(); ++i) {
            Pixel8* out = areas[i]->row<Pixel8>(y);
            for (int x = 0; x < width; ++x)
                out[x] = areaPixels[i][(sums[x] + values / 2) / values];
        }
    });
    return areas;
}

/// Scales the areas down to the size at which the circle is looked for.
void scaleForAnalysis(BrightAreas& areas)
{
    constexpr double analysedSide = 256;
    const int width = areas.front()->width();
    const int height = areas.front()->height();
    const double factor = analysedSide / std::max(width, height);
    if (factor >= 1)
        return;
    const auto scaled = [factor](int side) { return std::max(int(side * factor + 0.5), 2); };
    for (auto& area : areas)
        area = area->scale(scaled(width), scaled(height), /*reportProgress=*/false, {}, InternalCMS::default_sRGB);
}

/// The areas of threshold `index` as a grey image.
byteImage thresholdArea(const BrightAreas& areas, size_t index)
{
    const PanoImage& image = *areas[index / thresholdChannels.size()];
    const int channel = thresholdChannels[index % thresholdChannels.size()];
    byteImage area(image.width(), image.height());
    for (int y = 0; y < area.height; ++y)
        std::transform(image.row<Pixel8>(y), image.row<Pixel8>(y) + area.width, area.row(y),
                       [channel](const Pixel8& pixel) { return pixel[channel]; });
    return area;
}

/// Applies `pick` along `count` values `stride` apart over a window reaching `radius` values each way, clipped to the
/// line. `neutral` is a value that `pick` never prefers, so the window can run over the ends. Each value takes a
/// constant number of steps, whatever the radius: the extremes are kept running forwards and backwards within blocks
/// as long as the window, and any window spans the end of one block and the start of the next.
template <class Pick>
void extremesAlong(uint8_t* values, int count, ptrdiff_t stride, int radius, uint8_t neutral, Pick pick,
                   std::vector<uint8_t>& forwards, std::vector<uint8_t>& backwards)
{
    const int window = 2 * radius + 1;
    const int length = count + 2 * radius;
    const auto padded = [&](int i) {
        return i < radius || i >= radius + count ? neutral : values[(i - radius) * stride];
    };
    forwards.resize(length);
    backwards.resize(length);
    for (int i = 0; i < length; ++i)
        forwards[i] = i % window == 0 ? padded(i) : pick(forwards[i - 1], padded(i));
    for (int i = length - 1; i >= 0; --i)
        backwards[i] = i % window == window - 1 || i == length - 1 ? padded(i) : pick(backwards[i + 1], padded(i));
    for (int i = 0; i < count; ++i)
        values[i * stride] = pick(backwards[i], forwards[i + window - 1]);
}

/// The extreme by `pick` over a square window reaching `radius` pixels each way, clipped to the image.
template <class Pick>
byteImage windowExtreme(byteImage image, int radius, uint8_t neutral, Pick pick)
{
    std::vector<uint8_t> forwards, backwards;
    for (int y = 0; y < image.height; ++y)
        extremesAlong(image.row(y), image.width, 1, radius, neutral, pick, forwards, backwards);
    for (int x = 0; x < image.width; ++x)
        extremesAlong(image.row(0) + x, image.height, image.width, radius, neutral, pick, forwards, backwards);
    return image;
}

byteImage minimumFilter(const byteImage& image, int radius)
{
    return windowExtreme(image, radius, 255, [](uint8_t a, uint8_t b) { return std::min(a, b); });
}

byteImage maximumFilter(const byteImage& image, int radius)
{
    return windowExtreme(image, radius, 0, [](uint8_t a, uint8_t b) { return std::max(a, b); });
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
    padded = minimumFilter(maximumFilter(minimumFilter(padded, speckRadius), speckRadius + holeRadius), holeRadius);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(padded.row(y + border) + border, area.width, area.row(y));
}

/// The circle at the lowest threshold that shows one. Images without a circle, the usual case, go through every
/// threshold, so all are tried side by side.
std::optional<_CircularCrop> detectFisheyeCropGroup(const Group& group)
{
    BrightAreas areas = brightAreas(group);
    scaleForAnalysis(areas);
    std::array<std::optional<_CircularCrop>, thresholds.size()> crops;
    ThreadPool::pool.loop(
        0, int(thresholds.size()),
        [&](int i) {
            byteImage area = thresholdArea(areas, size_t(i));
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

std::optional<double> CropDetection::focalDistanceFromCircle(const InputImage& image)
{
    const std::optional<double> radius = circleRadius(image);
    if (!radius)
        return std::nullopt;
    return *radius / toRadians(usualCircleAngle / 2);
}

std::optional<double> CropDetection::circleAngle(const InputImage& image, double distance)
{
    const std::optional<double> radius = circleRadius(image);
    if (!radius)
        return std::nullopt;
    return angleOfCircle(*radius, distance);
}

double CropDetection::angleOfCircle(double radius, double distance)
{
    // To the pixel, which the circle's fit does not beat.
    const tImageDimension diameter(int(std::lround(2 * radius)), 1);
    return toDegrees(tImageProjection::hfovFromWidthAndDistance(diameter, distance, tLens::circularFisheye));
}

std::optional<double> CropDetection::shownCircleRadius(const InputImages& images, const InputImage& image)
{
    if (!image.workImage || !image.workImage->hasMemory())
        return std::nullopt;
    const std::map<std::pair<int, int>, Group> groups = groupsBySize(images);
    const auto group = groups.find({image.workImage->width(), image.workImage->height()});
    if (group == groups.end())
        return std::nullopt;
    const std::optional<_CircularCrop> crop = detectFisheyeCropGroup(group->second);
    if (!crop)
        return std::nullopt;
    return crop->radius * image.fullImage->dimension().shorterSide / 2;
}

} // namespace vlx
