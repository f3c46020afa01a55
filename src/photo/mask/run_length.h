#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vlx {

/// The byte code in which project files store masks. A header byte below 0x80 announces header + 1 literal bytes;
/// from 0x80 on it is followed by one byte that stands for (header & 0x7F) + 1 copies.
std::vector<uint8_t> rleCompress(std::span<const uint8_t> data);

/// Stops at the first packet that is cut off or does not fit, leaving the rest of `target` as it was.
/// Returns whether `target` was filled.
bool rleDecompress(std::span<const uint8_t> encoded, std::span<uint8_t> target);

} // namespace vlx
