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

/// The count that the words round memoryText(bytes) agree with, to choose a translation's plural form: the whole
/// number that it writes, or 2 for gigabytes, which it writes with tenths.
int memoryTextCount(int64_t bytes);

} // namespace vlx
