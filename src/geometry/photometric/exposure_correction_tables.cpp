/*
 * Rebuilds the tables that correct an image's pixels and hands out the light tables made from the
 * same model. A rebuild runs from the response curves to the output levels, then to the inverse
 * gains and last to the 8-bit tables, and each step reads what the earlier ones stored. With
 * vignetting there is one 8-bit set per radius step, without it a single set. Light tables are
 * made on demand under a lock, in a cache that copies of the model share until one of them
 * rebuilds.
 */
#include "geometry/photometric/exposure_correction.h"

#include "color/internal_cms.h"
#include "core/stream/stream_manager.h"
#include "geometry/photometric/byte_light_tables.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace vlx::VxRegistration {

struct ExposureCorrection::LightTableCache {
    /// The tables for one colour space. A vignetted image's take 0.77 MB, which counts against the stream images'
    /// budget for as long as they are kept, as the render's other memory does.
    struct Entry {
        // The members are initialised in the order of their declaration, so `tables` must stay
        // above `counted`, which asks it for its size.
        explicit Entry(tColorSpaceType colourSpace, std::unique_ptr<const ByteLightTables> built)
            : space(colourSpace), tables(std::move(built)), counted(tables->bytes())
        {
        }

        tColorSpaceType space;
        std::unique_ptr<const ByteLightTables> tables;
        VxRenderer::DiskStreamImgManager::CountedMemory counted;
    };

    std::mutex mutex;
    // Guarded by the mutex. Entries are held by pointer, so growth of the vector moves neither
    // them nor the tables that callers hold references to.
    std::vector<std::unique_ptr<Entry>> spaces;
    /// The entry asked for last, found without the lock: every row of a render asks, from every thread. Entries stay
    /// for as long as the cache.
    std::atomic<const Entry*> latest = nullptr;
};

namespace {

/// Keeps a wild polynomial from amplifying the corners without limit.
constexpr double smallestFalloff = 0.01;

} // namespace

float ExposureCorrection::getVignetting(double radius, const VignettingCoeffs& coeffs, double strength)
{
    // Strength scales the loss before the floor applies: a falloff of 0.6 at strength 0.5 gives 1
    // + 0.5 * (0.6 - 1) = 0.8.
    return static_cast<float>(std::max(smallestFalloff, 1 + strength * (vignettingFalloff(radius, coeffs) - 1)));
}

float ExposureCorrection::weightedFalloff(double radius) const
{
    const double strength = params_.correctionStrength;
    // Here the floor comes before the blend, unlike in getVignetting(): a polynomial value of -1
    // at strength 0.5 gives 0.5 + 0.5 * 0.01 = 0.505, not 0.01. The floor is the first argument of
    // std::max, so it also replaces a value that is not a number.
    const double falloff = std::max(smallestFalloff, vignettingFalloff(radius, params_.vignettingCoeffs));
    return static_cast<float>(1 - strength + strength * falloff);
}

float ExposureCorrection::levelScale() const
{
    // Relies on updateLevels() having put the white point above the black point; otherwise this
    // could divide by zero.
    return 255.0f / static_cast<float>(whitePoint_ - blackPoint_);
}

uint8_t ExposureCorrection::outputByte(float linear) const
{
    // Black 10 and white 240 turn a brightness of 0.5 into (127.5 - 10) * 255 / 230 = 130.3, which
    // is stored as 130.
    const float level =
        (interpolateLut(curves_.response, linear) * 255 - static_cast<float>(blackPoint_)) * levelScale();
    return level > 0 ? static_cast<uint8_t>(std::min(level + 0.5, 255.0)) : 0; // also for a curve that is not a number
}

void ExposureCorrection::updateLUTs()
{
    // A new cache rather than an emptied one, because copies of the model may still use the old
    // one with their unchanged parameters.
    lightTables_ = std::make_shared<LightTableCache>();
    curves_ = InvEMoR<float>(params_.emorParams);
    // Must follow the curves, which it reads, and precede the byte tables, whose outputByte()
    // needs the clamped levels.
    updateLevels();

    const float exposure = totalExposure();
    invTotalExposure_ = exposure == 0 ? 1 : 1 / exposure;
    invRedFactor_ = 1 / totalWB(whiteBalanceRed);
    invBlueFactor_ = 1 / totalWB(whiteBalanceBlue);

    if (hasVignetting()) {
        sampleLut(vignettingLut_, [this](float radius) { return weightedFalloff(radius); });
        updateVignettedByteLuts();
    } else {
        vignettingLut_.fill(1);
        // The null pointer is what sends byteLuts() to the single set that is filled next.
        vignettedLut8_.reset();
        updateByteLuts();
    }
}

