#pragma once

#include "photo/input_image.h"
#include "support/scene.h"
#include "support/test_images.h"

namespace vlx::test {

/// An opaque colour that changes smoothly with the direction and tells it apart from all others.
inline Pixel8 directionColour(const Direction& direction)
{
    const double length = std::hypot(direction[0], direction[1], direction[2]);
    const auto code = [&](int axis) { return uint8_t(128.5 + 100 * direction[axis] / length); };
    return {code(0), code(1), code(2), 0};
}

/// The largest difference in any of the four channels.
inline int colourDistance(const Pixel8& a, const Pixel8& b)
{
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2]), std::abs(a[3] - b[3])});
}

/// Photographs of a sphere painted with directionColour(), aligned as they were taken. Full and work size are equal.
class PlacedPhotos {
public:
    explicit PlacedPhotos(const std::vector<Camera>& cameras)
    {
        for (const Camera& camera : cameras) {
            auto picture = std::make_unique<PanoImage>(camera.width, camera.height, tPixelType::rgba8);
            paint(*picture, [&](int x, int y) { return directionColour(camera.ray(x, y)); });
            auto work = std::make_unique<PanoImage>(picture.get());
            images.push_back(
                owned_.emplace_back(std::make_unique<InputImage>(std::move(picture), std::move(work))).get());
            images.back()->projection.orientation = {camera.yaw, camera.pitch, camera.roll, camera.hfov};
        }
    }

    std::vector<InputImage*> images;

private:
    std::vector<std::unique_ptr<InputImage>> owned_;
};

} // namespace vlx::test
