#pragma once

#include "core/math/rect.h"

#include <QImage>

class QAbstractScrollArea;

namespace vlx {

class PanoramaProject;

/// The help panel in the top right corner of a view. It names the present task and says what the mouse does; a click
/// collapses it to a small square or expands it again. The renderer lays it over the canvas after every paint.
class TooltipWindow {
public:
    explicit TooltipWindow(QAbstractScrollArea* canvas);

    /// Draws the panel if it is visible, as far as it lies in `rect` (right and bottom exclusive).
    void copy2QImage(PanoramaProject* project, QImage* image, const trect& rect);

    // Window coordinates.
    bool hit(int x, int y) const { return visible && getWinRC().contains({x, y}); }
    trect getWinRC() const;
    /// What the panel can cover at most.
    trect getMaxWinRC() const;

    /// For a press that hit(). The left button toggles the panel, sets `captured` and puts the area to repaint
    /// into `invalid`; other buttons do nothing.
    void ButtonDown(trect& invalid, bool leftButton);
    /// For a move over the panel: sets the cursor of `window`, the project window.
    void MouseMove(void* window) const;
    void ButtonUp() { captured = false; }

    bool captured = false; ///< a press on the panel is in progress
    bool collapsed;
    bool contentValid = false; ///< clear it to have the panel laid out anew
    bool visible = false;

private:
    void renderContent(PanoramaProject& project);
    void startPanel(int width, int height, const QString& arrowName);

    QAbstractScrollArea* canvas_;
    QImage panel_; ///< premultiplied
};

} // namespace vlx
