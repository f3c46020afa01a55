#include "ui/command_line/job_report.h"

#include "geometry/field_of_view.h"
#include "model/engine/focal_length_groups.h"
#include "model/multi_row/panorama_multi_row.h"
#include "model/multi_row/ring_gap.h"
#include "model/multi_row/seam_detours.h"
#include "registration/bundle/links_round.h"
#include "ui/services/folders.h"
#include "ui/shell/command_steps.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace vlx;

namespace {

/// The placed images of one lens.
struct Lens {
    QStringList names;
    double focalLength = 0;        ///< millimetres, as the alignment found it
    std::set<double> namedLengths; ///< whole millimetres, as the files give them
    bool unnamed = false;          ///< some of the files give none
};

QString millimetres(double length)
{
    return QString("%1 mm").arg(length, 0, 'f', 0);
}

/// The length that the alignment found, marked as fitted where the files give another or none.
QString lengthOf(const Lens& lens)
{
    QString fitted = millimetres(lens.focalLength);
    if (!lens.unnamed && lens.namedLengths.size() == 1 && millimetres(*lens.namedLengths.begin()) == fitted)
        return fitted;
    QStringList named;
    for (const double length : lens.namedLengths)
        named << millimetres(length);
    if (lens.unnamed)
        named << "none";
    // Only images whose files the line of the refiled images names.
    if (named.isEmpty())
        return fitted + " (fitted)";
    return fitted + " (fitted; the files give " + named.join(" or ") + ")";
}

/// In radians from the axis: how far the picture of `image` reaches all round it, through the lens that it holds.
double fieldRadius(const InputImage& image)
{
    const tImageProjection& projection = image.projection;
    const tImageDimension& size = image.fullImage->dimension();
    const double halfSide = size.shorterSide / 2.0;
    const bool circle = projection.lensType() == tLens::circularFisheye && projection.crop.isActive();
    const double pixels = circle ? halfSide * std::min(projection.crop.radius, 1.0) : halfSide;
    const double distance = projection.planeDistance(size);
    if (!(distance > 0))
        return 0;
    return std::min(isFisheye(projection.lensType()) ? pixels / distance : std::atan(pixels / distance), pi);
}

/// In radians across the width of `image`, as far as its picture goes.
double fieldAcross(const InputImage& image)
{
    const tImageProjection& projection = image.projection;
    if (projection.lensType() == tLens::circularFisheye && projection.crop.isActive())
        return 2 * fieldRadius(image);
    return toRadians(projection.orientation.fov);
}

/// "190" or "150-190", in whole degrees.
QString degreesOf(const std::vector<double>& angles)
{
    const auto [least, most] = std::ranges::minmax(angles);
    const auto degrees = [](double angle) { return QString::number(std::lround(toDegrees(angle))); };
    return degrees(least) == degrees(most) ? degrees(most) : degrees(least) + "-" + degrees(most);
}

/// Millimetres, of the lens that the alignment found for image `i`.
double alignedLength(const PanoramaMultiRow& panorama, int i)
{
    const _panoconfig& config = panorama.options.config;
    const PanoImage& size = *panorama.images.fullsize(i);
    return tMath::focalLengthFromHFoV(panorama.images[i]->projection.orientation.fov, config.filmWidth,
                                      config.filmHeight, size.width(), size.height(), panorama.lensType());
}

/// Whether the control points of `pair` lie, in each of its images, within a strip along a side that is narrower than
/// a seventh of the frame across it, as in a thin overlap.
bool overlapsThinly(const VxMatching::MatchingImgPair& pair)
{
    constexpr double widestShare = 0.15;
    using Point = VxMatching::_ControlPointPair;
    const auto narrow = [&](double Point::*x, double Point::*y, tpoint size) {
        const auto [left, right] = std::ranges::minmax(pair.inliers, {}, x);
        const auto [top, bottom] = std::ranges::minmax(pair.inliers, {}, y);
        return std::min((right.*x - left.*x) / size.x, (bottom.*y - top.*y) / size.y) < widestShare;
    };
    return !pair.inliers.empty() && narrow(&Point::x1, &Point::y1, pair.size1) &&
           narrow(&Point::x2, &Point::y2, pair.size2);
}

bool isRefiled(const PanoramaMultiRow& panorama, int image)
{
    return std::ranges::any_of(panorama.refiledImages,
                               [image](const VxRegistration::Refiling& refiling) { return refiling.image == image; });
}

} // namespace

