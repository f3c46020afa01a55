#include "model/engine/focal_length_groups.h"

#include "core/interface/debug_message.h"
#include "formats/exif/exif_info.h"
#include "model/engine/panorama_metadata.h"
#include "photo/input_images.h"
#include "registration/bundle/pair_neighbours.h"
#include "registration/bundle/same_pixels.h"
#include "registration/matching/matching_img_pair.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace vlx {
namespace {

/// When a file says it was taken, in milliseconds on a scale that orders the times alike (not a duration): the time of
/// shooting to the second, and the sub-seconds where the file gives them.
std::optional<int64_t> timeShot(const ExifInfo* exif)
{
    constexpr int longestText = 64;

    std::string date;
    if (!exif || !exif->getCreationDate(date))
        return std::nullopt;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // A camera whose clock was never set writes blanks or zeros, which tell no order.
    if (std::sscanf(date.c_str(), "%4d:%2d:%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) != 6 ||
        year <= 0 || month <= 0 || day <= 0)
        return std::nullopt;
    int64_t time = ((((int64_t{year} * 12 + month) * 31 + day) * 24 + hour) * 60 + minute) * 60 + second;
    // Sub-seconds are the digits of a fraction: "5" is half a second, "05" a twentieth.
    double fraction = 0;
    char text[longestText] = "";
    if (exif->getExifTag(ExifTag::subSecTimeOriginal, text, longestText, nullptr))
        for (double place = 0.1; const char digit : std::string(text)) {
            if (!std::isdigit(static_cast<unsigned char>(digit)))
                break;
            fraction += (digit - '0') * place;
            place /= 10;
        }
    return time * 1000 + int64_t(std::floor(fraction * 1000));
}

/// How many of the steps of the lengths `named` of the images `order`, read one after another, lead to a length first
/// taken at a later moment of `moments` than the length before it, where each step is less than a tenth and all go
/// one way; nullopt where one does not.
std::optional<int> stepsOneWay(const std::vector<double>& named, const std::vector<size_t>& order,
                               const std::vector<int>& moments)
{
    // One setting gives one length, or two where it is written with rounding or two bodies write it unlike, and
    // those step back and forth; the settings of a zoom that a user picks lie a tenth apart or more.
    const double widestStep = std::log(1.1);

    int steps = 0;
    double firstStep = 0;
    std::optional<size_t> previous;
    int momentOfLength = 0;
    for (const size_t image : order) {
        if (!previous || named[image] != named[*previous]) {
            if (previous) {
                const double step = std::log(named[image] / named[*previous]);
                if (std::abs(step) >= widestStep || step * firstStep < 0)
                    return std::nullopt;
                if (firstStep == 0)
                    firstStep = step;
                if (moments[image] != momentOfLength)
                    ++steps;
            }
            momentOfLength = moments[image];
        }
        previous = image;
    }
    return steps;
}

/// The images that name a length among `named`, in the order given.
std::vector<size_t> namingALength(const std::vector<double>& named)
{
    std::vector<size_t> naming;
    for (size_t i = 0; i < named.size(); ++i)
        if (named[i] > 0)
            naming.push_back(i);
    return naming;
}

/// Lengths written for one setting of a zoom lie no further apart, as a share of either.
constexpr double sameLength = 0.01;

/// Three lengths or more make two steps.
constexpr int fewestDriftSteps = 2;

} // namespace

std::vector<double> namedFocalLengths(std::span<InputImage* const> images)
{
    std::vector<double> real(images.size()), equivalent(images.size());
    for (size_t i = 0; i < images.size(); ++i)
        if (!PanoramaMetadata::getExifFocalLength(real[i], equivalent[i], images[i]->metadata.exif.get()))
            real[i] = equivalent[i] = 0;
    // Mixing both kinds, where the camera database knows one camera and not another, would compare unlike lengths.
    for (size_t i = 0; i < real.size(); ++i)
        if (real[i] > 0 && equivalent[i] <= 0)
            return real;
    return equivalentsByCropFactor(real, equivalent, camerasNamed(images));
}

std::vector<double> equivalentsByCropFactor(const std::vector<double>& real, const std::vector<double>& equivalent,
                                            const std::vector<int>& cameraOf)
{
    std::vector<double> lengths = equivalent;
    const auto camera = [&cameraOf](size_t image) { return image < cameraOf.size() ? cameraOf[image] : -1; };
    std::set<int> bodies;
    for (size_t i = 0; i < real.size(); ++i)
        bodies.insert(camera(i));
    const auto apart = [](double a, double b) { return std::abs(a / b - 1) > sameLength; };
    for (const int body : bodies) {
        std::vector<size_t> both;
        for (size_t i = 0; i < real.size(); ++i)
            if (camera(i) == body && real[i] > 0 && equivalent[i] > 0)
                both.push_back(i);
        // Only where the rounded equivalents join lengths that the body names apart does it need its factor: a prime,
        // or settings of a zoom whole millimetres apart, keep the lengths that they have always been filed at.
        const bool joinedApart = std::ranges::any_of(both, [&](size_t i) {
            return std::ranges::any_of(
                both, [&](size_t j) { return !apart(equivalent[i], equivalent[j]) && apart(real[i], real[j]); });
        });
        if (!joinedApart)
            continue;
        double realSum = 0, equivalentSum = 0;
        for (const size_t i : both) {
            realSum += real[i];
            equivalentSum += equivalent[i];
        }
        const double factor = equivalentSum / realSum;
        for (const size_t i : both)
            lengths[i] = real[i] * factor;
        debug_message("35 mm focal lengths of camera %d from its own lengths at a crop factor of %.3f", body, factor);
    }
    return lengths;
}

std::vector<FocalLengthGroup> focalLengthGroups(std::span<InputImage* const> images)
{
    // A lens's own length is written to a tenth of a millimetre; its 35 mm equivalent takes that step times the
    // ratio of the two.
    constexpr double ownLengthStep = 0.1;

    const std::vector<double> named = namedFocalLengths(images);
    std::vector<double> steps(named.size());
    for (size_t i = 0; i < named.size(); ++i)
        if (double own = 0, equivalent = 0;
            PanoramaMetadata::getExifFocalLength(own, equivalent, images[i]->metadata.exif.get()) && own > 0)
            steps[i] = ownLengthStep * named[i] / own;
    return namedFocalLengthGroups(named, steps);
}

std::vector<FocalLengthGroup> namedFocalLengthGroups(const std::vector<double>& named, const std::vector<double>& steps)
{
    // One setting writes lengths a step apart at most; further apart, they are two, however near.
    constexpr double stepsOfOneSetting = 1.5;

    std::vector<FocalLengthGroup> groups;
    if (named.empty())
        return groups;
    groups.emplace_back();
    for (size_t i = 0; i < named.size(); ++i) {
        const double length = named[i];
        auto group = groups.begin();
        if (length > 0 && group->focalLength <= 0) {
            group->focalLength = length;
        } else if (length > 0) {
            const double step = i < steps.size() ? steps[i] : 0;
            group = std::ranges::find_if(groups, [length, step](const FocalLengthGroup& candidate) {
                return std::abs(length / candidate.focalLength - 1) <= sameLength &&
                       !(step > 0 && std::abs(length - candidate.focalLength) > stepsOfOneSetting * step);
            });
            if (group == groups.end())
                group = groups.insert(group, {length, {}});
        }
        group->images.push_back(int(i));
    }
    return groups;
}

std::vector<int> momentsShot(std::span<InputImage* const> images)
{
    std::vector<int64_t> times;
    for (const InputImage* image : images) {
        const std::optional<int64_t> time = timeShot(image->metadata.exif.get());
        if (!time)
            return {};
        times.push_back(*time);
    }
    std::vector<int64_t> distinct = times;
    std::ranges::sort(distinct);
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<int> moments;
    moments.reserve(times.size());
    for (const int64_t time : times)
        moments.push_back(int(std::ranges::lower_bound(distinct, time) - distinct.begin()));
    return moments;
}

bool namedLengthsDrift(const std::vector<double>& named)
{
    std::vector<int> eachItsOwn(named.size());
    std::iota(eachItsOwn.begin(), eachItsOwn.end(), 0);
    return stepsOneWay(named, namingALength(named), eachItsOwn).value_or(0) >= fewestDriftSteps;
}

bool namedLengthsDriftAsShot(const std::vector<double>& named, const std::vector<int>& moments)
{
    if (moments.size() != named.size())
        return false;
    // Within a moment the order is unknown: a zoom turned one way took its frames in the order of their lengths.
    // Only lengths first taken at later moments than the one before tell the drift, as any lengths of one moment
    // could be read one way.
    std::vector<size_t> order = namingALength(named);
    for (const double way : {1.0, -1.0}) {
        std::ranges::stable_sort(order, {}, [&](size_t image) {
            return std::pair{moments[image], way * named[image]};
        });
        if (stepsOneWay(named, order, moments).value_or(0) >= fewestDriftSteps)
            return true;
    }
    return false;
}

std::vector<FocalLengthGroup> apartWhereDrifting(std::vector<FocalLengthGroup> groups, const std::vector<double>& named,
                                                 const std::vector<int>& moments)
{
    if (!namedLengthsDrift(named) && !namedLengthsDriftAsShot(named, moments))
        return groups;
    // Frames a step of the zoom apart that shared a lens, as tags within a hundredth or whole millimetres put them
    // together, left it a length that missed the ends of the step by enough to double the seams.
    // A frame that names no length was shot at a length of its own as much as the others: the lens of the first
    // frame, which the zoom has left by as much as the whole drift, laid it down at the wrong scale.
    groups.assign(1, {});
    for (size_t i = 0; i < named.size(); ++i) {
        const bool alone = groups.front().focalLength > 0;
        FocalLengthGroup& group = alone ? groups.emplace_back() : groups.front();
        if (named[i] > 0)
            group.focalLength = named[i];
        group.images.push_back(int(i));
    }
    return groups;
}

std::vector<FocalLengthGroup> apartByFrameShape(std::vector<FocalLengthGroup> groups, const std::vector<bool>& named,
                                                const std::vector<double>& shapes, const std::vector<int>& cutOuts)
{
    // Shapes within this share of each other are one, as a few pixels that a raw converter crops.
    constexpr double shapeTolerance = 0.01;
    if (named.size() != shapes.size())
        return groups;
    const auto naming = [&](int image) { return size_t(image) < named.size() && named[size_t(image)]; };
    const auto alike = [&](int a, int b) {
        return std::abs(shapes[size_t(a)] / shapes[size_t(b)] - 1) < shapeTolerance;
    };
    // An untagged camera's 3:2 frames at 24 mm beside a phone's tagged 4:3 ones at 26 mm show scales within a tenth,
    // as one setting does: they were laid through the phone's lens, its centre and bend, and came out torn by degrees.
    std::vector<FocalLengthGroup> apart;
    for (FocalLengthGroup& group : groups) {
        std::vector<int> tagged;
        std::ranges::copy_if(group.images, std::back_inserter(tagged), naming);
        if (tagged.empty())
            continue;
        const auto ofAnotherCamera = [&](int image) {
            return size_t(image) < shapes.size() && !naming(image) && !std::ranges::binary_search(cutOuts, image) &&
                   std::ranges::none_of(tagged, [&](int other) { return alike(image, other); });
        };
        FocalLengthGroup moved{.focalLength = group.focalLength, .images = {}};
        std::ranges::copy_if(group.images, std::back_inserter(moved.images), ofAnotherCamera);
        if (moved.images.empty())
            continue;
        std::erase_if(group.images, ofAnotherCamera);
        apart.push_back(std::move(moved));
    }
    std::ranges::move(apart, std::back_inserter(groups));
    std::ranges::stable_sort(groups, {}, [](const FocalLengthGroup& group) { return group.images.front(); });
    return groups;
}

std::vector<int> camerasNamed(std::span<InputImage* const> images)
{
    std::vector<std::pair<std::string, std::string>> named;
    std::vector<int> cameraOf;
    cameraOf.reserve(images.size());
    for (const InputImage* image : images) {
        std::pair<std::string, std::string> camera;
        const ExifInfo* exif = image->metadata.exif.get();
        if (!exif || !exif->getExifMakeModel(&camera.first, &camera.second)) {
            cameraOf.push_back(-1);
            continue;
        }
        // An editor that re-saves a frame may write its make in capitals.
        for (std::string* text : {&camera.first, &camera.second})
            std::ranges::transform(*text, text->begin(), [](unsigned char c) { return char(std::tolower(c)); });
        auto found = std::ranges::find(named, camera);
        if (found == named.end())
            found = named.insert(named.end(), std::move(camera));
        cameraOf.push_back(int(found - named.begin()));
    }
    if (named.empty())
        cameraOf.clear();
    return cameraOf;
}

std::vector<FocalLengthGroup> apartByCamera(std::vector<FocalLengthGroup> groups, const std::vector<int>& cameraOf)
{
    const auto cameraOfImage = [&](int image) {
        return image >= 0 && size_t(image) < cameraOf.size() ? cameraOf[size_t(image)] : -1;
    };
    // A camera's 3:2 frames beside a phone's 4:3 ones whose pixels lie 6 % apart in scale show one setting, as a
    // zoom's frames a little apart do: through one lens, its centre and bend, the ring came out torn by a quarter of
    // a degree. Files that all name their camera tell the bodies apart where the pictures cannot.
    std::vector<FocalLengthGroup> apart;
    for (FocalLengthGroup& group : groups) {
        if (group.images.empty() ||
            std::ranges::any_of(group.images, [&](int image) { return cameraOfImage(image) < 0; }))
            continue;
        const int first = cameraOfImage(group.images.front());
        std::map<int, FocalLengthGroup> others;
        for (const int image : group.images)
            if (const int camera = cameraOfImage(image); camera != first) {
                FocalLengthGroup& other = others.try_emplace(camera).first->second;
                other.focalLength = group.focalLength;
                other.toldLength = group.toldLength;
                other.images.push_back(image);
            }
        std::erase_if(group.images, [&](int image) { return cameraOfImage(image) != first; });
        for (auto& [camera, other] : others)
            apart.push_back(std::move(other));
    }
    std::ranges::move(apart, std::back_inserter(groups));
    std::ranges::stable_sort(groups, {}, [](const FocalLengthGroup& group) { return group.images.front(); });
    return groups;
}

std::vector<int> cutOutsOfLens(const std::vector<int>& own, const std::vector<int>& samePixels,
                               const std::vector<std::pair<int, int>>& sizes)
{
    std::vector<int> cut;
    std::ranges::copy_if(samePixels, std::back_inserter(cut),
                         [&](int image) { return std::ranges::find(own, image) != own.end(); });
    const auto sizeOf = [&](int image) {
        return image >= 0 && size_t(image) < sizes.size() ? sizes[size_t(image)] : std::pair<int, int>{};
    };
    // Listed as cut-outs of a phone's 4:3 frames, the 3:2 frames of a camera under a lens of their own kept every lens
    // from having its centre fitted off the middle of its frames, and the rows of the two came out torn by a quarter
    // of a degree.
    if (!own.empty() && cut.size() == own.size() &&
        std::ranges::all_of(own, [&](int image) { return sizeOf(image) == sizeOf(own.front()); }))
        return {};
    return cut;
}

std::vector<int> untoldFramesAmongCutOuts(const std::vector<int>& cutOuts,
                                          const std::vector<std::pair<int, int>>& sizes,
                                          const std::vector<int>& cameraOf)
{
    const auto sizeOf = [&](int image) {
        const std::pair<int, int> size =
            image >= 0 && size_t(image) < sizes.size() ? sizes[size_t(image)] : std::pair<int, int>{};
        // By value: std::minmax() of two values gives references to them, which would outlive `size`.
        return std::pair{std::min(size.first, size.second), std::max(size.first, size.second)};
    };
    const auto untagged = [&](int image) {
        return image < 0 || size_t(image) >= cameraOf.size() || cameraOf[size_t(image)] < 0;
    };
    std::vector<int> most;
    for (const int image : cutOuts) {
        if (!untagged(image))
            continue;
        std::vector<int> ofSize;
        std::ranges::copy_if(cutOuts, std::back_inserter(ofSize),
                             [&](int other) { return untagged(other) && sizeOf(other) == sizeOf(image); });
        if (ofSize.size() > most.size())
            most = std::move(ofSize);
    }
    return most;
}

std::vector<int> cutOutsAlignedAsWholeFrames(const std::vector<int>& cutOuts, const std::vector<int>& lensOf,
                                             const std::vector<int>& cameraOf)
{
    const auto untagged = [&](size_t image) { return image >= cameraOf.size() || cameraOf[image] < 0; };
    std::vector<int> lensesOfFrames;
    for (size_t image = 0; image < lensOf.size(); ++image)
        if (!std::ranges::binary_search(cutOuts, int(image)))
            lensesOfFrames.push_back(lensOf[image]);
    std::vector<int> whole;
    for (const int image : cutOuts)
        if (image >= 0 && size_t(image) < lensOf.size() && untagged(size_t(image)) &&
            std::ranges::find(lensesOfFrames, lensOf[size_t(image)]) == lensesOfFrames.end())
            whole.push_back(image);
    return whole;
}

std::vector<VxRegistration::Refiling> refiledBySeenSettings(const std::vector<FocalLengthGroup>& groups,
                                                            const std::vector<bool>& named,
                                                            const std::vector<FocalLengthGroup>& seen)
{
    std::vector<int> settingOf(named.size(), -1);
    for (size_t setting = 0; setting < seen.size(); ++setting)
        for (const int image : seen[setting].images)
            if (image < 0 || size_t(image) >= named.size() ||
                std::exchange(settingOf[size_t(image)], int(setting)) >= 0)
                return {};
    if (std::ranges::find(settingOf, -1) != settingOf.end())
        return {};
    const auto settingOfImage = [&](int image) { return size_t(settingOf[size_t(image)]); };
    const auto naming = [&](int image) { return size_t(image) < named.size() && named[size_t(image)]; };
    // Each setting takes the length of the first image there that names one.
    std::vector<double> lengthAt(seen.size(), 0);
    for (const FocalLengthGroup& group : groups)
        for (const int image : group.images)
            if (double& length = lengthAt[settingOfImage(image)]; naming(image) && length <= 0)
                length = group.focalLength;
    // A frame that names no length went with the first group: a zoom's other setting, shot in blocks with the tags
    // of only one of them, was laid down at the wrong scale and every object there doubled, as each frame's
    // neighbours, filed alike, hid what its own points show. Where no image of a group names its length and its
    // pictures show one setting, nothing tells that the group's length is wrong for its images. Such a group is also
    // what is left where the points moved the tagged frames of the first length a little, pulled by the neighbours
    // filed with them at the wrong scale; where its pictures show several settings, each frame takes the length that
    // it shows beside the first image that names one.
    const auto firstNaming = std::ranges::find_if(
        groups, [&](const FocalLengthGroup& group) { return std::ranges::any_of(group.images, naming); });
    std::vector<VxRegistration::Refiling> refiled;
    for (const FocalLengthGroup& group : groups) {
        auto anchor = std::ranges::find_if(group.images, naming);
        const bool unnamed = anchor == group.images.end();
        if (unnamed) {
            const size_t first = settingOfImage(group.images.front());
            if (firstNaming == groups.end() ||
                std::ranges::all_of(group.images, [&](int image) { return settingOfImage(image) == first; }))
                continue;
            anchor = std::ranges::find_if(firstNaming->images, naming);
        }
        const double anchorLength = unnamed ? firstNaming->focalLength : group.focalLength;
        const size_t anchorSetting = settingOfImage(*anchor);
        for (const int image : group.images) {
            const size_t setting = settingOfImage(image);
            if (naming(image) || (setting == anchorSetting && !unnamed))
                continue;
            // The pictures show the ratio of the settings a little nearer to 1 than the truth, so a length of other
            // files at the same setting serves better.
            const bool ofOthers = lengthAt[setting] > 0;
            refiled.push_back({.image = image,
                               .named = group.focalLength,
                               .seen = ofOthers
                                           ? lengthAt[setting]
                                           : anchorLength * seen[setting].focalLength / seen[anchorSetting].focalLength,
                               .ofOthers = ofOthers});
        }
    }
    std::ranges::sort(refiled, {}, &VxRegistration::Refiling::image);
    return refiled;
}

std::vector<VxRegistration::Refiling> refiledBesideOneTag(const VxMatching::ImagePairsList& pairs,
                                                          const std::vector<double>& filed,
                                                          const std::vector<FocalLengthGroup>& seen, double widest,
                                                          double bend)
{
    const std::vector<FocalLengthGroup> groups = namedFocalLengthGroups(filed);
    if (seen.size() < 2 || groups.size() != 1 || groups.front().focalLength <= 0 ||
        std::ranges::find(filed, 0.0) != filed.end())
        return {};
    // Each row of a zoom's rows, or each block of its columns, agrees with its own neighbours under the one tag, so
    // that only the frames where two settings meet miss it, and those are outvoted by their neighbours at their own
    // setting: a second row at 36 mm stayed under a first row's 24 mm, and the panorama came out ten degrees off
    // without a word. The tag then names one image of the setting that holds the most images, the first where two
    // hold as many, and the others take the ratios that the pictures show: a detail shot first at a longer setting
    // than the row after it set every frame of the row at a shorter length than the tag, and was itself left out.
    // The settings of a zoom that a user would choose lie a tenth apart or more. A board near the camera in a few
    // frames of one lens moved their spreads by less, and the pictures showed them at a second setting 8 % longer.
    // Such a board leaves the frames' own lengths missing its pairs as much as one length does, and the settings are
    // then as wide as a tenth; where the frames' own lengths fit their pairs closely, the settings are as narrow as
    // the pictures show, and a zoom moved by 8 % under a tag copied from one frame was aligned at one length and came
    // out doubled by two degrees.
    const double unlikeSettings = std::min(1.1, widest);
    const auto most = std::ranges::max_element(
        seen, [](const FocalLengthGroup& a, const FocalLengthGroup& b) { return a.images.size() < b.images.size(); });
    std::vector<bool> named(filed.size(), false);
    if (most->images.empty() || most->images.front() < 0 || size_t(most->images.front()) >= named.size())
        return {};
    named[size_t(most->images.front())] = true;
    // The pixels' spreads keep only about three quarters of a ratio where two rows meet, and two settings 15 % apart
    // showed as 9 %: the settings are told apart as the groups were.
    const auto ratioToMost = [&](const VxRegistration::Refiling& refiling) {
        const auto group = std::ranges::find_if(
            seen, [&](const FocalLengthGroup& g) { return std::ranges::binary_search(g.images, refiling.image); });
        return group != seen.end() && group->toldLength > 0 && most->toldLength > 0
                   ? group->toldLength / most->toldLength
                   : refiling.seen / refiling.named;
    };
    std::vector<VxRegistration::Refiling> refiled = refiledBySeenSettings(groups, named, seen);
    std::erase_if(refiled, [&](const VxRegistration::Refiling& refiling) {
        return std::abs(std::log(ratioToMost(refiling))) < std::log(unlikeSettings);
    });
    // A board near the camera in two frames of a ring at one length moved the points of the pairs where it ends, and
    // the frame beside it came out 13 % long toward its other neighbour alone: filed at a setting of its own, it
    // started a lens that later alignments told again as seen, and frames of one length were reported at three.
    return VxRegistration::refilingsShownByNeighbours(pairs, filed, std::move(refiled), unlikeSettings, bend);
}

double lengthNamedAtSameSetting(const std::vector<FocalLengthGroup>& seen, const std::vector<double>& filed, int image)
{
    const auto setting = std::ranges::find_if(seen, [image](const FocalLengthGroup& group) {
        return std::ranges::find(group.images, image) != group.images.end();
    });
    if (setting == seen.end())
        return 0;
    double length = 0;
    for (const int other : setting->images) {
        const double named = other != image && other >= 0 && size_t(other) < filed.size() ? filed[size_t(other)] : 0;
        if (named <= 0)
            continue;
        if (length > 0 && std::abs(named / length - 1) > sameLength)
            return 0;
        if (length <= 0)
            length = named;
    }
    return length;
}

std::vector<FocalLengthGroup> focalLengthGroups(const std::vector<double>& relative, double widest,
                                                const std::vector<double>& toldApartBy)
{
    const std::vector<double>& telling = toldApartBy.size() == relative.size() ? toldApartBy : relative;
    std::vector<int> order(relative.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int image) { return telling[size_t(image)]; });
    // From the shortest up, each cluster taking what lies within a step of its own shortest: a chain of small steps
    // would otherwise join settings far apart.
    std::vector<int> cluster(relative.size());
    for (size_t i = 1, shortest = 0; i < order.size(); ++i) {
        const bool apart = telling[size_t(order[i])] > widest * telling[size_t(order[shortest])];
        cluster[size_t(order[i])] = cluster[size_t(order[i - 1])] + (apart ? 1 : 0);
        if (apart)
            shortest = i;
    }

