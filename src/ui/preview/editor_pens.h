/*
 * Builds a fixed set of Qt pens through one helper that turns the editor colours into Qt's ARGB
 * form.
 */
#pragma once

#include "ui/preview/raster/editor_colors.h"

#include <QPen>

namespace vlx {

/// The pens of the single-row overlays, in the editor colours of the moment they were made.
class EditorPens {
    static QPen pen(uint32_t color, Qt::PenStyle style = Qt::SolidLine, int width = 1)
    {
        // The top byte of an editor colour counts transparency, while Qt expects opacity, so the
        // XOR inverts it: 0x00 becomes the opaque 0xFF.
        return {QColor::fromRgba(color ^ 0xFF000000), qreal(width), style};
    }

public:
    QPen selected = pen(EditorColors::img_selected);
    QPen selectedWide = pen(EditorColors::img_selected, Qt::SolidLine, 2);
    QPen selectedDot = pen(EditorColors::img_selected, Qt::DotLine, 2);
    // Over a colour whose top byte is 0, 0xAA leaves an alpha of 0x55, a third of full opacity.
    QPen selectedFaintDash = pen(EditorColors::img_selected | 0xAA000000, Qt::DashLine);
    QPen selectedPale = pen(EditorColors::img_selected_pale);
    QPen selectedPaleDash = pen(EditorColors::img_selected_pale, Qt::DashLine);
    QPen selectedInv = pen(EditorColors::img_selected_inv);
    QPen selectedInvPale = pen(EditorColors::img_selected_inv_pale);
    QPen lightGray = pen(EditorColors::light_gray_semi);
    QPen whiteDot = pen(0xFFFFFF, Qt::DotLine);
};

} // namespace vlx
