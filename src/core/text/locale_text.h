#pragma once

#include <string>

namespace vlx {

/// The user's language and region, such as "de_DE"; empty until initLocaleEnv() has run.
extern std::string defaultLocaleMac;
void initLocaleEnv();

/// printf with the decimal separator of the user's locale. The process locale is left alone, so any thread may call.
/// As in C, "%s" takes narrow (UTF-8) text and "%ls" wide text. Arguments cannot be numbered.
[[gnu::format(printf, 1, 2)]] std::string locale_sprintf(const char* format, ...);
std::wstring locale_swprintf(const wchar_t* format, ...);

/// Latin-1 to wide text.
std::wstring StringToWStringAscii(const std::string& text);
/// Wide text to Latin-1, up to the first zero; what does not fit becomes "?".
std::string WStringToStringAscii(const std::wstring& text);

} // namespace vlx
