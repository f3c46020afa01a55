#pragma once

#include <string>

// Pieces of paths. The separator is always "/".
namespace vlx {

/// Ends a non-empty path with "/".
void addSeparator(std::wstring& path);
/// What follows the last "/"; the whole path when there is none after its first character.
std::wstring removePath(const std::wstring& path);
/// What precedes the last "/"; empty when there is none.
std::wstring getPath(const std::wstring& path);
/// Replaces a file type of up to five characters, or else appends. `newType` includes its dot.
std::wstring changeFileType(const std::wstring& path, const std::wstring& newType);

} // namespace vlx
