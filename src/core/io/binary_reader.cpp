/*
 * Moves through the bytes behind a single bounds check, expect(), on which take() and through it
 * readBytes() and skip() rest.
 */
#include "core/io/binary_reader.h"

#include <algorithm>

namespace vlx {

bool BinaryReader::expect(size_t count, size_t itemSize)
{
    // Dividing avoids an overflowing count * itemSize: with 10 bytes left and items of 4, a count
    // of 2 passes and 3 fails.
    if (count > remaining() / std::max<size_t>(itemSize, 1))
        fail();
    return ok_;
}

std::span<const uint8_t> BinaryReader::take(size_t size)
{
    if (!expect(size))
        return {};
    position_ += size;
    return bytes_.subspan(position_ - size, size);
}

bool BinaryReader::readBytes(void* target, size_t size)
{
    std::ranges::copy(take(size), static_cast<uint8_t*>(target));
    return ok_;
}

bool BinaryReader::skip(size_t size)
{
    take(size);
    return ok_;
}

bool BinaryReader::seek(size_t position)
{
    ok_ = position <= bytes_.size();
    // Clamped even on failure, so that remaining() cannot wrap around.
    position_ = std::min(position, bytes_.size());
    return ok_;
}

} // namespace vlx
