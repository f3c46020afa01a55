#pragma once

#include "render/blend/disk/disk_blending.h"

namespace vlx::VxRenderer {

/// The least a blender can be: it knows the output's geometry and draws nothing.
class FastBlend : public Blender {
public:
    using Blender::Blender;

    void update(const tImageSection& newSection, int newWidth, int newHeight, const std::vector<RenderImage>&) override
    {
        setGeometry(newSection, newWidth, newHeight);
    }

    /// Succeeds without a result.
    bool render(std::unique_ptr<StreamImage>&, const BlendLayers&, const std::vector<RenderImage>&,
                const OverlayPainter& = {}) override
    {
        return true;
    }

    uint64_t memoryNeeded(const BlendLayers&, const std::vector<RenderImage>&, int, bool) override
    {
        return static_cast<uint64_t>(width) * height * sizeof(Pixel8);
    }

    static void debugOut(const wchar_t* nameFormat, const StreamImage* image, int offset, bool alphaView)
    {
        DiskBlending::debugOut(nameFormat, image, offset, alphaView);
    }
};

} // namespace vlx::VxRenderer