    std::vector<FocalLengthGroup> groups;
    std::vector<int> groupOfCluster(relative.size(), -1);
    for (size_t image = 0; image < relative.size(); ++image) {
        int& group = groupOfCluster[size_t(cluster[image])];
        if (group < 0) {
            group = int(groups.size());
            groups.emplace_back();
        }
        groups[size_t(group)].images.push_back(int(image));
    }
    // The geometric mean, as the ratios are.
    const auto meanOver = [](const std::vector<int>& images, const std::vector<double>& lengths) {
        double sum = 0;
        for (const int image : images)
            sum += std::log(lengths[size_t(image)]);
        return std::exp(sum / double(images.size()));
    };
    for (FocalLengthGroup& group : groups) {
        group.focalLength = meanOver(group.images, relative);
        if (&telling != &relative)
            group.toldLength = meanOver(group.images, telling);
    }
    for (size_t i = groups.size(); i-- > 0;) {
        groups[i].focalLength /= groups.front().focalLength;
        groups[i].toldLength /= groups.front().toldLength > 0 ? groups.front().toldLength : 1;
    }
    return groups;
}

namespace {

/// focalLengthGroups() of the images `numbers` (in increasing order) alone, numbered as in the list of all images, each
/// group's length the geometric mean of `relative` over its images, not relative to the first group's.
std::vector<FocalLengthGroup> groupsOf(const std::vector<int>& numbers, const std::vector<double>& relative,
                                       double widest, const std::vector<double>& telling)
{
    std::vector<double> ownRelative, ownTelling;
    for (const int image : numbers) {
        ownRelative.push_back(relative[size_t(image)]);
        ownTelling.push_back(telling[size_t(image)]);
    }
    std::vector<FocalLengthGroup> groups = focalLengthGroups(ownRelative, widest, ownTelling);
    for (FocalLengthGroup& group : groups) {
        double sum = 0, toldSum = 0;
        for (int& image : group.images) {
            image = numbers[size_t(image)];
            sum += std::log(relative[size_t(image)]);
            toldSum += std::log(telling[size_t(image)]);
        }
        group.focalLength = std::exp(sum / double(group.images.size()));
        group.toldLength = &telling != &relative ? std::exp(toldSum / double(group.images.size())) : 0;
    }
    return groups;
}

/// focalLengthGroups() of the images by `relative`, `widest` and `telling` as it takes them, where the whole frames,
/// grouped among themselves, show one setting: each of `cutOuts` (in increasing order) then joins them, at their
/// length, unless it lies further from it than a frame's bend moves a cut-out's; those beyond are grouped among
/// themselves.
std::vector<FocalLengthGroup> groupsWithCutOutsBesideTheirFrames(const std::vector<double>& relative, double widest,
                                                                 const std::vector<double>& telling,
                                                                 const std::vector<int>& cutOuts)
{
    // A cut-out's points lie in a part of its frame and those it shares with a frame's neighbours in the middle of
    // the lens, where a barrel squeezes the view less than at the edges of the frames beside it; its ratios came out
    // 7 to 9 % off its frames' length, beside frames that scatter by a hundredth, and as the shortest length of the
    // set it moved where the groups of the frames began. A crop of a frame at another setting, a fifth or more away,
    // stays apart.
    const double squeezeOfABarrel = std::log(1.2);

    const std::vector<double>& told = telling.size() == relative.size() ? telling : relative;
    std::vector<int> frames, cut;
    for (int image = 0; image < int(relative.size()); ++image)
        (std::ranges::binary_search(cutOuts, image) ? cut : frames).push_back(image);
    if (cut.empty() || frames.empty())
        return focalLengthGroups(relative, widest, telling);
    std::vector<FocalLengthGroup> groups = groupsOf(frames, relative, widest, told);
    // Among frames of several settings, an image of fewer pixels whose pixels match one setting's may as well be a
    // reduced copy of a frame at another: a 24 mm frame's pixels are those of a 35 mm frame at seven tenths of its
    // size, and taken for a cut-out of the shorter frames, such a copy was bent through their lens and came out
    // twice as far off. The pictures do not tell them apart, and each keeps its own group as before.
    if (groups.size() > 1)
        return focalLengthGroups(relative, widest, telling);
    FocalLengthGroup& ofFrames = groups.front();
    std::vector<int> apart;
    for (const int image : cut) {
        const double ratio = relative[size_t(image)] / ofFrames.focalLength;
        if (std::abs(std::log(ratio)) <= squeezeOfABarrel) {
            debug_message("Cut-out %d is filed with the frames, at %.3f times their length", image, ratio);
            ofFrames.images.insert(std::ranges::upper_bound(ofFrames.images, image), image);
        } else {
            apart.push_back(image);
        }
    }
    if (!apart.empty())
        std::ranges::move(groupsOf(apart, relative, widest, told), std::back_inserter(groups));
    std::ranges::sort(groups, {}, [](const FocalLengthGroup& group) { return group.images.front(); });
    for (size_t i = groups.size(); i-- > 0;) {
        groups[i].focalLength /= groups.front().focalLength;
        groups[i].toldLength /= groups.front().toldLength > 0 ? groups.front().toldLength : 1;
    }
    return groups;
}

/// The images in two groups by `setOf` (one by image: 0 or 1 for one in a set of rows, -1 for one in no row), each
/// image in the group of the set whose geometric mean of `telling` lies nearer to its own; the first group holds
/// image 0, and the lengths are as focalLengthGroups() gives them. None where either set holds no image.
std::vector<FocalLengthGroup> groupsOfTwoSets(const std::vector<int>& setOf, const std::vector<double>& relative,
                                              const std::vector<double>& telling)
{
    std::array<double, 2> sums{}, counts{};
    for (size_t image = 0; image < setOf.size() && image < telling.size(); ++image)
        if (setOf[image] == 0 || setOf[image] == 1) {
            sums.at(size_t(setOf[image])) += std::log(telling[image]);
            ++counts.at(size_t(setOf[image]));
        }
    if (counts[0] == 0 || counts[1] == 0)
        return {};
    // A frame's own length, not the chain it lies in, tells its setting: a chain of neighbours may cross from one row
    // into the other where their overlap is wide.
    const double between = (sums[0] / counts[0] + sums[1] / counts[1]) / 2;
    const bool firstLonger = std::log(telling.front()) > between;
    std::array<std::vector<int>, 2> images;
    for (size_t image = 0; image < telling.size(); ++image)
        images[(std::log(telling[image]) > between) == firstLonger ? 0 : 1].push_back(int(image));
    if (images[1].empty())
        return {};
    std::vector<FocalLengthGroup> groups;
    for (std::vector<int>& ofSet : images) {
        FocalLengthGroup& group = groups.emplace_back();
        group.images = std::move(ofSet);
        double sum = 0, toldSum = 0;
        for (const int image : group.images) {
            sum += std::log(relative[size_t(image)]);
            toldSum += std::log(telling[size_t(image)]);
        }
        group.focalLength = std::exp(sum / double(group.images.size()));
        group.toldLength = std::exp(toldSum / double(group.images.size()));
    }
    for (size_t i = groups.size(); i-- > 0;) {
        groups[i].focalLength /= groups.front().focalLength;
        groups[i].toldLength /= groups.front().toldLength;
    }
    return groups;
}

} // namespace

