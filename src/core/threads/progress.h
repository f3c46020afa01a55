#pragma once

#include <functional>
#include <utility>

namespace vlx {

/// Receives the fraction done, 0..1, or unknownProgress. May be empty.
using ProgressCallback = std::function<void(double)>;

inline constexpr double unknownProgress = -1;

/// The share of one stage in a longer operation: it runs from `current` to `target`, on a scale that ends at `total`.
struct _tprogress_info {
    double current = 0;
    double target = 0;
    double total = 0;
};

inline void reportProgress(const ProgressCallback& progress, double fraction)
{
    if (progress)
        progress(fraction);
}

/// A callback for a stage whose own 0..1 is the stretch `from`..`to` of `whole`.
inline ProgressCallback subProgress(ProgressCallback whole, double from, double to)
{
    if (!whole)
        return {};
    return [whole = std::move(whole), from, to](double fraction) {
        whole(fraction < 0 ? fraction : from + fraction * (to - from));
    };
}

} // namespace vlx
