#include "registration/orientation/panorama_orientation.h"

#include "formats/exif/exif_info.h"
#include "registration/grid/grid_align.h"
#include "registration/image_angles.h"
#include "registration/orientation/jacobi_method.h"
#include "render/overlap/image_hits.h"

#include <limits>
#include <numeric>
#include <span>

// The horizontal axes of hand-held images lie in a plane whose normal is the vertical. Which of their three principal
// axes that is, and whether the camera was held on its side, has to be guessed from how plausible the result looks.

namespace vlx {
namespace {

using Images = PanoramaOrientation::Images;

constexpr int axisCount = 3;
constexpr double centreYaw = 180;
constexpr double upsideDownRoll = 135;
constexpr double handShake = toRadians(1.0);   // of a hand, in heading, roll and tilt
constexpr double crookedHand = toRadians(2.0); // how far a hand commonly holds the camera rolled
constexpr double handTurn = toRadians(2.0);    // how far a hand commonly turns to the side between two frames

/// Which way a ring of views whose horizontal axes all point one way is read.
enum class RingReading {
    upright,   ///< The camera was held upright and tilted.
    onItsSide, ///< The camera was held on its side and turned about the vertical.
    eitherWay, ///< Nothing tells; it is taken upright.
};

struct UpCandidate {
    static constexpr double rejected = 1;

    tvec3<double> direction{0, 1, 0};
    double meanSquareY = rejected; ///< How far from level the images' horizontal axes end up.
    int acceptedCount = 0;         ///< How many of the principal axes were usable.
    bool column = false;           ///< The images form one column, whose lean is a guess.
    bool centred = false;          ///< That column is centred on the horizon.
    bool tiltedAlike = false;      ///< The images face apart along one line and are taken as tilted alike.
};

bool liesOnSide(double roll)
{
    return std::abs(roll) > 50 && std::abs(roll) < 130;
}

/// How far the sorted `angles` keep off the line of equal steps that fits them best, as a root mean square.
double offEqualSteps(const std::vector<double>& angles)
{
    const double count = double(angles.size());
    const double mean = std::reduce(angles.begin(), angles.end()) / count;
    const auto fromMiddle = [&](size_t index) { return double(index) - (count - 1) / 2; };
    double indexSquares = 0, product = 0;
    for (size_t i = 0; i < angles.size(); ++i) {
        indexSquares += fromMiddle(i) * fromMiddle(i);
        product += fromMiddle(i) * (angles[i] - mean);
    }
    const double step = indexSquares > 0 ? product / indexSquares : 0;
    double squares = 0;
    for (size_t i = 0; i < angles.size(); ++i)
        squares += std::pow(angles[i] - mean - step * fromMiddle(i), 2);
    return std::sqrt(squares / count);
}

/// The widest gap between `angles` round the circle, in degrees; `angles` holds at least one.
double widestGap(std::vector<double> angles)
{
    std::ranges::sort(angles);
    double widest = angles.front() + 360 - angles.back();
    for (size_t i = 1; i < angles.size(); ++i)
        widest = std::max(widest, angles[i] - angles[i - 1]);
    return widest;
}

class HorizonSearch {
public:
    HorizonSearch(PanoramaOrientation& orientation, const Images& images, GridAlign& grid,
                  const HorizonOptions& options)
        : orientation_(orientation), images_(images), grid_(grid), options_(options), rollOffset_(grid.rotate()),
          size_(images.front()->workImage ? tInputSize::work : tInputSize::full), testRoll_(imagesAreUpright())
    {
    }

    HorizonGuess run()
    {
        const Levelling levelling = level();
        centre(/*centre360=*/true);
        if (levelling.diagonal || testRoll_)
            return levelling.guess;
        const std::vector<_ImageOrientation> levelled = orientationsOf(images_);
        HorizonGuess guess = preferSmallerArea(levelling.column) ? HorizonGuess::levelledOnSmallArea : levelling.guess;
        const bool horizonBetweenViews =
            guess == HorizonGuess::columnCentred || guess == HorizonGuess::facingApartTiltedAlike;
        if (avoidLonePole(levelled, horizonBetweenViews))
            guess = HorizonGuess::turnedFromLonePole;
        return guess;
    }

private:
    /// Something other than the alignment tells which way up the images are.
    bool imagesAreUpright() const
    {
        const InputImage& first = *images_.front();
        int exifOrientation = 0;
        if (options_.exifAvailable && first.metadata.exif)
            first.metadata.exif->getOrientation(&exifOrientation);
        return options_.forceRollTest || first.get(size_)->width() < first.get(size_)->height() || rollOffset_ != 0 ||
               grid_.gridEnabled() || exifOrientation > 1 || (grid_.metaDataAvailable() && grid_.metaDataEnabled());
    }

    tvec3<double> upVector(int axis, double extraRoll = 0) const
    {
        return PanoramaOrientation::computeUpVector(images_, axis, rollOffset_ + extraRoll).direction;
    }

    /// The angles of the views about the line across `a` and `b`, in degrees from `a` toward `b`, in the images' order.
    std::vector<double> viewAngles(const tvec3<double>& a, const tvec3<double>& b) const
    {
        std::vector<double> angles;
        for (const InputImage* image : images_) {
            const tvec3<double> view = viewingDirection(image->projection.orientation);
            angles.push_back(toDegrees(std::atan2(dot(view, b), dot(view, a))));
        }
        return angles;
    }

    /// How the views lie about the line across `a` and `b`: the widest gap between them, where it ends, and the
    /// next widest gap, in degrees about that line.
    struct ViewGaps {
        double widest = 0;
        double widestEnd = 0;
        double next = 0;
    };
    ViewGaps viewGaps(const tvec3<double>& a, const tvec3<double>& b) const
    {
        std::vector<double> angles = viewAngles(a, b);
        std::ranges::sort(angles);
        std::vector<double> gaps; // gaps[i] ends at angles[i]
        for (size_t i = 0; i < angles.size(); ++i)
            gaps.push_back(i == 0 ? angles.front() + 360 - angles.back() : angles[i] - angles[i - 1]);
        const auto widest = std::ranges::max_element(gaps);
        ViewGaps result{*widest, angles[size_t(widest - gaps.begin())]};
        *widest = 0;
        result.next = std::ranges::max(gaps);
        return result;
    }

    /// Whether the images form one column: their horizontal axes, which keep to the line across the principal axes
    /// `a` and `b` within `spread` degrees, point one way, while the views turn about that line clearly further.
    /// A narrow row is not one: its views turn with their horizontal axes, out of the plane of `a` and `b`, and
    /// where they turn so further than about the line, as beside a bracket, they are not a column however well
    /// their axes agree.
    bool isColumn(const tvec3<double>& a, const tvec3<double>& b, double spread) const
    {
        constexpr double exactly = 2; // the alignment's own error
        constexpr double clearlyFurther = 3;
        const double turn = 360 - viewGaps(a, b).widest;
        return spread <= exactly ? turn >= viewsAside(a, b) : turn >= clearlyFurther * spread;
    }

