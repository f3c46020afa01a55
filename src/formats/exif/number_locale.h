#pragma once

#include <locale>
#include <sstream>
#include <string>

namespace vlx {

/// The locale that the environment names, or the classic one when that is not installed.
std::locale nativeNumberLocale();

/// The number that `text` begins with, read with a decimal point; 0 when there is none.
template <typename Number>
Number leadingNumber(const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    Number value = 0;
    stream >> value;
    return value;
}

} // namespace vlx
