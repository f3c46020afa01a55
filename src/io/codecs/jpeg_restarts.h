#pragma once

#include "io/adapter/bytes.h"

#include <optional>
#include <vector>

namespace vlx::io {

/// Where the entropy-coded data of a baseline JPEG file begins anew.
///
/// After a restart marker the bit stream and the DC prediction start afresh, so a run of restart intervals is a valid
/// scan of its own. Where each interval holds whole MCU rows, any run of them, behind the file's header with the frame
/// made as high as those rows, is a file that decodes to exactly those rows of the image; the rows on its edges miss
/// only the colour of their neighbours, which upsampling would have blended in.
class JpegRestarts {
public:
    /// The geometry of the frame, in MCUs, and the file's restart interval in MCUs.
    struct Frame {
        int mcuColumns;
        int mcuRows;
        int mcuHeight; ///< pixels
        unsigned restartInterval;
    };

    /// None unless `file` holds one scan of a baseline frame, ended by its end marker, whose restart intervals are
    /// whole MCU rows and all present, each marker in its turn. `file` must outlive the result.
    static std::optional<JpegRestarts> find(ByteView file, const Frame& frame);

    int intervals() const { return int(starts_.size()); }
    /// Pixels; the last interval may hold fewer.
    int rowsPerInterval() const { return rowsPerInterval_; }

    /// A file of the intervals from `first` up to `last`, `height` pixels high.
    Bytes excerpt(int first, int last, int height) const;

private:
    JpegRestarts(ByteView file, size_t heightAt, size_t headerEnd, std::vector<size_t> starts, size_t dataEnd,
                 int rowsPerInterval);

    ByteView file_;
    size_t heightAt_;            ///< of the two bytes of the frame's height
    size_t headerEnd_;           ///< where the entropy-coded data begin
    std::vector<size_t> starts_; ///< of each interval's data
    size_t dataEnd_;             ///< where the end marker is
    int rowsPerInterval_;
};

} // namespace vlx::io
