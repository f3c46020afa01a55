/*
 * Declares the format objects shared between source files; without extern, const objects at
 * namespace scope would have internal linkage.
 */
#pragma once

#include "io/adapter/format.h"

namespace vlx::io {

extern const Format kJpeg;
extern const Format kTiff;
extern const Format kBigTiff;
extern const Format kPhotoshop;
extern const Format kPhotoshopLarge;
extern const Format kJpegXl;
extern const Format kPng;
extern const Format kBmp;
extern const Format kOpenExr;
extern const Format kRadiance;
extern const Format kGif;
extern const Format kWebp;

} // namespace vlx::io
