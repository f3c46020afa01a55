/*
 * Turns a trial set of panorama parameters into the residuals that a least-squares solver drives
 * down: one row for each control point, then the rows that pull focal distances toward their named
 * lengths. A point's residual is the angle between the rays its two images send to it, turned into
 * the world by their poses and scaled to pixels of the first image. A full evaluation caches the
 * data of all images and the rays of all samples. The evaluation of a single changed parameter
 * reads that cache for whatever the parameter leaves alone, so it must follow a full evaluation at
 * the base point.
 */
#include "core/threads/thread_pool.h"
#include "photo/input_image.h"
#include "registration/bundle/image_pose.h"
#include "registration/bundle/minimize_pano_features_task.h"
#include "registration/grid/grid_align.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vlx::VxRegistration {

namespace {

/// Makes the solver reject a point at which a focal distance is not positive.
constexpr double impossibleResidual = 1e11;
/// An evaluation of a few thousand control points takes a fraction of a millisecond, not much longer than a worker
/// needs to wake, so a worker is asked to help for each so many of them.
constexpr int samplesPerHelper = 1500;

/// The arc cosine is too coarse near 0 for finite differences, and atan2 is slow. Nearly all rays meet closely, where
/// three terms of the arc tangent's series are exact to the last digits.
double angleBetweenRays(const tvec3<double>& a, const tvec3<double>& b)
{
    // Both products carry the lengths of the two rays as a factor, which cancels in their ratio,
    // so callers need not pass unit vectors.
    const double across = cross(a, b).length(), along = dot(a, b);
    // Written as a negation so that NaN and rays 90 degrees or more apart, where the dot product
    // is not positive, also take the atan2 branch.
    if (!(across < 0.01 * along))
        return std::atan2(across, along);
    // The tangent is below 0.01 here, so the first term left out, its sixth power over 7, stays
    // under 1.5e-13 of the result.
    const double tangent = across / along, squared = tangent * tangent;
    return tangent * (1 - squared * (1.0 / 3 - squared * 0.2));
}

/// How far the angle between two images is from the one that the grid prescribes.
double spacingError(double nominalA, double nominalB, double actualA, double actualB)
{
    // Unsigned, so the order of the two images does not matter: nominal angles 0 and 0.5 against
    // actual 0.1 and 0.7 give spacings 0.5 and 0.6, an error of 0.1.
    const auto spacing = [](double a, double b) { return std::fmod(std::abs(b - a), std::numbers::pi); };
    return spacing(spacing(nominalA, nominalB), spacing(actualA, actualB));
}

} // namespace

// Gathers what the rays and residuals of one image need at this point. A focal distance that is
// not positive passes through unchecked; evaluateLink rejects it later.
auto MinimizePanoFeaturesTask::precompute(int position, std::span<const double> point) const -> PrecomputedImgData
{
    const alignImageParameters& image = imageParams[position];
    const alignGroupParameters& group = groupParams[image.group];
    PrecomputedImgData data;

    ImagePose pose = poseAt(image, point);
    // Clears all entries from the viewpoint yaw to the end of the pose, leaving yaw, pitch and
    // roll. An entry added behind them would be cleared as well.
    if (!use4x4)
        std::fill(pose.begin() + poseViewpointYaw, pose.end(), 0);
    const tmatrix4x4<double> matrix = tImageProjection::getImageMatrix4x4(
        toRadians(pose[poseYaw]), toRadians(pose[posePitch]), toRadians(pose[poseRoll]),
        toRadians(pose[poseViewpointYaw]), toRadians(pose[poseViewpointPitch]), pose[poseViewpointX],
        pose[poseViewpointY], pose[poseViewpointZ]);
    // Rays are directions, so the fourth row and column are dropped.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            data.toWorld(row, column) = matrix(row, column);

    const double halfWidth = image.size.x / 2.0;
    data.focalDistance = focalDistanceAt(group, point) * image.pixelScale;
    // The mean over the half width of a flat view: 2000 pixels wide at a focal distance of 1000
    // gives 1000 / atan(1), about 1273 pixels per radian.
    data.pixelsPerRadian = halfWidth / std::atan(halfWidth / data.focalDistance);
    std::ranges::transform(group.distortion, data.distortion.begin(),
                           [&](const Variable& value) { return value.at(point); });
    // Offsets are stored in units of half the frame's shorter side, times offsetScale: in a frame
    // of 3000 by 2000, a value of a tenth of offsetScale moves the points by 100 pixels.
    if (image.isCutOut()) {
        const double frameRadius = std::min(image.frame.x, image.frame.y) / 2.0;
        data.offset = {image.offset[0].at(point) / offsetScale * frameRadius,
                       image.offset[1].at(point) / offsetScale * frameRadius};
    }
    data.gridPose = gridPoseOf(image, data.focalDistance, pose);
    return data;
}

