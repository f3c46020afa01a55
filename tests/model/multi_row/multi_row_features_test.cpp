#include "core/io/file_operations.h"
#include "core/platform/memory_limits.h"
#include "support/heap_peak.h"
#include "support/scene_project.h"

#include <QFile>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace vlx::test {
namespace {

using Step = ProcessingStep;
using VxDetection::Feature;

/// Photographs larger than the detector's image, so that loading keeps a reduced copy of each.
std::vector<Camera> largerThanDetection()
{
    return row({.width = 800, .height = 600, .hfov = 50}, 2, 30);
}

/// Photographs whose detection on the reduced copy holds less memory than their full pixels, so that loading also
/// detects their features.
std::vector<Camera> largerThanEarlyDetection()
{
    return row({.width = 2000, .height = 1500, .hfov = 50}, 2, 30);
}

std::vector<std::vector<Feature>> featuresOf(const PanoramaMultiRow& engine)
{
    std::vector<std::vector<Feature>> lists;
    for (const InputImage* image : engine.images)
        lists.push_back(image->features.features);
    return lists;
}

/// Detects all features again from the sources, as without any copy kept at loading.
std::vector<std::vector<Feature>> featuresReadAgain(PanoramaMultiRow& engine)
{
    for (InputImage* image : engine.images)
        image->features.clear();
    engine.featureExtractionAndDescription(/*useCircularCrop=*/false);
    return featuresOf(engine);
}

void expectSameFeatures(const std::vector<std::vector<Feature>>& found, const std::vector<std::vector<Feature>>& truth)
{
    ASSERT_EQ(found.size(), truth.size());
    for (size_t image = 0; image < truth.size(); ++image) {
        ASSERT_FALSE(truth[image].empty());
        ASSERT_EQ(found[image].size(), truth[image].size()) << "image " << image;
        for (size_t i = 0; i < truth[image].size(); ++i) {
            const Feature& a = found[image][i];
            const Feature& b = truth[image][i];
            ASSERT_EQ(std::tuple(a.x, a.y, a.scale, a.response, a.orientation, a.descriptor),
                      std::tuple(b.x, b.y, b.scale, b.response, b.orientation, b.descriptor))
                << "image " << image << ", feature " << i;
        }
    }
}

/// How many features there are, and how many of them are disabled.
std::pair<size_t, long> summary(const std::vector<Feature>& features)
{
    return {features.size(), std::ranges::count_if(features, &Feature::disabled)};
}

TEST(MultiRowFeatures, TheCopyKeptAtLoadingGivesTheFeaturesOfTheSourcesReadAgain)
{
    // The detector may also want another size by the time it runs; then the copy must not be taken.
    for (const int laterDetectionSize : {0, 400}) {
        SCOPED_TRACE(laterDetectionSize);
        const SceneProject scene(Step::imagesLoaded, largerThanDetection());
        PanoramaMultiRow& engine = scene.engine;
        for (const InputImage* image : engine.images)
            ASSERT_TRUE(image->detectionCopy.image);
        if (laterDetectionSize)
            engine.options.config.registration.dhipDetectionSize = laterDetectionSize;

        engine.featureExtractionAndDescription(/*useCircularCrop=*/false);
        const auto fromCopies = featuresOf(engine);
        for (const InputImage* image : engine.images)
            EXPECT_FALSE(image->detectionCopy.image);
        expectSameFeatures(fromCopies, featuresReadAgain(engine));
    }
}

TEST(MultiRowFeatures, DetectionTakesTheFeaturesFoundWhileLoadingOnlyWhereNothingHasChangedSince)
{
    // What a user may change between loading and detection; each must lead to the features of a detection now.
    const std::vector<std::pair<const char*, std::function<void(PanoramaMultiRow&)>>> changes = {
        {"nothing", [](PanoramaMultiRow&) {}},
        {"the detector's threshold",
         [](PanoramaMultiRow& engine) { engine.options.config.registration.dhipThreshold *= 2; }},
        {"a mask",
         [](PanoramaMultiRow& engine) {
             engine.options.noMaskedControlPoints = true;
             for (InputImage* image : engine.images) {
                 auto bits = std::make_unique<BinaryImage>(8, 8);
                 for (int y = 0; y < 8; ++y)
                     for (int x = 0; x < 4; ++x)
                         bits->setPixel(x, y, true);
                 image->mask.set(std::move(bits));
             }
         }},
        {"an image circle", [](PanoramaMultiRow& engine) {
             for (InputImage* image : engine.images)
                 image->projection.crop = {.centreX = 0.5, .centreY = 0.5, .radius = 0.6};
         }}};
    const SceneProject scene(Step::imagesLoaded, largerThanEarlyDetection());
    PanoramaMultiRow& engine = scene.engine;
    const PanoramaOptions asLoaded = engine.options;
    for (const auto& [change, apply] : changes) {
        SCOPED_TRACE(change);
        // Loading the same sources again detects their features again, with the options of before.
        engine.options = asLoaded;
        ASSERT_TRUE(engine.reloadOriginals(/*exifAutoRotate=*/true));
        std::vector<std::pair<size_t, long>> foundEarly;
        for (const InputImage* image : engine.images) {
            ASSERT_TRUE(image->detectionCopy.features);
            foundEarly.push_back(summary(image->detectionCopy.features->list.features));
        }
        apply(engine);

        engine.featureExtractionAndDescription(/*useCircularCrop=*/true);
        const auto detected = featuresOf(engine);
        for (const InputImage* image : engine.images)
            EXPECT_FALSE(image->detectionCopy.features);
        for (InputImage* image : engine.images)
            image->features.clear();
        engine.featureExtractionAndDescription(/*useCircularCrop=*/true);
        expectSameFeatures(detected, featuresOf(engine));
        if (std::string(change) != "nothing") {
            std::vector<std::pair<size_t, long>> foundNow;
            for (const auto& features : detected)
                foundNow.push_back(summary(features));
            EXPECT_NE(foundNow, foundEarly) << "the change makes no difference to detection";
        }
    }
}

TEST(MultiRowFeatures, ASourceChangedSinceLoadingIsReadAgainAndMarked)
{
    const SceneProject scene(Step::imagesLoaded, row({.width = 800, .height = 600, .hfov = 50}, 3, 30));
    QFile::resize(QString::fromStdWString(scene.paths[1]), 100);
    tDeleteFileW(scene.paths[2]);
    scene.engine.featureExtractionAndDescription(/*useCircularCrop=*/false);

    std::vector<tImageIOResult> statuses;
    for (const InputImage* image : scene.engine.images)
        statuses.push_back(image->loadStatus);
    EXPECT_EQ(statuses, (std::vector{tImageIOResult::loaded, tImageIOResult::changed, tImageIOResult::fileNotFound}));
    EXPECT_FALSE(scene.engine.images[0]->features.empty());
}

TEST(MultiRowFeatures, UnderATightLimitDetectionKeepsWithinItAndFindsTheSameFeatures)
{
    // Counted on the heap: the resident memory of a busy machine falls and rises as the system drops the program's own
    // files and reads them back, by more than the room here.
    if (!HeapPeak::measures())
        GTEST_SKIP() << "this build does not count its heap";
    const SceneProject scene(Step::imagesLoaded, row({.width = 1280, .height = 853, .hfov = 50}, 8, 20));
    PanoramaMultiRow& engine = scene.engine;
    const auto restore = qScopeGuard([] { qunsetenv("VEXLORA_MEMORY_LIMIT"); });
    // Room for one detection at a time, not for all that the processor could run.
    constexpr int64_t room = 20'000'000;
    const int64_t limit = memoryUse().resident + room;
    qputenv("VEXLORA_MEMORY_LIMIT", QByteArray::number(qint64(limit)));
    const HeapPeak peak;
    engine.featureExtractionAndDescription(/*useCircularCrop=*/false);
    EXPECT_LE(peak.growth(), room);
    const auto limited = featuresOf(engine);

    qunsetenv("VEXLORA_MEMORY_LIMIT");
    expectSameFeatures(limited, featuresReadAgain(engine));
}

} // namespace
} // namespace vlx::test
