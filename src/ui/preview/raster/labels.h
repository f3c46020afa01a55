#pragma once

// The marks and lettering that several views share.

#include "core/math/rect.h"

#include <QFont>

class QImage;

namespace vlx {

class LineDrawer;

/// The bold font of labels and captions. Its first use tells the overview the height of a caption.
const QFont& labelFont();

/// The number of the image `index`, counted from 1, in a rounded box around `center`.
void drawImgNumLabel(QImage& image, _tpointd center, int index);

/// The diamond at the end of a link.
void drawCap(LineDrawer& drawer, _tpointd point, uint32_t color);
/// A two-pixel line with a diamond at each end.
void drawLink(LineDrawer& drawer, _tpointd from, _tpointd to, uint32_t color, bool dashed = false);

/// Says in the bottom left corner that this is only a preview.
void drawLowQualityNotice(QImage& image);

/// Makes `area` opaque in Qt's sense. To be called before a QPainter blends into pixels that were rendered.
void prepareForPainter(QImage& image, const trect& area);

} // namespace vlx
