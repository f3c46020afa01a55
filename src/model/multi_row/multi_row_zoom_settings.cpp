#include "model/multi_row/panorama_multi_row.h"

#include "core/interface/debug_message.h"
#include "model/engine/focal_length_groups.h"
#include "model/multi_row/focal_length_tags.h"
#include "registration/bundle/focal_ratios.h"
#include "registration/bundle/lens_image_group.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vlx {

namespace {

/// The middle of the ratios between the neighbouring lengths of `settings`, each the longer over the shorter, by
/// their `toldLength` where they have one; infinite for fewer than three settings, which show no steps to judge by.
double middleStepBetweenSettings(const std::vector<FocalLengthGroup>& settings)
{
    if (settings.size() < 3)
        return std::numeric_limits<double>::infinity();
    std::vector<double> lengths;
    lengths.reserve(settings.size());
    for (const FocalLengthGroup& setting : settings)
        lengths.push_back(setting.toldLength > 0 ? setting.toldLength : setting.focalLength);
    std::ranges::sort(lengths);
    std::vector<double> steps;
    steps.reserve(lengths.size() - 1);
    for (size_t i = 1; i < lengths.size(); ++i)
        steps.push_back(lengths[i] / lengths[i - 1]);
    const auto middle = steps.begin() + std::ptrdiff_t(steps.size() / 2);
    std::ranges::nth_element(steps, middle);
    return *middle;
}

/// How the settings that the pictures show lie, as seenFocalLengthGroups() gives them, each `widest` times its shortest
/// wide, for `imageCount` images.
struct SettingsShown {
    size_t most = 0;   ///< images at the setting that holds the most
    double step = 0;   ///< as middleStepBetweenSettings() gives it
    double pieces = 0; ///< the step below which the settings are pieces of a zoom turned freely
    /// More settings than half as many as the images, or settings lying nearer one another than a user would choose
    /// them, as of a zoom turned for nearly every shot.
    bool nearlyOnePerShot = false;
    /// A quarter of the images or fewer at each setting, a third where the settings lie as pieces.
    bool fewAtEach = false;
};

SettingsShown settingsShown(const std::vector<FocalLengthGroup>& settings, double widest, int imageCount)
{
    // Groups of one width cut a zoom turned freely into pieces whose neighbours lie one to three widths apart, where
    // the settings that a user chooses lie a tenth apart or more: a middle step between the groups under four widths,
    // and under 8 % however wide they are, shows such pieces, as does one under 5 % however narrow.
    // The pieces fill as the ratios crowd, which the pictures show nearer to one another than the truth: of three rows
    // of ten frames between 18 and 27 mm, a piece 2.5 % wide held eight.
    constexpr int mostSharePerSetting = 4, mostSharePerPiece = 3;
    constexpr int framesPerSetting = 2;
    constexpr double widthsApartOfPieces = 4;
    constexpr double stepOfPiecesAtLeast = 1.05, stepOfPiecesAtMost = 1.08;

    SettingsShown shown;
    shown.most =
        std::ranges::max(settings, {}, [](const FocalLengthGroup& group) { return group.images.size(); }).images.size();
    shown.step = middleStepBetweenSettings(settings);
    shown.pieces = std::clamp(std::pow(widest, widthsApartOfPieces), stepOfPiecesAtLeast, stepOfPiecesAtMost);
    shown.nearlyOnePerShot = int(settings.size()) * framesPerSetting > imageCount || shown.step < shown.pieces;
    shown.fewAtEach =
        int(shown.most) * (shown.step < shown.pieces ? mostSharePerPiece : mostSharePerSetting) <= imageCount;
    return shown;
}

} // namespace

bool PanoramaMultiRow::settingsStillShown()
{
    auto& [told, pairs] = settingsToldFromScratch;
    if (pairs.empty() || !std::ranges::equal(told, images))
        return true;
    VxMatching::ImagePairsList fromScratch;
    for (VxMatching::MatchingImgPair& pair : pairs)
        fromScratch.push_back(&pair);
    const bool shown =
        settingsShownByLinksThatRemain(fromScratch, imageMatch.getPairsList(), images.size(), momentsShot(images));
    debug_message("Judged again without the links set aside, the pairs from scratch show %s",
                  shown ? "several focal settings, or none was set aside" : "the images at one focal setting");
    return shown;
}

