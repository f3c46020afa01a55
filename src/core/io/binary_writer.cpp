/*
 * Appends raw bytes and zeros to the end of one growing vector.
 */
#include "core/io/binary_writer.h"

namespace vlx {

void BinaryWriter::writeBytes(const void* source, size_t size)
{
    const auto* first = static_cast<const uint8_t*>(source);
    bytes_.insert(bytes_.end(), first, first + size);
}

void BinaryWriter::writeZeros(size_t size)
{
    // resize() gives the added bytes the value 0.
    bytes_.resize(bytes_.size() + size);
}

} // namespace vlx
