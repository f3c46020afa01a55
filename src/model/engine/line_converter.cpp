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
/// Bands converted side by side, each on a thread of its own, where the budget leaves room for them: one that waits for
/// a single row, whose worker the encoder's threads have pushed aside, holds up the saver no longer.
constexpr int mostBandsAhead = 4;

int bandsAheadWithin(int64_t budget)
{
    constexpr int64_t budgetShare = 64;
    return int(std::clamp<int64_t>(budget / budgetShare / int64_t(bandBytes), 1, mostBandsAhead));
}

} // namespace

LineConverter::LineConverter(VxRenderer::StreamImage& source, tPixelType type, Alpha alpha, InternalCMS& cms,
                             hdr::PostProcessTonemap& tonemapper, RowGate* gate, Order order)
    : source_(source), type_(type), alpha_(alpha), cms_(cms), tonemapper_(tonemapper), gate_(gate),
      readAhead_(order != Order::any), givesUpRows_(order == Order::once),
      rowBytes_(size_t(source.width()) * getBpp(type)),
      maxBandRows_(int(std::clamp<size_t>(bandBytes / std::max<size_t>(rowBytes_, 1), 1, source.height()))),
      bandsAhead_(bandsAheadWithin(VxRenderer::DiskStreamImgManager::maxMemoryAllowed))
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

LineConverter::~LineConverter()
{
    dropAhead();
}

uint8_t* LineConverter::fetch(int row, int final)
{
    const bool inOrder = row == lastRow_ + 1;
    lastRow_ = row;
    if (!inOrder || row < band_.top || row >= band_.top + band_.rows) {
        bringIntoBand(row, final, inOrder);
        if (source_.getErrorStatus()) {
            band_.rows = 0;
            return nullptr; // the saver then gives up, and an existing file stays as it was
        }
        if (readAhead_ && inOrder) {
            // The saver only asks for later rows now, and the blend may still need memory for its own.
            if (givesUpRows_)
                source_.giveUpRows(0, band_.top + band_.rows);
            else
                source_.markRowsDone(0, band_.top + band_.rows);
            convertAhead(final);
        }
    }
    return band_.pixels.data() + size_t(row - band_.top) * rowBytes_;
}

void LineConverter::bringIntoBand(int row, int final, bool inOrder)
{
    if (inOrder && !ahead_.empty() && row == ahead_.front()->band.top) {
        const std::unique_ptr<Ahead> next = std::move(ahead_.front());
        ahead_.pop_front();
        next->converted.get();
        std::swap(band_, next->band);
        spareRows_.push_back(std::move(next->band.pixels));
        if (band_.rows > 0)
            return;
    }
    dropAhead();
    // A saver that jumps about gets its rows one by one, as converting ahead would be wasted on it.
    band_.top = row;
    band_.rows = readAhead_ && inOrder ? std::clamp(final - row, 1, maxBandRows_) : 1;
    convertBand(band_);
}

void LineConverter::convertAhead(int final)
{
    if (!aheadThreads_)
        aheadThreads_ = std::make_unique<TaskThreads>(bandsAhead_);
    while (std::ssize(ahead_) < bandsAhead_) {
        const Band& last = ahead_.empty() ? band_ : ahead_.back()->band;
        const int top = last.top + last.rows;
        if (last.rows <= 0 || top >= final)
            return;
        auto next = std::make_unique<Ahead>();
        if (!spareRows_.empty()) {
            next->band.pixels = std::move(spareRows_.back());
            spareRows_.pop_back();
        }
        next->band.top = top;
        next->band.rows = std::min(final - top, maxBandRows_);
        // On one of the converter's own threads, made once for the save, whose loop the helper pool shares out while it
        // is free, while the saver encodes the rows before.
        next->converted = aheadThreads_->run([this, band = &next->band] {
            if (!gate_)
                return convertBand(*band);
            if (!gate_->read(band->top + band->rows - 1, [&] { convertBand(*band); }))
                band->rows = 0;
        });
        if (!next->converted.valid()) {
            // No thread could be made: as many bands go ahead as are on their way now, and with none, the saver's
            // thread converts each band when it comes to it.
            spareRows_.push_back(std::move(next->band.pixels));
            bandsAhead_ = int(ahead_.size());
            return;
        }
        ahead_.push_back(std::move(next));
    }
}

void LineConverter::dropAhead()
{
    for (const std::unique_ptr<Ahead>& next : ahead_) {
        next->converted.wait();
        spareRows_.push_back(std::move(next->band.pixels));
    }
    ahead_.clear();
}

void LineConverter::convertBand(Band& band) const
{
    band.pixels.resize(size_t(band.rows) * rowBytes_);
    uint8_t* const target = band.pixels.data();
    if (band.rows == 1)
        convertRow(band.top, target);
    else // not the main pool, which the blend would find taken and then begin a loop on its own thread alone
        ThreadPool::helperPool.loop(0, band.rows,
                                    [&](int i) { convertRow(band.top + i, target + size_t(i) * rowBytes_); });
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
