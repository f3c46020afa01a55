#pragma once

#include <string>
#include <string_view>

namespace vlx {

/// Both conversions ignore the process locale and replace what is not valid Unicode by U+FFFD.
std::string toUtf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view bytes);

} // namespace vlx