std::vector<FocalLengthGroup> seenFocalLengthGroups(const VxMatching::ImagePairsList& pairs, int imageCount,
                                                    bool& drifting, const std::vector<int>& moments,
                                                    bool settingsSeenBefore, bool oneSettingSeenBefore, double* widest,
                                                    bool* rowsTell, double* bend)
{
    // The settings are told apart by the points' rays, which keep the ratios of lengths close together; each lens
    // starts from the length that the pixels show, as it long has.
    const std::vector<double> relative = VxRegistration::relativeFocalLengths(pairs, imageCount);
    const std::vector<double> throughRays =
        VxRegistration::relativeFocalLengths(pairs, imageCount, /*throughRays=*/true);
    const VxRegistration::OneSettingWidth width = VxRegistration::widestOfOneSetting(
        pairs, throughRays, drifting, moments, settingsSeenBefore, oneSettingSeenBefore);
    drifting = width.drifting;
    if (widest)
        *widest = width.widest;
    const std::vector<double> telling = VxRegistration::lengthsToTellSettingsApart(
        pairs, throughRays, width.toldThroughBend ? width.setOf : std::vector<int>{});
    if (rowsTell)
        *rowsTell = false;
    if (bend)
        *bend = 0;
    // A cut-out shows part of a frame at the frame's setting, whose lens it shares; a zoom turned while shooting gives
    // every frame a length of its own all the same.
    if (drifting)
        return focalLengthGroups(relative, width.widest, telling);
    std::vector<FocalLengthGroup> groups = groupsWithCutOutsBesideTheirFrames(
        relative, width.widest, telling, VxRegistration::cutOutsOfLargestFrames(pairs));
    if (width.setOf.empty())
        return groups;
    std::vector<FocalLengthGroup> ofSets = groupsOfTwoSets(width.setOf, relative, telling);
    if (ofSets.empty())
        return groups;
    // Where every pair between the sets lies further out in one kind of frame, the pixels' spreads show the bend
    // there as much as the step: two rows of a zoom 5 % apart came out at one length by them, and doubled. The lengths
    // freed of the bend that the rows show tell the step.
    if (width.toldThroughBend)
        for (FocalLengthGroup& group : ofSets)
            group.focalLength = group.toldLength;
    debug_message("Two sets of rows tell the settings apart; the frames of each set share one, the second %.3f times "
                  "as long as the first",
                  ofSets.back().focalLength);
    if (rowsTell)
        *rowsTell = true;
    if (bend)
        *bend = width.bendWithinRows;
    return ofSets;
}

