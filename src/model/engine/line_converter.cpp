#include "model/engine/line_converter.h"

#include "core/stream/stream_image.h"
#include "core/threads/row_gate.h"
#include "core/threads/thread_pool.h"
#include "formats/host/image_formats.h"

#include <algorithm>
#include <span>

namespace vlx {

namespace {

/// Enough rows for every worker to have several, little beside the result.
constexpr size_t bandBytes = size_t(4) << 20;

} // namespace

LineConverter::LineConverter(VxRenderer::StreamImage& source, tPixelType type, Alpha alpha, InternalCMS& cms,
                             hdr::PostProcessTonemap& tonemapper, RowGate* gate, bool readAhead)
    : source_(source), type_(type), alpha_(alpha), cms_(cms), tonemapper_(tonemapper), gate_(gate),
      readAhead_(readAhead), rowBytes_(size_t(source.width()) * getBpp(type)),
      maxBandRows_(int(std::clamp<size_t>(bandBytes / std::max<size_t>(rowBytes_, 1), 1, source.height())))
{
}

_SimpleImage LineConverter::describe()
{
    return {.width = source_.width(),
            .height = source_.height(),
            .pixelType = type_,
            .image = this,
            .getLine = [](void* self, int row, bool) { return static_cast<LineConverter*>(self)->convert(row); },
            .unlockLine = [](void*, int) {}};
}

uint8_t* LineConverter::convert(int row)
{
    if (!gate_)
        return fetch(row, source_.height());
    uint8_t* line = nullptr;
    gate_->read(row, [&] { line = fetch(row, gate_->releasedRows()); });
    return line;
}

uint8_t* LineConverter::fetch(int row, int final)
{
    const bool inOrder = row == lastRow_ + 1;
    lastRow_ = row;
    if (inOrder && row >= bandTop_ && row < bandTop_ + bandRows_)
        return band_.data() + size_t(row - bandTop_) * rowBytes_;

    // A saver that jumps about gets its rows one by one, as converting ahead would be wasted on it.
    const int rows = readAhead_ && inOrder ? std::clamp(final - row, 1, maxBandRows_) : 1;
    bandRows_ = 0;
    band_.resize(size_t(rows) * rowBytes_);
    if (rows == 1)
        convertRow(row, band_.data());
    else // not the main pool, which the blend would find taken and then begin a loop on its own thread alone
        ThreadPool::helperPool.loop(0, rows, [&](int i) { convertRow(row + i, band_.data() + i * rowBytes_); });
    if (source_.getErrorStatus())
        return nullptr; // the saver then gives up, and an existing file stays as it was
    bandTop_ = row;
    bandRows_ = rows;
    return band_.data();
}

void LineConverter::convertRow(int row, uint8_t* target) const
{
    const LockedRow<const uint8_t> source(source_, row);
    if (source_.getErrorStatus())
        return;
    ImageFormats::convertLine(const_cast<uint8_t*>(source.data()), source_.pixelType(), target, type_, 0,
                              source_.width(), alpha_ == Alpha::opaque, &cms_, &tonemapper_);
    if (alpha_ == Alpha::kept)
        return;

    dispatchRgba(type_, [&]<class P>(P) {
        for (P& pixel : std::span(reinterpret_cast<P*>(target), source_.width())) {
            auto& alpha = pixel[channel::alpha];
            if (alpha_ == Alpha::opaque)
                pixel.setOpaque();
            else if constexpr (P::isFloating)
                alpha = 1 - float(alpha);
            else
                alpha = ~alpha;
        }
    });
}

} // namespace vlx
