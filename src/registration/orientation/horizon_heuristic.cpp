#include "registration/orientation/panorama_orientation.h"

#include "core/interface/debug_message.h"
#include "formats/exif/exif_info.h"
#include "registration/grid/grid_align.h"
#include "registration/image_angles.h"
#include "registration/orientation/horizon_search.h"
#include "registration/orientation/upright_bins.h"
#include "render/overlap/image_hits.h"

#include <optional>

// The horizontal axes of hand-held images lie in a plane whose normal is the vertical. Which of their three principal
// axes that is, and whether the camera was held on its side, has to be guessed from how plausible the result looks.

namespace vlx {
namespace {

constexpr int axisCount = 3;
constexpr double centreYaw = 180;
constexpr double upsideDownRoll = 135;

bool liesOnSide(double roll)
{
    return std::abs(roll) > 50 && std::abs(roll) < 130;
}

} // namespace

namespace horizon {
namespace {

/// For two frames laid looking at the zenith and the nadir, whether the first looks up; nothing for other frames.
/// There no frame's roll tells which end of the pair is up, and levelling lays it either way by the last digits of
/// the alignment.
std::optional<bool> firstOfPairAtThePolesLooksUp(const Images& images)
{
    const double atAPole = std::cos(toRadians(2.0)); // within the few degrees where a roll is no longer read
    if (images.size() != 2)
        return std::nullopt;
    const auto height = [](const InputImage* image) {
        return dot(viewingDirection(image->projection.orientation), zenith);
    };
    const double first = height(images[0]), second = height(images[1]);
    if (std::abs(first) < atAPole || std::abs(second) < atAPole || (first > 0) == (second > 0))
        return std::nullopt;
    return first > 0;
}

} // namespace

HorizonSearch::HorizonSearch(PanoramaOrientation& orientation, const Images& images, GridAlign& grid,
                             const HorizonOptions& options)
    : orientation_(orientation), images_(images), grid_(grid), options_(options), rollOffset_(grid.rotate()),
      size_(images.front()->workImage ? tInputSize::work : tInputSize::full), testRoll_(imagesAreUpright()),
      uprights_(images, size_, allCircularFisheyes())
{
}

HorizonGuess HorizonSearch::run()
{
    const Levelling levelling = level();
    centre(/*centre360=*/true);
    // Where nothing else was guessed, a lean left open is.
    const auto told = [&](HorizonGuess guess) {
        return guess == HorizonGuess::none && levelling.leanUntold ? HorizonGuess::crookedRowTakenLevel : guess;
    };
    // A pair at the poles that the sky does not lay on its side may still show it under the ground. Laid by its sky,
    // it still leans as the column that it is, which its upright lines may tell.
    std::optional<HorizonGuess> polesLaidBySky;
    const auto toSky = [&](HorizonGuess guess) {
        const HorizonGuess turned = turnToSky(guess);
        if (turned != HorizonGuess::columnCentred || !firstOfPairAtThePolesLooksUp(images_).has_value())
            return turned;
        const HorizonGuess bySky = turnPairAtThePolesToSky(turned);
        if (bySky != HorizonGuess::polesLaidBySky && bySky != HorizonGuess::polesLaidByBlueSky)
            return bySky;
        polesLaidBySky = bySky;
        return turned;
    };
    const auto said = [&](HorizonGuess guess) {
        return polesLaidBySky && guess == HorizonGuess::columnCentred ? *polesLaidBySky : guess;
    };
    // A column centred as its upright lines tell it shot is said to be so, not that they tell nothing.
    const auto byUprights = [&](HorizonGuess guess) {
        bool centredByItsLines = false;
        const HorizonGuess levelled = levelByUprights(guess, &centredByItsLines);
        if (levelled != HorizonGuess::columnCentred)
            return centredByItsLines ? HorizonGuess::columnCentredByUprights : levelled;
        // Lines too faint to tell the lean leave the line where a blue sky meets the ground to tell it; that line
        // lays a frame level, which no column through the zenith has, so lines that seem to meet past a pole, as
        // those of a walkway meet at the horizon ahead, are not asked first.
        if (!centredByItsLines)
            if (const std::optional<tvec3<double>> up = upBySkyLine()) {
                PanoramaOrientation::applyUpVector(images_, *up);
                centre(/*centre360=*/true);
                return HorizonGuess::columnLevelledBySky;
            }
        if (const std::optional<tvec3<double>> up = upThroughAPole()) {
            debug_message("The column's upright lines stand it through the zenith");
            standThroughAPole(*up);
            return HorizonGuess::columnLevelledByUprights;
        }
        if (!centredByItsLines)
            if (const std::optional<tvec3<double>> up = upBySkyLine(/*throughAPole=*/true)) {
                standThroughAPole(*up);
                return HorizonGuess::columnLevelledBySky;
            }
        return centredByItsLines ? HorizonGuess::columnCentredByUprights : levelled;
    };
    if (levelling.diagonal || testRoll_)
        return told(said(byUprights(toSky(levelling.guess))));
    const std::vector<_ImageOrientation> levelled = orientationsOf(images_);
    HorizonGuess guess = preferSmallerArea(levelling.column) ? HorizonGuess::levelledOnSmallArea : levelling.guess;
    const bool horizonBetweenViews =
        guess == HorizonGuess::columnCentred || guess == HorizonGuess::facingApartTiltedAlike;
    if (avoidLonePole(levelled, horizonBetweenViews))
        guess = HorizonGuess::turnedFromLonePole;
    return told(said(byUprights(toSky(guess))));
}

bool HorizonSearch::imagesAreUpright() const
{
    const InputImage& first = *images_.front();
    int exifOrientation = 0;
    if (options_.exifAvailable && first.metadata.exif)
        first.metadata.exif->getOrientation(&exifOrientation);
    return options_.forceRollTest || first.get(size_)->width() < first.get(size_)->height() || rollOffset_ != 0 ||
           grid_.gridEnabled() || exifOrientation > 1 || (grid_.metaDataAvailable() && grid_.metaDataEnabled());
}

tvec3<double> HorizonSearch::upVector(int axis, double extraRoll) const
{
    return PanoramaOrientation::computeUpVector(images_, axis, rollOffset_ + extraRoll).direction;
}

tmatrix4x4<double> HorizonSearch::rotationRead(const InputImage& image, double extraRoll) const
{
    _ImageOrientation angles = image.projection.orientation;
    angles.roll -= rollOffset_ + extraRoll;
    return rotationOf(angles);
}

UpCandidate HorizonSearch::upVectorWithSmallestY(double extraRoll) const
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
        const double meanSquareY = testRoll && liesOnSide(result.meanRoll) ? UpCandidate::rejected : result.meanSquareY;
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
    best.extraRoll = extraRoll;
    if (nearlyLevelling.size() != 2)
        return best;
    const auto [lower, higher] = std::ranges::minmax(nearlyLevelling, {}, &UpCandidate::meanSquareY);
    const double spread = toDegrees(std::asin(std::sqrt(higher.meanSquareY)));
    if (!isColumn(lower.direction, higher.direction, spread)) {
        // Frames of one view, or a tight cluster, turn clearly neither way: their drift tells no line, and each up
        // across their axes levels them alike, so they stay as upright as the hand held them.
        if (!turnsAlongTheirRow(lower.direction, higher.direction, spread))
            if (const std::optional<tvec3<double>> up = upOfFramesAsShot(lower.direction, higher.direction, extraRoll))
                return {*up,
                        lower.meanSquareY,
                        std::max(best.acceptedCount, 2),
                        /*column=*/true,
                        /*centred=*/false,
                        /*tiltedAlike=*/false,
                        extraRoll};
        return best;
    }
    UpCandidate column =
        columnUp(lower.direction, higher.direction, lower.meanSquareY, std::max(best.acceptedCount, 2), extraRoll);
    column.extraRoll = extraRoll;
    return column;
}

bool HorizonSearch::improveByRoll(UpCandidate& best, double roll) const
{
    const double before = best.meanSquareY;
    for (const double extraRoll : {roll, -roll})
        best = std::ranges::min(best, upVectorWithSmallestY(extraRoll), {}, &UpCandidate::meanSquareY);
    return best.meanSquareY < before;
}

UpCandidate HorizonSearch::readingAtOwnRoll(const tvec3<double>& up) const
{
    const std::vector<_ImageOrientation> saved = orientationsOf(images_);
    PanoramaOrientation::applyUpVector(images_, up);
    const double ownRoll =
        PanoramaOrientation::computeUpVector(images_, PanoramaOrientation::automaticAxis, rollOffset_).meanRoll;
    setOrientations(images_, saved);
    return upVectorWithSmallestY(ownRoll);
}

HorizonSearch::Levelling HorizonSearch::level()
{
    constexpr double poorFit = 0.1;
    UpCandidate best = upVectorWithSmallestY(0);
    bool sideways = best.acceptedCount <= (testRoll_ ? 0 : 1) && improveByRoll(best, 90);
    const RingReading ring = sideways ? RingReading::onItsSide : readRing(best);
    sideways = ring == RingReading::onItsSide;
    // A camera held diagonally on purpose is held about as steadily as one held level, and read so its frames come
    // out level within a few degrees. A reading that only levels them less badly than upright explains nothing, as
    // for the halves of a ring that the alignment could not close, each tilted its own way: taken for a diagonal
    // camera, such a ring is laid on its side. A camera held at 30 or 60 degrees is read 10 degrees off by the rolls
    // tried; the roll its frames then show, taken off, levels them as closely as the hand held it. Read a quarter
    // turned from there, a single ring's frames point their vertical axes all one way, so that it levels as well as
    // a column about the vertical, and lies on its side: which of the two it is, is read as for a camera held upright.
    constexpr double heldDiagonally = 0.015; // the squared sine of about 7 degrees
    bool diagonal = false;
    if (best.meanSquareY > poorFit) {
        UpCandidate diagonalBest = best;
        for (int roll = 40; roll <= 50; ++roll)
            diagonal |= improveByRoll(diagonalBest, roll);
        if (diagonal)
            readRing(diagonalBest);
        diagonal = diagonal && (diagonalBest.meanSquareY <= heldDiagonally ||
                                readingAtOwnRoll(diagonalBest.direction).meanSquareY <= heldDiagonally);
        if (diagonal)
            best = diagonalBest;
    }

    // A ring that reads either way is taken upright, and levelled as one that reads only so.
    bool leanUntold = false;
    if (!best.column && ring != RingReading::onItsSide && !diagonal) {
        const RowAxis turning = turningAxis(best.direction);
        best.direction = turning.axis ? *turning.axis : withoutCommonRoll(best.direction);
        leanUntold = turning.leanUntold;
    }
    PanoramaOrientation::applyUpVector(images_, best.direction);
    meanRoll_ = PanoramaOrientation::computeUpVector(images_, PanoramaOrientation::automaticAxis, rollOffset_).meanRoll;
    // Either way round levels the images alike; the camera is taken as turned with its top to the left.
    if (std::abs(meanRoll_) >= upsideDownRoll || (sideways && !diagonal && std::abs(meanRoll_ - 90) < 15))
        orientation_.rotate180_3d();
    // A pair laid onto the zenith and the nadir levels alike either way up, and its frames' rolls tell nothing there:
    // the first frame is taken to look up, rather than whichever way the alignment's last digits tipped the pair.
    if (best.column && firstOfPairAtThePolesLooksUp(images_) == false)
        orientation_.rotate180_3d();
    return {diagonal, best.column, levellingGuess(ring, best), leanUntold};
}

HorizonGuess HorizonSearch::levellingGuess(RingReading ring, const UpCandidate& best) const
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

void HorizonSearch::centre(bool centre360)
{
    if (!grid_.centerHorizontal())
        orientation_.centerHorizontal(centreYaw, centre360);
}

void HorizonSearch::applyCentred(const tvec3<double>& up)
{
    PanoramaOrientation::applyUpVector(images_, up);
    orientation_.centerHorizontal(centreYaw, /*centre360=*/false);
}

bool HorizonSearch::isUpsideDown(double extraRoll) const
{
    return std::abs(PanoramaOrientation::averageRollAngle(images_, rollOffset_ + extraRoll)) >= upsideDownRoll;
}

double HorizonSearch::coveredArea() const
{
    const tFOVSection section = orientation_.calcCrop(options_.limitTilt, nullptr, /*detect=*/false);
    return section.hSpan() * section.vSpan();
}

double HorizonSearch::meanSquareY() const
{
    return PanoramaOrientation::computeUpVector(images_, 0, rollOffset_).meanSquareY;
}

bool HorizonSearch::preferSmallerArea(bool column)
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

bool HorizonSearch::showsLonePole() const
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

bool HorizonSearch::axesLevelAllRound() const
{
    constexpr double level = 0.17;        // the sine of about 10 degrees, more than a hand rolls the camera
    constexpr double widestAllowed = 150; // degrees of heading; a ring of three frames leaves 120
    // A camera pointed steeply up or down often tags a frame as turned a quarter. One such frame in five does not
    // outvote a ring held upright; a ring held on its side, whose frames nearly all lie so, still fails.
    constexpr int levelPerTurned = 4;
    std::vector<double> headings;
    int turned = 0;
    for (const InputImage* image : images_) {
        const tmatrix4x4<double> rotation = rotationRead(*image, /*extraRoll=*/0);
        const tvec3<double> axis = (rotation * tvec4<double>{1, 0, 0, 0}).xyz();
        if (std::abs(axis.y) <= level)
            headings.push_back(toDegrees(std::atan2(axis.x, axis.z)));
        else if (std::abs((rotation * tvec4<double>{0, 1, 0, 0}).y) <= level)
            ++turned;
        else
            return false;
    }
    return std::ssize(headings) >= std::ptrdiff_t{levelPerTurned} * turned && widestGap(headings) <= widestAllowed;
}

bool HorizonSearch::avoidLonePole(const std::vector<_ImageOrientation>& levelled, bool horizonBetweenViews)
{
    orientation_.centerHorizontal(centreYaw, /*centre360=*/false);
    bool turned = false;
    if (!horizonBetweenViews && showsLonePole() && !axesLevelAllRound()) {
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

} // namespace horizon

HorizonGuess PanoramaOrientation::horizonHeuristic3D(GridAlign& grid, const HorizonOptions& options)
{
    if (selected_->empty())
        return HorizonGuess::none;
    centerFirstImg3D();
    if (!options.oneView && !options.flatOriginal)
        return horizon::HorizonSearch(*this, *selected_, grid, options).run();
    if (!grid.centerHorizontal())
        centerHorizontal(centreYaw, /*centre360=*/false);
    return HorizonGuess::none;
}

} // namespace vlx