void ExposureCorrection::updateLevels()
{
    // White is clamped first because it bounds black: 300 for both becomes 255 and 254, so the two
    // stay at least one level apart.
    whitePoint_ = std::clamp(whitePoint_, 1, 255);
    blackPoint_ = std::clamp(blackPoint_, 0, whitePoint_ - 1);
    const float black = static_cast<float>(blackPoint_) / 255;
    std::ranges::transform(curves_.response, outputLutFloat_.begin(),
                           [&](float brightness) { return clampToUnit((brightness - black) * levelScale()); });
}

void ExposureCorrection::updateByteLuts()
{
    for (int value = 0; value < 256; ++value) {
        const float linear = interpolateLut(curves_.inverse, static_cast<float>(value) / 255) * invTotalExposure_;
        exposureLut8_[channel::blue][value] = outputByte(linear * invBlueFactor_);
        exposureLut8_[channel::green][value] = outputByte(linear);
        exposureLut8_[channel::red][value] = outputByte(linear * invRedFactor_);
    }
}

void ExposureCorrection::updateVignettedByteLuts()
{
    // With neutral factors all three channels come out alike, so green is copied and two of three
    // curve lookups are saved.
    const bool whiteBalanceActive = invRedFactor_ != 1 || invBlueFactor_ != 1;
    auto rows = std::make_shared<VignettedByteLuts>();
    for (int row = 0; row < vignettingRows; ++row) {
        // Each row is computed for its inner edge: row 128 stands for radii from 0.5 up to
        // 129/256. Radius 1 falls into the last row.
        const float gain = invTotalExposure_ / weightedFalloff(static_cast<double>(row) / vignettingRows);
        auto& [blue, green, red] = (*rows)[row];
        for (int value = 0; value < 256; ++value) {
            const float linear = linearise(static_cast<uint8_t>(value)) * gain;
            green[value] = outputByte(linear);
            blue[value] = whiteBalanceActive ? outputByte(linear * invBlueFactor_) : green[value];
            red[value] = whiteBalanceActive ? outputByte(linear * invRedFactor_) : green[value];
        }
    }
    // The rows are replaced, not overwritten, since copies of the model may share the previous
    // ones.
    vignettedLut8_ = std::move(rows);
}

const ByteLightTables& ExposureCorrection::byteLightTables(const InternalCMS& cms) const
{
    LightTableCache& cache = *lightTables_;
    const tColorSpaceType space = cms.ldrColorSpace();
    // Acquire pairs with the release store below, so a thread that sees the pointer also sees the
    // finished entry behind it.
    if (const auto* latest = cache.latest.load(std::memory_order_acquire); latest && latest->space == space)
        return *latest->tables;

    const std::lock_guard lock(cache.mutex);
    auto& spaces = cache.spaces;
    auto built = std::ranges::find(spaces, space, [](const auto& entry) { return entry->space; });
    if (built == spaces.end()) {
        // Built with the lock held, so threads that ask for the same space at once wait for one
        // build instead of each making their own.
        auto tables = std::make_unique<const ByteLightTables>(*this, cms);
        spaces.push_back(std::make_unique<LightTableCache::Entry>(space, std::move(tables)));
        built = spaces.end() - 1;
    }
    cache.latest.store(built->get(), std::memory_order_release);
    return *(*built)->tables;
}

void ExposureCorrection::fill_exposure_lut(uint8_t* lut, float exposure, const EmorParams& emor)
{
    const InvEMoR<float> curves(emor);
    for (int value = 0; value < 256; ++value) {
        // An exposure of 2 halves the light. Levels, white balance and vignetting play no part
        // here.
        const float linear = interpolateLut(curves.inverse, static_cast<float>(value) / 255) / exposure;
        lut[value] = static_cast<uint8_t>(255 * interpolateLut(curves.response, linear));
    }
}

} // namespace vlx::VxRegistration
