#pragma once

#include "core/threads/task_threads.h"
#include "formats/host/simple_image.h"

#include <deque>
#include <future>
#include <memory>
#include <vector>

namespace vlx {

class RowGate;

namespace VxRenderer {
class StreamImage;
}

/// Hands the rows of a stream image to a saver in another pixel type, tone-mapped where that is an integer type.
/// A row is valid until the next one is fetched, so rows must be fetched one at a time. After a swap-file failure they
/// are null.
class LineConverter {
public:
    enum class Alpha { kept, inverted, opaque };
    /// How the saver asks for the rows.
    enum class Order {
        any,      ///< as it likes; each row is converted when it is asked for
        downward, ///< mostly from the top down; the rows are converted ahead
        /// each row once, from the top down, from a source that nothing reads afterwards: as `downward`, and the rows
        /// converted are given up (see StreamImage::giveUpRows()), so that a row asked for again comes null
        once,
    };

    /// Everything is borrowed. With a `gate`, each row waits there until it is final, and comes null once the gate is
    /// abandoned. Unless the `order` is `any`, for a source whose final rows stay as they are, rows that are asked for
    /// from the top down are converted in bands ahead, a few at a time where the memory budget is not tight, so that
    /// the saver's own thread only has to encode them, and the next bands are converted while the saver encodes the
    /// one before; with a gate, only rows that it has released, and inside the gate, so that abandoning it waits for
    /// them.
    LineConverter(VxRenderer::StreamImage& source, tPixelType type, Alpha alpha, InternalCMS& cms,
                  hdr::PostProcessTonemap& tonemapper, RowGate* gate = nullptr, Order order = Order::any);
    LineConverter(const LineConverter&) = delete;
    LineConverter& operator=(const LineConverter&) = delete;
    /// Waits for the bands being converted ahead.
    ~LineConverter();

    /// Valid as long as this object.
    _SimpleImage describe();

    /// The row in the target type; null after a swap-file failure or once the gate is abandoned.
    uint8_t* convert(int row);

private:
    /// Converted rows from `top` on.
    struct Band {
        std::vector<uint8_t> pixels;
        int top = 0;
        int rows = 0;
    };

    /// `final` rows from the top are final, and `row` is one of them.
    uint8_t* fetch(int row, int final);
    /// A band that is being converted, or has been, before it is asked for.
    struct Ahead {
        Band band;
        std::future<void> converted;
    };

    /// Makes `band_` hold `row`: the band converted meanwhile when that begins there, else a band converted now.
    void bringIntoBand(int row, int final, bool inOrder);
    /// Starts converting the final rows after `band_` and the bands on their way, as many bands as `bandsAhead_`.
    void convertAhead(int final);
    /// Drops the bands converted ahead, once they are finished.
    void dropAhead();
    void convertBand(Band& band) const;
    void convertRow(int row, uint8_t* target) const;

    VxRenderer::StreamImage& source_;
    tPixelType type_;
    Alpha alpha_;
    InternalCMS& cms_;
    hdr::PostProcessTonemap& tonemapper_;
    RowGate* gate_;
    bool readAhead_;
    bool givesUpRows_;
    size_t rowBytes_;
    int maxBandRows_;
    int bandsAhead_;
    Band band_; ///< holds the row fetched before
    /// The rows after `band_`, in order, while they are converted and until they are fetched.
    std::deque<std::unique_ptr<Ahead>> ahead_;
    std::vector<std::vector<uint8_t>> spareRows_; ///< the memory of bands fetched before, for the next ones
    int lastRow_ = -1;                            ///< the row fetched before
    /// Convert the bands ahead; declared last, so that they are joined before what their tasks use goes.
    std::unique_ptr<TaskThreads> aheadThreads_;
};

} // namespace vlx
