#pragma once

#include <locale>

namespace vlx {

/// The locale that the environment names, or the classic one when that is not installed.
std::locale nativeNumberLocale();

} // namespace vlx
