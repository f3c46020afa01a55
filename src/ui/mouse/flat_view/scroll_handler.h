#pragma once

#include "ui/mouse/base_mouse_handler.h"

namespace vlx {

/// Drags the view about, and shows the direction under the mouse in the status bar.
class ScrollMouseHandler : public BaseMouseHandler {
public:
    using BaseMouseHandler::BaseMouseHandler;

private:
    void pressed(const Mouse& mouse) override;
    void moved(const Mouse& mouse) override;
    void released(const Mouse& mouse) override;
};

/// The pan and the tilt of a pixel of the panorama's view, in degrees, the tilt growing downwards. Empty for a
/// document.
QString directionText(const PanoramaBase& panorama, tpoint pixel);
/// A direction in degrees, as the status bar shows it.
QString directionText(double pan, double tilt);

} // namespace vlx
