#pragma once

#include "geometry/projection_types.h"
#include "model/hotspots/hotspot.h"

#include <array>
#include <map>
#include <optional>

namespace vlx {

class PanoImage;

/// What the hit test needs from the view that shows the panorama.
class HotspotView {
public:
    virtual ~HotspotView() = default;
    /// The pixel of `symbol`, placed by its projection record, that the view shows at a panorama pixel.
    virtual std::optional<_tpointd> symbolPointAt(InputImage& symbol, tpoint pixel,
                                                  const tImageSection& section) const = 0;
};

/// The handles of an outline's frame.
enum class FrameHandle : int { topLeft, topRight, bottomRight, bottomLeft, left, top, right, bottom };

/// The hotspots of one panorama in drawing order, the last one topmost. For the user-interface thread only.
/// `size` is always the panorama's size in pixels, `displayScale` the screen pixels per panorama pixel.
class Hotspots {
public:
    using List = std::vector<std::unique_ptr<hotSpotv3>>;

    static constexpr int maxSymbolSize = 1024;

    Hotspots() = default;
    /// A deep copy without an active hotspot.
    explicit Hotspots(const Hotspots* other);

    int size() const { return static_cast<int>(list_.size()); }
    hotSpotv3* at(int index) const { return list_[static_cast<size_t>(index)].get(); }
    const List& list() const { return list_; }
    /// -1 when the hotspot is not in the list.
    int find(const hotSpotv3* hotspot) const;
    bool containsPolyHotspots() const;

    /// The hotspot selected in the editor; may be null.
    hotSpotv3* active() const { return active_; }
    void setActive(hotSpotv3* hotspot) { active_ = hotspot; }

    /// Makes a symbol hotspot; with an empty path the user is asked for a file. Null for outline types and when
    /// there is no usable picture, which the user has then been told.
    static std::unique_ptr<hotSpotv3> createHotspot(double x, double y, double w, double h, tHotspotType type,
                                                    uint32_t fillColor, uint32_t borderColor, int clickEffect,
                                                    std::wstring imagePath, tpoint anchor = hotSpotv3::centreAnchor);
    /// Returns the new index, or -1 for null.
    int addHotspot(std::unique_ptr<hotSpotv3> hotspot);
    /// Gives a hotspot another symbol, which invalidates `old`. Returns its index, or -1 when nothing changed.
    int replace(hotSpotv3* old, tHotspotType type, std::wstring imagePath, tpoint anchor = hotSpotv3::centreAnchor);
    bool removeAndDeleteHS(hotSpotv3* hotspot);
    void clear();

    // Symbols and animation.

    static std::unique_ptr<PanoImage> createLensFlareSymbol();
    /// Null when there is no such picture.
    static std::unique_ptr<PanoImage> loadPanoImageFromResource(const std::wstring& path);
    /// The program's own sprite sheets by resource path.
    static const std::map<std::wstring, spriteSheetProperties>& animProperties();
    /// Cuts `image` into frames. Properties that make no animation leave a static symbol.
    static void initSpriteSheet(hotSpotv3* hotspot);
    /// The same with the properties that animProperties() has for the hotspot's path, if any.
    static void initAnimatedHotspot(hotSpotv3* hotspot);
    static void resetAnimation(hotSpotv3* hotspot);
    void resetAnimations();
    /// Plays the time since the last call; true when a frame changed. `pointed` may be null.
    bool updateAnimations(const hotSpotv3* pointed);
    bool advanceAnimations(double seconds, const hotSpotv3* pointed);

    // Geometry.

    /// The topmost symbol at a panorama pixel, or null. For an embedded one `symbolPoint` receives the pixel hit.
    hotSpotv3* getHotspotAt(const tImageSection& section, const HotspotView& view, tpoint pixel, tSize size,
                            double displayScale, _tpointd* symbolPoint = nullptr) const;
    /// Writes an embedded symbol's placement into the projection record of its image, and brings the hotspot's
    /// position inside the panorama.
    static void getOrientation3D(hotSpotv3* hotspot, const tImageSection& section, tSize size);
    /// A floating symbol's rectangle in panorama pixels, right and bottom inclusive; inside out for anything else.
    static trect getRect(tSize size, const hotSpotv3* hotspot, double displayScale);
    /// An outline's bounding box in fractions.
    static _trectd getDRect(const hotSpotv3* hotspot);
    static _tpointd getCenter(tSize size, const hotSpotv3* hotspot);
    /// The frame's handles in panorama pixels, indexed by FrameHandle.
    static std::array<tpoint, 8> getScaledRubberbandPts(tSize size, hotSpotv3* hotspot, double displayScale);

    static void deltaMove(tpoint delta, tSize size, hotSpotv3* hotspot);
    /// Drags a handle of an outline to a panorama pixel.
    static void rescale(tpoint pixel, tSize size, hotSpotv3* hotspot, FrameHandle handle);
    /// In these two the pointer's positions are fractions; `aspect` is width / height.
    static void scaleEmbeddedHS(_tpointd current, _tpointd press, double startSize, hotSpotv3* hotspot,
                                double spanDegrees, bool planar);
    static void rotateEmbeddedHS(_tpointd current, _tpointd press, double startRotation, hotSpotv3* hotspot,
                                 double aspect);

    /// Builds the outline of an arrow or a circle in the hotspot's box; other types are left alone.
    static void createStdPoly(hotSpotv3* hotspot);
    /// Rebuilds that outline after the type was changed.
    static void updateShape(hotSpotv3* hotspot);
    /// Fits the hotspot's box to its outline.
    static void updateDimensions(hotSpotv3* hotspot);

    /// The loose end of a free outline while it is drawn.
    std::optional<_tpointd> outlineEnd;

private:
    static std::unique_ptr<PanoImage> chooseAndLoadSymbol(std::wstring& path);

    List list_;
    hotSpotv3* active_ = nullptr;
    std::optional<double> animationClock_; ///< Milliseconds.
};

} // namespace vlx
