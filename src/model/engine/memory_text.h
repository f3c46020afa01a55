#pragma once

#include <QString>

#include <cstdint>

namespace vlx {

/// An amount of memory or disk space for a message: bytes below a kilobyte, whole kilobytes below a megabyte, whole
/// megabytes below a gigabyte, tenths of gigabytes from there on, so that an amount that rounds to 1024 of a unit reads
/// in the next one. The decimal mark is that of the user's region, as every other number that the program shows. A
/// megabyte is 2^20 bytes here, as in the preferences' memory limit and everywhere else that the program shows sizes,
/// so that a limit of 500 MB reads 500.
QString memoryText(int64_t bytes);

} // namespace vlx