// In the group's own units; precompute applies the image's pixelScale. A held focal with
// distortion shrinks by the sum of the radial coefficients, so that the length at the centre stays
// the named one: named 1000 with a scaled sum of 0.05 gives 950 here, and centreFocalDistanceAt
// returns 950 / 0.95 = 1000.
double MinimizePanoFeaturesTask::focalDistanceAt(const alignGroupParameters& group, std::span<const double> point)
{
    if (!group.lens.focalHeld)
        return group.focal.at(point) * group.focalScale;
    if (!group.distortionActive())
        return group.lens.namedFocalLength;
    double sum = 0;
    for (size_t i = 0; i < radialCoefficientCount; ++i)
        sum += group.distortion[i].at(point);
    return group.lens.namedFocalLength * (1 - sum / coeffScale);
}

// Divides by the factor that focalDistanceAt applies to a held length, so both must sum the same
// coefficients.
double MinimizePanoFeaturesTask::centreFocalDistanceAt(const alignGroupParameters& group, std::span<const double> point)
{
    const double focal = focalDistanceAt(group, point);
    if (!group.distortionActive())
        return focal;
    double sum = 0;
    for (size_t i = 0; i < radialCoefficientCount; ++i)
        sum += group.distortion[i].at(point);
    return focal / (1 - sum / coeffScale);
}

double MinimizePanoFeaturesTask::pullResidual(const alignGroupParameters& group, std::span<const double> point)
{
    const double focal = centreFocalDistanceAt(group, point);
    // The negation also catches NaN, and keeps the logarithm below from a zero or negative length.
    if (!(focal > 0))
        return impossibleResidual;
    // A named length is near or plainly wrong, as a 35 mm equivalent taken from another body: the pull's cost grows
    // as the logarithm of its square beyond the spread, so that it hardly holds a length which is far off.
    const double off = std::log(focal / group.lens.namedFocalLength) / group.lens.namedSpread;
    // The sign is kept so that the solver sees on which side of the named length it is. In pull
    // units, an offset of 1 spread gives 0.83, of 10 spreads 2.15, and of -10 spreads -2.15.
    return group.lens.pullUnit * std::copysign(std::sqrt(std::log1p(off * off)), off);
}

// Reads the task's stored parameters, not a trial point. A group without a first image gives 0,
// and an index out of range throws.
double MinimizePanoFeaturesTask::centreLengthOf(size_t group) const
{
    const alignGroupParameters& lens = groupParams.at(group);
    return lens.firstImage ? centreFocalDistanceAt(lens, parameters) : 0;
}

double MinimizePanoFeaturesTask::fittedLengthOf(size_t group) const
{
    const alignGroupParameters& lens = groupParams.at(group);
    return lens.firstImage ? focalDistanceAt(lens, parameters) : 0;
}

// A group's pullRow counts from the start of the whole residual vector, not of the range asked
// for; groups whose row lies outside the range are skipped.
void MinimizePanoFeaturesTask::evaluatePulls(std::span<const double> point, samplesRange rows,
                                             std::span<double> residuals) const
{
    for (const alignGroupParameters& group : groupParams)
        if (group.pullRow >= rows.first && group.pullRow < rows.first + rows.count)
            residuals[group.pullRow] = pullResidual(group, point);
}

// Without a result, gridPenalty leaves the pair's residuals as they are.
auto MinimizePanoFeaturesTask::gridPoseOf(const alignImageParameters& image, double focalDistance,
                                          const ImagePose& pose) const -> std::optional<GridPose>
{
    if (!gridAlign || !gridAlign->gridEnabled() || !gridAlign->strictOverlaps())
        return std::nullopt;
    const GridPosition cell = gridAlign->getGridPosition(image.number, sourceImageCount);
    if (!cell.valid())
        return std::nullopt;

    const tImageDimension& size = image.image->fullImage->dimension();
    const tLens lens = groupParams[image.group].lens.lensType;
    const double hfov = tImageProjection::hfovFromWidthAndDistance(size, focalDistance, lens);
    const double vfov = tImageProjection::vfovFromHeightAndDistance(size, focalDistance, lens);
    const GridAngles grid = gridAlign->getCDYawCDPitch(toDegrees(hfov), toDegrees(vfov), sourceImageCount);
    // The grid's angles are in degrees and all stored ones in radians. Pitch falls as the row
    // grows: a first pitch of 30 with steps of 20 puts row 2 at -10 degrees.
    return GridPose{.hfov = hfov,
                    .vfov = vfov,
                    .nominalYaw = toRadians(grid.firstYaw + cell.column * grid.dYaw),
                    .nominalPitch = toRadians(grid.firstPitch - cell.row * grid.dPitch),
                    .nominalRoll = toRadians(gridAlign->rotate()),
                    .yaw = toRadians(pose[poseYaw]),
                    .pitch = toRadians(pose[posePitch]),
                    .roll = toRadians(pose[poseRoll])};
}