QString nothingAlignedLine(const PanoramaMultiRow& panorama)
{
    std::vector<double> around;
    std::vector<double> across;
    double area = 0;
    for (const InputImage* image : panorama.images) {
        const double radius = fieldRadius(*image);
        around.push_back(2 * radius);
        across.push_back(fieldAcross(*image));
        area += twoPi * (1 - std::cos(radius));
    }
    const QString unmatched = "Error aligning images: no two of them share control points, though ";
    const QString why = ": their overlaps may show too little texture, or be too narrow, to match";
    // Views that covered no point twice would together cover at most the whole sphere, so caps of a larger area
    // cannot all lie apart. Round one ring, two views overlap wherever they lie only where they add up to more than a
    // turn; that many ordinary photographs add up to more says nothing of unrelated ones, which overlap nowhere.
    if (area > 2 * twoPi)
        return unmatched + "views as wide as theirs (" + degreesOf(around) + " degrees all round) must overlap" + why;
    std::ranges::sort(across);
    if (across.size() >= 2 && across[0] + across[1] > twoPi)
        return unmatched + "any two of their views (" + degreesOf(across) +
               " degrees wide) add up to more than a full turn and overlap wherever they were shot round one ring" +
               why;
    return "Error aligning images: no two of them overlap";
}

QString focalLengthsLine(const PanoramaMultiRow& panorama)
{
    const InputImages& images = panorama.images;
    const std::vector<double> named = namedFocalLengths(images);
    // The images left out have no lens that the alignment found; the line of the images not placed names them.
    std::map<int, Lens> lenses;
    for (const int i : placedImages(panorama)) {
        Lens& lens = lenses[images[i]->stitchParams.alignGroup];
        lens.names << QString::fromStdWString(ExtractFileName(GetImageFilePath(&panorama, i)));
        if (lens.focalLength == 0)
            lens.focalLength = alignedLength(panorama, i);
        if (isRefiled(panorama, i))
            continue;
        if (named[size_t(i)] > 0)
            lens.namedLengths.insert(std::round(named[size_t(i)]));
        else
            lens.unnamed = true;
    }
    if (lenses.size() < 2)
        return {};
    QStringList parts;
    // A flat original has no focal length to speak of, only the scale that each scan shows it at.
    if (panorama.flatOriginal) {
        for (const auto& [group, lens] : lenses)
            parts << QString("%1 %: ").arg(100 * lens.focalLength / lenses.begin()->second.focalLength, 0, 'f', 1) +
                         lens.names.join(", ");
        return "Warning: the images show one flat original at unequal scales, each aligned at a scale of its own: " +
               parts.join("; ");
    }
    for (const auto& [group, lens] : lenses)
        parts << lengthOf(lens) + ": " + lens.names.join(", ");
    return "Warning: the images have unequal focal lengths, each aligned through a lens of its own: " +
           parts.join("; ");
}

QString refiledImagesLine(const PanoramaMultiRow& panorama)
{
    const std::vector<double> named = namedFocalLengths(panorama.images);
    QStringList images;
    for (const int i : placedImages(panorama)) {
        if (!isRefiled(panorama, i))
            continue;
        const double given = named.at(size_t(i));
        images << imageFileNames(panorama, {i}) + " (the file gives " +
                      (given > 0 ? millimetres(given) : QString("none")) + "; aligned at " +
                      millimetres(alignedLength(panorama, i)) + ")";
    }
    if (images.isEmpty())
        return {};
    return "Warning: the control points of these images contradict the focal length in their files, and each was "
           "aligned through the lens that the points show: " +
           images.join("; ");
}

std::vector<int> placedImages(const PanoramaMultiRow& panorama)
{
    std::vector<int> placed;
    placed.reserve(panorama.connectedImages.size());
    for (const InputImage* image : panorama.connectedImages)
        placed.push_back(panorama.images.indexOf(image));
    std::ranges::sort(placed);
    return placed;
}