std::vector<FocalLengthGroup> seenFocalLengthGroups(const VxMatching::ImagePairsList& pairs, int imageCount)
{
    bool drifting = false;
    return seenFocalLengthGroups(pairs, imageCount, drifting);
}

std::vector<FocalLengthGroup> joinedAsBefore(const std::vector<FocalLengthGroup>& groups,
                                             const std::vector<int>& before)
{
    const size_t imageCount =
        std::accumulate(groups.begin(), groups.end(), size_t(0),
                        [](size_t count, const FocalLengthGroup& group) { return count + group.images.size(); });
    if (groups.empty() || before.size() != imageCount)
        return groups;
    const auto lensBefore = [&](const FocalLengthGroup& group) -> std::optional<int> {
        const int first = before.at(size_t(group.images.front()));
        if (std::ranges::all_of(group.images, [&](int image) { return before.at(size_t(image)) == first; }))
            return first;
        return std::nullopt;
    };
    std::vector<FocalLengthGroup> joined;
    std::vector<double> logSums, toldLogSums;
    const bool told = std::ranges::all_of(groups, [](const FocalLengthGroup& group) { return group.toldLength > 0; });
    std::map<int, size_t> joinedOfLens;
    for (const FocalLengthGroup& group : groups) {
        const std::optional<int> lens = lensBefore(group);
        const auto earlier = lens ? joinedOfLens.find(*lens) : joinedOfLens.end();
        const double logSum = std::log(group.focalLength) * double(group.images.size());
        const double toldLogSum = told ? std::log(group.toldLength) * double(group.images.size()) : 0;
        if (earlier == joinedOfLens.end()) {
            if (lens)
                joinedOfLens.emplace(*lens, joined.size());
            joined.push_back(group);
            logSums.push_back(logSum);
            toldLogSums.push_back(toldLogSum);
            continue;
        }
        FocalLengthGroup& into = joined[earlier->second];
        into.images.insert(into.images.end(), group.images.begin(), group.images.end());
        std::ranges::sort(into.images);
        logSums[earlier->second] += logSum;
        toldLogSums[earlier->second] += toldLogSum;
    }
    if (joined.size() == groups.size())
        return groups;
    // The geometric mean, as the ratios are, relative to the first group's as every length of the groups is.
    for (size_t i = 0; i < joined.size(); ++i) {
        joined[i].focalLength = std::exp(logSums[i] / double(joined[i].images.size()));
        joined[i].toldLength = told ? std::exp(toldLogSums[i] / double(joined[i].images.size())) : 0;
    }
    for (size_t i = joined.size(); i-- > 0;) {
        joined[i].focalLength /= joined.front().focalLength;
        joined[i].toldLength /= told ? joined.front().toldLength : 1;
    }
    return joined;
}