// A factor of at least 1, so straying from the grid raises residuals but cannot cancel them. A
// summed roll error of 0.04 and a yaw spacing off by half the field of view give 1 + 0.2 + 0.05 =
// 1.25.
double MinimizePanoFeaturesTask::gridPenalty(const PrecomputedImgData& first, const PrecomputedImgData& second)
{
    if (!first.gridPose || !second.gridPose)
        return 1;
    const GridPose& a = *first.gridPose;
    const GridPose& b = *second.gridPose;
    // The sine lets a roll that is off by half a turn count as no error.
    const double rollError = std::abs(std::sin(a.nominalRoll - a.roll)) + std::abs(std::sin(b.nominalRoll - b.roll));
    const double yawError = spacingError(a.nominalYaw, b.nominalYaw, a.yaw, b.yaw) / a.hfov;
    const double pitchError = spacingError(a.nominalPitch, b.nominalPitch, a.pitch, b.pitch) / a.vfov;
    return 1 + std::sqrt(rollError) + 0.1 * (yawError + pitchError);
}

tvec3<double> MinimizePanoFeaturesTask::cameraRay(_tpointd point, int position, const PrecomputedImgData& data) const
{
    // The flat view that a fisheye's points are carried into ends just short of 90 degrees from the axis, and holds
    // every point beyond on that edge. Fisheyes back to back see their whole overlap out there, where rays on that
    // edge all meet: such points get their rays on the sphere.
    constexpr double flatViewEnd = 0.999 * std::numbers::pi / 2;

    const alignImageParameters& image = imageParams[position];
    const alignGroupParameters& group = groupParams[image.group];
    const bool fisheye = isFisheye(group.lens.lensType);
    // A cut-out's points are those of its frame, about the frame's centre.
    const tpoint frame = image.isCutOut() ? image.frame : image.size;
    // Moved before the distortion is applied, so that a cut-out's points bend about the shifted
    // centre and not the centre of its frame.
    point.x += data.offset.x;
    point.y += data.offset.y;
    // For a fisheye this step handles the distortion alone, as for a regular lens; its projection
    // follows below, where the angle from the axis can still be read from the radius.
    ImageDistortion::applyDistortionAndLensType_innerRadius(
        point.x, point.y, &data.distortion[0], &data.distortion[4], std::min(frame.x, frame.y) / 2.0,
        /*landscape=*/frame.x > frame.y, 1 / coeffScale, data.focalDistance,
        fisheye ? tLens::regular : group.lens.lensType, /*lensTypeOnly=*/!group.bends());
    if (fisheye) {
        const double radius = std::hypot(point.x, point.y);
        // At a focal distance of 1000, a point 2000 pixels out lies 2 radians from the axis, and
        // its unit ray points backwards with z = cos 2, about -0.42.
        if (const double angle = radius / data.focalDistance; angle >= flatViewEnd) {
            const double side = std::sin(angle) / radius;
            return {point.x * side, point.y * side, std::cos(angle)};
        }
        ImageDistortion::applyFisheyeEquidistant(point.x, point.y, data.focalDistance);
    }
    return {point.x, point.y, data.focalDistance};
}

// Replaces the cached image data and rays that evaluateColumn relies on, whichever caller asks for
// it.
void MinimizePanoFeaturesTask::moveTo(std::span<const double> point, bool weighted, std::span<double> residuals)
{
    // The list must be complete before the links are shared out, as the workers read it while they
    // run.
    precomputed.clear();
    for (int position = 0; position < std::ssize(imageParams); ++position)
        precomputed.push_back(precompute(position, point));

    const auto update = [&](int index) {
        const Link& link = links[index];
        // Each link writes to its own rows of samples and residuals, so the workers need no lock
        // as long as the rows of links do not overlap.
        for (featureSample& sample : std::span(samples).subspan(link.rows.first, link.rows.count)) {
            sample.rayA = cameraRay(sample.pointA, link.positionA, precomputed[link.positionA]);
            sample.rayB = cameraRay(sample.pointB, link.positionB, precomputed[link.positionB]);
        }
        evaluateLink(link, link.rows, precomputed[link.positionA], precomputed[link.positionB], /*lensChanged=*/false,
                     weighted, residuals);
    };
    // Whole division: 4000 residuals ask for 2 helpers, and fewer than 1500 for none.
    ThreadPool::pool.share(0, static_cast<int>(links.size()), update, numResiduals / samplesPerHelper);
}

