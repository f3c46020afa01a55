#pragma once

#include "geometry/photometric/exposure_correction.h"
#include "support/camera_tags.h"
#include "support/scene_project.h"

#include <algorithm>
#include <cmath>
#include <vector>

/// Measures and tags of known shots stitched by the engine, for the tests of stitching.
namespace vlx::test {

/// The direction that the aligned image sees at the centre of pixel (x, y), as Camera::ray() has it.
inline Direction alignedRay(const InputImage& image, double x, double y)
{
    const tImageDimension& size = image.fullImage->dimension();
    const auto ray = image.projection.direction(size, x - size.centerX, y - size.centerY);
    return {ray.x, ray.y, ray.z};
}

/// The largest error, in degrees, of the angles between probe pixels of any two images.
inline double alignmentError(const PanoramaMultiRow& engine, const std::vector<Camera>& cameras)
{
    std::vector<std::pair<Direction, Direction>> probes;
    for (int i = 0; const Camera& camera : cameras) {
        for (const double share : {0.3, 0.5}) {
            const double x = camera.width * share, y = camera.height * share;
            probes.emplace_back(camera.ray(x, y), alignedRay(*engine.images[i], x, y));
        }
        ++i;
    }
    double worst = 0;
    for (const auto& [trueA, foundA] : probes)
        for (const auto& [trueB, foundB] : probes)
            worst = std::max(worst, std::abs(angleBetween(trueA, trueB) - angleBetween(foundA, foundB)));
    return worst;
}

/// The median error, in degrees, of the angles between probe pixels of any two images; the probes lie on a grid no
/// further than `within` pixels from the centres.
inline double typicalAlignmentError(const PanoramaMultiRow& engine, const std::vector<Camera>& cameras, double within)
{
    constexpr int steps = 8;
    std::vector<std::pair<Direction, Direction>> probes;
    for (int i = 0; const Camera& camera : cameras) {
        for (int row = 0; row <= steps; ++row)
            for (int column = 0; column <= steps; ++column) {
                const double x = (camera.width - 1) * column / double(steps);
                const double y = (camera.height - 1) * row / double(steps);
                if (std::hypot(x - (camera.width - 1) / 2.0, y - (camera.height - 1) / 2.0) <= within)
                    probes.emplace_back(camera.ray(x, y), alignedRay(*engine.images[i], x, y));
            }
        ++i;
    }
    std::vector<double> errors;
    for (size_t a = 0; a < probes.size(); ++a)
        for (size_t b = a + 1; b < probes.size(); ++b)
            errors.push_back(std::abs(angleBetween(probes[a].first, probes[b].first) -
                                      angleBetween(probes[a].second, probes[b].second)));
    std::ranges::nth_element(errors, errors.begin() + errors.size() / 2);
    return errors[errors.size() / 2];
}

inline double fittedEV(const PanoramaMultiRow& engine, int index)
{
    return std::log2(engine.images[index]->projection.exposure->imageExposure());
}

/// Gives each image the exposure time of its camera's exposure, 1/64 s at 0 EV.
inline void tagExposureTimes(PanoramaMultiRow& engine, const std::vector<Camera>& cameras)
{
    for (int i = 0; i < engine.images.size(); ++i) {
        const unsigned time[6] = {unsigned(std::lround(16 * std::exp2(cameras[size_t(i)].exposure))), 1024};
        auto exif = std::make_unique<ExifInfo>();
        exif->addExifTag(ExifTag::exposureTime, "ExposureTime", "", time);
        engine.images[i]->metadata.exif = std::move(exif);
    }
}

/// Adds to `cameras` the view of `cameras[view]` shot two stops under and two over: with it, a bracket of three.
inline void bracketAround(std::vector<Camera>& cameras, size_t view)
{
    for (const double ev : {-2.0, 2.0}) {
        Camera exposure = cameras[view];
        exposure.exposure = ev;
        cameras.push_back(exposure);
    }
}

/// Reads the focal lengths from the files, as the command line does where the user gives none: the first image's is
/// the estimate, within 15 %, and each other file names its own.
inline void setFocalPreset(PanoramaMultiRow& engine, FocalMode mode)
{
    engine.identifyCamera();
    _panoconfig& config = engine.options.config;
    config.focalMode = mode;
    config.useExif = true;
    config.presetFocalLength = engine.metadata.focalLength35mm;
    config.focalTolerance = 15;
}

/// Writes each camera's focal length into its image's EXIF data, and sets the preset from them.
inline void tagFocalLengths(PanoramaMultiRow& engine, const std::vector<Camera>& cameras)
{
    for (int i = 0; i < engine.images.size(); ++i) {
        const double focal = cameras[size_t(i)].focalLength35();
        engine.images[i]->metadata.exif = std::make_unique<ExifInfo>(
            cameraTags("Test", "Test", unsigned(std::lround(focal * 10)), unsigned(std::lround(focal))));
    }
    setFocalPreset(engine, FocalMode::estimated);
}

inline std::vector<Camera> twoRings()
{
    std::vector<Camera> cameras = row({.width = 480, .height = 360, .pitch = 17, .hfov = 65}, 8, 45);
    std::ranges::copy(row({.width = 480, .height = 360, .yaw = 10, .pitch = -17, .hfov = 65}, 8, 45),
                      std::back_inserter(cameras));
    return cameras;
}

} // namespace vlx::test
