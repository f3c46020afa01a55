#pragma once

#include "render/blend/blender.h"
#include "render/pyramid/blend_mask.h"

namespace vlx::VxRenderer {

class NFT;

/// Holds a seam creator's options, so that they exist before its Blender base.
struct SeamCreatorOptions {
    BlenderOptions seamOptions;
};

/// Decides, at a reduced size, where the seam between each projection step and the steps before it runs. It shares the
/// blenders' geometry but does not blend: the blender's render() and memoryNeeded() are closed to its callers, and a
/// call through the base stops the program. One object serves one render: construct, update(), getSeams().
class SeamCreator : private SeamCreatorOptions, public Blender {
public:
    /// Clears the status's `ioError`. Of `blend`, the options of the blend that the seams are for, it takes the colour
    /// management and the tuning; when that blend is `adaptive`, seams follow the places where the images agree.
    SeamCreator(BlenderStatus& status, const BlenderOptions& blend);

    void update(const tImageSection& section, int width, int height, const std::vector<RenderImage>& images) override;

    /// Appends one mask for every step after the first, made from the layer `layer` of each step. False after a cancel
    /// or a disk failure; only the latter sets the status's `ioError`.
    bool getSeams(const ProjectionSteps& steps, int layer, const std::vector<RenderImage>& images,
                  std::vector<BlendMask>& masks);

    /// Places one seam between two whole images of the working size, without their pyramids. `mask` and `rect` come
    /// from the tool's createImageMasks(). False after a disk failure.
    bool determineBlendSeams(const NFT& tool, const StreamImage& accumulated, const StreamImage& layer,
                             StreamImage& mask, const trect& rect) const;

    /// The pyramid level, 1 .. 3, at which the seams of a panorama of this size are placed.
    static constexpr int getNFTLevel(uint64_t width, uint64_t height)
    {
        constexpr uint64_t halfSizeLimit = 100 << 20;
        const uint64_t pixels = width * height;
        return pixels <= halfSizeLimit ? 1 : pixels <= 4 * halfSizeLimit ? 2 : 3;
    }

    /// What every blend starts from. A seam creator changes only its own copy.
    static inline const BlenderOptions stdOptions;

private:
    struct Pyramids;

    bool render(std::unique_ptr<StreamImage>& out, const BlendLayers& layers, const std::vector<RenderImage>& images,
                const OverlayPainter& overlays) override;
    uint64_t memoryNeeded(const BlendLayers& layers, const std::vector<RenderImage>& images, int stackSize,
                          bool useFovCap) override;
    enum class seamStep { projecting, overlapMasks, placing, merging, rest };

    void updateProgressRange(seamStep step, double layerCount);
    void projectLayer(StreamPyramid& pyramid, const ProjectionLayer& indices, const std::vector<RenderImage>& images);
    void makeBlendSeams(const NFT& tool, Pyramids& pyramids, const trect& rect);
    void mergePyramid(Pyramids& pyramids);
    int getLevels() const;

    int levels = 0; ///< of the full-size panorama
    int nftLevel = 1;
    int nftWidth = 0;
    int nftHeight = 0;
    _tprogress_info progressRange;
};

} // namespace vlx::VxRenderer
