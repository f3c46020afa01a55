/*
 * Evens out the brightness along a row of images and turns the settings into lookup tables. The
 * matching walks from left to right and gives an image a factor and a match table, which then
 * serves as the reference for its right neighbour. The overall correction reads those tables and
 * factors, so it has to run after the matching, and it leaves a common factor and levels in the
 * configuration. Total exposure joins these with the manual settings. The display tables are built
 * from that, so they have to be renewed after a setting changes.
 */
#include "model/single_row/exposure/exposure_correction.h"

#include "core/threads/thread_pool.h"
#include "geometry/photometric/exposure_correction.h"
#include "model/single_row/exposure/exposure_tables.h"
#include "photo/input_images.h"
#include "photo/options/pano_config.h"

#include <cmath>
#include <numeric>

namespace vlx::singlerow {
namespace {

using Lut8 = OldSRExposureCorrection::Lut8;
using VxRegistration::ExposureCorrection;

// The count runs in int, so stepping past the last entry, 255 or 65535, does not wrap.
template <class Table>
Table identity(Table table)
{
    std::iota(table.begin(), table.end(), 0);
    return table;
}

// Without a photometric model the exposure counts as 1, which leaves a product unchanged.
double imageExposure(const InputImage& image)
{
    return image.projection.exposure ? image.projection.exposure->imageExposure() : 1;
}

// Weights the brightness that the table gives a level by the pixels at that level. With 100 pixels
// at level 10 and 300 at level 20, the identity gives 7000 / 400 = 17.5. The histogram must not be
// empty, because the sum is divided by its total.
double meanGrey(const Histogram& histogram, const Lut8& table)
{
    double sum = 0;
    for (size_t level = 0; level < table.size(); ++level)
        sum += double(histogram.ch[Histogram::grey].bins[level]) * table[level];
    return sum / double(histogram.total);
}

/// The exposure, within two EV, that brings the mean grey of `own` to `target`, less a little: a full correction
/// would let errors add up along the row.
double matchExposure(const Histogram& own, double target)
{
    constexpr int candidates = 80;
    constexpr double strength = 0.92;

    double best = 1;
    int smallestGap = std::numeric_limits<int>::max();
    for (int k = 0; k < candidates; ++k) {
        // Steps of 0.05 EV from a factor of 4 down to about 0.26, with exactly 1 at k = 40. The
        // factor divides light, so the search goes from dark to bright.
        const double exposure = std::exp2(2 - 4.0 * k / candidates);
        // The gap is cut to whole grey levels, so 0.9 counts as 0. Among equal gaps the first
        // stays, which is the largest factor.
        if (const int gap = std::abs(int(meanGrey(own, fill_EmoR_Lut(exposure)) - target)); gap < smallestGap) {
            smallestGap = gap;
            best = exposure;
        }
    }
    // A best factor of 2 becomes 1.92.
    return std::lerp(1.0, best, strength);
}

} // namespace

// Overlap i lies between images i and i + 1, so the image at index 0 gets no factor here. The
// histograms of the warped overlaps must be filled beforehand.
void OldSRExposureCorrection::exposureMatch(const _panoconfig& config, const InputImages& images,
                                            std::span<const std::unique_ptr<Overlap>> overlaps)
{
    // The closing copy of a full circle has to stay like the first image.
    for (int i = 0; i < std::ssize(overlaps) - (config.is360 ? 1 : 0); ++i) {
        const Overlap& overlap = *overlaps[i];
        // A twentieth of the right image, 600000 pixels for 4000 x 3000, and at least one so that
        // the mean can be divided by the total. Below that, the right image keeps the factor and
        // table it had.
        const uint64_t fewestPixels =
            std::max<uint64_t>(1, uint64_t(overlap.right->width()) * overlap.right->height() / 20);
        if (overlap.warpedRightHistogram.total < fewestPixels)
            continue;

        const SingleRowInfo& left = overlap.left->info;
        const double target =
            meanGrey(overlap.warpedLeftHistogram, left.matchLutValid ? left.matchLut : identity(Lut8{}));
        setImageExposure(*images[i + 1], matchExposure(overlap.warpedRightHistogram, target));
        // Read back from the model, which holds a float, and which may be absent so that the
        // exposure stays 1. The table then agrees with the factor that totalExposure uses later.
        overlap.right->info.matchLut = fill_EmoR_Lut(imageExposure(*images[i + 1]));
        overlap.right->info.matchLutValid = true;
    }
}

void OldSRExposureCorrection::overallExposureCorrection(_panoconfig& config, const InputImages& images)
{
    // Histograms are taken through the match tables, so the levels found further down describe the
    // row after matching.
    parallelFor(0, images.size(), [&](int i) {
        PanoImage& work = *images.workImg(i);
        work.histogram.calculate(images[i]->projection.crop,
                                 work.info.matchLutValid ? work.info.matchLut.data() : nullptr);
    });

    // The first image was the reference. Now the row as a whole goes back to its mean exposure.
    double exposures = 0;
    for (const InputImage* image : images)
        exposures += imageExposure(*image);
    // The reciprocal of the mean: factors 1, 2 and 3 give 3 / 6 = 0.5, which turns them into 0.5,
    // 1 and 1.5 with a mean of 1.
    config.expCorrFactor = float(images.size() / exposures);
    Lut8 exposed;
    ExposureCorrection::fill_exposure_lut(exposed.data(), float(config.expCorrFactor), VxRegistration::default_emor);

    GreyLevels levels;
    for (const InputImage* image : images)
        levels.add(image->workImage->histogram, exposed);

    // The levels move a quarter of the way towards the darkest and the brightest percent.
    const LevelsWindow used{levels.blackPoint(), levels.whitePoint()};
    // A black point of 20 and a white point of 215 are stored as 5 and 245.
    config.blackLevel = used.weakened(25).black;
    config.whiteLevel = used.weakened(25).white;
}

// The parts multiply, and one that is switched off counts as 1. An overall factor of 0.5 at an
// amount of 50 contributes 0.75.
double OldSRExposureCorrection::totalExposure(const _panoconfig& config, const InputImage* image)
{
    const ExposureCorrection* model = image->projection.exposure.get();
    const double manual = (model ? model->getManualExposure() : 1) *
                          std::exp2(-config.manualOverallEV / ExposureCorrection::sliderStepsPerEV);
    const bool matched = config.expMatch && image->workImage->info.matchLutValid;
    return manual * (matched ? std::lerp(1.0, imageExposure(*image), config.expMatchAmount) : 1) *
           (config.expCorr ? std::lerp(1.0, config.expCorrFactor, config.expCorrAmount / 100) : 1);
}

double OldSRExposureCorrection::totalEV(const _panoconfig& config, const InputImage* image)
{
    // The exposure divides light, so a total of 4 is two stops darker and gives -2.
    return -std::log2(totalExposure(config, image));
}

Lut8 OldSRExposureCorrection::imgLUT(const _panoconfig& config, const InputImage* image)
{
    return image->projection.exposure ? fill_EmoR_Lut(totalExposure(config, image), LevelsWindow::of(config))
                                      : identity(Lut8{});
}

std::vector<uint16_t> OldSRExposureCorrection::imgLUT_16(const _panoconfig& config, const InputImage* image)
{
    return image->projection.exposure ? fill_EmoR_Lut_16(totalExposure(config, image), LevelsWindow::of(config))
                                      : identity(std::vector<uint16_t>(Pixel16::maxValue + 1));
}

void OldSRExposureCorrection::updateImgLUTsOld(const _panoconfig& config, const InputImages& images)
{
    for (const InputImage* image : images) {
        image->workImage->info.exposureLut = imgLUT(config, image);
        // Without a model the table is filled with the identity, but it is marked as not valid.
        image->workImage->info.exposureLutValid = image->projection.exposure != nullptr;
    }
}

} // namespace vlx::singlerow
