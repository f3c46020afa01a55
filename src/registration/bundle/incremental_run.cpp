#include "registration/bundle/incremental_run.h"

#include "core/interface/pano_interface.h"
#include "photo/input_images.h"
#include "registration/bundle/image_pose.h"
#include "registration/image_angles.h"
#include "registration/placement/metadata_or_grid_align.h"
#include "registration/stacks/hdr_classification.h"

#include <QObject>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace vlx::VxRegistration {

namespace {

size_t addNumImgsHeuristic(size_t placed, bool thorough)
{
    if (thorough)
        return 1 + placed / 15;
    return placed > 14 ? 4 + placed / 10 : 1 + 2 * placed / 15;
}

/// Holds the roll of the grid's images for its lifetime. That settles where the horizon is, so their pitch must be
/// free: an anchor held at a wrong pitch could only be met by bending the focal length.
class GridRollLock {
public:
    GridRollLock(const InputImages& images, const GridAlign& grid) : images(images)
    {
        for (int number = 0; number < images.size(); ++number) {
            tImgStitchParameters& stitch = images[number]->stitchParams;
            flags.push_back(stitch.alignFlags());
            if (grid.isInGrid(number))
                stitch.setAlignFlags((stitch.alignFlags() | alignPitch) & ~alignRoll);
        }
    }

    ~GridRollLock()
    {
        for (int number = 0; number < images.size(); ++number)
            images[number]->stitchParams.setAlignFlags(flags[number]);
    }

    GridRollLock(const GridRollLock&) = delete;
    GridRollLock& operator=(const GridRollLock&) = delete;

private:
    const InputImages& images;
    std::vector<tAlignFlags> flags;
};

/// Sets one flag of every lens of `lenses` to a value for its lifetime, and gives each lens its own back after.
class LensFlagSet {
public:
    LensFlagSet(std::vector<lensImageGroup>& lenses, bool lensImageGroup::*flag, bool value)
        : lenses(lenses), flag(flag)
    {
        for (lensImageGroup& lens : lenses)
            before.push_back(std::exchange(lens.*flag, value));
    }

    ~LensFlagSet()
    {
        for (size_t group = 0; group < lenses.size(); ++group)
            lenses[group].*flag = before[group];
    }

    LensFlagSet(const LensFlagSet&) = delete;
    LensFlagSet& operator=(const LensFlagSet&) = delete;

private:
    std::vector<lensImageGroup>& lenses;
    bool lensImageGroup::*flag;
    std::vector<bool> before;
};

/// The direction in the camera's frame that an equidistant fisheye of `focalDistance` pixels sees at pixel `point`.
tvec4<double> fisheyeRay(_tpointd point, const tImageDimension& size, double focalDistance)
{
    const double x = point.x - (size.width - 1) / 2.0, y = point.y - (size.height - 1) / 2.0;
    const double radius = std::hypot(x, y);
    if (radius == 0)
        return {0, 0, 1, 0};
    const double angle = radius / focalDistance;
    return {std::sin(angle) * x / radius, std::sin(angle) * y / radius, std::cos(angle), 0};
}

/// Adds the correlation of `to` by `from`, divided by `count`.
void addCorrelation(tmatrix3x3<double>& m, const tvec3<double>& from, const tvec3<double>& to, double count)
{
    const std::array a{from.x, from.y, from.z}, b{to.x, to.y, to.z};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            m(row, column) += b[size_t(row)] * a[size_t(column)] / count;
}

/// The rotation that carries the first rays of `rays` most closely onto the second ones, in the least-squares sense:
/// the orthogonal factor of their correlation, by Newton's iteration. None when the rays do not fix a rotation.
std::optional<tmatrix4x4<double>> bestRotation(std::span<const std::pair<tvec4<double>, tvec4<double>>> rays)
{
    constexpr int iterations = 40;
    // Three rays that are not all in one plane fix a rotation; a reflection would mean the rays are not of one view.
    constexpr double smallestVolume = 1e-6;
    const auto count = double(rays.size());
    tmatrix3x3<double> m = tmatrix3x3<double>::zero();
    for (const auto& [from, to] : rays)
        addCorrelation(m, from.xyz(), to.xyz(), count);
    // Fisheyes back to back share a ring about 90 degrees from both axes, nearly a plane, which leaves the third
    // direction to the noise. A rotation carries the normal of any two rays as it carries the rays, and normals of
    // rays of that ring point along its axis.
    if (!(determinant(m) > smallestVolume))
        for (size_t i = 0; i < rays.size(); ++i) {
            const auto& [from, to] = rays[i];
            const auto& [acrossFrom, acrossTo] = rays[(i + rays.size() / 2) % rays.size()];
            addCorrelation(m, cross(from.xyz(), acrossFrom.xyz()), cross(to.xyz(), acrossTo.xyz()), count);
        }
    if (!(determinant(m) > smallestVolume))
        return std::nullopt;
    for (int i = 0; i < iterations; ++i) {
        const tmatrix3x3<double> inverseTransposed = inverse(m).transposed();
        for (size_t k = 0; k < m.m.size(); ++k)
            m.m[k] = (m.m[k] + inverseTransposed.m[k]) / 2;
    }
    tmatrix4x4<double> rotation;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            rotation(row, column) = m(row, column);
    return rotation;
}

} // namespace

