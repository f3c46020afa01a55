#include "core/pixel/clipping.h"
#include "core/pixel/pixel.h"
#include "core/stream/stream_image.h"
#include "geometry/photometric/clipped_light.h"
#include "geometry/photometric/exposure_correction.h"
#include "support/printed_page.h"
#include "support/scene_project.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <vector>

namespace vlx::test {
namespace {

constexpr double degree = std::numbers::pi / 180;

/// sRGB code 0..255 of linear light, clipped as a camera clips.
int srgbCodeOf(double light)
{
    const double encoded = light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
    return std::clamp(int(std::lround(255 * encoded)), 0, 255);
}

/// Light of a blue sky above 8 degrees of elevation, blue twice green and four times red, bluer higher up; none below.
std::optional<std::array<double, 3>> skyLight(const Direction& direction)
{
    const double up = -direction[1] / std::hypot(direction[0], direction[1], direction[2]);
    if (up < std::sin(8 * degree))
        return std::nullopt;
    const double blue = 0.45 + 1.5 * (up - std::sin(8 * degree));
    return std::array{0.25 * blue, 0.5 * blue, blue}; // red, green, blue
}

/// Paints the sky into the photograph of `camera`, and where `object` holds, a pale grey-blue object of that light
/// instead, that only this photograph saw.
void paintSky(const std::wstring& path, const Camera& camera, const QRect& object = {},
              std::array<double, 3> objectLight = {})
{
    QImage photo(QString::fromStdWString(path));
    const double gain = std::exp2(camera.exposure);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            std::optional<std::array<double, 3>> light = skyLight(camera.ray(x, y));
            if (!light)
                continue;
            if (object.contains(x, y))
                light = objectLight;
            photo.setPixel(
                x, y,
                qRgb(srgbCodeOf(gain * (*light)[0]), srgbCodeOf(gain * (*light)[1]), srgbCodeOf(gain * (*light)[2])));
        }
    }
    ASSERT_TRUE(photo.save(QString::fromStdWString(path)));
}

/// How far the learned light of `image` raises the blue of a sample recorded as `recorded`.
double blueRaise(const InputImage& image, const Pixel8& recorded)
{
    const VxRegistration::ExposureCorrection& model = *image.projection.exposure;
    if (!model.clippedLight)
        return 1;
    const std::array<float, 3> values{recorded[0] / 255.0f, recorded[1] / 255.0f, recorded[2] / 255.0f};
    const Float4 light{model.linearise(recorded[0]), model.linearise(recorded[1]), model.linearise(recorded[2]), 0};
    return model.clippedLight->raised(light, values, clipping::channelShares(recorded))[channel::blue] /
           light[channel::blue];
}

TEST(ExposureMatching, LearnsAClippedChannelOnlyWherePixelsOfBothImagesSawTheSameLight)
{
    // The second photograph is twice as bright and clipped the blue of the sky. Within the overlap it also saw an
    // object that the first did not: paired with the first's sky there, it would take the sky's blue for its own.
    std::vector<Camera> cameras = row({.width = 400, .height = 300, .hfov = 50}, 2, 30);
    cameras[1].exposure = 1;
    const QRect object(30, 15, 110, 40);
    const std::array<double, 3> objectLight{0.35, 0.4, 0.5};

    FormatHost formats;
    const ScratchFolder folder;
    const PanoramaBase::Paths paths = writePhotographs(folder, cameras);
    paintSky(paths[0], cameras[0]);
    paintSky(paths[1], cameras[1], object, objectLight);
    PanoramaProject project{L"scene", 1, tPanoramaType::multiRow};
    advance(project, paths, ProcessingStep::exposureCorrected);
    const auto& engine = static_cast<PanoramaMultiRow&>(*project.panorama());
    ASSERT_EQ(engine.images.size(), 2u);
    const InputImage& bright = *engine.images[1];

    const auto recordedAt = [&](const std::array<double, 3>& light) {
        return Pixel8{uint8_t(srgbCodeOf(2 * light[2])), uint8_t(srgbCodeOf(2 * light[1])),
                      uint8_t(srgbCodeOf(2 * light[0])), 0};
    };
    // The sky, where the first photograph told its blue, comes up to twice its green again.
    const std::array<double, 3> sky = *skyLight(cameras[1].ray(100, 60));
    const Pixel8 skyRecorded = recordedAt(sky);
    ASSERT_EQ(skyRecorded[channel::blue], 255);
    const double skyTruth = 2 * sky[2] / bright.projection.exposure->linearise(uint8_t(255));
    EXPECT_NEAR(blueRaise(bright, skyRecorded) / skyTruth, 1, 0.12);
    // The object keeps the blue it recorded.
    const Pixel8 objectRecorded = recordedAt(objectLight);
    ASSERT_EQ(objectRecorded[channel::blue], 255);
    ASSERT_LT(objectRecorded[channel::green], 235);
    EXPECT_NEAR(blueRaise(bright, objectRecorded), 1, 0.02);
}

