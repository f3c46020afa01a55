#pragma once

#include "model/hotspots/hotspot.h"
#include "ui/mouse/base_mouse_handler.h"
#include "ui/mouse/objects/grip.h"

#include <functional>

class QCursor;

namespace vlx {

/// Places, picks, moves, turns and scales the hotspots of a finished panorama, and continues a free outline that an
/// old project left unfinished.
class HotspotsMouseHandler : public BaseMouseHandler {
public:
    /// A hotspot that waits for the click that places it.
    struct Placement {
        tHotspotType type = tHotspotType::bitmap;
        std::wstring file; ///< the user is asked for one when a graphic has none
        tpoint anchor = hotSpotv3::centreAnchor;
        /// Told of the new hotspot, or of null when it could not be made. Not called after a cancellation.
        std::function<void(const hotSpotv3* placed)> finished{};
    };

    using BaseMouseHandler::BaseMouseHandler;
    ~HotspotsMouseHandler() override;

    /// Shows `cursor` all over the application until the next left press, or until the canvas loses the focus.
    void beginPlacement(Placement placement, const QCursor& cursor);
    void cancelPlacement();
    bool isPlacing() const { return pending_.has_value(); }

private:
    struct Hit {
        hotSpotv3* hotspot = nullptr;
        _tpointd symbolPoint{-1, -1};
    };

    /// How the active hotspot is held.
    struct Hold {
        Grip grip = Grip::move;
        _tpointd symbolPoint;
        _tpointd press; ///< fractions of the panorama
        double startSize = 0;
        double startRotation = 0;
    };

    void pressed(const Mouse& mouse) override;
    void moved(const Mouse& mouse) override;
    void released(const Mouse& mouse) override;
    void doubleClicked(tpoint position) override;
    void deactivated() override;
    void mouseLeft() override;

    // Pixels are those of the panorama.
    _tpointd fractionOf(tpoint pixel) const;
    Hit hitAt(tpoint pixel) const;
    void place(tpoint pixel);
    void grab(tpoint pixel);
    void dragActive(tpoint pixel, tpoint step);
    void hover(hotSpotv3* hotspot);
    CursorShape cursorOver(const Hit& hit) const;

    /// The active hotspot while points are being added to it, else null.
    hotSpotv3* outlineInProgress() const;
    void continueOutline(hotSpotv3& outline, const Mouse& mouse);
    void finishOutline();

    std::optional<Placement> pending_;
    std::optional<Hold> hold_;
};

} // namespace vlx