ImageAdjustment::IncrementalRun::IncrementalRun(ImageAdjustment& owner, VxMatching::ImagePairsList& pairs,
                                                VxMatching::ImageMatch& match)
    : owner(owner), images(owner.images), pairs(pairs), match(match), openList(pairs.pairs), inSet(images.size())
{
}

bool ImageAdjustment::IncrementalRun::run(const BundleOptions& options)
{
    Pair* initialPair = findInitialPair();
    if (!initialPair)
        return false;

    std::optional<GridRollLock> rollLock;
    if (gridMode())
        rollLock.emplace(images, *owner.gridAlign);
    // Held, the lenses are neither their lengths nor their bends fitted; with their bends kept, the images are drawn
    // through the bend that they hold while only the lengths are fitted.
    std::optional<LensFlagSet> lensesHeld;
    if (options.holdLensesWhileAdding)
        lensesHeld.emplace(owner.lensGroups, &lensImageGroup::detectLens, false);
    std::optional<LensFlagSet> bendsKept;
    if (options.keepBendWhileAdding)
        bendsKept.emplace(owner.lensGroups, &lensImageGroup::bendKept, true);
    placeInitialPair(*initialPair, /*fitBend=*/options.keepBendWhileAdding);
    const bool oneStack = isOneStack();
    if (!oneStack)
        owner.adjust(imageSet, usedPairs, {.optimiseLens = true});
    if (options.holdLensesAfterFirstPair && !lensesHeld)
        lensesHeld.emplace(owner.lensGroups, &lensImageGroup::detectLens, false);
    averagePairsError = previousAveragePairsError = meanUsedPairError();

    while (true) {
        reportUsedShare();
        const Batch candidates = findBestMatches(addNumImgsHeuristic(imageSet.size(), options.thorough));
        if (candidates.empty())
            break;
        rekursiveAddImages(candidates, oneStack, options.checkLinks);
    }
    rollLock.reset();
    lensesHeld.reset();
    bendsKept.reset();

    if (const auto& setStatus = PanoInterface->progressProcs.setStatus)
        setStatus(QObject::tr("Bilder ausrichten - Optimierung...").toStdWString());
    constexpr AdjustOptions finalFit{.optimiseLens = true, .optimiseViewpoint = true, .final = true};
    owner.adjust(imageSet, usedPairs, finalFit);
    offerSetAsideAgain(finalFit);
    return true;
}

bool ImageAdjustment::IncrementalRun::gridMode() const
{
    return owner.gridAlign && owner.gridAlign->gridEnabled();
}

auto ImageAdjustment::IncrementalRun::findInitialPair() -> Pair*
{
    const auto rank = [this](const Pair* pair) {
        const bool inGrid =
            gridMode() && owner.gridAlign->isInGrid(pair->image1) && owner.gridAlign->isInGrid(pair->image2);
        return std::pair(inGrid && pair->inlierCount > 0, pair->inlierCount);
    };
    const auto best = std::ranges::max_element(openList, {}, rank);
    return best != openList.end() && (*best)->inlierCount > 0 ? std::exchange(*best, nullptr) : nullptr;
}

