#include "model/multi_row/lens_grouping.h"

#include "core/interface/debug_message.h"
#include "model/engine/focal_length_groups.h"
#include "model/multi_row/focal_length_tags.h"
#include "registration/bundle/focal_ratios.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vlx {

std::vector<double> refiledLengths(const InputImages& images, const std::vector<VxRegistration::Refiling>& refiled)
{
    std::vector<double> filed = namedFocalLengths(images);
    for (const VxRegistration::Refiling& refiling : refiled)
        filed[size_t(refiling.image)] = refiling.seen;
    return filed;
}

std::vector<VxRegistration::Refiling> PanoramaMultiRow::refilingsBesideOneTag(const LensGrouping& lenses)
{
    const bool refine = lenses.refine;
    const bool refiledBefore = !refiledImages.empty();
    // Rows of a zoom under one tag that the alignment from scratch told apart by the step between them keep the
    // settings told there: a refinement's fewer points scatter along a row by as much as the rows step, and the
    // frames of one row were shared out between the two lenses and came out doubled.
    std::vector<VxRegistration::Refiling> besideOneTag;
    if (refine && refiledBefore && !settingsOfRowsFromScratch.empty() &&
        std::ranges::equal(settingsOfRowsFromScratch, images))
        besideOneTag = refiledImages;
    else if (!refine)
        settingsOfRowsFromScratch.clear();
    refiledImages.clear();
    // One tag on every file says nothing of the settings where the pictures show several.
    if (!besideOneTag.empty() || lenses.found || !mayRefile(lenses.lengths, lensType()) || lenses.lengths.size() != 1 ||
        lenses.oneSettingOfRows)
        return besideOneTag;
    // A refinement's fewer points may fit one length about as well as their own where the alignment from scratch told
    // the settings apart: two rows of a zoom moved by 7 % under one tag were laid through one lens again and came out
    // doubled. Where they lose every setting told before, they tell them again as settings seen before; where they
    // still show some, as beside a near board, those stand as they show them.
    const bool settingsSeenBefore = refine && refiledBefore && std::ranges::any_of(images, [](const InputImage* image) {
                                        return image->stitchParams.alignGroup > 0;
                                    });
    for (const bool asSeenBefore : {false, true}) {
        if (asSeenBefore && (!settingsSeenBefore || !besideOneTag.empty()))
            break;
        bool seenDrifting = false, rowsTell = false;
        double widestOfOne = 1.1, bend = 0;
        const std::vector<FocalLengthGroup> settings =
            seenFocalLengthGroups(imageMatch.getPairsList(), images.size(), seenDrifting, momentsShot(images),
                                  asSeenBefore, /*oneSettingSeenBefore=*/false, &widestOfOne, &rowsTell, &bend);
        if (!seenDrifting)
            besideOneTag =
                refiledBesideOneTag(imageMatch.getPairsList(), namedFocalLengths(images), settings, widestOfOne, bend);
        if (!refine && rowsTell && !besideOneTag.empty())
            settingsOfRowsFromScratch.assign(images.begin(), images.end());
    }
    return besideOneTag;
}

void PanoramaMultiRow::fileBesideOneTag(LensGrouping& lenses, std::vector<VxRegistration::Refiling> besideOneTag)
{
    std::vector<double> filed = namedFocalLengths(images);
    for (const VxRegistration::Refiling& refiling : besideOneTag) {
        filed[size_t(refiling.image)] = refiling.seen;
        lenses.seenOnly[size_t(refiling.image)] = true;
    }
    refiledImages = std::move(besideOneTag);
    lenses.lengths = namedFocalLengthGroups(filed);
    if (!lenses.refine && lenses.lengths.size() > 1)
        settingsUnderOneTagFromScratch.assign(images.begin(), images.end());
    for (const VxRegistration::Refiling& refiling : refiledImages)
        debug_message("Image %d is filed under %.1f mm, the setting that its pictures show beside those of "
                      "the most images is %.1f mm",
                      refiling.image, refiling.named, refiling.seen);
}

