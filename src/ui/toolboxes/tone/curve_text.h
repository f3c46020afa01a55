#pragma once

#include "color/tone/hdr_pp_options.h"

#include <string>

// The text form of a tone curve, "0.000,0.000|1.000,1.000". It is the same in every locale.

std::string curveToString(const vlx::hdr::CurvePoints& points);

/// Skips what is not a pair of numbers and clamps the rest to the unit square. Neither sorts nor counts the points.
vlx::hdr::CurvePoints stringToCurve(const std::string& text);