void ImageAdjustment::IncrementalRun::placeInitialPair(Pair& pair, bool fitBend)
{
    usedPairs.push_back(&pair);
    imageSet = {pair.image1, pair.image2};
    inSet[pair.image1] = inSet[pair.image2] = true;
    fisheye = isFisheye(lensOf(pair.image1).lensType);

    placeFirstImage(pair.image1);
    setOntoBestMatchingPartner(0.01);
    owner.adjust(imageSet, usedPairs, {.optimiseLens = fitBend});
}

void ImageAdjustment::IncrementalRun::placeFirstImage(int number)
{
    InputImage& image = *images[number];
    if (gridMode()) {
        const lensImageGroup& lens = lensOf(number);
        const tImageDimension& size = image.fullImage->dimension();
        const double vfov = tImageProjection::vfovFromHeightAndDistance(
            size, lens.focalLength * lens.pixelScaleOf(number, size), lens.lensType);
        owner.gridAlign->updateGridImages(images, nullptr, startFov(number), toDegrees(vfov), /*restore=*/false);
    }

    constexpr ImagePose startPose{1, 1, 1};
    const bool placedByGrid = gridMode() && owner.gridAlign->isInGrid(number);
    const tAlignFlags flags = image.stitchParams.alignFlags() & ~(placedByGrid ? alignRotation : 0);
    ImagePose pose = poseOf(image.projection);
    for (size_t i = 0; i < pose.size(); ++i)
        if (flags & poseFlags[i])
            pose[i] = startPose[i];
    setPose(image.projection, pose);
    image.projection.orientation.fov = startFov(number);
}

auto ImageAdjustment::IncrementalRun::findBestMatches(size_t count) const -> Batch
{
    Batch candidates;
    std::vector<int64_t> scores(images.size());
    for (const Pair* pair : openList) {
        if (!pair || inSet[pair->image1] == inSet[pair->image2])
            continue;
        const int candidate = inSet[pair->image1] ? pair->image2 : pair->image1;
        if (std::ranges::find(candidates, candidate) == candidates.end())
            candidates.push_back(candidate);
        scores[candidate] += pair->inlierCount;
    }
    std::ranges::stable_sort(candidates, std::greater(), [&](int image) { return scores[image]; });
    candidates.resize(std::min(count, candidates.size()));
    return candidates;
}

auto ImageAdjustment::IncrementalRun::admit(int image) -> std::vector<IndexedImagePair>
{
    imageSet.push_back(image);
    inSet[image] = true;
    std::vector<IndexedImagePair> closed;
    for (size_t index = 0; index < openList.size(); ++index)
        if (const Pair* pair = openList[index]; pair && inSet[pair->image1] && inSet[pair->image2])
            closed.push_back({std::exchange(openList[index], nullptr), index});
    return closed;
}

void ImageAdjustment::IncrementalRun::setOntoBestMatchingPartner(double offset)
{
    const int last = imageSet.back();
    int partner = imageSet.front();
    const Pair* link = nullptr;
    int strength = 0;
    for (const Pair* pair : usedPairs) {
        if (pair->involves(last) && std::ssize(pair->inliers) > strength) {
            strength = pair->inlierCount;
            partner = pair->image1 == last ? pair->image2 : pair->image1;
            link = pair;
        }
    }

    _ImageOrientation start = images[partner]->projection.orientation;
    start.yaw += offset * start.fov;
    start.pitch += offset * start.fov;
    if (&lensOf(last) != &lensOf(partner))
        start.fov = startFov(last);
    // Fisheyes overlap even when they look a right angle apart, too far for the adjustment to turn the image from its
    // partner's view: it can settle with both looking one way and the lens bent to fit. Their control points show
    // how the image is turned.
    if (fisheye && link)
        if (const std::optional<tmatrix4x4<double>> turn = turnOntoPartner(*link, last, start))
            start = turned(start, *turn);
    images[last]->projection.orientation = start;
    std::erase_if(starts, [last](const auto& started) { return started.first == last; });
    starts.emplace_back(last, start);
}