bool PanoramaMultiRow::zoomTurnedForEachShotUnderOneTag(const std::vector<FocalLengthGroup>& named)
{
    // A tag may name the setting of a quarter of the frames at most, the pictures must refile most of them, and show
    // more settings than half as many as the frames, so that most frames lie at one of their own, or settings lying
    // nearer one another than a user would choose them. Frames of a zoom used at a few settings keep being refiled
    // beside the tag. Two rows of 12 shot anywhere between 24 and 40 mm came out as 9-11 groups 1.8-2.6 widths
    // apart, were refiled by them and torn by 0.2-0.9 degrees.
    const std::vector<double> filed = namedFocalLengths(images);
    if (!mayRefile(named, lensType()) || named.size() != 1 || options.config.focalMode == FocalMode::fixed ||
        std::ranges::find(filed, 0.0) != filed.end())
        return false;
    bool drifting = false;
    double widest = 1.1, bend = 0;
    const std::vector<FocalLengthGroup> settings =
        seenFocalLengthGroups(imageMatch.getPairsList(), images.size(), drifting, momentsShot(images),
                              /*settingsSeenBefore=*/false, /*oneSettingSeenBefore=*/false, &widest, nullptr, &bend);
    // Lengths that the pictures show stepping one way from frame to frame are a zoom turned while shooting: refiled
    // beside the tag, a ring whose zoom went from 24 to 50 mm was laid through one lens and came out 5 degrees off.
    if (drifting) {
        debug_message("Under one length that every file names, the pictures show the lengths drifting: each frame's "
                      "length is its own");
        return true;
    }
    const SettingsShown shown = settingsShown(settings, widest, images.size());
    if (!shown.nearlyOnePerShot) {
        debug_message("Under one length that every file names, the pictures show %d settings %.3f times wide, the "
                      "middle step between neighbouring ones %.3f (pieces of a zoom turned freely below %.3f): the "
                      "settings stand as the pictures show them",
                      int(settings.size()), widest, shown.step, shown.pieces);
        return false;
    }
    const size_t refiled = refiledBesideOneTag(imageMatch.getPairsList(), filed, settings, widest, bend).size();
    const bool turned = shown.fewAtEach && int(refiled) * 2 > images.size();
    debug_message("Under one length that every file names, the pictures show %d settings, the middle step between "
                  "neighbouring ones %.3f (pieces of a zoom turned freely below %.3f), the most at one of them %d "
                  "images, and refile %d of %d: %s",
                  int(settings.size()), shown.step, shown.pieces, int(shown.most), int(refiled), int(images.size()),
                  turned ? "the zoom was turned for nearly every shot, and each frame's length is its own"
                         : "the length stands where the pictures show no other");
    return turned;
}

bool PanoramaMultiRow::zoomTurnedForEachShotWithoutTags(const std::vector<FocalLengthGroup>& named)
{
    // Where no file names a length, the settings that the pictures show are the lenses, and pieces of a zoom turned
    // freely share lenses a group wide: three rows of ten 90-degree frames shot anywhere between 18 and 27 mm came out
    // as ten groups 2 % wide and were torn by half a degree, a ring of 16 between 28 and 40 mm by 0.14 degrees. Lengths
    // that drift already get a lens each, and two or three settings are a user's; a fisheye's and a scanner's scale
    // are judged otherwise.
    constexpr size_t fewestPieces = 3;
    if (named.size() != 1 || named.front().focalLength > 0 || isFisheye(lensType()) ||
        options.config.focalMode != FocalMode::automatic)
        return false;
    bool drifting = false;
    double widest = 1.1;
    const std::vector<FocalLengthGroup> settings =
        seenFocalLengthGroups(imageMatch.getPairsList(), images.size(), drifting, momentsShot(images),
                              /*settingsSeenBefore=*/false, /*oneSettingSeenBefore=*/false, &widest);
    if (drifting || settings.size() < fewestPieces)
        return false;
    const SettingsShown shown = settingsShown(settings, widest, images.size());
    const bool turned = shown.nearlyOnePerShot && shown.fewAtEach;
    debug_message("Where no file names a length, the pictures show %d settings %.3f times wide, the middle step "
                  "between neighbouring ones %.3f (pieces of a zoom turned freely below %.3f), the most at one of them "
                  "%d images: %s",
                  int(settings.size()), widest, shown.step, shown.pieces, int(shown.most),
                  turned ? "the zoom was turned for nearly every shot, and each frame's length is its own"
                         : "the settings stand as the pictures show them");
    return turned;
}

