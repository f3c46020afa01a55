#include "model/project/project_output.h"

#include "core/stream/stream_image.h"
#include "formats/exif/exif_info.h"
#include "photo/input_image.h"
#include "support/scene_project.h"

#include <gtest/gtest.h>

namespace vlx::test {
namespace {

TEST(ImageOutput, CarriesTheLocationAlsoWhenTheSourcesHaveNoExif)
{
    SceneProject scene(ProcessingStep::rendered);
    ASSERT_FALSE(scene.engine.images[0]->metadata.exif);
    LocationInformation& location = scene.project.metadata().location;
    ASSERT_TRUE(location.setLatitude(L"47.5") && location.setLongitude(L"-8.25") && location.setDirection(L"90"));

    SavePanoramaSettings& settings = scene.project.saveSettings();
    settings.ldrFileName = scene.folder.file("pano.jpg");
    settings.ldrFormatID = Formats->jpegFormat;
    ASSERT_TRUE(saveRenderedImage(scene.project, OutputKind::ldr, /*interactive=*/false));

    const InputImage written(settings.ldrFileName, nullptr, false, 0, scene.engine.internalCMS());
    ASSERT_TRUE(written.metadata.exif);
    LocationInformation read;
    read.extractGPSData(written.metadata.exif.get());
    EXPECT_NEAR(read.latitude, 47.5, 1e-6);
    EXPECT_NEAR(read.longitude, -8.25, 1e-6);
    EXPECT_NEAR(read.heading, 90, 1e-6);
}

} // namespace
} // namespace vlx::test
