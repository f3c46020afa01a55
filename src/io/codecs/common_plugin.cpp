// Project files store the position of a format, so this order must never change.

#include "io/codecs/codecs.h"

VLX_EXPORT_FORMAT(IOEntry, kJpeg)
VLX_EXPORT_FORMAT(IOEntry2, kTiff)
VLX_EXPORT_FORMAT(IOEntry3, kPhotoshop)
VLX_EXPORT_FORMAT(IOEntry4, kJpegXl)
VLX_EXPORT_FORMAT(IOEntry5, kPng)
VLX_EXPORT_FORMAT(IOEntry6, kBmp)
VLX_EXPORT_FORMAT(IOEntry7, kBigTiff)
VLX_EXPORT_FORMAT(IOEntry8, kPhotoshopLarge)
VLX_EXPORT_FORMAT(IOEntry9, kOpenExr)
VLX_EXPORT_FORMAT(IOEntry10, kRadiance)
VLX_EXPORT_FORMAT(IOEntry11, kGif)
VLX_EXPORT_FORMAT(IOEntry12, kWebp)