void PanoramaMultiRow::refileWherePointsBelieFiles(LensGrouping& lenses)
{
    std::vector<FocalLengthGroup>& lengths = lenses.lengths;
    lengths = refiledFocalLengthGroups(imageMatch.getPairsList(), lengths, size_t(images.size()), refiledImages);
    // Frames that name no length are filed under the first length, and where many of them lie beside the tagged ones
    // at other settings, they outvote the tags: a ring of a zoom at 24, 35 and 50 mm with only the 24 mm frames
    // tagged had those refiled to 16 mm, started a third short and came out torn by two degrees. Where the points move
    // a frame whose file names its length, they judge again by the tags alone, and the frames that name none take the
    // settings that their pictures show below.
    if (std::vector<double> own = namedFocalLengths(images);
        std::ranges::find(own, 0.0) != own.end() &&
        std::ranges::any_of(
            refiledImages, [&](const VxRegistration::Refiling& refiling) { return own[size_t(refiling.image)] > 0; })) {
        refiledImages = VxRegistration::refileByControlPoints(imageMatch.getPairsList(), own);
        for (const VxRegistration::Refiling& refiling : refiledImages)
            own[size_t(refiling.image)] = refiling.seen;
        lengths = namedFocalLengthGroups(own);
    }
    // Where only some files name a length, the pictures tell the settings of the others. Tags that drift give each
    // frame a lens of its own below, also to those that name none.
    std::vector<double> filed = refiledLengths(images, refiledImages);
    std::vector<bool> named;
    named.reserve(filed.size());
    for (const double length : filed)
        named.push_back(length > 0);
    if (std::ranges::find(named, false) != named.end() && !namedLengthsDrift(filed) &&
        !namedLengthsDriftAsShot(filed, momentsShot(images)))
        fileUnnamedBySeenSettings(lenses, filed, named);
    for (const VxRegistration::Refiling& refiling : refiledImages)
        debug_message("Image %d is filed under %.1f mm, its control points show %.1f mm", refiling.image,
                      refiling.named, refiling.seen);
}

void PanoramaMultiRow::fileUnnamedBySeenSettings(LensGrouping& lenses, std::vector<double>& filed,
                                                 const std::vector<bool>& named)
{
    // The settings of a zoom that a user would choose lie a tenth apart or more.
    constexpr double unlikeSettings = 1.1;

    std::vector<FocalLengthGroup>& lengths = lenses.lengths;
    std::vector<bool>& seenOnly = lenses.seenOnly;
    bool seenDrifting = false;
    const std::vector<FocalLengthGroup> settings =
        seenFocalLengthGroups(imageMatch.getPairsList(), images.size(), seenDrifting, momentsShot(images));
    // A first file unlike the others of its camera, which name the sensor, is judged by the setting that its pictures
    // show where the files of that setting agree: beside frames that name no length its points had too few tagged
    // neighbours to refile it, and the frames that name none took their lengths from it.
    if (const double ofSetting = lengthNamedAtSameSetting(settings, filed, 0);
        metadata.describedImage > 0 && ofSetting > 0 &&
        std::ranges::find(refiledImages, 0, &VxRegistration::Refiling::image) == refiledImages.end() &&
        std::abs(std::log(ofSetting / filed.front())) > std::log(unlikeSettings)) {
        refiledImages.push_back({.image = 0, .named = filed.front(), .seen = ofSetting});
        filed.front() = ofSetting;
        lengths = namedFocalLengthGroups(filed);
    }
    const std::vector<VxRegistration::Refiling> unnamed = refiledBySeenSettings(lengths, named, settings);
    for (const FocalLengthGroup& group : lengths)
        for (const int image : group.images)
            if (!named[size_t(image)])
                filed[size_t(image)] = group.focalLength;
    for (const VxRegistration::Refiling& refiling : unnamed) {
        filed[size_t(refiling.image)] = refiling.seen;
        seenOnly[size_t(refiling.image)] = !refiling.ofOthers;
        refiledImages.push_back(refiling);
    }
    if (!unnamed.empty())
        lengths = namedFocalLengthGroups(filed);
    // Frames of another shape than the tagged ones, and no cut-outs of them, are another camera's; its length is found
    // as where no file names one.
    std::vector<double> shapes;
    shapes.reserve(size_t(images.size()));
    for (int number = 0; number < images.size(); ++number) {
        const tImageDimension& size = images.fullsize(number)->dimension();
        shapes.push_back(double(std::max(size.width, size.height)) / std::min(size.width, size.height));
    }
    lengths = apartByFrameShape(std::move(lengths), named, shapes, lenses.samePixels);
    for (const FocalLengthGroup& group : lengths)
        if (std::ranges::none_of(group.images, [&](int image) { return named[size_t(image)]; }))
            for (const int image : group.images)
                seenOnly[size_t(image)] = true;
}

} // namespace vlx
