#pragma once

#include "photo/histogram.h"

#include <cmath>

namespace vlx {

/// 0 for equal histograms, empty ones included, up to 1 for two that share no bin.
inline double histogramDifference(const _histchannel& a, const _histchannel& b)
{
    double counted = 0;
    double differing = 0;
    for (size_t bin = 0; bin < a.bins.size(); ++bin) {
        counted += double(a.bins[bin]) + b.bins[bin];
        differing += std::abs(double(a.bins[bin]) - b.bins[bin]);
    }
    return counted > 0 ? differing / counted : 0;
}

} // namespace vlx