    /// How far the views turn out of the plane of `a` and `b`, along the line across it, in degrees.
    double viewsAside(const tvec3<double>& a, const tvec3<double>& b) const
    {
        const tvec3<double> line = cross(a, b).normalized();
        std::vector<double> asides;
        for (const InputImage* image : images_)
            asides.push_back(
                std::asin(std::clamp(dot(viewingDirection(image->projection.orientation), line), -1.0, 1.0)));
        const auto [lowest, highest] = std::ranges::minmax(asides);
        return toDegrees(highest - lowest);
    }

    /// Where the images form one column across the line of `a` and `b`, every up across that line levels them
    /// alike, and how far the column leans is not in the alignment. A column is shot facing one way and tilted as
    /// far up as down, to the nadir and the zenith at most or a little past both, so where the images leave one gap
    /// in the circle about its axis clearly wider than any other, the middle of the rest is taken for the horizon and
    /// the column is centred on it. Views back to back leave two gaps alike, and there the up nearest the present one
    /// is taken: it leaves the first image's tilt as it was, unless the frames face apart.
    ///
    /// Frames whose horizontal axes point both ways along that line face apart, as fisheyes back to back do, and are
    /// no column: the middle of their views lies above them, not on the horizon. How far each of them was tilted is
    /// not in the alignment either, only how far they are tilted together, so they are taken as tilted alike, each as
    /// upright as the others: the up is the mean of the frames' own ups. So it is, too, where they look out level back
    /// to back and leave two gaps alike: the mean averages out the hand's shake that the first frame's own tilt would
    /// keep whole.
    UpCandidate columnUp(const tvec3<double>& a, const tvec3<double>& b, double meanSquareY, int acceptedCount) const
    {
        constexpr double clearlyWider = 30;
        const ViewGaps gaps = viewGaps(a, b);
        if (gaps.widest < gaps.next + clearlyWider)
            return {upOfFramesFacingApart(a, b).value_or(turningLeast(a, b)), meanSquareY, acceptedCount,
                    /*column=*/true};
        if (const std::optional<tvec3<double>> up = upOfFramesFacingApart(a, b))
            return {*up, meanSquareY, acceptedCount, /*column=*/true, /*centred=*/false, /*tiltedAlike=*/true};
        const auto [across, along] = turningPlane(a, b);
        const double up = toRadians(middleView(across, along) + 90);
        return {across * std::cos(up) + along * std::sin(up), meanSquareY, acceptedCount, /*column=*/true,
                /*centred=*/true};
    }

    /// The mean of the frames' own ups across the line of `a` and `b`, where their horizontal axes point both ways
    /// along that line; nothing where they all point one way.
    std::optional<tvec3<double>> upOfFramesFacingApart(const tvec3<double>& a, const tvec3<double>& b) const
    {
        const tvec3<double> line = cross(a, b).normalized();
        tvec3<double> ups{0, 0, 0};
        bool forward = false, backward = false;
        for (const InputImage* image : images_) {
            _ImageOrientation angles = image->projection.orientation;
            angles.roll -= rollOffset_;
            const tmatrix4x4<double> rotation = rotationOf(angles);
            const double along = dot((rotation * tvec4<double>{1, 0, 0, 0}).xyz(), line);
            (along > 0 ? forward : backward) = true;
            ups = ups + (rotation * tvec4<double>{0, 1, 0, 0}).xyz();
        }
        const tvec3<double> across = a * dot(ups, a) + b * dot(ups, b);
        if (!forward || !backward || across.length() < 1e-3)
            return std::nullopt;
        return across.normalized();
    }

    /// An angle and the variance of its error, in radians.
    struct Estimate {
        double angle = 0;
        double variance = 0;
    };

    /// The plane that the views of a column turn in, as two axes across it. The column's axis is first taken as the
    /// line that the views keep clear of and the horizontal axes, whose plane is across `a` and `b`, follow, each of
    /// them as well as it can. How far that axis is tilted out of level, which leans the whole column, is then taken
    /// again from both apart. The views' own plane is leant by the hand's turns to the side, and as a whole where the
    /// heading turns along the column, which neither the rolls nor the tilts of the frames follow. The horizontal
    /// axes are leant by each frame's roll, and as a whole where the camera was held crooked and rolled every frame
    /// alike; that common roll is taken out of them (see axesLean). Where both agree within their errors, each counts
    /// by its error; where they do not, the heading turned, and the axes are taken.
    std::pair<tvec3<double>, tvec3<double>> turningPlane(const tvec3<double>& a, const tvec3<double>& b) const
    {
        constexpr double clearlyMore = 3; // times the error of the views' own plane, or of both leans together
        const tvec3<double> axesNormal = cross(a, b).normalized();
        tmatrix3x3<double> moments = tmatrix3x3<double>::zero();
        const auto add = [&](const tvec3<double>& v, double weight) {
            const double parts[] = {v.x, v.y, v.z};
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column)
                    moments(row, column) += weight * parts[row] * parts[column];
        };
        for (const InputImage* image : images_)
            add(viewingDirection(image->projection.orientation), 1 / double(images_.size()));
        const auto least = [](const tmatrix3x3<double>& matrix) {
            const EigenSystem system = JacobiCyclicMethod(matrix);
            const int index = int(std::ranges::min_element(system.values) - system.values.begin());
            const tmatrix3x3<double>& vectors = system.vectors;
            return std::pair{tvec3<double>{vectors(0, index), vectors(1, index), vectors(2, index)}, system.values};
        };
        auto [viewsNormal, spreads] = least(moments);
        add(axesNormal, -1);
        const tvec3<double> followed = least(moments).first;
        if (dot(viewsNormal, followed) < 0)
            viewsNormal = -viewsNormal;

        // How far the views' own plane may lean by the hand's turns to the side: their mean square off it, with two
        // views' worth taken for laying it, against how far they turn in it.
        const double count = double(images_.size());
        std::array<double, 3> sorted = spreads;
        std::ranges::sort(sorted);
        const double viewsError = count > 2 && sorted[1] > 0
                                      ? std::sqrt(std::max(0.0, sorted[0]) / ((count - 2) * sorted[1]))
                                      : std::numeric_limits<double>::infinity();

        const auto [across, along] = planeAcross(followed, a);
        const double upAngle = toRadians(middleView(across, along) + 90);
        const tvec3<double> up = across * std::cos(upAngle) + along * std::sin(upAngle);
        const std::optional<Estimate> axes = axesLean(followed, up);
        tvec3<double> turnAxis = followed;
        if (axes && std::isfinite(viewsError)) {
            const Estimate views{std::asin(std::clamp(dot(viewsNormal, up), -1.0, 1.0)), viewsError * viewsError};
            const double apart = std::abs(axes->angle - views.angle);
            const double lean =
                apart > clearlyMore * std::sqrt(axes->variance + views.variance)
                    ? axes->angle
                    : (axes->angle * views.variance + views.angle * axes->variance) / (axes->variance + views.variance);
            turnAxis = followed * std::cos(lean) + up * std::sin(lean);
        } else if (const std::optional<double> lean = leanOfPair(followed, up, viewsNormal)) {
            turnAxis = followed * std::cos(*lean) + up * std::sin(*lean);
        } else if (std::acos(std::min(1.0, std::abs(dot(viewsNormal, axesNormal)))) > clearlyMore * viewsError) {
            // Too few frames to tell a common roll from a lean: a camera held crooked, which leans the axes' plane
            // as a whole and leaves no trace in their scatter, is the likelier.
            turnAxis = viewsNormal;
        }
        return planeAcross(turnAxis, a);
    }

