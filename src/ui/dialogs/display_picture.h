#pragma once

#include <QImage>

namespace vlx {
class ColorManagement;
class tbaseImageData;
} // namespace vlx

/// An RGBA image of any depth in the colours of the display, with its empty pixels in the editor's background.
QImage displayPicture(vlx::tbaseImageData& image, const vlx::ColorManagement& colors);
