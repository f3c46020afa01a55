#pragma once

#include <string>

/// What follows the last "." of the file's name, or nothing.
std::wstring getFileExtension(const std::wstring& path);
/// The same in lower case and as UTF-8.
std::string getFileExtensionLA(const std::wstring& path);
/// `extension` includes its dot. A path without an extension just has it appended.
std::wstring changeFileExtension(const std::wstring& path, const std::wstring& extension);
/// The folder of a file, ending in "/"; empty for a bare name.
std::wstring extractFilePath(const std::wstring& path);

// Unlike those of utf8.h, these conversions end at the first NUL, as texts from fixed-size fields need it.
std::string WStringToUtf8(const std::wstring& text);
std::wstring Utf8ToWString(const std::string& bytes);
std::wstring Latin1ToWString(const std::string& bytes);
