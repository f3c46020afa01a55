/*
 * Writes and reads length-prefixed texts; readString() leaves the bytes and the cut at the first
 * zero to readTextField().
 */
#include "core/io/stored_string.h"

#include "core/io/binary_writer.h"

#include <algorithm>

namespace vlx {

void writeString(BinaryWriter& out, std::string_view text)
{
    out.writeAs<int32_t>(text.size());
    out.writeBytes(text.data(), text.size());
    out.writeZeros(1);
}

std::string readString(BinaryReader& in)
{
    constexpr int32_t longestText = 0x9E6FFF;
    const auto length = in.get<int32_t>();
    // An implausible length counts as 0, so only one more byte is skipped after it.
    std::string text = readTextField(in, length > 0 && length <= longestText ? static_cast<size_t>(length) : 0);
    in.skip(1);
    return text;
}

std::string readTextField(BinaryReader& in, size_t size)
{
    const auto bytes = in.take(size);
    // Without a zero the whole field is the text; a failed take() gives an empty one.
    return {bytes.begin(), std::ranges::find(bytes, 0)};
}

} // namespace vlx