/// `scan` with every channel times `gain`, as a scanner that records the page brighter or darker does.
QImage withGain(const QImage& scan, double gain)
{
    QImage scaled = scan.convertToFormat(QImage::Format_RGB32);
    const auto times = [gain](int value) { return std::clamp(int(std::lround(value * gain)), 0, 255); };
    for (int y = 0; y < scaled.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x)
            pixels[x] = qRgb(times(qRed(pixels[x])), times(qGreen(pixels[x])), times(qBlue(pixels[x])));
    }
    return scaled;
}

/// The median green of the paper, the pixels brighter than the print, in `area` of the page, in a picture that shows
/// the whole page of `pageSize` pixels at the same scale.
double paperGreen(const QImage& picture, const QSize& pageSize, const QRect& area)
{
    const double scale = double(picture.width()) / pageSize.width();
    const QRect inPicture = QRect(QPoint(int(area.left() * scale), int(area.top() * scale)),
                                  QPoint(int(area.right() * scale), int(area.bottom() * scale)))
                                .intersected(picture.rect());
    std::vector<int> greens;
    for (int y = inPicture.top(); y <= inPicture.bottom(); ++y)
        for (int x = inPicture.left(); x <= inPicture.right(); ++x)
            if (const QRgb pixel = picture.pixel(x, y); qAlpha(pixel) > 0 && qGreen(pixel) > 200)
                greens.push_back(qGreen(pixel));
    if (greens.empty())
        return 0;
    std::ranges::nth_element(greens, greens.begin() + std::ssize(greens) / 2);
    return greens[greens.size() / 2];
}

TEST(ExposureMatching, KeepsTheBrightestScansPaperItsOwnAndBringsTheOtherScansUpToIt)
{
    // Scans of a page of 1000 x 1400 pixels that share 200 pixels with each neighbour, recorded up to 5 % brighter
    // than the page: paper of 238 in green, up to 250. Brought to the mean and a little darker, as photographs are,
    // the brighter paper lay among the near-white that the correction spares as clipped and kept more of its level
    // than the others: every scan came out darker than its file, and the seams stepped as far as in them. Paper past
    // 250 in red was left out of the fit as clipped, so the brightest of four scans was matched by its print alone,
    // 5 levels short of the others.
    const QImage page = printedPage();
    const struct Scan {
        QRect area;   ///< of the page
        QRect own;    ///< the part of the page that no other scan shows, less a margin
        QRect corner; ///< an outer corner of the scan
        double gain;
    } left{{0, 0, 600, 1400}, {40, 40, 320, 1320}, {0, 0, 150, 150}, 1},
        right{{400, 0, 600, 1400}, {640, 40, 320, 1320}, {850, 1250, 150, 150}, 1.05},
        topLeft{{0, 0, 600, 800}, {40, 40, 320, 520}, {0, 0, 150, 150}, 1},
        topRight{{400, 0, 600, 800}, {640, 40, 320, 520}, {850, 0, 150, 150}, 1.05},
        bottomLeft{{0, 600, 600, 800}, {40, 840, 320, 520}, {0, 1250, 150, 150}, 1.03},
        bottomRight{{400, 600, 600, 800}, {640, 840, 320, 520}, {850, 1250, 150, 150}, 0.98};
    const auto brighter = [](Scan scan) {
        scan.gain = 1.05;
        return scan;
    };
    const auto darker = [](Scan scan) {
        scan.gain = 0.68;
        return scan;
    };
    const auto plain = [](Scan scan) {
        scan.gain = 1;
        return scan;
    };
    const struct {
        const char* scanning;
        std::vector<Scan> scans;
    } scannings[] = {{"side by side, the right one brighter", {left, right}},
                     {"side by side, the left one brighter", {brighter(left), plain(right)}},
                     {"two rows of two", {topLeft, topRight, bottomLeft, bottomRight}},
                     {"side by side, the right one set itself more than half a stop darker", {left, darker(right)}}};
    for (const auto& [scanning, scans] : scannings) {
        FormatHost formats;
        const ScratchFolder folder;
        PanoramaBase::Paths paths;
        for (const Scan& scan : scans) {
            paths.push_back(folder.file(QString("scan%1.png").arg(paths.size())));
            ASSERT_TRUE(withGain(scanOf(page, scan.area, /*degrees=*/0), scan.gain)
                            .save(QString::fromStdWString(paths.back())));
        }
        PanoramaProject project{L"scans", 1, tPanoramaType::multiRow};
        advance(project, paths, ProcessingStep::rendered);
        const auto& engine = static_cast<PanoramaMultiRow&>(*project.panorama());
        ASSERT_TRUE(engine.flatOriginal) << scanning;
        ASSERT_TRUE(engine.renderedImage) << scanning;
        const QImage picture = toQImage(*engine.renderedImage);

        std::vector<double> papers;
        for (const Scan& scan : scans)
            papers.push_back(paperGreen(picture, page.size(), scan.own));
        const double brightestFile = std::lround(238 * std::ranges::max(scans, {}, &Scan::gain).gain);
        EXPECT_NEAR(std::ranges::max(papers), brightestFile, 2) << scanning;
        EXPECT_LE(std::ranges::max(papers) - std::ranges::min(papers), 2) << scanning;
        for (size_t i = 0; i < scans.size(); ++i) {
            EXPECT_NEAR(paperGreen(picture, page.size(), scans[i].corner), papers[i], 2) << scanning << ", scan " << i;
            // A scanner has no lens whose light falls off.
            EXPECT_FALSE(engine.images[int(i)]->projection.exposure->hasVignetting()) << scanning << ", scan " << i;
        }
    }
}

