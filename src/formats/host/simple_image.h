#pragma once

#include "formats/plugin/format_record.h"

namespace vlx {

/// Any image that can hand out its rows, as the TIFF and Photoshop savers take it. Nothing is owned.
struct _SimpleImage {
    int width = 0;
    int height = 0;
    tPixelType pixelType{};
    void* image = nullptr; ///< handed to the two functions
    GetLineProc getLine = nullptr;
    UnlockLineProc unlockLine = nullptr;
};

} // namespace vlx
