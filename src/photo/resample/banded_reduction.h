#pragma once

#include "core/image/image_data.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace vlx {

class InternalCMS;

/// Takes the rows of a large image as a decoder delivers them, each once and in any order, and averages them into a
/// smaller target as tImageScale::downscaleImage() would, so that the large image is never in memory whole. Rows are
/// gathered in bands of whole rows; a band is prepared (its colours converted, say) and averaged as soon as its last
/// row has come, then dropped. Rows delivered from the top down or from the bottom up keep about two bands in memory.
///
/// Hand the object to the decoder as its target image, with getLine() and unlockLine() as its line procedures. The
/// target must be smaller both ways and outlive the object. Rows may come from several threads.
class BandedReduction : public tbaseImageProperties {
public:
    /// Applied to every band, which holds whole rows of the source, before it is averaged.
    using Prepare = std::function<void(tbaseImageData& band)>;

    /// A source of `width` x `height` pixels of `type`; `prepare` may be empty. A band holds about `bandBytes`.
    BandedReduction(int width, int height, tPixelType type, tbaseImageProperties& target, InternalCMS& cms,
                    Prepare prepare, int64_t bandBytes = defaultBandBytes);

    static constexpr int64_t defaultBandBytes = int64_t(32) << 20;

    // Line procedures; `reduction` is this object as a tbaseImageProperties. Where memory runs out, getLine() throws
    // std::bad_alloc and unlockLine() throws nothing; either fails the reduction.
    static uint8_t* getLine(void* reduction, int row, bool readOnly);
    static void unlockLine(void* reduction, int row);

    /// Whether every source row came and every target row was filled.
    bool finished() const;

private:
    /// Target rows from `firstRow` up to `lastRow` and the source rows from `top` to `bottom` (inclusive) they take.
    struct Span {
        int firstRow, lastRow, top, bottom;
    };
    struct Band {
        tbaseImageData rows;
        int missing = 0;
    };

    uint8_t* pin(int row);
    void release(int row);
    void fail();
    /// The first band whose rows reach `row`.
    int firstBandOf(int row) const;
    Band& bandAt(int index);
    void average(int index, Band& band);

    tbaseImageProperties& target_;
    InternalCMS& cms_;
    Prepare prepare_;
    std::vector<Span> spans_;
    mutable std::mutex mutex_;
    std::map<int, Band> open_;  ///< bands that have some of their rows, by index into spans_
    std::vector<bool> arrived_; ///< by source row
    int averaged_ = 0;
    bool failed_ = false;
};

} // namespace vlx
