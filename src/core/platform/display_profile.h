#pragma once

#include <cstdint>
#include <vector>

namespace vlx {

/// The ICC profile of the main display, as colour managers publish it on the X11 root window. Empty without a
/// display, without such a profile, and for one of a million bytes or more.
std::vector<uint8_t> readDisplayProfile();

} // namespace vlx
