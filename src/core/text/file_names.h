#pragma once

#include <string>
#include <string_view>

/// What follows the last "." of the file's name, or nothing.
std::wstring getFileExtension(const std::wstring& path);
/// The same in lower case and as UTF-8.
std::string getFileExtensionLA(const std::wstring& path);
/// `extension` includes its dot. A path without an extension just has it appended.
std::wstring changeFileExtension(const std::wstring& path, const std::wstring& extension);
/// The folder of a file, ending in "/"; empty for a bare name.
std::wstring extractFilePath(const std::wstring& path);

/// Whether the file at `a` is listed before the one at `b` where several files come without an order of their own:
/// character by character, case counting, except that a run of digits counts by its value, so that "photo2.jpg" comes
/// before "photo10.jpg". Where the runs differ only in leading zeros ("07" and "7") the plain text decides, so that
/// no two different paths are listed as equal. Usable as the comparison of a sort.
bool listedBefore(std::wstring_view a, std::wstring_view b);

// Unlike those of utf8.h, these conversions end at the first NUL, as texts from fixed-size fields need it.
std::string WStringToUtf8(const std::wstring& text);
std::wstring Utf8ToWString(const std::string& bytes);
std::wstring Latin1ToWString(const std::string& bytes);
