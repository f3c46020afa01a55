#include "core/stream/stream_manager.h"
#include "core/threads/task_threads.h"
#include "core/threads/thread_start.h"
#include "geometry/photometric/exposure_correction.h"
#include "render/blend/plain/fmb_blend_v2.h"
#include "render/blend/stripes/level_data.h"
#include "support/blend_rig.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace vlx::VxRenderer {
namespace {

using namespace test;

std::unique_ptr<StreamImage> asBytes(const std::unique_ptr<StreamImage>& image)
{
    return Blender::convertResult(image.get(), tPixelType::rgba8, InternalCMS::default_sRGB, 0, false);
}

float greenAt(const StreamImage& image, int x, int y)
{
    return pixelOf<PixelHalf>(image, x, y)[channel::green];
}

void setStripes(BlenderOptions& options, int rows)
{
    options.stripeMode = rows > 0;
    options.maxStripeHeight = rows;
}

class StripeBlend : public testing::Test, public BlendRig {
protected:
    StripeBlend() { options.minLevelSize = {4, 4}; }

    void addRing(double pitchStep = 0)
    {
        for (int i = 0; i < 6; ++i)
            add(60 * i, pitchStep * (i % 3 - 1), 100, texture);
    }
};

TEST_F(StripeBlend, OneLayerComesBackAsItsDirectProjection)
{
    addRing();
    layers.steps = {{{0, 1, 2, 3, 4, 5}}};
    const struct {
        int width, height;
        double span;
        int stripeRows;
    } cases[] = {{333, 131, 120, 16}, {333, 131, 120, 37}, {320, 128, 120, 0}, {901, 125, 360, 37}, {7, 6, 20, 4}};
    for (const auto& c : cases) {
        const tImageSection section = band(0, c.span, c.width, c.height);
        setStripes(options, c.stripeRows);
        const auto direct = asBytes(blend(section, c.width, c.height, tPreviewType::unblended));
        ASSERT_GT(pixelOf<Pixel8>(*direct, c.width - 1, c.height - 1)[1], 0);
        EXPECT_LE(largestDifference(*asBytes(blend(section, c.width, c.height)), *direct), 2)
            << c.width << ' ' << c.stripeRows;
        FmbBlendV2 plain(options, status, masks);
        EXPECT_LE(largestDifference(*asBytes(render(plain, section, c.width, c.height)), *direct), 2)
            << c.width << ' ' << c.stripeRows;
    }
}

TEST_F(StripeBlend, StripeHeightAndThreadCountChangeNoPixel)
{
    addRing(/*pitchStep=*/35);
    options.fillGaps = tInpaintMethod::inpaint;
    const tImageSection sphere = band(0, 360, 502, 251);
    for (const hdr::tHdrMode mode : {hdr::hdrOff, hdr::hdrSingleImageFusion}) {
        options.hdrMode = mode;
        setStripes(options, 0);
        const auto whole = blend(sphere, 502, 251);
        for (const int rows : {2, 16, 37}) {
            setStripes(options, rows);
            EXPECT_TRUE(samePixels(*blend(sphere, 502, 251), *whole)) << mode << ' ' << rows;
        }
        ThreadPool::pool.exit();
        EXPECT_TRUE(samePixels(*blend(sphere, 502, 251), *whole));
        initMultiThreading();
    }
}

TEST_F(StripeBlend, AThreadForTheBlocksAheadThatCannotBeMadeFailsNoBlendAndChangesNoPixel)
{
    addRing(/*pitchStep=*/35);
    const tImageSection sphere = band(0, 360, 502, 251);
    setStripes(options, 16);
    const auto ahead = blend(sphere, 502, 251);
    ASSERT_TRUE(ahead);
    threadsLeftForTesting = 0;
    std::unique_ptr<StreamImage> refused;
    EXPECT_NO_THROW(refused = blend(sphere, 502, 251));
    threadsLeftForTesting = -1;
    ASSERT_TRUE(refused);
    EXPECT_TRUE(samePixels(*refused, *ahead));
}

TEST_F(StripeBlend, StripeHeightChangesNoPixelWhereStepsThatEndAtDifferentRowsOverlap)
{
    // One step for each photograph; their rows end at three different heights, and up to three of them overlap. A
    // step that ends inside a stripe must still merge each level after the steps before it.
    addRing(/*pitchStep=*/35);
    constexpr int width = 502, height = 251;
    layers.steps = {{{0}}, {{1}}, {{2}}, {{3}}, {{4}}, {{5}}};
    for (int step = 1; step < 6; ++step) {
        auto seam = std::make_unique<StreamImage>(width / 2, height / 2, tPixelType::gray8);
        paint(*seam, [step](int x, int y) { return uint8_t((x * 7 + y * 3 * step) % 251 < 120 ? 255 : 0); });
        masks.emplace_back(std::move(seam), trect{}, true, 1);
    }
    const tImageSection sphere = band(0, 360, width, height);
    enum class Blend { plain, multiBand, fused };
    const auto blendWith = [&](Blend kind) {
        options.hdrMode = kind == Blend::fused ? hdr::hdrSingleImageFusion : hdr::hdrOff;
        FmbBlendV2 plain(options, status, masks);
        return kind == Blend::plain ? render(plain, sphere, width, height) : blend(sphere, width, height);
    };
    for (const bool adaptive : {false, true})
        for (const Blend kind : {Blend::plain, Blend::multiBand, Blend::fused}) {
            options.adaptive = adaptive;
            setStripes(options, 0);
            const auto whole = blendWith(kind);
            for (const int rows : {2, 16, 37, 128}) {
                setStripes(options, rows);
                EXPECT_TRUE(samePixels(*blendWith(kind), *whole)) << adaptive << ' ' << int(kind) << ' ' << rows;
            }
        }
}

TEST(StripeHeight, StripesThinUntilTheirPyramidRowsFitIntoASixthOfTheBudget)
{
    // A row of 6000 pixels of 8 bytes, at all levels of an input and the result pyramid: 6000 * 8 * 4 / 3 * 2 bytes.
    const BlenderOptions options;
    ASSERT_EQ(getBpp(options.levelPixelType), 8);
    constexpr int64_t rowBytes = 128000;
    const struct {
        int64_t budget;
        int stackSize;
        int rows;
    } cases[] = {{int64_t{1} << 40, 1, 2048}, // as without a limit
                 {int64_t{1} << 40, 3, 1024},
                 {6 * rowBytes * 500, 1, 500},
                 {6 * rowBytes * 500, 3, 250}, // twice the pyramids
                 {6 * rowBytes * 10, 1, 128}}; // never thinner than the widest outputs' stripes
    for (const auto& c : cases) {
        DiskStreamImgManager::setBudget(c.budget);
        EXPECT_EQ(stripeHeight(options, 6000, 20000, c.stackSize), c.rows) << c.budget << ' ' << c.stackSize;
    }
    DiskStreamImgManager::updateAllowedMemoryBlocks();
}

TEST_F(StripeBlend, TwoGreysMeetSmoothlyWithoutFringesAlsoAcrossTheBorder)
{
    constexpr int width = 1440, height = 160;
    constexpr float dark = 0.2f, light = 0.4f;
    addFlat(320, 120, dark);
    addFlat(40, 120, light);
    layers.steps = {{{0}}, {{1}}};
    options.completionColor.setEmpty();
    for (const bool withMask : {false, true}) {
        options.adaptive = withMask;
        if (withMask) {
            auto seam = std::make_unique<StreamImage>(width / 2, height / 2, tPixelType::gray8);
            paint(*seam, [](int x, int) { return uint8_t(x < 10 || x > width / 4 ? 255 : 0); });
            masks.emplace_back(std::move(seam), trect{}, true, 1);
        }
        const auto result = blend(band(0, 360, width, height), width, height);
        for (int y = 0; y < height; y += 7) {
            for (int x = -380; x < 380; ++x) {
                const float value = greenAt(*result, (x + width) % width, y);
                ASSERT_TRUE(value > dark * 0.98f && value < light * 1.02f) << x << ' ' << y << ' ' << value;
                ASSERT_LT(std::abs(value - greenAt(*result, (x + 1 + width) % width, y)), (light - dark) / 10)
                    << x << ' ' << withMask;
            }
        }
        const int seamColumn = withMask ? 20 : 0;
        EXPECT_NEAR(greenAt(*result, seamColumn, height / 2), 0.29, 0.025) << withMask;
        EXPECT_TRUE(pixelOf<PixelHalf>(*result, width / 2, 0).isEmpty());
    }
}

TEST_F(StripeBlend, EachPreviewKindJoinsAnOverlapByItsOwnRule)
{
    // 0.2 covers yaw 40 to 160 and 0.4 yaw 120 to 240, at two columns a degree.
    addFlat(100, 120, 0.2f);
    addFlat(180, 120, 0.4f);
    const auto across = [&](tPreviewType type) {
        layers.steps.clear();
        layers.update(type, -1);
        const auto result = blend(band(0, 360, 720, 160), 720, 160, type);
        std::map<int, float> values;
        for (int yaw = 110; yaw <= 170; ++yaw)
            values[yaw] = greenAt(*result, 2 * yaw, 80);
        return values;
    };
    const auto rises = [](const std::map<int, float>& values, float steepest) {
        return std::ranges::adjacent_find(values, [&](const auto& a, const auto& b) {
                   return b.second < a.second - 1e-3f || b.second > a.second + steepest;
               }) == values.end();
    };

    // The picture rendered first keeps the overlap, with a hard edge, also when each picture is a step of its own.
    for (const auto& [yaw, value] : across(tPreviewType::unblended))
        EXPECT_NEAR(value, yaw < 120 ? 0.2f : 0.4f, 2e-3) << yaw;
    layers.steps = {{{0}}, {{1}}};
    const auto stepByStep = blend(band(0, 360, 720, 160), 720, 160, tPreviewType::unblended);
    for (int yaw = 110; yaw <= 155; ++yaw)
        EXPECT_NEAR(greenAt(*stepByStep, 2 * yaw, 80), 0.2f, 2e-3) << yaw;
    const auto averaged = across(tPreviewType::averaged);
    for (int yaw = 125; yaw <= 155; ++yaw)
        EXPECT_NEAR(averaged.at(yaw), 0.3f, 5e-3) << yaw;

    const auto feathered = across(tPreviewType::linear);
    EXPECT_TRUE(rises(feathered, 0.02f));
    EXPECT_NEAR(feathered.at(125), 0.2f, 2e-3);
    EXPECT_NEAR(feathered.at(140), 0.3f, 0.01);
    EXPECT_NEAR(feathered.at(155), 0.4f, 2e-3);

    // Across several bands: a wider and gentler transition.
    const auto multiBand = across(tPreviewType::multiBand);
    EXPECT_TRUE(rises(multiBand, 0.01f));
    EXPECT_GT(multiBand.at(125), 0.21f);
    EXPECT_LT(multiBand.at(155), 0.39f);
}

TEST_F(StripeBlend, GapsAreInpaintedOrTakeTheCompletionColour)
{
    addFlat(40, 60, 0.3f);
    const tImageSection section = band(0, 240, 481, 200);
    for (const tPixelType type : {tPixelType::rgbaHalf, tPixelType::rgbaFloat, tPixelType::rgbaSigned16}) {
        options.levelPixelType = type;
        options.fillGaps = tInpaintMethod::completionColor;
        options.completionColor = {0, 0, 0xFFFF, 0};
        const auto filled = asBytes(blend(section, 481, 200));
        const Pixel8 covered = pixelOf<Pixel8>(*filled, 80, 100);
        EXPECT_NEAR(covered[1], 149, 4);
        EXPECT_EQ(pixelOf<Pixel8>(*filled, 400, 10), (Pixel8{0, 0, 255, 0}));

        options.fillGaps = tInpaintMethod::inpaint;
        const auto inpainted = asBytes(blend(section, 481, 200));
        paint(*filled, [&](int, int) { return covered; });
        EXPECT_LE(largestDifference(*inpainted, *filled), 2);
        EXPECT_EQ(pixelOf<Pixel8>(*inpainted, 480, 199)[channel::alpha], 0);
    }
}

TEST_F(StripeBlend, FusingABracketKeepsDetailInShadowsAndHighlights)
{
    const auto scene = [](int x, int y) { return (x < imageWidth / 2 ? 0.01f : 2.0f) * (y / 8 % 2 ? 1.0f : 1.6f); };
    for (const float gain : {1 / 8.0f, 1.0f, 12.0f})
        add(180, 0, 60, [&](int x, int y) { return grey(std::min(scene(x, y) * gain, 1.0f)); });
    const auto bandContrast = [&](const StreamImage& image, int x) {
        float low = 1, high = 0;
        for (int y = 40; y < 80; ++y) {
            low = std::min(low, greenAt(image, x, y));
            high = std::max(high, greenAt(image, x, y));
        }
        return high - low;
    };
    layers.steps = {{{0}, {1}, {2}}};
    options.hdrMode = hdr::hdrExposureFusion;
    const auto fused = blend(band(152, 208, 160, 120), 160, 120);
    EXPECT_GT(bandContrast(*fused, 20), 4 * 0.006f); // the middle exposure has 0.006 ...
    EXPECT_GT(bandContrast(*fused, 140), 0.08f);     // ... and is clipped here
}

TEST_F(StripeBlend, AClippedSkyStaysWhiteAndGivesWayToTheBlueOfAnOverlappingImage)
{
    // The second image had four times the exposure, and recorded the blue sky of the first as white.
    add(150, 0, 100, [](int, int) { return Pixel8{240, 170, 90, 0}; });
    add(210, 0, 100, [](int, int) { return Pixel8{255, 255, 255, 0}; });
    images[1]->projection.exposure->setParameters(nullptr, VxRegistration::default_emor, 4, nullptr);
    layers.steps = {{{0}}, {{1}}};
    const auto result = asBytes(blend(band(100, 260, 320, 120), 320, 120));
    const auto at = [&](double yaw) { return pixelOf<Pixel8>(*result, int(2 * (yaw - 100)), 60); };

    const Pixel8 overlap = at(180), clipped = at(250);
    EXPECT_GT(overlap[channel::blue] - overlap[channel::red], 100) << int(overlap[0]) << ' ' << int(overlap[2]);
    for (const int c : {channel::blue, channel::green, channel::red})
        EXPECT_GE(clipped[c], 250) << c;
}

TEST_F(StripeBlend, TheExposuresOfAStackAreMergedWithOneWhiteBalance)
{
    // The darker exposure alone recorded the blue sky; the brighter one, four times as long, has white.
    add(180, 0, 60, [](int, int) { return Pixel8{250, 220, 195, 0}; });
    add(180, 0, 60, [](int, int) { return Pixel8{255, 255, 255, 0}; });
    const auto fit = [&](int image, float exposure, float red) {
        auto& model = *images[image]->projection.exposure;
        const VxRegistration::WhiteBalance whiteBalance{red, 1, 1 / red};
        model.setParameters(nullptr, VxRegistration::default_emor, exposure, &whiteBalance);
        model.setManualAndGlobalParams(1, 1, 1, 0, 255, {1, 1, 1}, /*imageWhiteBalanceEnabled=*/true);
    };
    layers.steps = {{{0}, {1}}};
    hdrProperties.stackCount = 1;
    hdrProperties.maxStackSize = 2;
    hdrProperties.stacks = {{0, 1}};
    options.hdrMode = hdr::hdrMerge;
    const auto skyAt = [&](float darkRed, float brightRed) {
        fit(0, 1, darkRed);
        fit(1, 4, brightRed);
        const auto merged = blend(band(170, 190, 40, 20), 40, 20);
        return toFloat4(pixelOf<PixelHalf>(*merged, 20, 10));
    };

    // Only the mean of what the fit found between the two is taken out, and here that is nothing.
    const Float4 neutral = skyAt(1, 1), opposed = skyAt(0.8f, 1.25f);
    for (const int c : {channel::blue, channel::green, channel::red})
        EXPECT_NEAR(opposed[c] / opposed[channel::green], neutral[c] / neutral[channel::green], 0.01) << c;
    EXPECT_GT(neutral[channel::blue], 1.2f * neutral[channel::red]);
}

/// The sky of a bracket of two exposures at `yaw`, 60 degrees wide, of which the darker one alone recorded the blue,
/// `sky`; the brighter one has white.
void addBracket(BlendRig& rig, double yaw, Pixel8 sky = {250, 220, 195, 0})
{
    rig.add(yaw, 0, 60, [sky](int, int) { return sky; });
    rig.add(yaw, 0, 60, [](int, int) { return Pixel8{255, 255, 255, 0}; });
    rig.images.back()->projection.exposure->setParameters(nullptr, VxRegistration::default_emor, 4, nullptr);
    const int first = int(rig.images.size()) - 2;
    rig.hdrProperties.stacks.push_back({first, first + 1});
    rig.hdrProperties.stackCount = int(rig.hdrProperties.stacks.size());
    rig.hdrProperties.maxStackSize = 2;
}

/// Adds a frame at the brighter exposure, with the white sky, whose pixels left of `fromYaw` are left to a bracket,
/// as the render leaves them.
void addFrameBeside(BlendRig& rig, double yaw, double fromYaw)
{
    InputImage& frame = rig.add(yaw, 0, 60, [](int, int) { return Pixel8{255, 255, 255, 0}; });
    frame.projection.exposure->setParameters(nullptr, VxRegistration::default_emor, 4, nullptr);
    const int covered =
        std::clamp(int(std::lround((fromYaw - yaw + 30) / 60 * BlendRig::imageWidth)), 0, BlendRig::imageWidth);
    for (int y = 0; y < BlendRig::imageHeight; ++y)
        for (int x = 0; x < covered; ++x)
            frame.fullImage->row<Pixel8>(y)[x].setEmpty();
}

int colourDistance(const Pixel8& a, const Pixel8& b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

TEST_F(StripeBlend, ABracketKeepsItsSkyBesideASingleFrameThatClippedIt)
{
    options.minLevelSize = {8, 8};
    options.hdrMode = hdr::hdrExposureFusion;
    addBracket(*this, 180);
    addFrameBeside(*this, 205, 210);
    const auto blended = [&](ProjectionSteps steps) {
        layers.steps = std::move(steps);
        return asBytes(blend(band(100, 260, 320, 120), 320, 120));
    };
    const auto at = [](const StreamImage& image, double yaw) {
        return pixelOf<Pixel8>(image, int(2 * (yaw - 100)), 60);
    };
    const struct {
        tPixelType levels;
        int stripeRows;
    } cases[] = {{tPixelType::rgbaHalf, 0},
                 {tPixelType::rgbaHalf, 16},
                 {tPixelType::rgbaSigned16, 0},
                 {tPixelType::rgbaSigned16, 24}};
    for (const auto& c : cases) {
        options.levelPixelType = c.levels;
        setStripes(options, c.stripeRows);
        const auto alone = blended({{{0}, {1}}});
        const auto beside = blended({{{2}}, {{0}, {1}}}); // as they are grouped: the single frames first

        // Up to its last pixel, where its own weight fades, and beyond which only the frame shows: what the frame
        // recorded on the coarse levels past the bracket's edge reaches into the frame's pixels, not into the
        // bracket's.
        for (double yaw = 150; yaw < 210; yaw += 1)
            EXPECT_LE(colourDistance(at(*beside, yaw), at(*alone, yaw)), 3) << yaw << " " << c.stripeRows;
        for (const int ch : {channel::blue, channel::green, channel::red})
            EXPECT_GE(at(*beside, 230)[ch], 250) << ch << " " << c.stripeRows;
    }
}

TEST_F(StripeBlend, BracketsBesideSingleFramesMergeWithEachOtherAsWithoutThem)
{
    options.minLevelSize = {8, 8};
    options.hdrMode = hdr::hdrExposureFusion;
    addBracket(*this, 150);
    addBracket(*this, 190, {200, 180, 160, 0});
    addFrameBeside(*this, 245, 220);
    const auto blended = [&](ProjectionSteps steps) {
        layers.steps = std::move(steps);
        return asBytes(blend(band(100, 280, 360, 120), 360, 120));
    };
    const auto brackets = blended({{{0}, {1}}, {{2}, {3}}});
    const auto all = blended({{{4}}, {{0}, {1}}, {{2}, {3}}});
    const auto at = [](const StreamImage& image, double yaw) {
        return pixelOf<Pixel8>(image, int(2 * (yaw - 100)), 60);
    };
    for (double yaw = 122; yaw < 196; yaw += 2)
        EXPECT_LE(colourDistance(at(*all, yaw), at(*brackets, yaw)), 3) << yaw;
}

/// What a camera of `model`'s response records at `factor` times the exposure that gave `value`.
uint8_t recordedAt(const VxRegistration::ExposureCorrection& model, uint8_t value, float factor)
{
    const float light = model.linearise(value) * factor;
    return light >= 1 ? 255 : uint8_t(std::lround(255 * interpolateLut(model.getEMoRLUT(), light)));
}

/// Fuses a bracket at yaw 180 of `exposed(1)` and `exposed(4)` with a frame at yaw 235 of `frameAt`, shot at `single`
/// times the darker exposure, which leaves to the bracket what both show, as a render has it do. The band from yaw 100
/// to 280 at two pixels a degree.
template <class Exposed, class FrameAt>
std::unique_ptr<StreamImage> fusedBesideBracket(const Exposed& exposed, const FrameAt& frameAt, float single)
{
    BlendRig rig;
    rig.options.minLevelSize = {8, 8};
    rig.options.hdrMode = hdr::hdrExposureFusion;
    rig.add(180, 0, 60, exposed(1));
    rig.add(180, 0, 60, exposed(4))
        .projection.exposure->setParameters(nullptr, VxRegistration::default_emor, 4, nullptr);
    rig.hdrProperties.stacks = {{0, 1}, {2}};
    rig.hdrProperties.stackCount = 1;
    rig.hdrProperties.maxStackSize = 2;
    InputImage& frame = rig.add(235, 0, 60, frameAt);
    frame.projection.exposure->setParameters(nullptr, VxRegistration::default_emor, single, nullptr);
    for (int y = 0; y < BlendRig::imageHeight; ++y)
        for (int x = 0; x < BlendRig::imageWidth / 12; ++x)
            frame.fullImage->row<Pixel8>(y)[x].setEmpty();
    rig.layers.steps = {{{2}}, {{0}, {1}}};
    return asBytes(rig.blend(band(100, 280, 360, 120), 360, 120));
}

/// A view of sky over a pale front over a wall, as a camera of the default response records it at `factor` times the
/// exposure that records the sky as {250, 220, 195}. Only the darkest exposure holds the sky; at four times it the
/// front is just short of white, where it may have clipped.
auto skyFrontAndWall()
{
    const VxRegistration::ExposureCorrection& camera = *RenderImage::emptyProjection().exposure;
    uint8_t pale = 0;
    while (recordedAt(camera, pale, 4) < 242)
        ++pale;
    const Pixel8 sky{250, 220, 195, 0}, front{pale, pale, pale, 0}, wall{70, 90, 120, 0};
    return [&camera, sky, front, wall](float factor) {
        return [&camera, sky, front, wall, factor](int, int y) {
            const int band = y * 3 / BlendRig::imageHeight;
            const Pixel8& dark = band == 0 ? sky : band == 1 ? front : wall;
            return Pixel8{recordedAt(camera, dark[0], factor), recordedAt(camera, dark[1], factor),
                          recordedAt(camera, dark[2], factor), 0};
        };
    };
}

Pixel8 pixelAtYaw(const StreamImage& image, double yaw, int y)
{
    return pixelOf<Pixel8>(image, int(2 * (yaw - 100)), y);
}

TEST(StripeBlendOfBrackets, ASingleFrameBesideABracketShowsWhatTheBracketShowsOfTheSameLight)
{
    // A frame beside a bracket, shot at one of the bracket's exposures. Brought alone to the panorama's brightness,
    // the darker frame turned the sky white, as the bracket does not. The brighter frame's shorter exposures must
    // still darken the front as the bracket's darker exposure shows it, or the front is washed out in the frame's part.
    const auto exposed = skyFrontAndWall();
    constexpr int skyRow = 20, frontRow = 60, wallRow = 100;
    for (const float single : {1.0f, 4.0f}) {
        const auto blended = fusedBesideBracket(exposed, exposed(single), single);

        EXPECT_LE(colourDistance(pixelAtYaw(*blended, 250, wallRow), pixelAtYaw(*blended, 175, wallRow)), 6) << single;
        EXPECT_LE(colourDistance(pixelAtYaw(*blended, 250, frontRow), pixelAtYaw(*blended, 175, frontRow)), 6)
            << single;
        if (single == 1) {
            EXPECT_LE(colourDistance(pixelAtYaw(*blended, 250, skyRow), pixelAtYaw(*blended, 175, skyRow)), 6);
        }
        EXPECT_LT(pixelAtYaw(*blended, 175, skyRow)[channel::red], 235) << single;
    }
}

TEST(StripeBlendOfBrackets, ASingleFrameBesideABracketKeepsTheHueOfASkinToneThatItClippedInRed)
{
    // A skin tone growing brighter downwards, which the frame two stops over the darker exposure clips in red
    // from about two thirds of the way down, but not in green or blue. Its shorter exposures held red at white there,
    // and as the fusion turned to them the skin came out ever greyer and less red than the bracket shows it.
    const VxRegistration::ExposureCorrection& camera = *RenderImage::emptyProjection().exposure;
    const auto exposed = [&camera](float factor) {
        return [&camera, factor](int, int y) {
            const float light = factor * 0.1f * std::exp2(2.0f * float(y) / BlendRig::imageHeight);
            const auto recorded = [&](float share) {
                const float value = light * share;
                return value >= 1 ? uint8_t(255)
                                  : uint8_t(std::lround(255 * interpolateLut(camera.getEMoRLUT(), value)));
            };
            Pixel8 skin{};
            skin[channel::red] = recorded(1);
            skin[channel::green] = recorded(0.6f);
            skin[channel::blue] = recorded(0.42f);
            return skin;
        };
    };
    const auto blended = fusedBesideBracket(exposed, exposed(4), 4);

    int worst = 0;
    for (int y = 80; y <= 100; ++y) {
        const Pixel8 bracket = pixelAtYaw(*blended, 175, y), single = pixelAtYaw(*blended, 250, y);
        worst = std::max(worst, colourDistance(single, bracket));
        EXPECT_GE(single[channel::red] + 3, int(bracket[channel::red])) << y;
    }
    EXPECT_LE(worst, 4);
}

TEST(StripeBlendOfBrackets, ASingleFrameBesideABracketKeepsClippedAreasWhiteAndBrightOnesDarkenedDespiteNoise)
{
    // The frame, two stops over the darker exposure, records the sky as white and the front just short of it. Noise
    // leaves one sky value in sixteen short of white, in all channels or in red alone, and lifts as many of the
    // front's past white. Judged value by value, the sky came out speckled with grey or cyan in the frame's part,
    // darker than the frame recorded it anywhere, and the front speckled with white.
    const auto exposed = skyFrontAndWall();
    const auto darkest = [](const Pixel8& pixel) { return std::min({pixel[0], pixel[1], pixel[2]}); };
    const auto plain = fusedBesideBracket(exposed, exposed(4), 4);
    for (const Pixel8 skyNoise : {Pixel8{240, 240, 240, 0}, Pixel8{255, 255, 240, 0}, Pixel8{255, 255, 236, 0}}) {
        const auto noisy = [clean = exposed(4), skyNoise](int x, int y) {
            if (x % 4 != 1 || y % 4 != 1)
                return clean(x, y);
            return y * 3 / BlendRig::imageHeight == 0 ? skyNoise : Pixel8{252, 252, 252, 0};
        };
        const auto blended = fusedBesideBracket(exposed, noisy, 4);

        int skyDarkest = 255, frontLifted = 0;
        for (double yaw = 236; yaw <= 252; yaw += 0.5) {
            for (int y = 18; y <= 32; ++y)
                skyDarkest = std::min<int>(skyDarkest, darkest(pixelAtYaw(*blended, yaw, y)));
            for (int y = 48; y <= 72; ++y)
                frontLifted =
                    std::max(frontLifted, darkest(pixelAtYaw(*blended, yaw, y)) - darkest(pixelAtYaw(*plain, yaw, y)));
        }
        EXPECT_GE(skyDarkest, 236) << int(skyNoise[channel::red]);
        EXPECT_LE(frontLifted, 6) << int(skyNoise[channel::red]);
    }
}

/// Copies every row of the result at the moment the blend says that it is finished.
class RowRecorder : public FinishedRows {
public:
    void finished(StreamImage& result, int rows) override
    {
        EXPECT_TRUE(!image || image == &result);
        image = &result;
        counts.push_back(rows);
        for (int y = int(copies.size()); y < rows; ++y) {
            const LockedRow<const uint8_t> row(result, y);
            copies.emplace_back(row.data(), row.data() + size_t(result.width()) * getBpp(result.pixelType()));
        }
    }
    void abandoned() override { ++abandonments; }

    /// Whether each copy still equals the row of the final result.
    bool rowsStayedAsPassedOn(StreamImage& result) const
    {
        for (int y = 0; y < std::ssize(copies); ++y) {
            const LockedRow<const uint8_t> row(result, y);
            if (!std::equal(copies[y].begin(), copies[y].end(), row.data()))
                return false;
        }
        return true;
    }

    const StreamImage* image = nullptr;
    std::vector<int> counts;
    std::vector<std::vector<uint8_t>> copies;
    int abandonments = 0;
};

TEST_F(StripeBlend, RowsPassedOnWhileTheStripesGoByAreFinalAndTheSameAsAtTheEnd)
{
    const tImageSection sphere = band(0, 360, 400, 200);
    setStripes(options, 16);
    const auto comparePassedOn = [&](const char* scene) {
        SCOPED_TRACE(scene);
        layers.valid = false;
        status.finishedRows = nullptr;
        const auto atTheEnd = blend(sphere, 400, 200);
        RowRecorder recorder;
        status.finishedRows = &recorder;
        const auto result = blend(sphere, 400, 200);
        ASSERT_TRUE(result);
        EXPECT_TRUE(samePixels(*result, *atTheEnd));
        EXPECT_EQ(recorder.copies.size(), 200u);
        EXPECT_TRUE(recorder.rowsStayedAsPassedOn(*result));
        EXPECT_TRUE(std::ranges::is_sorted(recorder.counts));
        ASSERT_FALSE(layers.steps.empty());
        EXPECT_LT(recorder.counts.front(), 150);
        // What is left for the end also goes out in parts, so that the saver need not wait for all of it.
        ASSERT_GE(recorder.counts.size(), 2u);
        if (options.fillGaps != tInpaintMethod::inpaint) {
            EXPECT_GE(recorder.counts.end()[-2], 200 - 16);
        }
        EXPECT_EQ(recorder.abandonments, 0);
    };

    // The south has a hole as large as a pixel of the top level, which inpainting fills from rows that the early
    // collapse has already used, one of them pulled toward the pole's mean.
    for (int i = 0; i < 6; ++i)
        add(60 * i, 40, 100, texture);
    add(0, 90, 100, texture);
    options.fillGaps = tInpaintMethod::completionColor;
    comparePassedOn("completion colour");
    options.fillGaps = tInpaintMethod::none;
    comparePassedOn("no filling");
    options.fillGaps = tInpaintMethod::inpaint;
    comparePassedOn("inpainted hole");

    // Photographs all round.
    for (int i = 0; i < 6; ++i)
        add(60 * i, -40, 100, texture);
    add(0, -90, 100, texture);
    comparePassedOn("the whole sphere");

    // Merged rows that have gone to the swap files before the collapse rebuilds them are read back while the last
    // step of a stripe blends.
    DiskStreamImgManager::setBudget(1 << 20);
    comparePassedOn("the whole sphere within a small budget");
    DiskStreamImgManager::updateAllowedMemoryBlocks();
}

/// Takes each row once as it is passed on and gives it up at once, as a saver going from the top down does; and notes
/// each time the blocks that it gave up before and that have come back into memory or gone to the swap file since.
class RowTaker : public RowRecorder {
public:
    void finished(StreamImage& result, int rows) override
    {
        RowRecorder::finished(result, rows);
        kept += blocksKept(result);
        result.giveUpRows(0, rows);
        givenUp = rows;
    }

    /// The blocks that lie wholly among the rows given up so far and still hold their content somewhere.
    int blocksKept(const StreamImage& result) const
    {
        const int step = result.linesPerBlock();
        int count = 0;
        for (int y = 0; y < result.height() && std::min(y + step, result.height()) <= givenUp; y += step)
            count += result.isResident(y) || result.isInSwapFile(y) ? 1 : 0;
        return count;
    }

    int givenUp = 0;
    int kept = 0;
};

TEST_F(StripeBlend, RowsPassedOnAndGivenUpAreNeitherSwappedOutNorReadAgainWithinASmallBudget)
{
    // Four blocks in the result, with stripes that end on their edges, and a budget that the result alone fills: the
    // rows given up make the room for the rows below them and for the coarser levels, so that none of the result goes
    // to the swap files, where the blocks passed on would go first if they stayed.
    constexpr int width = 2048, height = 1024;
    constexpr int64_t budget = 32 << 20;
    const tImageSection sphere = band(0, 360, width, height);
    setStripes(options, 16);
    options.levelPixelType = tPixelType::rgbaFloat;
    for (int i = 0; i < 6; ++i)
        add(60 * i, 0, 100, texture);
    add(0, 90, 100, texture);
    add(0, -90, 100, texture);
    const auto inMemory = blend(sphere, width, height);
    ASSERT_TRUE(inMemory);
    ASSERT_GE(int64_t(inMemory->bytesPerLine()) * height, budget);
    ASSERT_GE(inMemory->blockCount(), 4);

    const ScratchFolder folder;
    const std::wstring usualFolder = DiskStreamImgManager::tempFilepath();
    DiskStreamImgManager::setTempFilepath(folder.file(""));
    // The picture made in memory goes out first, so that the blend has the budget to itself.
    inMemory->swapOutImage();
    DiskStreamImgManager::setBudget(budget);
    layers.valid = false;
    RowTaker taker;
    status.finishedRows = &taker;
    const auto result = blend(sphere, width, height);
    status.finishedRows = nullptr;
    DiskStreamImgManager::setTempFilepath(usualFolder);
    DiskStreamImgManager::updateAllowedMemoryBlocks();

    ASSERT_TRUE(result);
    EXPECT_EQ(taker.kept, 0) << "blocks given up came back or went to the swap file";
    EXPECT_EQ(taker.blocksKept(*result), 0);
    EXPECT_EQ(result->blocksWritten(), 0);
    EXPECT_EQ(result->blocksRead(), 0);
    EXPECT_FALSE(result->getErrorStatus());
    EXPECT_FALSE(status.ioError);
    ASSERT_EQ(taker.copies.size(), size_t(height));
    EXPECT_TRUE(taker.rowsStayedAsPassedOn(*inMemory));
}

TEST_F(StripeBlend, RowsPassedOnAheadOfTheStripesAndGivenUpAreNotBroughtInAgain)
{
    // Photographs low in a wide panorama: the empty rows above them are final long before the stripes reach them, so
    // the saver takes and gives up whole blocks of the result below the stripe that the blender is about to begin.
    constexpr int width = 4096, height = 1024;
    const tImageSection sphere = band(0, 360, width, height);
    setStripes(options, 16);
    for (int i = 0; i < 6; ++i)
        add(60 * i, -35, 60, texture);
    const auto kept = blend(sphere, width, height);
    ASSERT_TRUE(kept);

    layers.valid = false;
    RowTaker taker;
    status.finishedRows = &taker;
    const auto result = blend(sphere, width, height);
    status.finishedRows = nullptr;

    ASSERT_TRUE(result);
    ASSERT_FALSE(taker.counts.empty());
    EXPECT_GT(taker.counts.front(), result->linesPerBlock()) << "no block was given up early, so nothing was tested";
    EXPECT_EQ(taker.kept, 0);
    EXPECT_EQ(taker.blocksKept(*result), 0);
    EXPECT_FALSE(result->getErrorStatus());
    EXPECT_FALSE(status.ioError);
    ASSERT_EQ(taker.copies.size(), size_t(height));
    EXPECT_TRUE(taker.rowsStayedAsPassedOn(*kept));
}

TEST_F(StripeBlend, ACancelledBlendLetsGoOfTheRowsThatItPassedOn)
{
    addRing();
    setStripes(options, 8);
    std::atomic<int> questions = 0; // asked by the projection's workers at once
    for (const int stopAt : {0, 40, 200}) {
        RowRecorder recorder;
        questions = 0;
        status = BlenderStatus({}, [&] { return questions++ == stopAt; });
        status.finishedRows = &recorder;
        EXPECT_FALSE(blend(band(0, 360, 360, 100), 360, 100)) << stopAt;
        EXPECT_GE(recorder.abandonments, 1) << stopAt;
    }
}

TEST_F(StripeBlend, ACancelAtAnyMomentGivesNoResultEvenIfTheQueryAnswersOnlyOnce)
{
    addRing();
    setStripes(options, 32);
    std::atomic<int> questions = 0;
    int stopAt = -1;
    std::vector<double> fractions;
    const auto run = [&] {
        questions = 0;
        status = BlenderStatus(
            [&](double f) {
                if (f >= 0)
                    fractions.push_back(f);
            },
            [&] { return questions++ == stopAt; });
        return blend(band(0, 360, 360, 100), 360, 100);
    };
    const int imagesBefore = DiskStreamImgManager::numberOfImages;
    ASSERT_TRUE(run());
    EXPECT_TRUE(std::ranges::is_sorted(fractions));
    EXPECT_TRUE(fractions.front() == 0 && fractions.back() > 0.9 && fractions.back() <= 1);

    const int total = questions;
    for (stopAt = 0; stopAt < total; stopAt += total / 7) {
        EXPECT_FALSE(run()) << stopAt;
        EXPECT_FALSE(status.ioError);
    }
    EXPECT_EQ(DiskStreamImgManager::numberOfImages, imagesBefore);
}

TEST_F(StripeBlend, SwappingChangesNoPixelAndAFailedSwapFailsTheBlend)
{
    addRing();
    const tImageSection section = band(0, 360, 180, 40);
    const auto inMemory = blend(section, 180, 40);
    const ScratchFolder folder;
    const std::wstring usualFolder = DiskStreamImgManager::tempFilepath();
    DiskStreamImgManager::setBudget(1);

    EXPECT_TRUE(samePixels(*blend(section, 180, 40), *inMemory));
    DiskStreamImgManager::setTempFilepath(folder.file("missing/"));
    EXPECT_FALSE(blend(section, 180, 40));
    EXPECT_TRUE(status.ioError);

    DiskStreamImgManager::setTempFilepath(usualFolder);
    DiskStreamImgManager::updateAllowedMemoryBlocks();
}

TEST_F(StripeBlend, ABlendWithinTheBudgetThatItsEstimateAsksForWritesNothingToTheSwapFiles)
{
    // Streamed sources in several steps of a single row: every stripe blends all steps, so that all sources are held
    // from the first stripe to the last, not those of one step at a time.
    addRing();
    for (RenderImage& record : records)
        record.streamed = true;
    constexpr int width = 600, height = 150;
    const tImageSection section = band(0, 360, width, height);
    setStripes(options, 16);
    layers.update(tPreviewType::multiBand, -1);
    ASSERT_GE(layers.steps.size(), 2u);
    FmbBlendHDR blender(options, status, masks, hdrProperties, hdr::PostProcessTonemap::nullTonemapper);
    blender.update(section, width, height, records);
    const auto held = int64_t(blender.memoryNeeded(layers, records, /*stackSize=*/1, /*useFovCap=*/true));

    // The least budget beside the blocks in memory now under which the blend needs no swap files.
    using Manager = DiskStreamImgManager;
    const int64_t inMemory = Manager::totalMemoryUsed + Manager::swapBufferBytes + Manager::countedBytes;
    Manager::setBudget((held + inMemory) * 8 / 7 + 8);
    ASSERT_EQ(Manager::swapBytesFor(held), 0);
    const int written = Manager::totalSwappedOut;
    const auto result = render(blender, section, width, height);
    Manager::updateAllowedMemoryBlocks();
    ASSERT_TRUE(result);
    EXPECT_EQ(Manager::totalSwappedOut, written);
}

TEST_F(StripeBlend, ADiskFailureWhileOverlaysAreDrawnFailsTheBlend)
{
    FmbBlendV2 blender(options, status, masks);
    blender.update(band(0, 90, 20, 20), 20, 20, records);
    std::unique_ptr<StreamImage> result;
    EXPECT_FALSE(blender.render(result, layers, records,
                                [](StreamImage& image, const tImageSection&, bool) { image.setErrorStatus(); }));
    EXPECT_TRUE(status.ioError && !result);
}

TEST_F(StripeBlend, StreamedSourcesGiveTheSamePicture)
{
    addRing(/*pitchStep=*/35);
    setStripes(options, 24);
    const auto fromMemory = blend(band(0, 360, 300, 150), 300, 150);
    for (RenderImage& record : records)
        record.streamed = true;
    EXPECT_TRUE(samePixels(*blend(band(0, 360, 300, 150), 300, 150), *fromMemory));

    // Sources that the pyramids push out between stripes are read back ahead of their steps, on threads of the
    // blender's own while the step before blends, or by the step itself where no such thread can be made.
    for (const int threadsLeft : {-1, 0}) {
        SCOPED_TRACE(threadsLeft);
        const int readBefore = DiskStreamImgManager::totalSwappedIn;
        DiskStreamImgManager::setBudget(2 << 20);
        threadsLeftForTesting = threadsLeft;
        const auto limited = blend(band(0, 360, 300, 150), 300, 150);
        threadsLeftForTesting = -1;
        ASSERT_TRUE(limited);
        EXPECT_TRUE(samePixels(*limited, *fromMemory));
        EXPECT_GT(DiskStreamImgManager::totalSwappedIn, readBefore);
        DiskStreamImgManager::updateAllowedMemoryBlocks();
    }
}

} // namespace
} // namespace vlx::VxRenderer
