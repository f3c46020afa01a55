#include "photo/input_images.h"
#include "photo/options/registration_config.h"
#include "registration/bundle/image_pose.h"
#include "registration/bundle/minimize_pano_features_task.h"
#include "registration/matching/matching_img_pair.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <utility>

namespace vlx::VxRegistration {

namespace {

/// Parameter units per unit of each pose value.
constexpr ImagePose poseScales{1, 1, 1, 2, 2, 100, 100, 100};

/// Distortion parameters start no nearer to zero than this.
constexpr std::array<double, 8> smallestStartDistortion{0.001, 0.003, 0.005, 0.003, 8e-4, 8e-4, 8e-4, 8e-4};

std::array<double, 8> distortionLimits(tLens lens)
{
    const auto limits = [](const std::array<double, 4>& radial, double shift) {
        return std::array{radial[0], radial[1], radial[2], radial[3], shift, shift, shift, shift};
    };
    const _REGISTRATION_CONFIG& config = GlobalRegConfig;
    if (lens == tLens::regular)
        return limits(config.distortionBoundsLow, config.shiftBoundLow);
    if (isFisheye(lens))
        return limits(config.distortionBoundsFisheye, config.shiftBoundFisheye);
    return limits(config.distortionBoundsStrong, config.shiftBoundStrong);
}

/// Links inside a stack and between consecutive shots are the most trustworthy.
double linkWeight(const VxMatching::MatchingImgPair& pair, const InputImage& a, const InputImage& b, tLens lensA)
{
    if (pair.gridNeighbours)
        return 1;
    if (pair.stacked)
        return 2;
    if (a.dateIndex >= 0 && b.dateIndex >= 0 && std::abs(a.dateIndex - b.dateIndex) < 2)
        return isFisheye(lensA) ? 3 : 1.7;
    return 1;
}

_tpointd fromCentre(double x, double y, tpoint size)
{
    return {x - (size.x - 1) / 2.0, y - (size.y - 1) / 2.0};
}

double focalDistanceOf(const InputImage& image, tLens lens)
{
    return tImageProjection::planeDistance(image.fullImage->dimension(), image.projection.orientation.fov, lens);
}

/// The image circle that the crop of `image` outlines, as the centre shift that puts the axis of its lens on the
/// circle's centre, in the lens model's units of half the shorter side, and the circle's radius in pixels of the
/// image. None where the crop outlines no circle.
std::optional<std::pair<_tpointd, double>> imageCircleOf(const InputImage& image)
{
    // Pixels of the full-size image. A circle is found to about half of one, as where the frame cuts it at the top
    // and bottom, and one found nearer than this to the middle of the frame is taken to lie there.
    constexpr double centredCircle = 1;
    const _CircularCrop& crop = image.projection.crop;
    if (!crop.isActive() || crop.centreX < 0)
        return std::nullopt;
    const tImageDimension& size = image.fullImage->dimension();
    // A point's offset is taken from the middle of the frame's pixels, and the shift carries it to the lens's axis.
    _tpointd off{(crop.centreX - 0.5) * (size.width - 1), (crop.centreY - 0.5) * (size.height - 1)};
    if (std::hypot(off.x, off.y) < centredCircle)
        off = {};
    const double halfShorter = std::min(size.width, size.height) / 2.0;
    return std::pair{_tpointd{-off.x / halfShorter, -off.y / halfShorter}, crop.radius * halfShorter};
}

/// The value that lies as far from both ends of `bound`: 0 for a symmetric one.
double boundMiddle(const Bound& bound)
{
    return bound.hasLower() && bound.hasUpper() ? std::midpoint(bound.lower, bound.upper) : 0;
}

} // namespace

MinimizePanoFeaturesTask::MinimizePanoFeaturesTask(const InputImages& images,
                                                   const VxMatching::ImagePairsList& usedPairs,
                                                   const std::vector<int>& imageSet, bool optimiseLens,
                                                   bool optimiseViewpoint,
                                                   const std::vector<lensImageGroup>& lensGroups,
                                                   const GridAlign* gridAlign)
    : gridAlign(gridAlign), sourceImageCount(images.size()), groupParams(lensGroups.size())
{
    // With a lens for each focal length, a lens's centre shift stands in for a turn of its images against those of
    // the others. Its images overlap mostly those others, so nothing holds the shift but the noise of the points, and
    // with it the centre of the polynomial wanders, bending the frames where no overlap holds them: a ring of two
    // alternating zoom settings came out several times less accurate than one shot at a single setting. With one
    // lens every image turns together with the shift, which the overlaps then tell apart, but not along one row (see
    // lensImageGroup::keptCentre). A fisheye's centre is held by the border of its view, so it keeps its shift.
    // Lenses that are one body at several settings, each sharing the bend and freeing the centre, share that centre
    // too: then every image turns with the one shift, as through one lens, and a centre off the middle of the frames,
    // as of a shifted lens, is told across the rows of a zoom. Two bodies' lenses each share their own body's. So do
    // lenses of one body that share only their centre, each keeping its own bend (lensImageGroup::centreShared).
    const auto centreOfItsBody = [](const lensImageGroup& lens) {
        return (lens.bendShared || lens.centreShared) && lens.centreFree;
    };
    const bool oneCentre = lensGroups.size() > 1 && std::ranges::all_of(lensGroups, centreOfItsBody);
    for (size_t group = 0; group < lensGroups.size(); ++group) {
        const lensImageGroup& lens = lensGroups[group];
        groupParams[group].lens = lens;
        groupParams[group].centreHeld =
            ((lensGroups.size() > 1 && !oneCentre) || lens.keptCentre) && !isFisheye(lens.lensType);
    }
    initImages(images, imageSet);
    initSamples(usedPairs);
    pointResiduals = numResiduals;
    for (alignGroupParameters& group : groupParams)
        if (group.firstImage && group.pulled() && pointResiduals > 0)
            group.pullRow = numResiduals++;

    use4x4 = optimiseViewpoint && std::ranges::any_of(imageParams, [](const alignImageParameters& entry) {
                 return entry.image->stitchParams.alignViewpointCorrection();
             });
    optimiseLens = optimiseLens && countParameters(/*optimiseLens=*/true, use4x4) <= numResiduals;
    initParameters(optimiseLens, use4x4 && countParameters(optimiseLens, /*optimiseViewpoint=*/true) <= numResiduals);
    computeValidEntries();
}

void MinimizePanoFeaturesTask::initImages(const InputImages& images, const std::vector<int>& imageSet)
{
    for (const int number : imageSet) {
        InputImage* image = images[number];
        const int group = image->stitchParams.alignGroup;
        alignImageParameters entry{image,
                                   number,
                                   group,
                                   {image->fullImage->width(), image->fullImage->height()},
                                   groupParams.at(group).lens.pixelScaleOf(number, image->fullImage->dimension()),
                                   {},
                                   {},
                                   {}};
        const ImagePose pose = poseOf(image->projection);
        for (size_t i = 0; i < pose.size(); ++i)
            entry.pose[i].stored = pose[i] * poseScales[i];
        imageParams.push_back(entry);
    }
    initCutOuts(images);
    // A group's length and lens are read from a whole frame where the set holds one: a cut-out's are its own.
    for (const bool cutOuts : {false, true})
        for (const alignImageParameters& entry : imageParams)
            if (alignGroupParameters& lens = groupParams.at(entry.group);
                !lens.firstImage && entry.isCutOut() == cutOuts)
                initGroup(lens, entry);
    for (alignImageParameters& entry : imageParams) {
        const ImageDistortion* model = entry.image->projection.lens.get();
        if (!entry.isCutOut() || !model)
            continue;
        const alignGroupParameters& group = groupParams[entry.group];
        const bool frameLandscape = entry.frame.x > entry.frame.y;
        const _tpointd own = entry.size.x > entry.size.y ? model->shiftLandscape() : model->shiftPortrait();
        const _tpointd frame{group.distortion[frameLandscape ? 6 : 4].stored / coeffScale,
                             group.distortion[frameLandscape ? 7 : 5].stored / coeffScale};
        const double ownRadius = std::min(entry.size.x, entry.size.y) / 2.0;
        const double frameRadius = std::min(entry.frame.x, entry.frame.y) / 2.0;
        entry.offset[0].stored = (own.x * ownRadius / frameRadius - frame.x) * offsetScale;
        entry.offset[1].stored = (own.y * ownRadius / frameRadius - frame.y) * offsetScale;
    }
}

void MinimizePanoFeaturesTask::initCutOuts(const InputImages& images)
{
    for (alignImageParameters& entry : imageParams) {
        if (!groupParams[entry.group].lens.isCutOut(entry.number, entry.image->fullImage->dimension()))
            continue;
        tpoint frame{};
        for (int number = 0; number < images.size(); ++number)
            if (const tImageDimension& size = images[number]->fullImage->dimension();
                images[number]->stitchParams.alignGroup == entry.group &&
                double(size.width) * size.height > double(frame.x) * frame.y)
                frame = {size.width, size.height};
        if (entry.size.x < frame.x || entry.size.y < frame.y)
            entry.frame = frame;
    }
}

auto MinimizePanoFeaturesTask::cutOutLens(const alignImageParameters& image, const std::array<double, 8>& frame,
                                          _tpointd offset) -> std::pair<std::array<double, 8>, double>
{
    // The frame's polynomial of its own radius r, 1 + P(r) - P(1), is at the cut-out's radius r / k the polynomial
    // scale * (1 + Q(r) - Q(1)) with Q(r) = P(k r) / scale and scale = 1 + P(k) - P(1).
    const double ownRadius = std::min(image.size.x, image.size.y) / 2.0;
    const double frameRadius = std::min(image.frame.x, image.frame.y) / 2.0;
    const double k = ownRadius / frameRadius;
    const auto polynomial = [&frame](double r) {
        return (((frame[0] * r + frame[1]) * r + frame[2]) * r + frame[3]) * r * r;
    };
    const double scale = 1 + polynomial(k) - polynomial(1);
    std::array<double, 8> own{};
    for (size_t i = 0; i < radialCoefficientCount; ++i)
        own[i] = frame[i] * std::pow(k, double(radialCoefficientCount + 1 - i)) / scale;
    const bool frameLandscape = image.frame.x > image.frame.y;
    const double shiftX = (frame[frameLandscape ? 6 : 4] * frameRadius + offset.x) / ownRadius;
    const double shiftY = (frame[frameLandscape ? 7 : 5] * frameRadius + offset.y) / ownRadius;
    own[4] = own[6] = shiftX;
    own[5] = own[7] = shiftY;
    return {own, scale};
}

void MinimizePanoFeaturesTask::initGroup(alignGroupParameters& group, const alignImageParameters& first)
{
    const InputImage& image = *first.image;
    group.firstImage = &image;
    group.focal.stored = isFisheye(group.lens.lensType) ? 200 : 64;
    group.focalScale = focalDistanceOf(image, group.lens.lensType) / first.pixelScale / group.focal.stored;

    const ImageDistortion* model = image.projection.lens.get();
    // A group whose frames show circles of their own, as where one length was given for the lenses of a rig, keeps
    // the middle of the frame: the first frame's circle tells nothing of the others' centres.
    const auto showsFirstCircle = [&](const alignImageParameters& entry) {
        return &groupParams.at(entry.group) != &group || entry.image->projection.crop == image.projection.crop;
    };
    const auto shown =
        group.lens.lensType == tLens::circularFisheye && std::ranges::all_of(imageParams, showsFirstCircle)
            ? imageCircleOf(image)
            : std::nullopt;
    const auto circle = group.lens.byImageCircle ? shown : std::nullopt;
    if (circle)
        group.circleRadius = circle->second / first.pixelScale;
    if (shown && (shown->first.x != 0 || shown->first.y != 0))
        group.circleCentre = shown->first;
    if ((!model && !circle && !group.circleCentre) || !group.canFitDistortion())
        return;
    const auto [a, b, c, d] = model ? model->coefficients() : std::array<double, 4>{};
    const bool portrait = image.fullImage->height() > image.fullImage->width();
    _tpointd upright = portrait && model ? model->shiftPortrait() : _tpointd();
    _tpointd level = portrait || !model ? _tpointd() : model->shiftLandscape();
    if (const std::optional<std::array<double, 4>>& kept = group.lens.keptCentre; kept && group.centreHeld) {
        upright = portrait ? _tpointd{(*kept)[0], (*kept)[1]} : _tpointd();
        level = portrait ? _tpointd() : _tpointd{(*kept)[2], (*kept)[3]};
    }
    // A square frame is taken as a portrait one where its points are carried to rays, so both hold the circle's.
    // The circle's centre also starts the fit where the lens's own shift lies beyond the room it has about it.
    const double room = distortionLimits(group.lens.lensType)[radialCoefficientCount];
    const auto nearCircle = [&](_tpointd shift) {
        return std::abs(shift.x - group.circleCentre->x) <= room && std::abs(shift.y - group.circleCentre->y) <= room;
    };
    const bool landscape = image.fullImage->width() > image.fullImage->height();
    if (circle || (group.circleCentre && !nearCircle(landscape ? level : upright)))
        upright = level = shown->first;
    const std::array values{a, b, c, d, upright.x, upright.y, level.x, level.y};
    for (size_t i = 0; i < values.size(); ++i)
        group.distortion[i].stored = group.lens.oneBend && !group.fitsDistortion(i) ? 0 : values[i] * coeffScale;
}

void MinimizePanoFeaturesTask::initSamples(const VxMatching::ImagePairsList& usedPairs)
{
    std::vector<int> positions(sourceImageCount, -1);
    for (int position = 0; position < std::ssize(imageParams); ++position)
        positions[imageParams[position].number] = position;

    for (const VxMatching::MatchingImgPair* pair : usedPairs) {
        const Link link{
            positions[pair->image1], positions[pair->image2], {numResiduals, static_cast<int>(pair->inliers.size())}};
        const alignImageParameters& a = imageParams.at(link.positionA);
        const alignImageParameters& b = imageParams.at(link.positionB);
        const double weight = linkWeight(*pair, *a.image, *b.image, groupParams[a.group].lens.lensType);
        for (const VxMatching::_ControlPointPair& point : pair->inliers)
            samples.push_back({fromCentre(point.x1, point.y1, a.size), fromCentre(point.x2, point.y2, b.size),
                               point.weight * weight});
        links.push_back(link);
        numResiduals += link.rows.count;
    }
}

int MinimizePanoFeaturesTask::countParameters(bool optimiseLens, bool optimiseViewpoint) const
{
    int count = 0;
    std::vector<int> sharedCounted; ///< the bodies whose shared bend is counted
    for (const alignGroupParameters& group : groupParams)
        if (group.firstImage) {
            const bool counted =
                group.lens.bendShared && std::ranges::find(sharedCounted, group.lens.body) != sharedCounted.end();
            if (group.lens.bendShared && !counted)
                sharedCounted.push_back(group.lens.body);
            count += group.fitsFocalLength() ? 1 : 0;
            if (optimiseLens && group.canFitDistortion() && !counted)
                for (size_t i = 0; i < group.distortion.size(); ++i)
                    count += group.fitsDistortion(i) ? 1 : 0;
        }
    for (const alignImageParameters& entry : imageParams)
        count +=
            entry.image->stitchParams.alignParameterCount(optimiseViewpoint) +
            (entry.isCutOut() && (entry.image->stitchParams.alignFlags() & alignYaw) ? int(entry.offset.size()) : 0);
    return count;
}

void MinimizePanoFeaturesTask::makeFree(Variable& variable, Owner owner)
{
    variable.index = static_cast<int>(parameters.size());
    parameters.push_back(variable.stored);
    owners.push_back(owner);
}

void MinimizePanoFeaturesTask::initParameters(bool optimiseLens, bool optimiseViewpoint)
{
    const tAlignFlags allowed = optimiseViewpoint ? alignRotation | alignViewpoint : alignRotation;
    /// The first held lens of each body, whose distortion the others of that body share.
    std::vector<const alignGroupParameters*> sharers;
    /// The first lens of each body whose centre the others of that body share, each with a bend of its own.
    std::vector<const alignGroupParameters*> centreSharers;
    const alignGroupParameters* circled = nullptr; ///< the first lens told by its circle, whose length others share
    for (int index = 0; index < std::ssize(groupParams); ++index) {
        alignGroupParameters& group = groupParams[index];
        if (!group.firstImage)
            continue;
        if (group.fitsFocalLength() && group.circleRadius > 0 && circled) {
            group.focal = circled->focal;
            group.focalScale = circled->focalScale * group.circleRadius / circled->circleRadius;
            group.lengthOfAnother = true;
        } else if (group.fitsFocalLength()) {
            makeFree(group.focal, {index, -1, /*shared=*/false, /*bendsRays=*/false,
                                   /*lengthShared=*/group.circleRadius > 0});
            if (group.circleRadius > 0)
                circled = &group;
        }
        const auto sharer = std::ranges::find(sharers, group.lens.body,
                                              [](const alignGroupParameters* first) { return first->lens.body; });
        const alignGroupParameters* sharing = sharer != sharers.end() ? *sharer : nullptr;
        if (optimiseLens && group.canFitDistortion() && group.lens.bendShared && sharing) {
            group.distortion[barrelCoefficient].index = sharing->distortion[barrelCoefficient].index;
            // Lenses that share one centre share the whole polynomial about it: with the bend alone shared, the
            // other terms of the first lens traded against that centre, and a third row of a zoom whose centre lay
            // off the middle came out a percent short.
            if (group.lens.centreFree && sharing->lens.centreFree && !group.centreHeld && !sharing->centreHeld)
                for (size_t i = 0; i < group.distortion.size(); ++i)
                    if (sharing->distortion[i].isFree())
                        group.distortion[i].index = sharing->distortion[i].index;
        } else if (optimiseLens && group.canFitDistortion()) {
            if (group.lens.bendShared)
                sharers.push_back(&group);
            const alignGroupParameters* centreOwner = nullptr;
            if (group.sharesCentre() && !group.centreHeld) {
                const auto found = std::ranges::find(
                    centreSharers, group.lens.body, [](const alignGroupParameters* first) { return first->lens.body; });
                if (found != centreSharers.end())
                    centreOwner = *found;
                else
                    centreSharers.push_back(&group);
            }
            for (size_t i = 0; i < group.distortion.size(); ++i) {
                if (!group.fitsDistortion(i))
                    continue;
                const bool shift = i >= radialCoefficientCount && group.sharesCentre() && !group.centreHeld;
                if (shift && centreOwner && centreOwner->distortion[i].isFree()) {
                    group.distortion[i].index = centreOwner->distortion[i].index;
                    continue;
                }
                if (std::abs(group.distortion[i].stored) < smallestStartDistortion[i])
                    group.distortion[i].stored = smallestStartDistortion[i];
                makeFree(group.distortion[i], {index, -1, /*shared=*/group.lens.bendShared || shift});
            }
        }
        for (int position = 0; position < std::ssize(imageParams); ++position) {
            alignImageParameters& entry = imageParams[position];
            for (size_t i = 0; i < entry.pose.size(); ++i)
                if (entry.group == index && (entry.image->stitchParams.alignFlags() & allowed & poseFlags[i]))
                    makeFree(entry.pose[i], {index, position});
            // Where a cut-out lies in its frame turns its points much as the frame's pose does, but bends and leans
            // them unlike: its centre is not the lens's.
            if (entry.group == index && entry.isCutOut() && (entry.image->stitchParams.alignFlags() & alignYaw))
                for (Variable& offset : entry.offset)
                    makeFree(offset, {index, position, /*shared=*/false, /*bendsRays=*/true});
        }
    }
}

bool MinimizePanoFeaturesTask::sharesBendOf(int group, int owner) const
{
    const lensImageGroup& lens = groupParams[group].lens;
    return (lens.bendShared || groupParams[group].sharesCentre()) && lens.body == groupParams[owner].lens.body;
}

bool MinimizePanoFeaturesTask::influences(Owner owner, int position) const
{
    if (owner.position >= 0)
        return position == owner.position;
    const int group = imageParams[position].group;
    return group == owner.group || (owner.shared && sharesBendOf(group, owner.group)) ||
           (owner.lengthShared && groupParams[group].lengthOfAnother);
}

RowRuns MinimizePanoFeaturesTask::encodeJacobiColumn(int column) const
{
    RowRuns runs;
    const Owner owner = owners[column];
    for (const Link& link : links)
        if (influences(owner, link.positionA) || influences(owner, link.positionB))
            appendRun(runs, link.rows);
    for (int group = 0; group < std::ssize(groupParams); ++group)
        if (const int row = groupParams[group].pullRow;
            row >= 0 && owner.position < 0 &&
            (group == owner.group || (owner.shared && sharesBendOf(group, owner.group))))
            appendRun(runs, {row, 1});
    return runs;
}

bool MinimizePanoFeaturesTask::liesOffCentre(tLens lens, const std::array<double, 4>& centre)
{
    return offCentreOnly(lens, centre) != std::array<double, 4>{};
}

std::array<double, 4> MinimizePanoFeaturesTask::offCentreOnly(tLens lens, std::array<double, 4> centre)
{
    const double bound = distortionLimits(lens)[radialCoefficientCount];
    for (double& shift : centre)
        if (std::abs(shift) <= bound)
            shift = 0;
    return centre;
}

std::array<double, 8> MinimizePanoFeaturesTask::fittingLimits(const alignGroupParameters& group)
{
    std::array<double, 8> fitting = distortionLimits(group.lens.lensType);
    // Where the settings allow an ordinary lens no such bend at all, none is given to it either.
    if (group.lens.lensType == tLens::regular && (group.lens.focalHeld || group.pulled()) &&
        fitting[barrelCoefficient] > 0)
        fitting[barrelCoefficient] =
            std::max(fitting[barrelCoefficient], distortionLimits(tLens::strongDistortion)[barrelCoefficient]);
    // A centre found off the middle of the frames, as those of frames cut off-centre are, keeps that room when the
    // lens is fitted again.
    const auto centreShifts = std::span(group.distortion).subspan(radialCoefficientCount);
    const bool foundOffCentre = std::ranges::any_of(centreShifts, [&](const Variable& shift) {
        return std::abs(shift.stored) > fitting[radialCoefficientCount] * coeffScale;
    });
    if (!isFisheye(group.lens.lensType) && (group.lens.centreFree || foundOffCentre))
        for (size_t i = radialCoefficientCount; i < fitting.size(); ++i)
            fitting[i] = std::max(fitting[i], offCentreShiftBound);
    return fitting;
}

void MinimizePanoFeaturesTask::getBounds(ParameterBounds& bounds) const
{
    for (const alignGroupParameters& group : groupParams) {
        if (group.focal.isFree() && !group.lengthOfAnother) {
            Bound& bound = bounds[group.focal.index];
            if (group.lens.focalMin > 0)
                bound.lower = group.lens.focalMin / group.focalScale;
            if (group.lens.focalMax > 0)
                bound.upper = group.lens.focalMax / group.focalScale;
            bound.stepRatio = isFisheye(group.lens.lensType) ? 0.95 : 0.85;
        }
        if (group.distortionActive()) {
            const std::array limits = fittingLimits(group);
            for (size_t i = 0; i < group.distortion.size(); ++i)
                if (group.distortion[i].isFree())
                    bounds[group.distortion[i].index] = Bound::symmetric(limits[i] * coeffScale);
            // A circular fisheye's centre lies within that room about the centre of its image circle.
            if (group.circleCentre)
                for (size_t i = radialCoefficientCount; i < group.distortion.size(); ++i)
                    if (const Variable& shift = group.distortion[i]; shift.isFree()) {
                        const double centre = (i % 2 == 0 ? group.circleCentre->x : group.circleCentre->y) * coeffScale;
                        bounds[shift.index] = {centre - limits[i] * coeffScale, centre + limits[i] * coeffScale};
                    }
        }
    }
    for (const alignImageParameters& entry : imageParams) {
        for (const size_t tilt : {poseViewpointYaw, poseViewpointPitch})
            if (entry.pose[tilt].isFree())
                bounds[entry.pose[tilt].index] = Bound::symmetric(180 * poseScales[tilt]);
        // A cut-out lies within its frame.
        const double frameRadius = std::min(entry.frame.x, entry.frame.y) / 2.0;
        for (size_t i = 0; i < entry.offset.size(); ++i)
            if (entry.offset[i].isFree())
                bounds[entry.offset[i].index] =
                    Bound::symmetric((i == 0 ? entry.frame.x - entry.size.x : entry.frame.y - entry.size.y) / 2.0 /
                                     frameRadius * offsetScale);
    }
}

void MinimizePanoFeaturesTask::resetBoundContraints(const ParameterBounds& bounds)
{
    for (const alignGroupParameters& group : groupParams) {
        if (group.focal.isFree() && bounds[group.focal.index].isHitBy(parameters[group.focal.index])) {
            const Bound& bound = bounds[group.focal.index];
            double& focal = parameters[group.focal.index];
            if (bound.hasLower() && bound.hasUpper())
                focal = std::lerp(bound.lower, bound.upper, focal <= bound.lower ? 0.33 : 0.66);
            else
                focal = group.focal.stored;
        }

        // Any distortion worth mentioning may have been making up for the parameter that hit its bound. What is worth
        // mentioning is judged against the lens type's own limits, also where the fit may bend further.
        const std::array settled = distortionLimits(group.lens.lensType);
        const std::array fitting = fittingLimits(group);
        const auto isNotable = [&](const Variable& value) {
            if (!value.isFree())
                return false;
            const size_t i = size_t(&value - group.distortion.data());
            const Bound& bound = bounds[value.index];
            const double share = fitting[i] > 0 ? settled[i] / fitting[i] : 1;
            const double middle = boundMiddle(bound);
            return Bound{(bound.lower - middle) * share, (bound.upper - middle) * share}.isHitBy(
                (parameters[value.index] - middle) * coeffScale);
        };
        // A shared value is its first lens's.
        const auto own = [&](const Variable& value) {
            return value.isFree() && &groupParams[owners[value.index].group] == &group;
        };
        if (std::ranges::any_of(group.distortion, isNotable))
            for (const Variable& value : group.distortion)
                if (own(value)) {
                    const double middle = boundMiddle(bounds[value.index]);
                    parameters[value.index] = middle + (parameters[value.index] - middle) * 0.66;
                }
    }
}

ImagePose MinimizePanoFeaturesTask::poseAt(const alignImageParameters& image, std::span<const double> point)
{
    ImagePose pose;
    for (size_t i = 0; i < pose.size(); ++i)
        pose[i] = image.pose[i].at(point) / poseScales[i];
    return pose;
}

void MinimizePanoFeaturesTask::setDetectedParameters() const
{
    for (const alignImageParameters& entry : imageParams) {
        const alignGroupParameters& group = groupParams[entry.group];
        const tLens lens = group.lens.lensType;
        InputImage& image = *entry.image;
        setPose(image.projection, poseAt(entry, parameters));
        const bool written = group.distortionActive() || (group.lens.byImageCircle && group.bends());
        const auto value = [&](size_t i) { return written ? group.distortion[i].at(parameters) / coeffScale : 0; };
        if (entry.isCutOut()) {
            // Its own lens, in its own units, bends and centres its pixels as the frame's lens does.
            const ImageDistortion* model = image.projection.lens.get();
            std::array<double, 8> frame{};
            for (size_t i = 0; i < frame.size(); ++i)
                frame[i] = group.bends() ? group.distortion[i].at(parameters) / coeffScale : 0;
            const double frameRadius = std::min(entry.frame.x, entry.frame.y) / 2.0;
            const _tpointd offset{entry.offset[0].at(parameters) / offsetScale * frameRadius,
                                  entry.offset[1].at(parameters) / offsetScale * frameRadius};
            auto [own, scale] = cutOutLens(entry, frame, offset);
            if (!group.bends() && model)
                std::ranges::copy(model->coefficients(), own.begin());
            image.projection.orientation.fov = toDegrees(tImageProjection::hfovFromWidthAndDistance(
                image.fullImage->dimension(), focalDistanceAt(group, parameters) * entry.pixelScale / scale, lens));
            image.setLens(own[0], own[1], own[2], own[3], {own[4], own[5]}, {own[6], own[7]}, lens,
                          /*oldModel=*/false);
            continue;
        }
        image.projection.orientation.fov = toDegrees(tImageProjection::hfovFromWidthAndDistance(
            image.fullImage->dimension(), focalDistanceAt(group, parameters) * entry.pixelScale, lens));
        if (group.distortionActive() || (isFisheye(lens) && group.focal.isFree()))
            image.setLens(value(0), value(1), value(2), value(3), {value(4), value(5)}, {value(6), value(7)}, lens,
                          /*oldModel=*/false);
    }
}

} // namespace vlx::VxRegistration
