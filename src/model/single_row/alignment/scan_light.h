#pragma once

#include <memory>

namespace vlx {
class PanoImage;
} // namespace vlx

namespace vlx::singlerow {

/// How much brighter, as a share, the brightest part of a scan's paper may be than its darkest before evenlyLitCopy()
/// takes the light out; a scan lit more evenly is compared as it is.
constexpr double evenLight = 0.02;

/// An 8-bit copy of `scan` as it would look lit evenly: each colour divided by the brightness of its paper there, as a
/// smooth field fitted to the blank paper gives it, relative to that field's mean, or as it is where the paper is lit
/// evenly to within `evenLight`. Empty pixels stay empty, and the lines along an edge that show no paper, as the shadow
/// of the lid or of a book's gutter there, are emptied where they reach less than a third of the side. Null where the
/// paper is lit evenly and no edge is emptied, and where too little of the scan shows blank paper, or its paper varies
/// too unevenly, for a smooth light to account for it, as a map or a photograph does. Any thread may call.
std::unique_ptr<PanoImage> evenlyLitCopy(const PanoImage& scan);

} // namespace vlx::singlerow
