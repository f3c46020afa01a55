#include "model/multi_row/ring_gap.h"

#include "geometry/lens/image_distortion.h"
#include "geometry/mapping_transform.h"
#include "photo/input_image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vlx {
namespace {

/// The longitudes that one image covers, in degrees; `first` may be negative and `last` beyond 360.
struct Span {
    double first = 0;
    double last = 0;
    int image = 0;
};

/// A direction as longitude and latitude, in degrees.
struct LonLat {
    double longitude = 0;
    double latitude = 0;
};

/// Longitudes about `up`, counted from the plane of `up` and `front`, and latitudes, for one axis of the round.
class RoundFrame {
public:
    explicit RoundFrame(const tvec3<double>& up) : up_(up.normalized())
    {
        // About the vertical the longitude is the angle of x over z.
        const tvec3<double> helper = std::abs(up_.z) < 0.9 ? tvec3<double>{0, 0, 1} : tvec3<double>{1, 0, 0};
        side_ = cross(up_, helper).normalized();
        front_ = cross(side_, up_);
    }

    LonLat operator()(const tvec4<double>& direction) const
    {
        constexpr double degrees = 180 / std::numbers::pi;
        const tvec3<double> d = direction.xyz();
        const double x = dot(d, side_), y = dot(d, up_), z = dot(d, front_);
        return {std::atan2(x, z) * degrees, std::atan2(y, std::hypot(x, z)) * degrees};
    }

private:
    tvec3<double> up_, side_, front_;
};

/// `degrees` turned into (-180, 180].
double wrapped(double degrees)
{
    return degrees - 360 * std::ceil((degrees - 180) / 360);
}

/// Whether the outline of directions `edge`, drawn round the axis `axis` in turn, holds `pole`: whether the pole lies
/// nearer the axis than the edge does at its bearing about the axis. A fisheye may hold both poles, and an outline
/// round both of them winds round neither.
bool holds(const std::vector<tvec3<double>>& edge, const tvec3<double>& axis, const tvec3<double>& pole)
{
    const tvec3<double> helper = std::abs(axis.y) < 0.9 ? tvec3<double>{0, 1, 0} : tvec3<double>{1, 0, 0};
    const tvec3<double> u = cross(axis, helper).normalized(), v = cross(axis, u);
    const auto bearing = [&](const tvec3<double>& d) { return std::atan2(dot(d, v), dot(d, u)); };
    const double towards = bearing(pole), poleAngle = angleBetween(pole, axis);
    for (size_t i = 1; i < edge.size(); ++i) {
        const double from = bearing(edge[i - 1]);
        const double turn = std::remainder(bearing(edge[i]) - from, 2 * std::numbers::pi);
        const double part = std::remainder(towards - from, 2 * std::numbers::pi);
        if (turn == 0 || part / turn < 0 || part / turn > 1)
            continue;
        const double edgeAngle = std::lerp(angleBetween(edge[i - 1], axis), angleBetween(edge[i], axis), part / turn);
        return poleAngle < edgeAngle;
    }
    return false;
}

/// The image's outline as longitudes about its centre's and latitudes, in degrees, the first point repeated at the
/// end, and whether it holds a pole of `up`. Such an image covers every longitude there, but a shot of the pole
/// through an ordinary lens stops far from the horizon where a ring would close, and its outline is left empty. A
/// fisheye that holds a pole may still reach down to the ring on either hand of its axis, as one on its side does
/// that sees past both poles, and keeps its outline.
struct Outline {
    std::vector<LonLat> points;
    double centreLongitude = 0;
    bool holdsPole = false;
};

Outline outlineOf(const InputImage& image, const RoundFrame& lonLat, const tvec3<double>& up)
{
    constexpr int samplesPerSide = 16;
    const tImageDimension size = image.fullImage->dimension();
    std::vector<_t2DR> samples;
    image.projection.getOutlineSamples(size, samplesPerSide, samples);
    tvec4<double> centre;
    image.projection.getImgCenter(size, centre);
    Outline outline;
    outline.centreLongitude = lonLat(centre).longitude;

    std::vector<tvec3<double>> edge;
    for (size_t i = 0; i <= samples.size(); ++i) {
        const tvec4<double> direction = image.projection.seenDirection(size, samples[i % samples.size()]);
        LonLat point = lonLat(direction);
        point.longitude = wrapped(point.longitude - outline.centreLongitude);
        outline.points.push_back(point);
        edge.push_back(direction.xyz().normalized());
    }
    const tvec3<double> axis = centre.xyz().normalized(), upwards = up.normalized();
    outline.holdsPole = holds(edge, axis, upwards) || holds(edge, axis, -upwards);
    const bool fisheye = image.projection.lens && image.projection.lens->takesAngularPoints();
    if (outline.holdsPole && !fisheye)
        outline.points.clear();
    return outline;
}

/// Where the outline crosses the circle of `latitude`; empty where the image lies wholly above or below it. The
/// outline of an image that holds a pole runs once round it, and its longitude jumps by a whole turn behind the
/// pole; where it crosses the circle there, the span is not known, and it is empty too.
std::optional<Span> spanAt(const Outline& outline, double latitude, int index)
{
    double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
    for (size_t i = 1; i < outline.points.size(); ++i) {
        const LonLat &a = outline.points[i - 1], &b = outline.points[i];
        if ((a.latitude - latitude) * (b.latitude - latitude) > 0 || a.latitude == b.latitude)
            continue;
        if (outline.holdsPole && std::abs(b.longitude - a.longitude) > 180)
            return {};
        const double crossing =
            std::lerp(a.longitude, b.longitude, (latitude - a.latitude) / (b.latitude - a.latitude));
        lowest = std::min(lowest, crossing);
        highest = std::max(highest, crossing);
    }
    if (lowest > highest)
        return {};
    return Span{outline.centreLongitude + lowest, outline.centreLongitude + highest, index};
}

} // namespace