void MinimizePanoFeaturesTask::evaluateLink(const Link& link, samplesRange rows, const PrecomputedImgData& a,
                                            const PrecomputedImgData& b, bool lensChanged, bool weighted,
                                            std::span<double> residuals) const
{
    // Rays may already have been computed with such a focal distance; their values are ignored
    // here.
    if (a.focalDistance <= 0 || b.focalDistance <= 0) {
        std::ranges::fill(residuals.subspan(rows.first, rows.count), impossibleResidual);
        return;
    }
    const double scale = weighted ? a.pixelsPerRadian * gridPenalty(a, b) : a.pixelsPerRadian;
    for (int row = rows.first; row < rows.first + rows.count; ++row) {
        const featureSample& sample = samples[row];
        // Stored rays hold while just the pose has moved, since they are in the camera's frame. A
        // change of focal distance, distortion or offset needs new ones.
        const tvec3<double> rayA = lensChanged ? cameraRay(sample.pointA, link.positionA, a) : sample.rayA;
        const tvec3<double> rayB = lensChanged ? cameraRay(sample.pointB, link.positionB, b) : sample.rayB;
        residuals[row] = angleBetweenRays(a.toWorld * rayA, b.toWorld * rayB) * scale * (weighted ? sample.weight : 1);
    }
}

void MinimizePanoFeaturesTask::evaluate(std::span<const double> point, std::span<double> residuals)
{
    moveTo(point, /*weighted=*/true, residuals);
    evaluatePulls(point, {pointResiduals, numResiduals - pointResiduals}, residuals);
}

// The point may differ from the one last passed to moveTo in the changed parameter alone. The
// cache is left as it is, so the next column starts from the same base, and residuals outside the
// given rows are untouched.
void MinimizePanoFeaturesTask::evaluateColumn(std::span<const double> point, std::span<double> residuals,
                                              int changedParameter, std::span<const samplesRange> rows) const
{
    const Owner owner = owners[changedParameter];
    // A negative position marks a parameter not owned by a single image, so the data of all images
    // are computed anew.
    const bool lensChanged = owner.position < 0 || owner.bendsRays;
    std::vector<PrecomputedImgData> changed;
    for (int position = 0; position < std::ssize(imageParams); ++position)
        if (lensChanged || position == owner.position)
            changed.push_back(precompute(position, point));
    // The list holds either all images, indexed by position, or just the owner, at the front.
    const auto dataOf = [&](int position) -> const PrecomputedImgData& {
        if (lensChanged)
            return changed[position];
        return position == owner.position ? changed.front() : precomputed[position];
    };

    // The links follow each other as their rows do, and the rows asked for lie in those that the parameter moves.
    auto link = links.begin();
    for (const samplesRange& run : rows) {
        // Splits a run that crosses into the pulls: with 100 point rows, a run of rows 95 to 104
        // sends 95 to 99 to the links and 100 to 104 to the pulls.
        const int pointsEnd = std::min(run.first + run.count, pointResiduals);
        if (pointsEnd < run.first + run.count) {
            const int first = std::max(run.first, pointResiduals);
            evaluatePulls(point, {first, run.first + run.count - first}, residuals);
        }
        for (int row = run.first; row < pointsEnd;) {
            // The link only moves forward across all runs, so the runs must come in ascending
            // order.
            while (link->rows.first + link->rows.count <= row)
                ++link;
            const int end = std::min(pointsEnd, link->rows.first + link->rows.count);
            evaluateLink(*link, {row, end - row}, dataOf(link->positionA), dataOf(link->positionB), lensChanged,
                         /*weighted=*/true, residuals);
            row = end;
        }
    }
}

std::vector<double> MinimizePanoFeaturesTask::pixelErrors()
{
    // Sized for all rows, though moveTo fills just those of the points; the unfilled pull rows are
    // cut off afterwards.
    std::vector<double> errors(numResiduals);
    moveTo(parameters, /*weighted=*/false, errors);
    errors.resize(pointResiduals);
    return errors;
}

} // namespace vlx::VxRegistration