    /// How far the axis of a column of two frames rises above `axis` toward `up`, with `viewsNormal` across the plane
    /// of their views. Two views lie in one plane whatever they are, so nothing in them tells how far the hand
    /// turned to the side between them; but a pair is tilted up and down about a level axis, so that plane stands
    /// upright but for that turn, which leans it less the further apart the views are. The frames' horizontal axes
    /// are leant by each frame's roll, and as a whole where the camera was held crooked, which nothing in two frames
    /// tells from a lean. A hand turns to the side about as far as it holds the camera crooked, so each counts by the
    /// error that the hand's shake and the one or the other leave it. Nothing where there are not two frames, or
    /// their views lie too nearly along one line to lay a plane.
    std::optional<double> leanOfPair(const tvec3<double>& axis, const tvec3<double>& up,
                                     const tvec3<double>& viewsNormal) const
    {
        constexpr double alongOneLine = 0.05; // the sine of the angle between the views
        if (images_.size() != 2)
            return std::nullopt;
        std::array<tvec3<double>, 2> views;
        tvec3<double> horizontals{0, 0, 0};
        double cosines = 0, cosineSquares = 0, sideways = 1;
        for (size_t i = 0; i < 2; ++i) {
            _ImageOrientation angles = images_[i]->projection.orientation;
            angles.roll -= rollOffset_;
            const tmatrix4x4<double> rotation = rotationOf(angles);
            const tvec3<double> horizontal = (rotation * tvec4<double>{1, 0, 0, 0}).xyz();
            const double cosine = std::abs(dot((rotation * tvec4<double>{0, 1, 0, 0}).xyz(), up));
            horizontals = horizontals + (dot(horizontal, axis) < 0 ? -horizontal : horizontal);
            cosines += cosine / 2;
            cosineSquares += cosine * cosine / 4;
            // A turn to the side moves a view across the plane by the turn times the cosine of its height.
            views[i] = viewingDirection(images_[i]->projection.orientation);
            sideways *= 1 - std::pow(dot(views[i], up), 2);
        }
        const double apart = cross(views[0], views[1]).length();
        if (apart < alongOneLine || horizontals.length() < 1e-6)
            return std::nullopt;
        // Turning one view to the side by t turns the plane about the other, and leans it by t times the cosines of
        // both heights over the sine of the angle between them. Between the frames the heading moves by both frames'
        // shake and by the hand's turn.
        const double turnVariance = 2 * handShake * handShake + handTurn * handTurn;
        const double viewsVariance = turnVariance * sideways / (apart * apart);
        const double axesVariance =
            handShake * handShake * cosineSquares + crookedHand * crookedHand * cosines * cosines;
        const double viewsLean = std::asin(std::clamp(dot(viewsNormal, up), -1.0, 1.0));
        const double axesLean = std::asin(std::clamp(dot(horizontals.normalized(), up), -1.0, 1.0));
        return (viewsLean * axesVariance + axesLean * viewsVariance) / (axesVariance + viewsVariance);
    }

    /// Two axes across the plane at right angles to `axis`, the first nearest `a`.
    static std::pair<tvec3<double>, tvec3<double>> planeAcross(const tvec3<double>& axis, const tvec3<double>& a)
    {
        const tvec3<double> across = (a - axis * dot(a, axis)).normalized();
        return {across, cross(axis, across)};
    }

    /// How far the column's axis rises above `axis` toward `up`, as the frames' horizontal axes tell. Each of them
    /// rises by that much and by the frame's roll times the cosine of its tilt: a frame that looks at a pole keeps its
    /// horizontal axis level however it is rolled, and a heading that turns keeps every one level. The hand rolls
    /// every frame of a column alike where it holds the camera crooked, so the rise is fitted to the rolls' common
    /// part and the tilts, each frame weighted by how little its roll moves its axis. Nothing where the frames are too
    /// few to tell the two apart.
    std::optional<Estimate> axesLean(const tvec3<double>& axis, const tvec3<double>& up) const
    {
        constexpr int fewest = 4;        // two to fit, two to see how well
        constexpr double ownError = 0.1; // how far the alignment moves an axis, against how far the hand's roll does
        constexpr double tiny = 1e-12;   // a variance where the frames fit exactly
        constexpr double clearly = 3;    // times the common roll's error
        if (std::ssize(images_) < fewest)
            return std::nullopt;
        std::vector<std::array<double, 3>> frames; // cosine of the tilt, rise, weight
        for (const InputImage* image : images_) {
            const tmatrix4x4<double> rotation = rotationOf(image->projection.orientation);
            tvec3<double> horizontal = (rotation * tvec4<double>{1, 0, 0, 0}).xyz();
            tvec3<double> vertical = (rotation * tvec4<double>{0, 1, 0, 0}).xyz();
            if (dot(horizontal, axis) < 0) {
                horizontal = -horizontal;
                vertical = -vertical;
            }
            const double cosine = dot(vertical, up);
            frames.push_back({cosine, dot(horizontal, up), 1 / (cosine * cosine + ownError * ownError)});
        }
        double weights = 0, meanCosine = 0, meanRise = 0;
        for (const auto& [cosine, rise, weight] : frames) {
            weights += weight;
            meanCosine += weight * cosine;
            meanRise += weight * rise;
        }
        meanCosine /= weights;
        meanRise /= weights;
        double cosineSquares = 0, product = 0;
        for (const auto& [cosine, rise, weight] : frames) {
            cosineSquares += weight * (cosine - meanCosine) * (cosine - meanCosine);
            product += weight * (cosine - meanCosine) * (rise - meanRise);
        }
        if (cosineSquares <= tiny * weights)
            return std::nullopt;
        const auto fit = [&](double roll, int parameters) {
            const double lean = meanRise - roll * meanCosine;
            double residuals = 0;
            for (const auto& [cosine, rise, weight] : frames)
                residuals += weight * std::pow(rise - lean - roll * cosine, 2);
            return std::pair{lean, residuals / double(std::ssize(frames) - parameters)};
        };
        // A roll that the frames do not clearly share is the hand's shake, and a hand holds the camera level.
        const double roll = product / cosineSquares;
        const auto [lean, scatter] = fit(roll, 2);
        if (std::abs(roll) <= clearly * std::sqrt(scatter / cosineSquares)) {
            const auto [levelLean, levelScatter] = fit(0, 1);
            return Estimate{levelLean, std::max(tiny, levelScatter / weights)};
        }
        return Estimate{lean, std::max(tiny, scatter * (1 / weights + meanCosine * meanCosine / cosineSquares))};
    }

