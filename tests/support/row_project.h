#pragma once

#include "core/stream/stream_image.h"
#include "model/single_row/panorama_single_row.h"
#include "support/scene_project.h"

#include <gtest/gtest.h>

namespace vlx::test {

/// A small view of the generated scene through a 50 mm lens.
inline constexpr Camera normalLens{.width = 480, .height = 320, .hfov = 39.598};

/// A single-row project together with its files. It starts empty, with the focal length known and all corrections off,
/// so that its results can be held against the scene.
struct RowProject {
    explicit RowProject(const std::vector<Camera>& cameras = row(normalLens, 3, 26))
        : paths(writePhotographs(folder, cameras))
    {
        config.focalMode = FocalMode::fixed;
        config.presetFocalLength = cameras.empty() ? 50 : cameras[0].focalLength35();
        config.srBarrelMode = config.srFalloffMode = 0;
        config.expMatch = config.expCorr = false;
    }

    void add(const QImage& picture)
    {
        paths.push_back(folder.file(QString("added%1.png").arg(paths.size())));
        EXPECT_TRUE(picture.save(QString::fromStdWString(paths.back())));
    }

    bool load() { return engine.loadImages(paths, /*exifAutoRotate=*/true, nullptr, -1, /*quiet=*/true); }
    bool stitch(bool fullCircle = false) { return load() && engine.Stitch(fullCircle) && engine.restoreCropped(); }

    /// Null when nothing was rendered.
    QImage render() { return engine.render() && engine.renderedImage ? toQImage(*engine.renderedImage) : QImage(); }

    singlerow::SingleRowInfo& info(int image) const { return engine.images.workImg(image)->info; }

    FormatHost formats;
    ScratchFolder folder;
    PanoramaBase::Paths paths;
    PanoramaProject project{L"row", 1, tPanoramaType::singleRow};
    singlerow::PanoramaSingleRow& engine = static_cast<singlerow::PanoramaSingleRow&>(*project.panorama());
    _panoconfig& config = engine.options.config;
};

} // namespace vlx::test
