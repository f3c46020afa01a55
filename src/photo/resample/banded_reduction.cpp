/*
 * Cuts the target into runs of rows and works out once, in the constructor, which source rows each
 * run needs. A row is then pinned, written by the decoder and released; release() shares it with
 * the other bands that need it and counts it. The call that brings a band's last row takes the
 * band out of open_ and averages it. One mutex guards the open bands, the arrivals and the
 * counters, while spans_ stays fixed after construction.
 */
#include "photo/resample/banded_reduction.h"

#include "core/expects.h"
#include "photo/resample/image_scale.h"

#include <algorithm>
#include <cstring>

namespace vlx {

// The size of arrived_ is settled before the body checks the dimensions, so a negative height is
// first raised to 0 rather than turned into a huge size_t.
BandedReduction::BandedReduction(int width, int height, tPixelType type, tbaseImageProperties& target, InternalCMS& cms,
                                 Prepare prepare, int64_t bandBytes)
    : tbaseImageProperties(width, height, type, Storage::stream), target_(target), cms_(cms),
      prepare_(std::move(prepare)), arrived_(size_t(std::max(height, 0)))
{
    VLX_EXPECTS(target.width() < width && target.height() < height && !target.bounds().isEmpty());
    // A footprint seldom starts on a row border and may touch one row more than the rounded-up
    // ratio: 10 rows to 4 gives 3 + 1 = 4 as the upper bound.
    const int64_t rowsPerTargetRow = (height + target.height() - 1) / target.height() + 1;
    const int64_t targetRowBytes = std::max<int64_t>(1, int64_t(rowBytes()) * rowsPerTargetRow);
    const int targetRowsPerBand = int(std::clamp<int64_t>(bandBytes / targetRowBytes, 1, target.height()));
    for (int first = 0; first < target.height(); first += targetRowsPerBand) {
        const int last = std::min(first + targetRowsPerBand, target.height());
        // Neighbouring spans may share a row. With 10 rows reduced to 4 and one target row per
        // band, they are 0..2, 2..4, 5..7 and 7..9.
        const auto [top, bottom] = tImageScale::bandRows(first, last, target.height(), height);
        spans_.push_back({first, last, top, bottom});
    }
}

uint8_t* BandedReduction::getLine(void* reduction, int row, bool /*readOnly*/)
{
    // The void pointer was made from a tbaseImageProperties, so it must go back to that type
    // before the downcast.
    auto& self = *static_cast<BandedReduction*>(static_cast<tbaseImageProperties*>(reduction));
    // The decoder stops and tells the host that memory ran out.
    try {
        return self.pin(row);
    } catch (const std::bad_alloc&) {
        // Unwinding has released the lock taken in pin() by now, so fail() can take the mutex
        // again.
        self.fail();
        throw;
    }
}

void BandedReduction::unlockLine(void* reduction, int row)
{
    auto& self = *static_cast<BandedReduction*>(static_cast<tbaseImageProperties*>(reduction));
    // Decoders unlock rows from destructors, which no exception may leave.
    try {
        self.release(row);
    } catch (const std::bad_alloc&) {
        self.fail();
    }
}

void BandedReduction::fail()
{
    const std::lock_guard lock(mutex_);
    failed_ = true;
}

bool BandedReduction::finished() const
{
    const std::lock_guard lock(mutex_);
    return !failed_ && averaged_ == std::ssize(spans_);
}

int BandedReduction::firstBandOf(int row) const
{
    // Bottoms rise with the index, so this finds the first span ending at or after the row: of
    // 0..2 and 2..4, row 2 gets the first.
    return int(std::ranges::lower_bound(spans_, row, {}, &Span::bottom) - spans_.begin());
}

BandedReduction::Band& BandedReduction::bandAt(int index)
{
    const auto [place, added] = open_.try_emplace(index);
    if (added) {
        const Span& span = spans_[index];
        try {
            place->second.rows = tbaseImageData(width(), span.bottom - span.top + 1, pixelType());
        } catch (const std::bad_alloc&) {
            // A band without rows must not stay to be pinned.
            open_.erase(place);
            throw;
        }
        place->second.missing = span.bottom - span.top + 1;
    }
    return place->second;
}

uint8_t* BandedReduction::pin(int row)
{
    VLX_EXPECTS(row >= 0 && row < height());
    const std::lock_guard lock(mutex_);
    const int index = firstBandOf(row);
    // The decoder writes through this pointer without the lock. A row still to be released keeps
    // its band in open_, and map nodes do not move when other bands are added.
    return bandAt(index).rows.getLine(row - spans_[index].top);
}

void BandedReduction::release(int row)
{
    VLX_EXPECTS(row >= 0 && row < height());
    std::vector<std::map<int, Band>::node_type> complete;
    {
        const std::lock_guard lock(mutex_);
        const int first = firstBandOf(row);
        const auto pinned = open_.find(first);
        if (pinned == open_.end()) { // never pinned
            failed_ = true;
            return;
        }
        const uint8_t* pixels = pinned->second.rows.getLine(row - spans_[first].top);
        // A row that comes again is not counted again, so a band cannot complete while others are
        // missing.
        const bool counts = !arrived_[row];
        arrived_[row] = true;
        // A row on the border of two bands belongs to both.
        for (int index = first; index < std::ssize(spans_) && spans_[index].top <= row; ++index) {
            Band& band = bandAt(index);
            if (index != first)
                std::memcpy(band.rows.getLine(row - spans_[index].top), pixels, rowBytes());
            // Extracting a node does not move its element, so `pixels` stays readable for the next
            // band.
            if (counts && --band.missing == 0)
                complete.push_back(open_.extract(index));
        }
    }
    // Averaging runs without the lock, so other threads can go on delivering rows.
    for (auto& band : complete)
        average(band.key(), band.mapped());
}

void BandedReduction::average(int index, Band& band)
{
    if (prepare_)
        prepare_(band.rows);
    const Span& span = spans_[index];
    const bool filled =
        tImageScale::downscaleBand(band.rows, span.top, height(), &target_, span.firstRow, span.lastRow, cms_);
    const std::lock_guard lock(mutex_);
    ++averaged_;
    failed_ |= !filled;
}

} // namespace vlx
