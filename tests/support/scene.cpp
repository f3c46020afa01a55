/*
 * Computes pictures of a generated world pixel by pixel: a camera turns a pixel into a direction,
 * the scene turns the direction into linear light, and one shared loop turns light into 8-bit
 * sRGB. The light depends on nothing but the point, the seed and the fence, so cameras that look
 * at the same spot agree before exposure and vignetting. Noise comes from generators seeded by
 * picture and row, which keeps a picture the same for any number of threads.
 */
#include "support/scene.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <thread>

namespace vlx::test {
namespace {

constexpr double degree = std::numbers::pi / 180;

/// Scanned pixels per unit of the solid texture; about the scale of a default photograph.
constexpr double scanResolution = 550;

// The products wrap modulo 2^32 by design. The arguments meet in an xor, so mix(a, b) equals
// mix(b, a); order counts only in a chain of calls.
uint32_t mix(uint32_t state, uint32_t value)
{
    state = (state ^ value) * 0x9E3779B1u;
    state = (state ^ (state >> 15)) * 0x85EBCA77u;
    return state ^ (state >> 13);
}

/// Repeatable values in 0..1.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed) {}

    // Dividing by 2^32 keeps the result below 1.
    double next()
    {
        state_ = mix(state_, 0x68E31DA4u);
        return state_ / 4294967296.0;
    }

