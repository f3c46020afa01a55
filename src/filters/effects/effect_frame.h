#pragma once

#include "files/effects/effect_interface.h"

#include <algorithm>
#include <optional>

namespace velfx {

/// One of the host's rows, released on every way out. `HostRow<const P>` is a source row, `HostRow<P>` a destination.
template <class P>
class HostRow {
    static constexpr bool isSource = std::is_const_v<P>;

public:
    HostRow(const _EffectRecord& record, int y)
        : pixels_(static_cast<P*>((isSource ? record.getSrcLine : record.getDstLine)(y, isSource))),
          unlock_(isSource ? record.unlockSrcLine : record.unlockDstLine), y_(y)
    {
    }
    HostRow(const HostRow&) = delete;
    HostRow& operator=(const HostRow&) = delete;
    ~HostRow() { unlock_(y_); }

    P* data() const { return pixels_; }
    P& operator[](int x) const { return pixels_[x]; }

private:
    P* pixels_;
    _EffectRecord::UnlockLine unlock_;
    int y_;
};

/// The columns of one row that an effect processes; `last` is inclusive.
struct RowSpan {
    int y;
    int first;
    int last;
};

/// Smaller areas report no progress by row.
constexpr int64_t quietArea = 160000;

/// Calls `process(const P* source, P* destination, RowSpan)` for each row of the record's area that lies in the image.
/// Pixel types other than the four of photographs are left alone.
template <class Process>
void forEachRow(const _EffectRecord& record, Process&& process, int64_t quietUpTo = quietArea)
{
    const int left = std::max(record.left, 0), right = std::min(record.right, record.width - 1);
    const int top = std::max(record.top, 0), bottom = std::min(record.bottom, record.height - 1);
    if (record.bottom < 0 || record.right < 0 || top >= record.height || left >= record.width)
        return;

    vlx::dispatchRgba(record.pixelType, [&]<class P>(P) {
        if (record.progress)
            record.progress(0, 1);
        const int steps = bottom - top;
        const bool reports = record.progress && int64_t(steps) * (right - left) > quietUpTo;
        for (int step = 0; step <= steps && left <= right; ++step) {
            if (reports && int64_t(step) * 100 / steps % 5 == 0)
                record.progress(step, steps);
            const HostRow<const P> source(record, top + step);
            const HostRow<P> destination(record, top + step);
            process(source.data(), destination.data(), RowSpan{top + step, left, right});
        }
    });
}

inline void copyArea(const _EffectRecord& record)
{
    forEachRow(record, [](const auto* source, auto* destination, RowSpan span) {
        std::copy(source + span.first, source + span.last + 1, destination + span.first);
    });
}

} // namespace velfx
