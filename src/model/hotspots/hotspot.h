#pragma once

#include "core/math/rect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vlx {

class InputImage;

/// The outline types only come from old projects.
enum class tHotspotType : int32_t {
    arrowUp = 0,
    arrowRight = 1,
    arrowDown = 2,
    arrowLeft = 3,
    circle = 4,
    freeOutline = 5,
    bitmap = 6,
    firstLensFlare = 7,
    lastLensFlare = 13,
    animated = 14,
};

constexpr bool isOutline(tHotspotType type)
{
    return type <= tHotspotType::freeOutline;
}
constexpr bool isLensFlare(tHotspotType type)
{
    return type >= tHotspotType::firstLensFlare && type <= tHotspotType::lastLensFlare;
}
/// Whether the symbol comes from a file or a resource.
constexpr bool hasImagePath(tHotspotType type)
{
    return type == tHotspotType::bitmap || type == tHotspotType::animated;
}

enum class HotspotKind : int32_t { link = 0, info = 1 };

/// Bits of hotSpotv3::clickEffect.
enum ClickEffect : int32_t { clickCrossFade = 1, clickZoomIn = 2 };

/// How a sprite sheet is cut and played.
struct spriteSheetProperties {
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    int32_t startFrame = 0; ///< Shown first and at rest.
    int32_t frameCount = 0;
    int32_t iterations = 0;  ///< Loops to play; 0 or less is endless.
    double loopDuration = 0; ///< Seconds.
    double startDelay = 0;
};

/// A clickable place of the interactive viewer. Positions and sizes are fractions of the panorama, texts UTF-8.
/// A plain copy shares the images; see clone().
struct hotSpotv3 : spriteSheetProperties {
    static constexpr tpoint centreAnchor{-1, -1};

    /// A copy with images of its own.
    std::unique_ptr<hotSpotv3> clone() const;

    bool hasOutline() const { return !polygon.empty(); }
    bool isEmbeddedSymbol() const { return embedded && hasImagePath(type); }
    bool isAnimated() const { return type == tHotspotType::animated && !frames.empty(); }

    std::string tooltip;
    std::string url;
    std::string target;
    std::string legacyText;
    std::string infoText;
    std::string extraText;

    tHotspotType type = tHotspotType::arrowUp;
    double x = 0; ///< Where a symbol's anchor lies, or the top left corner of an outline's box.
    double y = 0;
    double w = 0;
    double h = 0;
    uint32_t fillColor = 0;  ///< 0xRRGGBB.
    bool embedded = false;   ///< Projected into the panorama instead of floating over it at a constant size.
    float embedSize = 0;     ///< Fraction of the panorama's horizontal field of view.
    float embedRotation = 0; ///< Degrees, 0..360.
    HotspotKind kind = HotspotKind::link;
    int32_t transparency = 0; ///< Percent.
    int32_t hoverTransparency = 0;

    bool drawing = false; ///< Points are still being added to the free outline.
    std::vector<_tpointd> polygon;
    uint32_t borderColor = 0;
    int32_t clickEffect = 0;
    tHotspotType shapeType = tHotspotType::arrowUp; ///< The type for which `polygon` was built.

    std::wstring imagePath;                 ///< A file, or a resource beginning with ":".
    std::shared_ptr<InputImage> image;      ///< The symbol as now shown; of an animated one, one of `frames`.
    std::shared_ptr<InputImage> sheetImage; ///< The whole sprite sheet.
    std::vector<std::shared_ptr<InputImage>> frames;
    int32_t anchorX = centreAnchor.x; ///< The symbol pixel that lies on (x, y); negative means the centre.
    int32_t anchorY = centreAnchor.y;

    bool animateOnHover = false;
    int32_t currentFrame = 0; ///< Counted from `startFrame`.
    int32_t loopsDone = 0;
    double frameDuration = 0;
    double delayLeft = 0;
    double frameTime = 0; ///< Seconds since the last change of frame.
};

} // namespace vlx
