#pragma once

#include "color/internal_cms.h"
#include "color/tone/pano_hdr_properties.h"
#include "color/tone/post_process_tonemap.h"
#include "photo/input_images.h"
#include "photo/options/panorama_options.h"
#include "render/blend/hdr/fmb_blend_hdr.h"
#include "support/test_images.h"

#include <cmath>

namespace vlx::test {

inline PixelFloat grey(float value)
{
    return {value, value, value, 1};
}

/// Detail at several scales, in colours that sRGB can show.
inline PixelFloat texture(int x, int y)
{
    const auto wave = [&](float fx, float fy) {
        return 0.4f + 0.08f * std::sin(fx * x + fy * y) + 0.2f * std::sin(0.05f * x - 0.03f * y);
    };
    return {wave(0.9f, 0.2f), wave(0.3f, -0.5f), wave(0.1f, 0.15f), 1};
}

/// Linear photographs placed on the sphere, with everything a blender borrows.
struct BlendRig {
    static constexpr int imageWidth = 160;
    static constexpr int imageHeight = 120;

    BlendRig() { options.levelPixelType = tPixelType::rgbaHalf; }

    /// Adds an image, with soft borders, whose pixels are `pixelAt(x, y)`: linear light for floating-point pixels, as
    /// a camera records it for integer ones.
    template <class PixelAt>
    InputImage& add(double yaw, double pitch, double fov, PixelAt pixelAt)
    {
        using Pixel = decltype(pixelAt(0, 0));
        const auto picture = [&] {
            auto image = std::make_unique<PanoImage>(imageWidth, imageHeight, Pixel::type);
            paint(*image, pixelAt);
            Mask().createAlphaBlendChannel(image.get());
            return image;
        };
        auto* image = new InputImage(picture(), picture());
        project.addImage(image);
        images.push_back(image);
        image->projection.orientation = {.yaw = yaw, .pitch = pitch, .fov = fov};
        if constexpr (Pixel::isFloating)
            image->projection.responseType = tResponseType::floatingPoint;
        records.emplace_back(image, tInputSize::full, /*alphaBlendChannel=*/true, tInterpolationMode::bilinear,
                             nullptr);
        return *image;
    }

    InputImage& addFlat(double yaw, double fov, float value)
    {
        return add(yaw, 0, fov, [value](int, int) { return grey(value); });
    }

    /// Null when the blender fails. Groups the images unless steps have been set by hand.
    std::unique_ptr<VxRenderer::StreamImage> render(VxRenderer::Blender& blender, const tImageSection& section,
                                                    int width, int height)
    {
        if (layers.steps.empty())
            layers.update(tPreviewType::multiBand, -1);
        std::unique_ptr<VxRenderer::StreamImage> result;
        blender.update(section, width, height, records);
        blender.render(result, layers, records);
        return result;
    }

    std::unique_ptr<VxRenderer::StreamImage> blend(const tImageSection& section, int width, int height,
                                                   tPreviewType type = tPreviewType::multiBand)
    {
        VxRenderer::FmbBlendHDR blender(options, status, masks, hdrProperties, hdr::PostProcessTonemap::nullTonemapper);
        blender.previewType = type;
        return render(blender, section, width, height);
    }

    InputImages project;
    std::vector<InputImage*> images;
    std::vector<RenderImage> records;
    PanoramaOptions panoramaOptions;
    VxRenderer::BlendLayers layers{images, panoramaOptions};
    VxRenderer::BlenderOptions options;
    VxRenderer::BlenderStatus status;
    std::vector<VxRenderer::BlendMask> masks;
    hdr::PanoHdrProperties hdrProperties;
};

/// A spherical section with square pixels for an output of that size, centred on the horizon.
inline tImageSection band(double fromYaw, double toYaw, int width, int height)
{
    const double halfHeight = (toYaw - fromYaw) * height / width / 2;
    return {tTransformType::spherical, {fromYaw, toYaw, -halfHeight, halfHeight}};
}

/// The largest difference of a colour channel between two 8-bit images.
inline int largestDifference(const tbaseImageProperties& a, const tbaseImageProperties& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int c = 0; c < 3; ++c)
                largest = std::max(largest, std::abs(pixelOf<Pixel8>(a, x, y)[c] - pixelOf<Pixel8>(b, x, y)[c]));
    return largest;
}

} // namespace vlx::test