std::optional<tmatrix4x4<double>> ImageAdjustment::IncrementalRun::turnOntoPartner(const Pair& link, int image,
                                                                                   const _ImageOrientation& start) const
{
    const int partner = link.image1 == image ? link.image2 : link.image1;
    const auto focalDistance = [this](int number, const _ImageOrientation& orientation) {
        return tImageProjection::planeDistance(images.fullsize(number)->dimension(), orientation.fov,
                                               lensOf(number).lensType);
    };
    const _ImageOrientation& placed = images[partner]->projection.orientation;
    const tImageDimension& imageSize = images.fullsize(image)->dimension();
    const tImageDimension& partnerSize = images.fullsize(partner)->dimension();
    const double imageFocal = focalDistance(image, start), partnerFocal = focalDistance(partner, placed);
    const tmatrix4x4<double> imageToWorld = rotationOf(start), partnerToWorld = rotationOf(placed);

    std::vector<std::pair<tvec4<double>, tvec4<double>>> rays;
    for (const VxMatching::_ControlPointPair& point : link.inliers) {
        const bool imageFirst = link.image1 == image;
        const _tpointd inImage = imageFirst ? _tpointd{point.x1, point.y1} : _tpointd{point.x2, point.y2};
        const _tpointd inPartner = imageFirst ? _tpointd{point.x2, point.y2} : _tpointd{point.x1, point.y1};
        rays.emplace_back(imageToWorld * fisheyeRay(inImage, imageSize, imageFocal),
                          partnerToWorld * fisheyeRay(inPartner, partnerSize, partnerFocal));
    }
    return bestRotation(rays);
}

void ImageAdjustment::IncrementalRun::optimise(bool& oneStack)
{
    // Fisheyes cannot be aligned without their distortion, but a single view says nothing about it.
    oneStack = oneStack && (!fisheye || isOneStack());
    previousAveragePairsError = averagePairsError;
    const std::vector<int> started = unfitted();
    owner.adjust(imageSet, usedPairs, {.optimiseLens = fisheye && !oneStack, .unfitted = started});
    averagePairsError = meanUsedPairError();
}

std::vector<int> ImageAdjustment::IncrementalRun::unfitted() const
{
    std::vector<int> started;
    for (const auto& [image, start] : starts)
        if (inSet[image] && images[image]->projection.orientation == start && seenThroughALongLens(*images[image]))
            started.push_back(image);
    return started;
}

bool ImageAdjustment::IncrementalRun::isOneStack() const
{
    std::vector<InputImage*> placed;
    placed.reserve(imageSet.size());
    for (const int number : imageSet)
        placed.push_back(images[number]);
    // The question concerns only the images placed so far; the stacks of all of them stay as they are.
    const hdr::hdrClassification::HeldStacks held(images);
    int stackCount = 0, largestStack = 1;
    hdr::hdrClassification::findImageStacksByAlignment(images, placed, owner.gridAlign, stackCount, largestStack,
                                                       /*keepOrder=*/false);
    return std::ssize(imageSet) <= largestStack;
}

double ImageAdjustment::IncrementalRun::meanUsedPairError() const
{
    double sum = 0;
    for (const Pair* pair : usedPairs)
        sum += pair->rmsError;
    return usedPairs.empty() ? 0 : sum / usedPairs.size();
}

void ImageAdjustment::IncrementalRun::backupOrientation()
{
    backup.clear();
    for (const int number : imageSet)
        backup.push_back(images[number]->projection);
}

void ImageAdjustment::IncrementalRun::restoreOrientation()
{
    for (size_t position = 0; position < imageSet.size(); ++position)
        static_cast<ImagePlacement&>(images[imageSet[position]]->projection) = backup[position];
}

void ImageAdjustment::IncrementalRun::reportUsedShare() const
{
    owner.reportShare(static_cast<double>(usedPairs.size()) / pairs.size());
}

const lensImageGroup& ImageAdjustment::IncrementalRun::lensOf(int image) const
{
    return owner.lensGroups.at(images[image]->stitchParams.alignGroup);
}

double ImageAdjustment::IncrementalRun::startFov(int image) const
{
    return lensOf(image).startFov(image, images.fullsize(image)->dimension());
}

} // namespace vlx::VxRegistration