    /// The viewing directions of the rows that the images form about `up`: views whose heights above the horizon
    /// follow one another closely, two at least, and keep within what a hand's shake leaves of one tilt. `up` is
    /// the one being mended, which a crooked camera leans, and a lean slants a row's heights along the row: with
    /// `slanted`, the rows of four views or more that keep to one tilt only once such a slant is taken out, and
    /// those alone. An aim that rises or falls along the row slants its heights alike, so such a row is no more than
    /// a candidate until the frames' axes are seen to agree.
    std::vector<std::vector<tvec3<double>>> viewRows(const tvec3<double>& up, bool slanted) const
    {
        constexpr double rowHeight = 10; // degrees: a hand's shake within a row, far less than the step between rows
        std::vector<std::pair<double, tvec3<double>>> views;
        for (const InputImage* image : images_) {
            const tvec3<double> view = viewingDirection(image->projection.orientation);
            views.emplace_back(toDegrees(std::asin(std::clamp(dot(view, up), -1.0, 1.0))), view);
        }
        std::ranges::sort(views, {}, &std::pair<double, tvec3<double>>::first);
        std::vector<std::vector<tvec3<double>>> rows;
        for (size_t start = 0, end = 0; start < views.size(); start = end) {
            for (end = start + 1; end < views.size() && views[end].first - views[end - 1].first <= rowHeight;)
                ++end;
            const std::span<const std::pair<double, tvec3<double>>> row(views.begin() + std::ptrdiff_t(start),
                                                                        end - start);
            const bool level = row.back().first - row.front().first <= rowHeight;
            if (row.size() >= 2 && (slanted ? !level && unslantedHeightRange(row, up) <= rowHeight : level)) {
                rows.emplace_back();
                for (const auto& [height, view] : row)
                    rows.back().push_back(view);
            }
        }
        return rows;
    }

    /// The range, in degrees, of the heights `views` have above the horizon of `up` (each paired with its view)
    /// once the slant that a lean of `up` gives them is fitted and taken out: infinite for fewer than four views,
    /// for views too close in heading to tell a slant, and for a slant steeper than a crooked camera leans `up`.
    static double unslantedHeightRange(std::span<const std::pair<double, tvec3<double>>> views, const tvec3<double>& up)
    {
        constexpr size_t fewest = 4; // three to fit the height and its slant, one to see how well
        // Degrees of lean: a camera rolled some 6 degrees, far more than a hand holds, leans the plane of the axes of
        // a row over a third of a turn about twice as far.
        constexpr double steepest = 12;
        constexpr double tiny = 1e-6; // a determinant where the headings cannot tell a slant
        const double none = std::numeric_limits<double>::infinity();
        if (views.size() < fewest)
            return none;
        const tvec3<double> first = std::abs(up.x) < 0.9 ? tvec3<double>{1, 0, 0} : tvec3<double>{0, 0, 1};
        const tvec3<double> across = (first - up * dot(first, up)).normalized();
        const tvec3<double> along = cross(up, across);
        // A lean by a (across) and b (along), in degrees, raises a view by a * view.across + b * view.along.
        tmatrix3x3<double> normal = tmatrix3x3<double>::zero();
        std::array<double, 3> right{};
        for (const auto& [height, view] : views) {
            const std::array<double, 3> terms{dot(view, across), dot(view, along), 1};
            for (size_t i = 0; i < 3; ++i) {
                right[i] += terms[i] * height;
                for (size_t j = 0; j < 3; ++j)
                    normal(int(i), int(j)) += terms[i] * terms[j];
            }
        }
        if (std::abs(determinant(normal)) < tiny * std::pow(double(views.size()), 3))
            return none;
        const std::array<double, 3> slant = solved(normal, right);
        if (!(std::hypot(slant[0], slant[1]) <= steepest))
            return none;
        double lowest = none, highest = -none;
        for (const auto& [height, view] : views) {
            const double rest = height - slant[0] * dot(view, across) - slant[1] * dot(view, along);
            lowest = std::min(lowest, rest);
            highest = std::max(highest, rest);
        }
        return highest - lowest;
    }

    /// One rise fitted by least squares: of a frame's horizontal axis, by its roll, or of a view off its row's
    /// mean, with the terms of the lean across and along and of the roll, and how much the rise counts.
    struct Rise {
        std::array<double, 3> terms;
        double rise = 0;
        double weight = 0;
    };

    /// The lean and roll that fit `rises` best, with their normal equations and the scatter left per freedom.
    struct Fit {
        tmatrix3x3<double> normal = tmatrix3x3<double>::zero();
        std::array<double, 3> right{};
        std::array<double, 3> solution{};
        double scatter = 0;
        double residuals = 0;
    };
    static Fit fitted(const std::vector<Rise>& rises, int freedoms)
    {
        Fit fit;
        for (const Rise& rise : rises) {
            for (size_t i = 0; i < 3; ++i) {
                fit.right[i] -= rise.weight * rise.terms[i] * rise.rise;
                for (size_t j = 0; j < 3; ++j)
                    fit.normal(int(i), int(j)) += rise.weight * rise.terms[i] * rise.terms[j];
            }
        }
        fit.solution = solved(fit.normal, fit.right);
        double residuals = 0;
        for (const Rise& rise : rises) {
            const double off =
                rise.rise + std::inner_product(rise.terms.begin(), rise.terms.end(), fit.solution.begin(), 0.0);
            residuals += rise.weight * off * off;
        }
        fit.scatter = residuals / double(freedoms);
        fit.residuals = residuals;
        return fit;
    }

    /// Whether `candidate`, the fit with views added that `fit` leaves out (`added` freedoms more), tells the same
    /// lean and roll as `fit`: the lean and roll of `candidate` leave `fit`'s rises within a few times their scatter
    /// of where they fit best, and the added views keep to the candidate's rows as a hand's shake leaves them, within
    /// three times the spread of their squares. A scatter below a hand's shake, as a few frames give by chance,
    /// counts as that shake.
    static bool keepsTo(const Fit& candidate, const Fit& fit, int added)
    {
        constexpr double within = 4;      // times the scatter, that the rises move off their best fit
        constexpr double viewsWithin = 3; // times the spread of the added views' squares
        const double scatter = std::max(fit.scatter, handShake * handShake);
        double moved = 0; // how much further the rises of `fit` are off with the lean and roll of `candidate`
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = 0; j < 3; ++j)
                moved += (candidate.solution[i] - fit.solution[i]) * fit.normal(int(i), int(j)) *
                         (candidate.solution[j] - fit.solution[j]);
        const double viewsOff = candidate.residuals - fit.residuals - moved;
        const double viewsExpected = double(added) + viewsWithin * std::sqrt(2.0 * double(added));
        return moved <= within * scatter && viewsOff <= viewsExpected * scatter;
    }

