#pragma once

// The edit modes that work on the row of images as a whole, or on whole images.

#include "ui/mouse/base_mouse_handler.h"

#include <vector>

namespace vlx {

/// Selects the source images that stand in a row before stitching, and drags them into another order.
class ImgSelectMouseHandler : public BaseMouseHandler {
public:
    using BaseMouseHandler::BaseMouseHandler;

private:
    void pressed(const Mouse& mouse) override;
    void moved(const Mouse& mouse) override;
    void released(const Mouse& mouse) override;

    std::vector<trect> thumbnails() const;
    void placeInsertionMarker(int x);
};

/// Sets the height of the horizon.
class HorizonMouseHandler : public BaseMouseHandler {
public:
    using BaseMouseHandler::BaseMouseHandler;

private:
    void pressed(const Mouse& mouse) override;
    void moved(const Mouse& mouse) override;
    void released(const Mouse& mouse) override;

    /// True when the import panel was told of the change.
    bool moveHorizon(tpoint position);
};

/// Picks the image whose brightness the exposure toolbox corrects.
class BrightMouseHandler : public BaseMouseHandler {
public:
    using BaseMouseHandler::BaseMouseHandler;

private:
    void pressed(const Mouse& mouse) override;
    void moved(const Mouse& mouse) override;
    void released(const Mouse&) override {}

    /// The current image wins where several overlap. -1 beside the images, and while none is current.
    int imageAt(tpoint position) const;
};

} // namespace vlx