TEST(ExposureMatching, ExposesAnUntaggedBracketAsPhotographsThoughItsFramesFitOneAnotherAsScansDo)
{
    // The frames of one view on a tripod fit one another as closely as a page's scans do, and without tags they are
    // taken for scans. Exposed at the brightest of them, as scans are, the exposures of a bracket two stops apart
    // were fused at the brightest frame's exposure and its bright parts came out white. Frames of one view at one
    // exposure stay scans, as a page scanned twice is. A frame cut a little beside the bracket from a shot at its
    // middle exposure left the bracket's frames no longer all of one view, and without tags nothing told them a
    // bracket: the frames were laid as layers and exposed at the brightest. A page scanned in two parts, one of them
    // scanned once more and darker, is no bracket: it stays at the exposure of its brightest scans.
    struct Frame {
        double cutX; ///< where the frame was cut from its shot
        double exposure;
    };
    const struct {
        const char* shooting;
        std::vector<Frame> frames;
        double correctionEV; ///< of the whole panorama, against the second frame
    } shootings[] = {{"a bracket two stops apart", {{0, -2}, {0, 0}, {0, 2}}, 0.18},
                     {"one exposure three times", {{0, 0}, {0, 0}, {0, 0}}, 0},
                     {"a bracket two stops apart beside a frame", {{0, -2}, {0, 0}, {0, 2}, {48, 0}}, 0.18},
                     {"a part of a page scanned again darker", {{0, 0}, {80, 0}, {80, -0.7}}, 0}};
    for (const auto& [shooting, frames, correctionEV] : shootings) {
        // Each frame is cut from a shot a little wider, as the bracket's frames at its left edge.
        const Camera shot{.width = 400, .height = 300, .hfov = 60, .frameWidth = 480, .frameHeight = 300};
        std::vector<Camera> cameras;
        for (const auto& [cutX, exposure] : frames) {
            cameras.push_back(shot);
            cameras.back().cutX = cutX;
            cameras.back().exposure = exposure;
        }
        const SceneProject scene(ProcessingStep::exposureCorrected, cameras);
        ASSERT_TRUE(scene.engine.flatOriginal) << shooting;
        const InputImage& middle = *scene.engine.images[1];
        const double middleEV = -std::log2(middle.projection.exposure->imageExposure());
        EXPECT_NEAR(std::log2(scene.engine.options.config.expCorrFactor) - middleEV, correctionEV, 0.05) << shooting;
    }
}

} // namespace
} // namespace vlx::test