    /// Whether `candidate` keeps to `fit` as keepsTo() asks, and the roll that `fit` tells alone is clearly there
    /// and of the same sign.
    static bool agrees(const Fit& candidate, const Fit& fit, int added)
    {
        constexpr double clearly = 2; // times the error of the roll that `fit` tells
        const double scatter = std::max(fit.scatter, handShake * handShake);
        const double roll = fit.solution[2];
        return candidate.solution[2] * roll > 0 &&
               std::abs(roll) >= clearly * std::sqrt(scatter * inverse(fit.normal)(2, 2)) &&
               keepsTo(candidate, fit, added);
    }

    /// The up nearest `up` that levels the frames' horizontal axes once the roll that they all share is taken out.
    /// A camera held crooked raises every frame's horizontal axis by that roll times the cosine of the frame's tilt, so
    /// where the frames are tilted apart, as in columns side by side or rows above each other, the roll is told from a
    /// lean of the whole set. Rows tilted apart by 45 degrees or so tell that little, and their views tell more: a roll
    /// leaves the views where they are, and a row is shot at one tilt, so under the true up each row's views keep one
    /// height above the horizon, which a lean to the side slants. So where the views form rows, one or more, the views
    /// of each count too, at the hand's shake in tilt as the axes count at its shake in roll. A hand holds the camera
    /// level about as often as crooked by a degree or two, and rows over part of a turn tell such a roll only to about
    /// as much, so that neither taking it whole nor leaving it out on a threshold suits both. So the lean is fitted
    /// both ways: with the camera held level, and with a roll weighed against how crooked a hand holds it, so that
    /// the frames take in as much of the roll as they tell. Each reading counts by how well it explains the roll that
    /// the frames show. A row whose tilt drifts along it slants its views as a lean does, so a row's views count only
    /// where the axes keep to the lean and roll they tell with them. Where no views keep one height, or none that the
    /// axes keep to, the axes alone tell the roll, and it is taken from three times its error. `up` stays there where
    /// the frames do not clearly share a roll, and where they are too few or tilted too much alike to tell it from a
    /// lean.
    /// It stays, too, where the horizontal axes go all the way round `up` so evenly that a shared roll, which raises
    /// them alike on every side, leans the plane they lie in by less than a tenth of itself. Over part of a turn, even
    /// three quarters with no gap wider than a quarter, the roll still lifts them evenly while a lean lifts one side
    /// and lowers the other, and the plane takes a part of the one for the other, so there the fit tells them apart.
    tvec3<double> withoutCommonRoll(const tvec3<double>& up) const
    {
        constexpr int fewest = 5;           // three to fit, two to see how well
        constexpr int fewestInRows = 4;     // where a row's views see how well, too
        constexpr size_t seeingRow = 3;     // views: two to slant, one to see how well
        constexpr double ownError = 0.1;    // how far the alignment moves an axis, against how far the hand's roll does
        constexpr double clearly = 3;       // times the common roll's error, told by the axes alone
        constexpr double tiny = 1e-12;      // a variance where the frames fit exactly
        constexpr double roundGap = 90;     // no wider between neighbouring axes where they go all the way round
        constexpr double barelyLeans = 0.1; // a crooked camera's roll times this is within the hand's shake
        const int count = int(images_.size());
        if (count < fewestInRows)
            return up;
        const tvec3<double> first = std::abs(up.x) < 0.9 ? tvec3<double>{1, 0, 0} : tvec3<double>{0, 0, 1};
        const tvec3<double> across = (first - up * dot(first, up)).normalized();
        const tvec3<double> along = cross(up, across);

        // The up sought is up + a * across + b * along, and each frame's horizontal axis rises toward it by the roll r
        // times the cosine of the frame's tilt, in radians: rise + a * axis.across + b * axis.along - r * cosine = 0,
        // fitted by least squares with each frame weighted by how little its roll moves its axis.
        std::vector<Rise> frames;
        std::vector<double> headings;
        for (const InputImage* image : images_) {
            _ImageOrientation angles = image->projection.orientation;
            angles.roll -= rollOffset_;
            const tmatrix4x4<double> rotation = rotationOf(angles);
            const tvec3<double> horizontal = (rotation * tvec4<double>{1, 0, 0, 0}).xyz();
            const double cosine = dot((rotation * tvec4<double>{0, 1, 0, 0}).xyz(), up);
            const Rise frame{{dot(horizontal, across), dot(horizontal, along), -cosine},
                             dot(horizontal, up),
                             1 / (cosine * cosine + ownError * ownError)};
            frames.push_back(frame);
            headings.push_back(toDegrees(std::atan2(frame.terms[1], frame.terms[0])));
        }
        // The plane of the axes, which `up` stands on, takes a shared roll for a lean as far as the roll's even rise
        // of every axis is like a lean's rise on one side and fall on the other: per unit of roll, the lean fitted
        // to the rises of the roll alone. Axes that go round evenly leave that at none.
        double across2 = 0, along2 = 0, both = 0, acrossRoll = 0, alongRoll = 0;
        for (const Rise& frame : frames) {
            const auto [x, y, roll] = frame.terms;
            across2 += x * x;
            along2 += y * y;
            both += x * y;
            acrossRoll += x * roll;
            alongRoll += y * roll;
        }
        const double leanDeterminant = across2 * along2 - both * both;
        const double leanPerRoll =
            std::hypot(acrossRoll * along2 - alongRoll * both, alongRoll * across2 - acrossRoll * both) /
            leanDeterminant;
        if (widestGap(headings) < roundGap && !(leanPerRoll >= barelyLeans))
            return up;
        // Each view off the mean of its row rises toward the up sought by a * view.across + b * view.along.
        const auto addRows = [&](std::vector<Rise>& to, const std::vector<std::vector<tvec3<double>>>& rows) {
            int added = 0;
            for (const std::vector<tvec3<double>>& row : rows) {
                tvec3<double> mean{0, 0, 0};
                for (const tvec3<double>& view : row)
                    mean = mean + view / double(row.size());
                for (const tvec3<double>& view : row) {
                    const tvec3<double> off = view - mean;
                    to.push_back({{dot(off, across), dot(off, along), 0}, dot(off, up), 1});
                }
                added += int(row.size()) - 1;
            }
            return added;
        };
        std::vector<std::vector<tvec3<double>>> rows = viewRows(up, /*slanted=*/false);
        if (count < fewest && std::ranges::none_of(rows, [&](const auto& row) { return row.size() >= seeingRow; }))
            return up;
        int freedoms = count - 3;
        Fit fit = fitted(frames, freedoms);
        // A row whose views keep within a hand's shake of one tilt may still have been shot with an aim that rose or
        // fell along it by a few degrees, which slants its views as a lean does; a level camera's axes show no such
        // lean, nor does a crooked one's as much. So the rows count only where the axes keep to the lean and roll
        // that they tell together, as a row shot at one tilt does.
        if (!rows.empty()) {
            std::vector<Rise> withRows = frames;
            const int added = addRows(withRows, rows);
            const Fit candidate = fitted(withRows, freedoms + added);
            if (keepsTo(candidate, fit, added)) {
                frames = std::move(withRows);
                freedoms += added;
                fit = candidate;
            } else if (count < fewest) {
                return up;
            } else {
                rows.clear();
            }
        }
        // A row that keeps one tilt only once a lean's slant is taken out is one where the axes agree: a crooked
        // camera that leans the plane of the axes rolls every frame alike, so with that lean and roll the axes fit
        // as well as they do without the row. Where the aim rose or fell along the row instead, the frames show no
        // such roll, and the lean that would flatten the row leaves the axes clearly off what they tell.
        if (const std::vector<std::vector<tvec3<double>>> slanted = viewRows(up, /*slanted=*/true);
            count >= fewest && !slanted.empty()) {
            const int added = addRows(frames, slanted);
            const Fit candidate = fitted(frames, freedoms + added);
            if (agrees(candidate, fit, added)) {
                fit = candidate;
                rows.insert(rows.end(), slanted.begin(), slanted.end());
            }
        }
        tmatrix3x3<double>& normal = fit.normal;
        const std::array<double, 3>& right = fit.right;
        const std::array<double, 3>& solution = fit.solution;
        const double scatter = fit.scatter;
        const double roll = solution[2];
        const double rollVariance = std::max(tiny, scatter * inverse(normal)(2, 2));
        if (rows.empty()) {
            if (std::isfinite(roll) && std::abs(roll) > clearly * std::sqrt(rollVariance))
                return (up + across * solution[0] + along * solution[1]).normalized();
            return up;
        }
        // The lean with the camera held level, which the rows' views tell with the axes.
        const double determinant = normal(0, 0) * normal(1, 1) - normal(0, 1) * normal(1, 0);
        const double levelA = (right[0] * normal(1, 1) - right[1] * normal(0, 1)) / determinant;
        const double levelB = (right[1] * normal(0, 0) - right[0] * normal(1, 0)) / determinant;
        // And with the camera held crooked: the roll weighed against how far a hand holds it so, as the frames are
        // weighed against how far it shakes, so that a roll the frames tell only roughly is taken in part.
        normal(2, 2) += scatter / (crookedHand * crookedHand);
        const std::array<double, 3> crooked = solved(normal, right);
        // Each reading counts by how well it explains the roll that the frames show: how likely that roll is from
        // the frames' scatter alone, against from the scatter and a crooked hand. Held level or crooked, each is
        // as likely before the frames are seen.
        const double spread = rollVariance + crookedHand * crookedHand;
        const double oddsCrooked =
            std::sqrt(rollVariance / spread) * std::exp(roll * roll / 2 * (1 / rollVariance - 1 / spread));
        const double crookedShare = 1 / (1 + 1 / oddsCrooked);
        const double a = crookedShare * crooked[0] + (1 - crookedShare) * levelA;
        const double b = crookedShare * crooked[1] + (1 - crookedShare) * levelB;
        if (!std::isfinite(a) || !std::isfinite(b))
            return up;
        return (up + across * a + along * b).normalized();
    }

