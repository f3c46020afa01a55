#include "core/io/file_operations.h"
#include "support/resident_peak.h"
#include "support/scene_project.h"

#include <QFile>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace vlx::test {
namespace {

using Step = ProcessingStep;
using VxDetection::Feature;

/// Photographs larger than the detector's image, so that loading keeps a reduced copy of each.
std::vector<Camera> largerThanDetection()
{
    return row({.width = 800, .height = 600, .hfov = 50}, 2, 30);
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

TEST(MultiRowFeatures, ASourceChangedSinceLoadingIsReadAgainAndMarked)
{
    const SceneProject scene(Step::imagesLoaded, row({.width = 800, .height = 600, .hfov = 50}, 3, 30));
    QFile::resize(QString::fromStdWString(scene.paths[1]), 100);
    tDeleteFileW(scene.paths[2]);
    scene.engine.featureExtractionAndDescription(/*useCircularCrop=*/false);

    std::vector<tImageIOResult> statuses;
    for (const InputImage* image : scene.engine.images)
        statuses.push_back(image->loadStatus);
    EXPECT_EQ(statuses,
              (std::vector{tImageIOResult::loaded, tImageIOResult::loadFailed, tImageIOResult::fileNotFound}));
    EXPECT_FALSE(scene.engine.images[0]->features.empty());
}

TEST(MultiRowFeatures, UnderATightLimitDetectionKeepsWithinItAndFindsTheSameFeatures)
{
    if (sanitized)
        GTEST_SKIP() << "sanitizers keep freed memory resident";
    const SceneProject scene(Step::imagesLoaded, row({.width = 1280, .height = 853, .hfov = 50}, 8, 20));
    PanoramaMultiRow& engine = scene.engine;
    const auto restore = qScopeGuard([] { qunsetenv("VEXLORA_MEMORY_LIMIT"); });
    // Room for one detection at a time, not for all that the processor could run.
    constexpr int64_t room = 20'000'000;
    const test::ResidentPeak peak;
    const int64_t limit = peak.start() + room;
    qputenv("VEXLORA_MEMORY_LIMIT", QByteArray::number(qint64(limit)));
    engine.featureExtractionAndDescription(/*useCircularCrop=*/false);
    if (!peak.measures())
        GTEST_SKIP() << "the system does not tell the resident peak here";
    EXPECT_LE(peak.peak(), limit);
    const auto limited = featuresOf(engine);

    qunsetenv("VEXLORA_MEMORY_LIMIT");
    expectSameFeatures(limited, featuresReadAgain(engine));
}

} // namespace
} // namespace vlx::test
