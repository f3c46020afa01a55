/*
 * Counts the pixels of an image by colour and grey level and derives range, mean and deviation
 * from the counts. Both calculate() methods clear the bins and pass an area to count(), which
 * converts each pixel to 8 bits, skips empty and cropped ones and ends with evaluate(). GreyLevels
 * then adds up the grey bins of several histograms and reads a black and a white point from the
 * sum.
 */
#include "photo/histogram.h"

#include "color/internal_cms.h"
#include "core/image/image_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vlx {
namespace {

/// A circular crop in the pixels of one image.
class CropCircle {
public:
    // The centre is given as a fraction of width and height, the radius in halves of the shorter
    // side: radius 1 on 600 x 400 pixels is 200 pixels. A negative `centreX` switches the crop
    // off.
    CropCircle(const _CircularCrop& crop, const tImageDimension& size)
        : active_(crop.centreX >= 0 && crop.isActive()), centre_{crop.centreX * size.width, crop.centreY * size.height},
          radius_(crop.radius * size.shorterSide / 2)
    {
    }

    bool excludes(int x, int y) const
    {
        // Squared distances spare a root per pixel; a pixel exactly at the radius is excluded.
        const double dx = x - centre_.x, dy = y - centre_.y;
        return active_ && dx * dx + dy * dy >= radius_ * radius_;
    }

private:
    bool active_;
    _tpointd centre_;
    double radius_;
};

// Expects `total` above 0 and `lo`, `hi` at their defaults, which a channel without counts keeps.
void evaluateChannel(_histchannel& channel, double total)
{
    double sum = 0;
    bool first = true;
    for (int level = 0; level < std::ssize(channel.bins); ++level) {
        if (channel.bins[level] == 0)
            continue;
        if (std::exchange(first, false))
            channel.lo = level;
        channel.hi = level;
        sum += static_cast<double>(channel.bins[level]) * level;
    }
    channel.mean = sum / total;

    // A second pass, because the deviation needs the finished mean. Bins outside `lo`..`hi` are
    // empty and add nothing.
    double squares = 0;
    for (int level = channel.lo; level <= channel.hi; ++level)
        squares += channel.bins[level] * (level - channel.mean) * (level - channel.mean);
    channel.sdev = std::sqrt(squares / total);
}

/// How many levels lie before the one at which the counts add up to `count`; 0 when they never do.
template <class Iterator>
int levelsBefore(Iterator first, Iterator last, uint64_t count)
{
    uint64_t sum = 0;
    // The predicate carries the running sum from bin to bin. A `count` of 0 is met at the first
    // bin and gives 0.
    const Iterator found = std::find_if(first, last, [&](uint64_t pixels) { return (sum += pixels) >= count; });
    return found != last ? int(found - first) : 0;
}

} // namespace

void Histogram::resetChannels()
{
    for (_histchannel& channel : ch)
        channel.bins.fill(0);
}

void Histogram::resetValues()
{
    // Keeps the bins and returns the other fields to their defaults.
    for (_histchannel& channel : ch)
        channel = {.bins = channel.bins};
}

void Histogram::evaluate()
{
    if (total == 0)
        return;
    resetValues();
    for (_histchannel& channel : ch)
        evaluateChannel(channel, static_cast<double>(total));
}

void Histogram::calculate(const _CircularCrop& crop, const uint8_t* lut)
{
    if (!image)
        return;
    resetChannels();
    count(crop, image->bounds(), lut);
}

void Histogram::calculate(const _CircularCrop& crop, trect area)
{
    if (!image)
        return;
    resetChannels();
    // When the area misses the image, `total` and the statistics keep their former values.
    if (area.left < image->width() && area.top < image->height() && area.right > 0 && area.bottom > 0)
        count(crop, area.intersected(image->bounds()), nullptr);
}

void Histogram::count(const _CircularCrop& crop, const trect& area, const uint8_t* lut)
{
    const CropCircle circle(crop, image->dimension());
    const InternalCMS& cms = InternalCMS::default_sRGB;
    const auto mapped = [lut](uint8_t value) { return lut ? lut[value] : value; };
    uint64_t counted = 0;
    dispatchRgba(image->pixelType(), [&]<class P>(P) {
        for (int y = area.top; y < area.bottom; ++y) {
            const P* row = image->row<P>(y);
            for (int x = area.left; x < area.right; ++x) {
                const Pixel8 pixel = cms.convertPixel<Pixel8>(row[x]);
                if (pixel.isEmpty() || circle.excludes(x, y))
                    continue;
                // The table is applied before the grey is formed, so grey is the mean of the
                // mapped values, rounded down: 10, 20 and 31 give 20.
                const int r = mapped(pixel[channel::red]), g = mapped(pixel[channel::green]),
                          b = mapped(pixel[channel::blue]);
                ++ch[red].bins[r];
                ++ch[green].bins[g];
                ++ch[blue].bins[b];
                ++ch[grey].bins[(r + g + b) / 3];
                ++counted;
            }
        }
    });
    // With 0, evaluate() would return early and leave the statistics of an earlier count; with 1,
    // empty bins give zeros.
    total = std::max<uint64_t>(counted, 1);
    evaluate();
}

void GreyLevels::add(const Histogram& histogram, const std::array<uint8_t, 256>& exposed)
{
    // Several bins may map to one level, hence the addition.
    for (size_t level = 0; level < counts.size(); ++level)
        counts[exposed[level]] += histogram.ch[Histogram::grey].bins[level];
    pixels += histogram.total;
}

int GreyLevels::blackPoint() const
{
    return std::min(levelsBefore(counts.begin(), counts.end(), pixels / 100), 100);
}

int GreyLevels::whitePoint() const
{
    // The search runs down from 255. Of 1000 pixels, with 4 at 255 and 6 at 254, the tenth is
    // reached after one level, so the result is 254.
    return std::max(255 - levelsBefore(counts.rbegin(), counts.rend(), pixels / 100), 170);
}

} // namespace vlx
