#pragma once

#include "color/color_profile.h"
#include "core/image/image_data.h"
#include "core/math/rect.h"

namespace vlx {

class InternalCMS;
class tHdrHistogram;

/// An in-memory image with the colour profile of its pixels.
class BaseImage : public tbaseImageData {
public:
    /// The pixels are allocated but not cleared.
    BaseImage(int width, int height, tPixelType type);
    BaseImage(int width, int height, tPixelType type, WithoutPixels);
    /// Copies pixels and profile.
    explicit BaseImage(const BaseImage* other);
    /// Copies the profile and converts the pixels to `type`.
    BaseImage(const BaseImage* other, tPixelType type, InternalCMS& cms);

    /// Copies the profile.
    void copyFromOther(const BaseImage* other);

    /// Copies the pixels of an image of the same size, converting between the RGBA types; false for other sizes.
    bool transferPixelData(const BaseImage* other, InternalCMS& cms);

    /// Adds the pixels of `area` (right and bottom exclusive), empty ones included.
    void getHdrHistogram(tHdrHistogram& histogram, trect area) const;

    ColorProfile profile; ///< Empty when the pixels have none.
};

/// Line callbacks through which readers and plug-ins reach an in-memory image; `image` is a tbaseImageData.
uint8_t* panoImgGetLine(void* image, int row, bool readOnly);
void panoImgUnlockLine(void* image, int row);

} // namespace vlx
