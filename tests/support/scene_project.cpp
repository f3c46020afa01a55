/*
 * Turns cameras into PNG files and drives a multi-row project through the engine's own calls up to
 * a requested step. Photographs are written first, since loading reads them back from disk, and
 * each later step builds on the results of the earlier ones. A converter at the end brings engine
 * images into Qt's form for comparison.
 */
#include "support/scene_project.h"

#include "core/stream/stream_image.h"

#include <gtest/gtest.h>

namespace vlx::test {

std::vector<Camera> smallRow()
{
    return row({.width = 400, .height = 300, .hfov = 50}, 3, 30);
}

PanoramaBase::Paths writePhotographs(const ScratchFolder& folder, const std::vector<Camera>& cameras,
                                     const Scene& scene, const QString& stem)
{
    PanoramaBase::Paths paths;
    // The list is filled before the parallel part, whose tasks then only read it.
    for (size_t i = 0; i < cameras.size(); ++i)
        paths.push_back(folder.file(stem + QString::number(i) + ".png"));
    parallelFor(0, int(cameras.size()), [&](int i) {
        // For PNG, Qt's quality sets nothing but the compression, so a high value saves time and
        // loses no pixel.
        constexpr int littleCompression = 90;
        EXPECT_TRUE(scene.photograph(cameras[i]).save(QString::fromStdWString(paths[i]), nullptr, littleCompression));
    });
    return paths;
}

// Overwrites the files in place, so it has to run before a project loads them.
void blackenOutside(const PanoramaBase::Paths& paths, double radius)
{
    for (const std::wstring& path : paths) {
        QImage photo(QString::fromStdWString(path));
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                if (std::hypot(x - (photo.width() - 1) / 2.0, y - (photo.height() - 1) / 2.0) > radius)
                    photo.setPixel(x, y, qRgb(0, 0, 0));
        photo.save(QString::fromStdWString(path));
    }
}

// The comparisons rely on the order of the enumerators, and every call starts again from loading.
// A failed ASSERT leaves only this function; the caller carries on.
void advance(PanoramaProject& project, const PanoramaBase::Paths& paths, ProcessingStep step)
{
    auto& engine = dynamic_cast<PanoramaMultiRow&>(*project.panorama());
    if (step >= ProcessingStep::imagesLoaded) {
        ASSERT_TRUE(engine.loadImages(paths, /*autoRotate=*/true, nullptr, -1, /*quiet=*/true));
    }
    if (step >= ProcessingStep::exposureCorrected) {
        engine.StitchMultirow({.quiet = true});
        engine.calcCrop(/*detect=*/true);
    }
    // Only the status is set here; `rendered` passes through it on its way to the real rendering.
    if (step >= ProcessingStep::renderSetUp)
        project.status().processingStep = ProcessingStep::renderSetUp;
    if (step >= ProcessingStep::rendered) {
        ASSERT_TRUE(engine.render());
    }
}

SceneProject::SceneProject(ProcessingStep step, const std::vector<Camera>& cameras, const Scene& scene)
    : paths(writePhotographs(folder, cameras, scene))
{
    advance(project, paths, step);
}

QImage toQImage(const tbaseImageProperties& image)
{
    QImage picture(image.width(), image.height(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const LockedRow<const uint8_t> row(image, y);
        auto* pixels = reinterpret_cast<Pixel8*>(picture.scanLine(y));
        InternalCMS::default_sRGB.convertLine(row.data(), image.pixelType(), pixels, tPixelType::rgba8, 0,
                                              picture.width(), /*opaque=*/false);
        // Inverts alpha, 0 to 255 and back, because QImage counts 255 as opaque.
        for (int x = 0; x < picture.width(); ++x)
            pixels[x][channel::alpha] ^= 0xFF;
    }
    return picture;
}

} // namespace vlx::test
