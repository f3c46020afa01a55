#pragma once

#include "color/tone/pano_hdr_properties.h"

#include <cstdint>
#include <vector>

namespace vlx {
class InputImage;
class InputImages;
class MetadataOrGridAlign;
class tImageProjection;
struct tImageDimension;
} // namespace vlx

namespace vlx::hdr {

/// Finds the exposure stacks among source images and records them in the images' `stackIndex` and `stackOrder`.
/// A detection first takes all of `images` out of their stacks. Nothing is locked; `grid` may be null.
namespace hdrClassification {

using ImageList = std::vector<InputImage*>;

inline constexpr float stackOverlapThreshold = 0.96f;
/// Exposure values closer than this count as one exposure.
inline constexpr float evThreshold = 0.26f;
/// Seconds from the end of one exposure of a stack to the start of the next.
inline constexpr float timeThreshold = 2;

/// 1 for images that look the same way, falling to 0 a diagonal field of view apart. -1 beyond that, and when they
/// differ in shape, in field of view, or by more than `maxYawDifference` degrees of yaw.
float approxImageOverlap(const tImageProjection& a, const tImageDimension& sizeA, const tImageProjection& b,
                         const tImageDimension& sizeB, double maxYawDifference);

/// The images coincide, or share a grid cell. `i` and `j` are their places among the connected images ...
bool sameStackConnected(const InputImage* a, const InputImage* b, const MetadataOrGridAlign* grid, int i, int j);
/// ... or among all input images.
bool sameStackInput(const InputImage* a, const InputImage* b, const MetadataOrGridAlign* grid, int i, int j);

/// True when five or more images form equal brackets of three or more exposures, each shot in quick succession.
/// Stacks are in shooting order.
bool findImageStacksByMetadata(const InputImages& images, int& stackCount, int& stackSize);

/// Groups the aligned images of `list` that show one view. Unless `keepOrder`, stacks are sorted by exposure and
/// those of a single exposure dissolved. Among single shots, a view without exposure tags is told a bracket by the
/// exposures last fitted, so only once they are.
bool findImageStacksByAlignment(const InputImages& images, const ImageList& list, const MetadataOrGridAlign* grid,
                                int& stackCount, int& stackSize, bool keepOrder);

/// Whether one of `stacks`, each the places in `list` of one stack's images, is a bracket by its exposure tags: two
/// images or more, every one tagged, the darkest and the brightest more than half a stop apart; or, where none of its
/// images is tagged, by the exposures last fitted: three or more, each more than half a stop from the next, as a
/// bracket among single shots is told (findImageStacksByAlignment()). A stack with a place outside `list` counts for
/// nothing.
bool holdsBracket(const ImageList& list, const std::vector<std::vector<int>>& stacks);

/// The places in `list` of the images outside every stack, as their `stackIndex` records it, that show a neighbouring
/// view of an image in a stack (an overlap of 85 % or more): frames shot again beside a bracket, or frames that the
/// detection could not tell from a bracket's own. Each is laid as an exposure of its own over the stack's view, where
/// a frame shot at another time shows what moved and the light apart from the stack. Rising.
std::vector<int> keptBesideStacks(const ImageList& list);

/// Orders every stack from the smallest fitted exposure up; `dropFlat` dissolves those of a single exposure.
void sortStacksByEV(const ImageList& list, int& stackCount, bool dropFlat);

/// Detection by alignment, which also lists the stacks (see PanoHdrProperties). The lists are empty without stacks.
bool updateImageStacks(const InputImages& images, const ImageList& list, const MetadataOrGridAlign* grid,
                       int& stackCount, std::vector<std::vector<int>>& stacks, int& maxStackSize);
/// The same into a panorama's properties, under their mutex.
bool updateImageStacks(const InputImages& images, const ImageList& list, const MetadataOrGridAlign* grid,
                       PanoHdrProperties& properties);

/// Holds the stack numbers of all `images` and gives them back when it goes, for a detection that only asks which
/// images would form a stack now. `images` must outlive it and keep its images.
class HeldStacks {
public:
    explicit HeldStacks(const InputImages& images);
    ~HeldStacks();
    HeldStacks(const HeldStacks&) = delete;
    HeldStacks& operator=(const HeldStacks&) = delete;

private:
    struct Numbers {
        int32_t index, order;
    };
    const InputImages& images_;
    std::vector<Numbers> held_;
};

/// The size of the largest stack that the images are recorded in; at least 1.
void updateMaxStackSize(const ImageList& list, int& stackSize);

/// Of the whole population. False, with the results untouched, for no values.
bool calculateMeanAndStdDev(const std::vector<double>& values, double& mean, double& deviation);

} // namespace hdrClassification

namespace hdrTools {

/// The images show a single view: there is only one, or they form the panorama's only stack.
bool singleImageStack(const std::vector<InputImage*>& images, const PanoHdrProperties& properties);

} // namespace hdrTools

} // namespace vlx::hdr