std::vector<VxMatching::MatchingImgPair> copiesToJudgeSettingsBy(const VxMatching::ImagePairsList& pairs)
{
    std::vector<VxMatching::MatchingImgPair> copies;
    copies.reserve(pairs.pairs.size());
    for (const VxMatching::MatchingImgPair* pair : pairs) {
        VxMatching::MatchingImgPair& copy =
            copies.emplace_back(pair->image1, pair->image2, pair->size1, pair->size2, pair->focal1, pair->focal2);
        copy.camera1 = pair->camera1;
        copy.camera2 = pair->camera2;
        copy.wholeFrame1 = pair->wholeFrame1;
        copy.wholeFrame2 = pair->wholeFrame2;
        copy.inlierCount = pair->inlierCount;
        copy.inliers = pair->inliers;
    }
    return copies;
}

namespace {

/// Whether the pairs with enough points to link their images close a loop, whose error shows how far the ratios of
/// one setting scatter; along a chain only a miss that no setting comes near tells one.
bool closeALoop(const VxMatching::ImagePairsList& pairs, int imageCount)
{
    std::vector<int> joined(static_cast<size_t>(imageCount));
    std::iota(joined.begin(), joined.end(), 0);
    const auto root = [&joined](int image) {
        while (joined[size_t(image)] != image)
            image = joined[size_t(image)];
        return image;
    };
    std::set<std::pair<int, int>> seen;
    for (const VxMatching::MatchingImgPair* pair : pairs) {
        if (pair->inliers.size() < VxRegistration::fewestPoints || pair->image1 == pair->image2 ||
            std::max(pair->image1, pair->image2) >= imageCount || std::min(pair->image1, pair->image2) < 0 ||
            !seen.insert(std::minmax(pair->image1, pair->image2)).second)
            continue;
        const int first = root(pair->image1), second = root(pair->image2);
        if (first == second)
            return true;
        joined[size_t(first)] = second;
    }
    return false;
}

} // namespace

