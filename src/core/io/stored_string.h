#pragma once

#include <string>
#include <string_view>

// The texts of project files: an int32 length, that many bytes of UTF-8, and a zero.
namespace vlx {

class BinaryReader;
class BinaryWriter;

void writeString(BinaryWriter& out, std::string_view text);

/// The text up to its first zero byte. A length that no text can have stands for an empty one.
std::string readString(BinaryReader& in);

/// A text that lies in a field of `size` bytes, up to its first zero byte.
std::string readTextField(BinaryReader& in, size_t size);

} // namespace vlx