    /// The least-squares solution of the normal equations `normal` x = `right`.
    static std::array<double, 3> solved(const tmatrix3x3<double>& normal, const std::array<double, 3>& right)
    {
        const tmatrix3x3<double> inverted = inverse(normal);
        std::array<double, 3> solution{};
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = 0; j < 3; ++j)
                solution[i] += inverted(int(i), int(j)) * right[j];
        return solution;
    }

    /// The angle about the line across `a` and `b` of the middle of the views, in degrees. A column is shot as far
    /// up as down, so that is the middle of their range, which the hand's shake at its two ends moves. Where the
    /// column is shot in even steps, each view lies as far from that middle as its counterpart at the other end, and
    /// the mean of all the views, which averages their shake out, is the middle. The steps count as even where the
    /// views in order keep to a line of equal steps within what a hand's shake explains; a column shot in uneven
    /// steps, whose mean lies elsewhere, is centred on its range.
    double middleView(const tvec3<double>& a, const tvec3<double>& b) const
    {
        constexpr double shake = 3; // how far a hand's shake leaves even steps off their line, root mean square
        const ViewGaps gaps = viewGaps(a, b);
        const double range = 360 - gaps.widest;
        std::vector<double> fromMiddle = viewAngles(a, b);
        for (double& angle : fromMiddle)
            angle = std::remainder(angle - gaps.widestEnd - range / 2, 360);
        std::ranges::sort(fromMiddle);

        const double mean = std::reduce(fromMiddle.begin(), fromMiddle.end()) / double(fromMiddle.size());
        const bool evenSteps = offEqualSteps(fromMiddle) <= shake;
        return gaps.widestEnd + range / 2 + (evenSteps ? mean : 0);
    }

    /// Of all the ups across the line of `a` and `b`, the one nearest the present one.
    static tvec3<double> turningLeast(const tvec3<double>& a, const tvec3<double>& b)
    {
        const tvec3<double> nearest = a * a.y + b * b.y;
        const double length = nearest.length();
        return length < 1e-3 ? a : nearest / length; // unless that line is the vertical
    }

    /// Tries the three principal axes; the images are left as they were.
    UpCandidate upVectorWithSmallestY(double extraRoll) const
    {
        // Horizontal axes within about fifteen degrees of one line, as far as a hand rolls the camera.
        constexpr double narrow = 0.067;
        const std::vector<_ImageOrientation> saved = orientationsOf(images_);
        UpCandidate best;
        std::vector<UpCandidate> nearlyLevelling;
        bool previousAccepted = true;
        for (int axis = 0; axis < axisCount; ++axis) {
            const tvec3<double> direction = upVector(axis, extraRoll);
            PanoramaOrientation::applyUpVector(images_, direction);
            const auto result = PanoramaOrientation::computeUpVector(images_, axis, rollOffset_ + extraRoll);
            setOrientations(images_, saved);

            // The last axis is the fallback for a rejected second one, and is then taken whatever its roll.
            const bool testRoll = testRoll_ && (axis + 1 < axisCount || previousAccepted);
            const double meanSquareY =
                testRoll && liesOnSide(result.meanRoll) ? UpCandidate::rejected : result.meanSquareY;
            previousAccepted = meanSquareY < UpCandidate::rejected;
            best.acceptedCount += previousAccepted;
            if (meanSquareY <= best.meanSquareY)
                best = {direction, meanSquareY, best.acceptedCount};
            if (result.meanSquareY <= narrow)
                nearlyLevelling.push_back({direction, result.meanSquareY});
        }
        // Which of two principal axes that level a column nearly alike comes out best is the hand's chance. Every up
        // across their line levels the column as well as the hand allows, so none of them lays an image on its side,
        // whatever roll the test reads off an image that then looks at a pole.
        if (nearlyLevelling.size() != 2)
            return best;
        const auto [lower, higher] = std::ranges::minmax(nearlyLevelling, {}, &UpCandidate::meanSquareY);
        const double spread = toDegrees(std::asin(std::sqrt(higher.meanSquareY)));
        if (!isColumn(lower.direction, higher.direction, spread))
            return best;
        return columnUp(lower.direction, higher.direction, lower.meanSquareY, std::max(best.acceptedCount, 2));
    }

    /// Replaces `best` when the camera seems to have been rolled by `roll` degrees to either side.
    bool improveByRoll(UpCandidate& best, double roll) const
    {
        const double before = best.meanSquareY;
        for (const double extraRoll : {roll, -roll})
            best = std::ranges::min(best, upVectorWithSmallestY(extraRoll), {}, &UpCandidate::meanSquareY);
        return best.meanSquareY < before;
    }

    /// How the views lie with some up made vertical: whether those within 45 degrees of the horizon go round it more
    /// than the turn asked for, how far the farthest of them is from it, and how many of the others look at the
    /// zenith or the nadir.
    struct Ring {
        bool circles = false;
        double farthest = 0;
        int atPoles = 0;
    };

    /// Nothing where a view lies between the horizon and a pole.
    std::optional<Ring> ringAbout(const tvec3<double>& up, double turn) const
    {
        constexpr double nearHorizon = 45;
        constexpr double nearPole = 15; // a rig's mounting and the alignment's own error
        const std::vector<_ImageOrientation> saved = orientationsOf(images_);
        PanoramaOrientation::applyUpVector(images_, up);
        std::vector<double> yaws;
        double farthest = 0;
        int atPoles = 0;
        for (const InputImage* image : images_) {
            const double pitch = std::abs(image->projection.orientation.pitch);
            if (pitch <= nearHorizon) {
                yaws.push_back(image->projection.orientation.yaw);
                farthest = std::max(farthest, pitch);
            } else {
                atPoles += pitch >= 90 - nearPole;
            }
        }
        setOrientations(images_, saved);
        if (yaws.empty() || yaws.size() + size_t(atPoles) < images_.size())
            return std::nullopt;

        return Ring{360 - widestGap(yaws) > turn, farthest, atPoles};
    }

    /// Whether, with `up` made vertical, the images look out along the horizon and round more than `turn` degrees.
    bool viewsCircleHorizon(const tvec3<double>& up, double turn) const
    {
        const std::optional<Ring> ring = ringAbout(up, turn);
        return ring && ring->circles && ring->atPoles == 0;
    }

    /// Whether, with `up` made vertical, some images look at a pole and all the others along the horizon and round
    /// it more than `turn` degrees, as on a rig that adds a lens for the zenith or the nadir to a ring. A sphere shot
    /// in rows is none: it has views halfway to the poles whichever way it is read.
    bool ringWithPoles(const tvec3<double>& up, double turn) const
    {
        constexpr double alongHorizon = 15; // a rig's mounting and the alignment's own error
        const std::optional<Ring> ring = ringAbout(up, turn);
        return ring && ring->circles && ring->farthest <= alongHorizon && ring->atPoles > 0;
    }

    bool allCircularFisheyes() const
    {
        return std::ranges::all_of(
            images_, [](const InputImage* image) { return image->projection.lensType() == tLens::circularFisheye; });
    }

    /// Whether every image's picture reaches clearly further along its width than along its height, as that of a
    /// fisheye whose circle the frame cuts at the top and the bottom does. Where there is no circle the frame's
    /// sides are taken.
    bool cutAtTopAndBottom() const
    {
        constexpr double clearlyFurther = 1.1;
        return std::ranges::all_of(images_, [&](const InputImage* image) {
            const PanoImage* pixels = image->get(size_);
            if (!pixels)
                return false;
            const double width = pixels->width();
            const double height = pixels->height();
            const _CircularCrop& circle = image->projection.crop;
            if (!circle.isActive())
                return width > clearlyFurther * height;
            const double radius = circle.radius * std::min(width, height) / 2;
            const auto reach = [radius](double centre, double side) {
                return std::min(side, centre + radius) - std::max(0.0, centre - radius);
            };
            return reach(circle.centreX * width, width) > clearlyFurther * reach(circle.centreY * height, height);
        });
    }

    /// Whether, with `up` made vertical, the images are tilted apart by more than a little and less than a quarter.
    bool tiltApartHalfway(const tvec3<double>& up) const
    {
        constexpr double aLittle = 30;
        constexpr double nearQuarter = 70;
        const std::vector<_ImageOrientation> saved = orientationsOf(images_);
        PanoramaOrientation::applyUpVector(images_, up);
        const auto [lowest, highest] = std::ranges::minmax(orientationsOf(images_), {}, &_ImageOrientation::pitch);
        setOrientations(images_, saved);
        const double apart = highest.pitch - lowest.pitch;
        return apart > aLittle && apart < nearQuarter;
    }

    /// Images whose horizontal axes all point one way form a ring about that axis, and two readings level them
    /// equally well: a camera held upright and tilted up and down, or one held on its side and turned about the
    /// vertical. The principal axes give the first, and it stays unless the images show why the camera was on its
    /// side. Tilting never goes past the nadir and the zenith. And a fisheye whose circle the frame cuts at the top
    /// and the bottom is held on its side to reach from one to the other: such fisheyes are not tilted apart by more
    /// than a quarter turn, nor part of the way, as one that looks along the horizon then sees both poles already; a
    /// second one is tilted from it a little, or by a quarter to a pole, as is a pair turned up and down from the
    /// horizon. Two alone tell nothing, though: tilted up and down they reach the poles as a pair turned on its side
    /// reaches round, and the turned reading leaves a second guess, which side of the frames is up, that goes wrong
    /// half the time. So only three of them or more are read so, and a pair stays upright, as does a pair of whole
    /// circles, which see as far every way, so that nothing in them tells that the camera was turned. A rig that adds
    /// lenses for the poles to a ring is the same rig whichever way round the ring's cameras were held, as the lenses
    /// at the poles show no horizon to hold them by: it stays upright, and that is a guess.
    RingReading readRing(UpCandidate& best) const
    {
        constexpr double asGood = 0.01;
        const bool heldForReach = images_.size() > 2 && allCircularFisheyes() && cutAtTopAndBottom();
        const double longestTilt = heldForReach ? 100 : 200; // with room for the alignment's own error

        UpCandidate quarter;
        for (const double extraRoll : {90, -90})
            quarter = std::ranges::min(quarter, upVectorWithSmallestY(extraRoll), {}, &UpCandidate::meanSquareY);
        if (quarter.meanSquareY > best.meanSquareY + asGood)
            return RingReading::upright;
        const bool pastTilting =
            !viewsCircleHorizon(best.direction, longestTilt) && viewsCircleHorizon(quarter.direction, longestTilt);
        const bool fisheyesHalfway =
            heldForReach && tiltApartHalfway(best.direction) && viewsCircleHorizon(quarter.direction, 0);
        if (pastTilting || fisheyesHalfway) {
            best = quarter;
            return RingReading::onItsSide;
        }
        const bool rigWithPoles =
            ringWithPoles(best.direction, longestTilt) && ringWithPoles(quarter.direction, longestTilt);
        return rigWithPoles ? RingReading::eitherWay : RingReading::upright;
    }

    struct Levelling {
        bool diagonal = false; ///< Only a camera held diagonally explains the images.
        bool column = false;   ///< Of UpCandidate.
        HorizonGuess guess = HorizonGuess::none;
    };

    Levelling level()
    {
        constexpr double poorFit = 0.1;
        UpCandidate best = upVectorWithSmallestY(0);
        bool sideways = best.acceptedCount <= (testRoll_ ? 0 : 1) && improveByRoll(best, 90);
        const RingReading ring = sideways ? RingReading::onItsSide : readRing(best);
        sideways = ring == RingReading::onItsSide;
        bool diagonal = false;
        if (best.meanSquareY > poorFit)
            for (int roll = 40; roll <= 50; ++roll)
                diagonal |= improveByRoll(best, roll);

        if (!best.column && ring == RingReading::upright && !diagonal)
            best.direction = withoutCommonRoll(best.direction);
        PanoramaOrientation::applyUpVector(images_, best.direction);
        meanRoll_ =
            PanoramaOrientation::computeUpVector(images_, PanoramaOrientation::automaticAxis, rollOffset_).meanRoll;
        // Either way round levels the images alike; the camera is taken as turned with its top to the left.
        if (std::abs(meanRoll_) >= upsideDownRoll || (sideways && !diagonal && std::abs(meanRoll_ - 90) < 15))
            orientation_.rotate180_3d();
        return {diagonal, best.column, levellingGuess(ring, best)};
    }

    HorizonGuess levellingGuess(RingReading ring, const UpCandidate& best) const
    {
        switch (ring) {
        case RingReading::onItsSide:
            // Clockwise from behind, as the roll is counted, puts up at the images' left side.
            return PanoramaOrientation::averageRollAngle(images_, rollOffset_) > 0 ? HorizonGuess::laidOnItsSideUpLeft
                                                                                   : HorizonGuess::laidOnItsSideUpRight;
        case RingReading::eitherWay:
            return HorizonGuess::ringKeptUpright;
        case RingReading::upright:
            break;
        }
        if (best.tiltedAlike)
            return HorizonGuess::facingApartTiltedAlike;
        return best.centred ? HorizonGuess::columnCentred : HorizonGuess::none;
    }

    void centre(bool centre360)
    {
        if (!grid_.centerHorizontal())
            orientation_.centerHorizontal(centreYaw, centre360);
    }

    void applyCentred(const tvec3<double>& up)
    {
        PanoramaOrientation::applyUpVector(images_, up);
        orientation_.centerHorizontal(centreYaw, /*centre360=*/false);
    }

    bool isUpsideDown(double extraRoll) const
    {
        return std::abs(PanoramaOrientation::averageRollAngle(images_, rollOffset_ + extraRoll)) >= upsideDownRoll;
    }

    double coveredArea() const
    {
        const tFOVSection section = orientation_.calcCrop(options_.limitTilt, nullptr, /*detect=*/false);
        return section.hSpan() * section.vSpan();
    }

    double meanSquareY() const { return PanoramaOrientation::computeUpVector(images_, 0, rollOffset_).meanSquareY; }

    /// A panorama that is levelled about the wrong axis sprawls over the sphere. Of a narrow set, though, the
    /// images laid on their side can cover less than the upright ones; that is no reason to turn them. Nor is it
    /// that circular fisheyes pointed at a pole cover less: each of them sprawls over half the sphere whichever way
    /// it looks. And a tall panorama that reaches a pole sprawls even when it is level: an up that leaves the images
    /// clearly less level than they are does not compete, nor does one that only leans a `column` otherwise.
    /// True when it turned the images.
    bool preferSmallerArea(bool column)
    {
        constexpr double clearlyLarger = 1.33;
        constexpr double asLevel = 0.01;
        if (allCircularFisheyes() || column)
            return false;
        orientation_.centerHorizontal(centreYaw, /*centre360=*/false);
        const std::vector<_ImageOrientation> saved = orientationsOf(images_);
        double areaToBeat = coveredArea() / clearlyLarger;
        const double levelToKeep = meanSquareY() + asLevel;
        std::optional<tvec3<double>> best;
        for (int axis = 0; axis < axisCount; ++axis) {
            const tvec3<double> up = upVector(axis);
            applyCentred(up);
            const bool onSide = liesOnSide(PanoramaOrientation::averageRollAngle(images_, rollOffset_));
            if (const double area = coveredArea(); !onSide && meanSquareY() <= levelToKeep && area <= areaToBeat) {
                areaToBeat = area;
                best = up;
            }
            setOrientations(images_, saved);
        }
        if (!best)
            return false;
        PanoramaOrientation::applyUpVector(images_, *best);
        if (isUpsideDown(0))
            orientation_.rotate180_3d();
        return true;
    }

    /// The images show the zenith or the nadir, but not the middle of the horizon.
    bool showsLonePole() const
    {
        const auto shows = [&](double yaw, double pitch) {
            const tvec4<double> direction = homogeneous(viewingDirection({yaw, pitch}), 0.0);
            return std::ranges::any_of(images_, [&](const InputImage* image) {
                double x, y;
                return hitsImage(image, size_, direction, x, y);
            });
        };
        return (shows(0, 90) || shows(0, -90)) && !shows(centreYaw, 0);
    }

    /// True when it turned the images. A column centred on the horizon, or frames facing apart and tilted alike,
    /// show the horizon between their views, even where it falls in a seam, and are not turned: `horizonBetweenViews`.
    bool avoidLonePole(const std::vector<_ImageOrientation>& levelled, bool horizonBetweenViews)
    {
        orientation_.centerHorizontal(centreYaw, /*centre360=*/false);
        bool turned = false;
        if (!horizonBetweenViews && showsLonePole()) {
            for (const double extraRoll : {0, 90, -90}) {
                applyCentred(upVector(PanoramaOrientation::automaticAxis, extraRoll));
                if (!showsLonePole()) {
                    if (isUpsideDown(extraRoll) || (extraRoll != 0 && std::abs(meanRoll_ - 90) < 10))
                        orientation_.rotate180_3d();
                    turned = true;
                    break;
                }
                setOrientations(images_, levelled);
            }
        }
        centre(/*centre360=*/true);
        return turned;
    }

    PanoramaOrientation& orientation_;
    const Images& images_;
    GridAlign& grid_;
    HorizonOptions options_;
    double rollOffset_;
    tInputSize size_;
    bool testRoll_;
    double meanRoll_ = 0; ///< After the first levelling.
};

} // namespace

HorizonGuess PanoramaOrientation::horizonHeuristic3D(GridAlign& grid, const HorizonOptions& options)
{
    if (selected_->empty())
        return HorizonGuess::none;
    centerFirstImg3D();
    if (!options.singleImageStack && !options.flatOriginal)
        return HorizonSearch(*this, *selected_, grid, options).run();
    if (!grid.centerHorizontal())
        centerHorizontal(centreYaw, /*centre360=*/false);
    return HorizonGuess::none;
}

} // namespace vlx