QString horizonGuessLine(const PanoramaMultiRow& panorama)
{
    QString guess;
    switch (panorama.horizonGuess) {
    case HorizonGuess::none:
        return {};
    case HorizonGuess::laidOnItsSideUpRight:
    case HorizonGuess::laidOnItsSideUpLeft:
        guess = QString("the images were taken for a row shot with the camera on its side, not for a column tilted up "
                        "and down, and laid along the horizon with up at each image's %1 side; if the camera was "
                        "turned the other way, the panorama is upside down")
                    .arg(panorama.horizonGuess == HorizonGuess::laidOnItsSideUpRight ? "right" : "left");
        break;
    case HorizonGuess::columnCentred:
        guess = "the images were taken for one column tilted up and down, not for a row shot with the camera on its "
                "side, and as they do not show how far it leans, it was centred on the horizon";
        break;
    case HorizonGuess::facingApartTiltedAlike:
        guess = "the images face apart, as lenses back to back do, which shows how far they are tilted together but "
                "not how far each is, and they were taken as tilted alike";
        break;
    case HorizonGuess::levelledOnSmallArea:
        guess = "the panorama was levelled about an axis on which it covers less, though another levels the images "
                "about as well";
        break;
    case HorizonGuess::turnedFromLonePole:
        guess = "the images showed a pole but not the horizon before them, and the panorama was turned to show it";
        break;
    case HorizonGuess::ringKeptUpright:
        guess =
            "the images form a ring with views of the zenith or the nadir, which a camera held on its side explains "
            "as well, and were taken as shot upright; if the camera was on its side, the panorama lies on its side";
        break;
    }
    return "Warning: which way is up is a guess: " + guess + ": " + imageFileNames(panorama, placedImages(panorama));
}

QString seamsHeldByDetoursLine(const PanoramaMultiRow& panorama)
{
    QStringList seams;
    for (const auto& [a, b] : seamsHeldByDetours(panorama.images, panorama.connectedImages, panorama.getPairsList(),
                                                 /*looselyHeldOnly=*/true))
        seams << imageFileNames(panorama, {a}) + " and " + imageFileNames(panorama, {b});
    if (seams.isEmpty())
        return {};
    return "Warning: these images overlap but share no control points, so that only the others place them and their "
           "seam may show a step: " +
           seams.join("; ");
}

QString unheldFocalLengthLine(const PanoramaMultiRow& panorama)
{
    const _panoconfig& config = panorama.options.config;
    const VxMatching::ImagePairsList& pairs = panorama.getPairsList();
    if (config.focalMode != FocalMode::automatic || isFisheye(panorama.lensType()) ||
        !VxRegistration::linksCloseNoLoop(pairs) ||
        !std::ranges::all_of(pairs, [](const VxMatching::MatchingImgPair* pair) {
            return pair->inliers.empty() || overlapsThinly(*pair);
        }))
        return {};
    const std::vector<int> placed = placedImages(panorama);
    const std::vector<double> named = namedFocalLengths(panorama.images);
    if (placed.size() < 2 || std::ranges::any_of(placed, [&](int i) { return named[size_t(i)] > 0; }))
        return {};
    const auto lensOf = [&](int i) { return panorama.images[i]->stitchParams.alignGroup; };
    const bool oneLens = std::ranges::all_of(placed, [&](int i) { return lensOf(i) == lensOf(placed.front()); });
    return "Warning: no file gives the focal length of these images, and their thin overlaps, which close no loop, "
           "hardly tell it: they were aligned at " +
           (oneLens ? millimetres(alignedLength(panorama, placed.front())) + ", the length" : QString("the lengths")) +
           " that their overlaps suggest, and where that is wrong the panorama comes out too narrow or too wide; give "
           "the focal length with -pf: " +
           imageFileNames(panorama, placed);
}

QString ringGapLine(const PanoramaMultiRow& panorama)
{
    const std::vector<InputImage*>& placed = panorama.connectedImages;
    const std::optional<RingGap> gap = ringGap(placed);
    if (!gap)
        return {};
    const auto name = [&](int image) { return imageFileNames(panorama, {panorama.images.indexOf(placed[image])}); };
    return QString("Warning: the images go nearly all the way round but leave a gap of %1° between %2 and %3; if they "
                   "were shot all the way round, the alignment could not close the ring")
        .arg(QString::number(gap->degrees, 'f', gap->degrees < 10 ? 1 : 0), name(gap->before), name(gap->after));
}

QStringList pairsInDoubtLines(const PanoramaMultiRow& panorama)
{
    using VxMatching::LinkStanding;
    const std::pair<LinkStanding, const char*> reasons[] = {
        {LinkStanding::outvoted,
         "Warning: the control points of these overlapping images are at odds with all the "
         "others, as on an object near the camera, so that only the others place them and their "
         "seam may show a step: "},
        {LinkStanding::undecided, "Warning: these overlapping images share points on things at two distances, and the "
                                  "others could not tell which of them is the far scene, so that their seam may show a "
                                  "step: "},
    };
    QStringList lines;
    for (const auto& [standing, text] : reasons) {
        QStringList pairs;
        for (const VxMatching::MatchingImgPair* pair : panorama.getPairsList())
            if (pair->standing == standing)
                pairs << imageFileNames(panorama, {pair->image1}) + " and " + imageFileNames(panorama, {pair->image2});
        if (!pairs.isEmpty())
            lines << text + pairs.join("; ");
    }
    return lines;
}