void PanoramaMultiRow::keepLensesAsLoaded()
{
    // The lenses as saved, by the images' groups, each with its length as a share of its images' diagonal.
    std::vector<std::vector<int>> saved;
    std::vector<double> lengths;
    for (int number = 0; number < images.size(); ++number) {
        const InputImage& image = *images[number];
        const int lens = image.stitchParams.alignGroup;
        if (lens < 0 || !image.projection.lens)
            return;
        if (size_t(lens) >= saved.size()) {
            saved.resize(size_t(lens) + 1);
            lengths.resize(size_t(lens) + 1, 0);
        }
        if (saved[size_t(lens)].empty()) {
            const tImageDimension& size = images.fullsize(number)->dimension();
            lengths[size_t(lens)] =
                tImageProjection::planeDistance(size, image.projection.orientation.fov, image.projection.lensType()) /
                size.diagonal();
        }
        saved[size_t(lens)].push_back(number);
    }
    if (isFisheye(lensType()) || saved.size() < 2 || std::ranges::any_of(saved, &std::vector<int>::empty) ||
        saved.front().front() != 0 ||
        !std::ranges::all_of(lengths, [](double length) { return std::isfinite(length) && length > 0; }))
        return;
    // Only images under one tag are parted so; lengths that the files name a little apart, as a zoom moved between
    // shots writes them, are told apart again by those lengths, and where the files name none, the pairs tell the
    // settings again from the lenses that the images were saved under.
    const auto lensOf = [this](int number) { return images[number]->stitchParams.alignGroup; };
    const std::vector<double> named = namedFocalLengths(images);
    const std::vector<FocalLengthGroup> filed = focalLengthGroups(images);
    bool parted = false;
    for (const FocalLengthGroup& group : filed) {
        const int first = group.images.front();
        if (std::ranges::all_of(group.images, [&](int number) { return lensOf(number) == lensOf(first); }))
            continue;
        if (named[size_t(first)] <= 0 || std::ranges::any_of(group.images, [&](int number) {
                return named[size_t(number)] != named[size_t(first)];
            }))
            return;
        parted = true;
    }
    if (!parted)
        return;
    // The files' lengths alone would put those images under one lens again, and a refinement's fewer points, which
    // scatter along a row by as much as the rows step, do not tell the settings apart as the alignment did: two
    // rows of a zoom under one tag, saved each through a lens of its own, came out doubled by the refinement after
    // the project was opened again.
    std::vector<VxRegistration::Refiling> refilings;
    for (const FocalLengthGroup& group : filed)
        for (const int number : group.images) {
            const int own = lensOf(number), ofFiles = lensOf(group.images.front());
            if (own == ofFiles)
                continue;
            refilings.push_back({.image = number,
                                 .named = named[size_t(number)],
                                 .seen = named[size_t(number)] * lengths[size_t(own)] / lengths[size_t(ofFiles)]});
        }
    refiledImages = std::move(refilings);
    settingsOfRowsFromScratch.assign(images.begin(), images.end());
    debug_message("The project keeps %d lenses, %d images filed under another length than their files name",
                  int(saved.size()), int(refiledImages.size()));
}

} // namespace vlx
