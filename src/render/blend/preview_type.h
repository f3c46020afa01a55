#pragma once

#include <cstdint>

namespace vlx {

/// How overlapping images are combined in a preview. Final renders use one of the two multi-band kinds.
enum class tPreviewType : int32_t {
    none = 0,
    unblended = 1,
    averaged = 2,
    linear = 4,
    multiBand = 8,
    adaptiveMultiBand = 16,
};

constexpr bool isMultiBand(tPreviewType type)
{
    return type == tPreviewType::multiBand || type == tPreviewType::adaptiveMultiBand;
}

} // namespace vlx
