/*
 * Gives tests photographs with known poses: each added image takes its orientation straight from a
 * Camera, and its features can come from a Scene rendered through that same Camera. Results can
 * then be compared with the cameras.
 */
#pragma once

#include "photo/input_images.h"
#include "registration/detection/feature_extraction.h"
#include "support/scene.h"

namespace vlx::test {

inline VxDetection::byteImage greyImage(const QImage& picture)
{
    VxDetection::byteImage grey(picture.width(), picture.height());
    // qGray yields 0 to 255, so the cast to a byte loses nothing.
    for (int y = 0; y < grey.height; ++y)
        for (int x = 0; x < grey.width; ++x)
            grey.at(x, y) = uint8_t(qGray(picture.pixel(x, y)));
    return grey;
}

/// A list of source images that it owns, each placed where its camera looks.
class PhotoSet : public InputImages {
public:
    PhotoSet() = default;
    PhotoSet(const PhotoSet&) = delete;

    /// A white picture.
    InputImage& add(const Camera& camera = {}, tPixelType type = tPixelType::rgba8)
    {
        const auto white = [&] {
            auto pixels = std::make_unique<PanoImage>(camera.width, camera.height, type);
            pixels->fill(tDefaultPixel::opaqueWhite);
            return pixels;
        };
        // Two calls, so the image gets two separate pixel buffers rather than one shared.
        auto* image = new InputImage(white(), white());
        addImage(image);
        image->projection.orientation = {camera.yaw, camera.pitch, camera.roll, camera.hfov};
        return *image;
    }

    /// The features of a photograph of `scene`.
    void addFeaturesOf(const Scene& scene, const Camera& camera)
    {
        // Only the features come from the scene; the picture itself stays white.
        add(camera).features.features = VxDetection::extractDHIPFeatures(greyImage(scene.photograph(camera)), {});
    }

    std::vector<InputImage*> all() const { return {begin(), end()}; }
    _ImageOrientation& orientation(int i) const { return get(i)->projection.orientation; }
    Direction axis(int i) const { return directionAt(orientation(i).yaw, orientation(i).pitch); }
};

} // namespace vlx::test