bool settingsShownByLinksThatRemain(const VxMatching::ImagePairsList& fromScratch,
                                    const VxMatching::ImagePairsList& remaining, int imageCount,
                                    const std::vector<int>& moments)
{
    std::set<std::pair<int, int>> linked;
    for (const VxMatching::MatchingImgPair* pair : remaining)
        if (pair->inliers.size() >= VxRegistration::fewestPoints)
            linked.insert(std::minmax(pair->image1, pair->image2));
    VxMatching::ImagePairsList kept;
    for (VxMatching::MatchingImgPair* pair : fromScratch)
        if (pair->inliers.size() < VxRegistration::fewestPoints ||
            linked.contains(std::minmax(pair->image1, pair->image2)))
            kept.push_back(pair);
    if (kept.size() == fromScratch.size())
        return true;
    // Where the links set aside broke the only loops, as one to a like part of the scene beside one left out on a
    // near object opened a ring, the pairs that remain show no error to tell a setting by, and a frame a tenth longer
    // seemed to fit the others' length: they show no setting, and the settings from scratch stand.
    if (closeALoop(fromScratch, imageCount) && !closeALoop(kept, imageCount))
        return true;
    bool drifting = false;
    return seenFocalLengthGroups(kept, imageCount, drifting, moments).size() > 1 || drifting;
}

std::vector<FocalLengthGroup> refiledFocalLengthGroups(const VxMatching::ImagePairsList& pairs,
                                                       const std::vector<FocalLengthGroup>& groups, size_t imageCount,
                                                       std::vector<VxRegistration::Refiling>& refiled)
{
    std::vector<double> filed(imageCount);
    for (const FocalLengthGroup& group : groups)
        for (const int image : group.images)
            filed[size_t(image)] = group.focalLength;
    refiled = VxRegistration::refileByControlPoints(pairs, filed);
    if (refiled.empty())
        return groups;
    for (const VxRegistration::Refiling& refiling : refiled)
        filed[size_t(refiling.image)] = refiling.seen;
    return namedFocalLengthGroups(filed);
}

} // namespace vlx