    /// Roughly normal, with deviation 1.
    double normal() { return (next() + next() + next() - 1.5) * 2; }

private:
    uint32_t state_;
};

/// Turns the pair (a, b) by `angle` radians.
void turn(double& a, double& b, double angle)
{
    // The old `a` is still needed for `b`, so the new one waits in `turnedA`. A quarter turn takes
    // (1, 0) to (0, 1).
    const double sine = std::sin(angle), cosine = std::cos(angle), turnedA = a * cosine - b * sine;
    b = a * sine + b * cosine;
    a = turnedA;
}

double length(const Direction& d)
{
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

/// Lays one patch per cell of a cubic lattice over `colour`. Patches are balls or boxes with slightly soft edges.
void paintPatches(Radiance& colour, const Direction& point, double cellsPerUnit, uint32_t seed)
{
    // In texture units. Multiplied by `cellsPerUnit` below, it makes edges equally soft in coarse
    // and fine layers.
    constexpr double edgeWidth = 0.003;
    Direction inCell;
    for (int axis = 0; axis < 3; ++axis) {
        // floor, not truncation, keeps cells equal across zero: -0.2 lies in cell -1 at 0.8. Each
        // axis stirs its cell number into the seed, so a cell's patch is the same for every point
        // in it.
        const double position = point[axis] * cellsPerUnit, cell = std::floor(position);
        inCell[axis] = position - cell;
        seed = mix(seed, uint32_t(int(cell)));
    }

    Dice dice(seed);
    const double radius = 0.22 + 0.26 * dice.next();
    // The centre falls between `radius` and 1 - `radius`, for example 0.3 to 0.7, so a patch never
    // leaves its cell and neighbouring cells need no look.
    for (double& coordinate : inCell)
        coordinate = std::abs(coordinate - radius - (1 - 2 * radius) * dice.next());
    // The Euclidean distance gives a ball, the largest coordinate a box.
    const double distance = dice.next() < 0.5 ? length(inCell) : std::ranges::max(inCell);
    const double cover = 0.8 * std::clamp((radius - distance) / (edgeWidth * cellsPerUnit), 0.0, 1.0);
    if (cover == 0)
        return;

    // The brightest patch channel is 0.78² * 1.4, about 0.85, so the texture stays below full
    // light.
    const double tone = 0.12 + 0.66 * dice.next();
    for (double& channel : colour)
        channel += cover * (tone * tone * (0.6 + 0.8 * dice.next()) - channel);
}

// Negative light takes the linear branch, so pow gets no negative base. Light above 1 gives codes
// above 255, which the caller clamps.
double srgbCode(double light)
{
    return 255 * (light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055);
}

// `lightAt` runs on several threads at once and must not change shared state.
template <class Light>
QImage develop(QSize size, double noise, uint32_t noiseSeed, const Light& lightAt, double sCurve = 0)
{
    QImage image(size, QImage::Format_RGB32);
    // Taken once, before the threads start. Four bytes per pixel leave no padding between rows, so
    // y * width + x finds a pixel.
    auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
    const auto developRow = [&](int y) {
        Dice dice(mix(noiseSeed, y));
        const auto code = [&](double light) {
            double code = srgbCode(light);
            // The sine is zero at codes 0, 127.5 and 255, which stay put; darker tones sink and
            // lighter ones rise. With s = 0.05, code 63.75 becomes 51.
            if (sCurve != 0)
                code -= 255 * sCurve * std::sin(2 * std::numbers::pi * std::clamp(code / 255, 0.0, 1.0));
            return std::clamp(int(std::lround(code + noise * dice.normal())), 0, 255);
        };
        for (int x = 0; x < size.width(); ++x) {
            const Radiance light = lightAt(x, y);
            // Separate initialisers fix the order in which the channels draw their noise; the
            // order of function arguments is unspecified.
            const int red = code(light[0]), green = code(light[1]), blue = code(light[2]);
            pixels[qsizetype(y) * size.width() + x] = qRgb(red, green, blue);
        }
    };

    // hardware_concurrency may return 0.
    const int threadCount = std::max(1, int(std::thread::hardware_concurrency()));
    std::vector<std::jthread> threads;
    for (int first = 0; first < threadCount; ++first)
        threads.emplace_back([&, first] {
            // With 4 threads, the second takes rows 1, 5, 9 and so on; no two threads write the
            // same row.
            for (int y = first; y < size.height(); y += threadCount)
                developRow(y);
        });
    // Joins the threads, so the image is complete before it is returned.
    threads.clear();
    return image;
}

/// The squared distance of a pixel from the image's centre, in half diagonals.
double squaredRadius(const Camera& camera, double x, double y)
{
    // Coordinates name pixel centres, so the middle of 640 columns is 319.5. The value 1 belongs
    // to the image's outer corner, half a pixel beyond the corner pixel's centre.
    const double dx = x - (camera.width - 1) / 2.0, dy = y - (camera.height - 1) / 2.0;
    return 4 * (dx * dx + dy * dy) / (double(camera.width) * camera.width + double(camera.height) * camera.height);
}

} // namespace

Direction directionAt(double yaw, double pitch)
{
    const double level = std::cos(pitch * degree);
    return {level * std::sin(yaw * degree), -std::sin(pitch * degree), level * std::cos(yaw * degree)};
}

double angleBetween(const Direction& a, const Direction& b)
{
    // The vectors may have any length but zero. Rounding can push the cosine just past 1, where
    // acos gives NaN.
    const double cosine = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (length(a) * length(b));
    return std::acos(std::clamp(cosine, -1.0, 1.0)) / degree;
}

double Camera::focalDistance() const
{
    // The temporary has no frame size of its own, so the recursion ends after one step.
    if (frameWidth > 0)
        return Camera{.width = frameWidth, .height = frameHeight, .hfov = hfov, .fisheye = fisheye}.focalDistance();
    const double halfAngle = hfov * degree / 2;
    return width / 2.0 / (fisheye ? halfAngle : std::tan(halfAngle));
}

// For 480 pixels and 39.598 degrees the distance is about 667 pixels, and 667 * 36 / 480 gives 50
// mm.
double Camera::focalLength35() const
{
    return focalDistance() * 36 / (frameWidth > 0 ? std::max(frameWidth, frameHeight) : std::max(width, height));
}

Direction Camera::ray(double x, double y) const
{
    // A cut-out's pixel is looked up in the whole frame, so distortion stays centred on the frame.
    // Clearing the copy's frame size ends the recursion.
    if (frameWidth > 0) {
        Camera frame = *this;
        frame.width = frameWidth;
        frame.height = frameHeight;
        frame.frameWidth = frame.frameHeight = 0;
        return frame.ray(x + cutX, y + cutY);
    }
    const double stretch = 1 + distortion * squaredRadius(*this, x, y);
    Direction d{(x - (width - 1) / 2.0) * stretch, (y - (height - 1) / 2.0) * stretch, focalDistance()};
    // radius / d[2] is the angle from the axis; the new depth makes the ray leave at that angle,
    // and beyond 90 degrees it turns negative, pointing behind. At the centre the formula would be
    // 0 / 0.
    if (const double radius = std::hypot(d[0], d[1]); fisheye && radius > 0)
        d[2] = radius / std::tan(radius / d[2]);

    // Roll has to come first, while the view still runs along z, and yaw last, about the vertical.
    // The centre then lands on directionAt(yaw, pitch).
    turn(d[0], d[1], roll * degree);
    turn(d[1], d[2], pitch * degree);
    turn(d[2], d[0], yaw * degree);
    const double norm = length(d);
    return {d[0] / norm, d[1] / norm, d[2] / norm};
}

std::vector<Camera> row(Camera first, int count, double step)
{
    std::vector<Camera> cameras(count, first);
    for (int i = 0; i < count; ++i)
        cameras[i].yaw += i * step;
    return cameras;
}

Radiance Scene::solidTexture(const Direction& point) const
{
    Radiance colour{0.18, 0.2, 0.22};
    Direction p = point;
    uint32_t layer = 0;
    // Finer layers are painted over coarser ones. `p` carries its rotation on, so each layer is
    // turned once more than the last.
    for (const double cellsPerUnit : {2.3, 4.1, 7.7, 13.0, 21.0, 37.0}) {
        // A fixed rotation between the layers keeps their lattices from lining up.
        p = {0.36 * p[0] + 0.48 * p[1] - 0.8 * p[2], -0.8 * p[0] + 0.6 * p[1], 0.48 * p[0] + 0.64 * p[1] + 0.6 * p[2]};
        paintPatches(colour, p, cellsPerUnit, mix(seed_, ++layer));
    }
    return colour;
}

Radiance Scene::radiance(const Direction& direction) const
{
    const double norm = length(direction);
    const Direction unit{direction[0] / norm, direction[1] / norm, direction[2] / norm};
    const double pitch = -std::asin(unit[1]) / degree;
    if (!fence_ || pitch < fence_->lowestPitch || pitch > fence_->highestPitch)
        return solidTexture(unit);
    const double yaw = std::atan2(unit[0], unit[2]) / degree;
    // floor folds negative yaw too: with a period of 30, yaw -10 shows what yaw 20 shows.
    return solidTexture(directionAt(yaw - fence_->period * std::floor(yaw / fence_->period), pitch));
}

QImage Scene::photograph(const Camera& camera) const
{
    const double gain = std::exp2(camera.exposure);
    // Steps of 1/64 keep fractions apart. Pictures that agree in yaw, pitch and exposure share
    // their noise seed, whatever their roll.
    const uint32_t noiseSeed = mix(mix(int(camera.yaw * 64), int(camera.pitch * 64)), int(camera.exposure * 64));
    const auto lightAt = [&](int x, int y) {
        Radiance light = radiance(camera.ray(x, y));
        // Far out `kept` can fall below 0. pow would give NaN for a fractional power, hence the
        // max; the plain case ends as code 0.
        const double kept = 1 - camera.vignetting * squaredRadius(camera, x, y);
        for (double& channel : light)
            channel *=
                gain * (camera.vignettingPower == 1 ? kept : std::pow(std::max(kept, 0.0), camera.vignettingPower));
        return light;
    };
    return develop({camera.width, camera.height}, camera.noise, noiseSeed, lightAt, camera.sCurve);
}

// Samples pixel centres: at width 360 the first pixel looks to yaw -179.5 and pitch 89.5.
QImage Scene::sphere(int width) const
{
    const double pixel = 360.0 / width;
    return develop({width, width / 2}, /*noise=*/0, /*noiseSeed=*/0, [&](int x, int y) {
        return radiance(directionAt((x + 0.5) * pixel - 180, 90 - (y + 0.5) * pixel));
    });
}

QImage Scene::scan(const QRect& area, double noise) const
{
    // The offset is added before the division, so overlapping cuts sample identical points. Noise
    // is seeded by the cut's corner and belongs to the cut.
    return develop(area.size(), noise, mix(area.x(), area.y()), [&](int x, int y) {
        return solidTexture({(area.x() + x) / scanResolution, (area.y() + y) / scanResolution, 1});
    });
}

// Needs two images of equal, non-empty size. Alpha is ignored; black against white gives 255.
double meanDifference(const QImage& a, const QImage& b)
{
    assert(a.size() == b.size());
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

} // namespace vlx::test