tvec3<double> ringAxis(const std::vector<InputImage*>& placed)
{
    // The centres of a ring lie near a plane through the viewpoint: its normal is the direction of least spread,
    // the largest of (trace - scatter), which repeated products find as the others fall behind by half each time.
    constexpr int products = 40;
    double scatter[3][3] = {};
    for (const InputImage* image : placed) {
        tvec4<double> centre;
        image->projection.getImgCenter(image->fullImage->dimension(), centre);
        const tvec3<double> c = centre.xyz().normalized();
        const double v[3] = {c.x, c.y, c.z};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                scatter[i][j] -= v[i] * v[j];
    }
    for (int i = 0; i < 3; ++i)
        scatter[i][i] += double(placed.size());
    tvec3<double> axis{0, 1, 0};
    for (int product = 0; product < products; ++product) {
        const double v[3] = {axis.x, axis.y, axis.z};
        double next[3] = {};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                next[i] += scatter[i][j] * v[j];
        const tvec3<double> grown{next[0], next[1], next[2]};
        if (grown.length() == 0)
            return {0, 1, 0};
        axis = grown.normalized();
    }
    return axis.y < 0 ? -axis : axis;
}

std::vector<RingGap> ringGaps(const std::vector<InputImage*>& placed, const tvec3<double>& up)
{
    const RoundFrame lonLat(up);
    // Narrower strips come of rounding where neighbours only just meet.
    constexpr double narrowestGap = 0.05;

    std::vector<Outline> outlines(placed.size());
    // A ring of fisheyes on their sides holds the poles in every image; only then do such images give its latitude.
    std::vector<double> latitudes, poleHoldersLatitudes;
    for (size_t i = 0; i < placed.size(); ++i) {
        Outline& outline = outlines[i];
        outline = outlineOf(*placed[i], lonLat, up);
        if (outline.points.empty())
            continue;
        tvec4<double> centre;
        placed[i]->projection.getImgCenter(placed[i]->fullImage->dimension(), centre);
        (outline.holdsPole ? poleHoldersLatitudes : latitudes).push_back(lonLat(centre).latitude);
    }
    if (latitudes.empty())
        latitudes = std::move(poleHoldersLatitudes);
    if (latitudes.empty())
        return {};
    // The strip that a ring leaves open runs through its middle; the corners of images may reach further.
    std::ranges::nth_element(latitudes, latitudes.begin() + latitudes.size() / 2);
    const double ringLatitude = latitudes[latitudes.size() / 2];

    std::vector<Span> spans;
    for (size_t i = 0; i < placed.size(); ++i)
        if (const std::optional<Span> span = spanAt(outlines[i], ringLatitude, int(i))) {
            const double shift = 360 * std::floor(span->first / 360);
            spans.push_back({span->first - shift, span->last - shift, span->image});
        }
    if (spans.empty())
        return {};
    std::ranges::sort(spans, {}, &Span::first);

    std::vector<RingGap> gaps;
    const Span& start = spans.front();
    Span reach = start;
    for (const Span& span : spans) {
        if (span.first - reach.last > narrowestGap)
            gaps.push_back({reach.image, span.image, span.first - reach.last});
        if (span.last > reach.last)
            reach = span;
    }
    if (start.first + 360 - reach.last > narrowestGap)
        gaps.push_back({reach.image, start.image, start.first + 360 - reach.last});

    const auto width = [&](int image) {
        const Span& span = *std::ranges::find(spans, image, &Span::image);
        return span.last - span.first;
    };
    // One image that reaches round past all the others, as a fisheye beside shots of the poles does, has no two ends
    // that an alignment could have failed to join.
    const auto stopsShort = [&](const RingGap& gap) {
        return gap.before != gap.after && gap.degrees < std::max(width(gap.before), width(gap.after));
    };
    if (!std::ranges::all_of(gaps, stopsShort))
        return {};
    return gaps;
}

std::optional<RingGap> ringGap(const std::vector<InputImage*>& placed, const tvec3<double>& up)
{
    const std::vector<RingGap> gaps = ringGaps(placed, up);
    if (gaps.size() != 1)
        return {};
    return gaps.front();
}

} // namespace vlx
