#pragma once

#include "core/math/rect.h"
#include "render/pyramid/laplace_type.h"

namespace vlx::VxRenderer {

class StreamImage;

/// Computes one whole pyramid level from its neighbour with the binomial kernel 1-4-6-4-1, on the main pool.
///
/// Both images have the same pixel type and the sizes of LaplacePyramidT::sizeOfLevel; `rect` is always in the finer
/// image's pixels. Border rows repeat; border columns repeat, or continue on the other side with `wrap`. Images of a
/// pixel type that an operation does not serve stay unchanged. The result is always true.
class PyramidOperations {
public:
    /// Signed 16-bit, half or float RGBA. Empty pixels lower the coverage of their neighbours but not their colour.
    static bool reduceLevel(StreamImage* finer, StreamImage* coarser, const trect& rect, bool wrap);

    /// 8-bit, half or float grey.
    static bool reduceLevel1ch(StreamImage* finer, StreamImage* coarser, const trect& rect, bool wrap);

    /// Combines the colour of the finer image's pixels with the expansion of the coarser image.
    static bool expandLevel(StreamImage* coarser, StreamImage* finer, const trect& rect, laplaceType type, bool wrap);
};

} // namespace vlx::VxRenderer
