#pragma once

#include <algorithm>
#include <span>
#include <string>

// Lists of fixed length with the newest file first and the free, empty entries last.

/// A file that is listed already keeps its place.
inline void addLastUsed(std::span<std::wstring> files, const std::wstring& path)
{
    if (std::ranges::find(files, path) != files.end())
        return;
    std::shift_right(files.begin(), files.end(), 1);
    files.front() = path;
}

inline void removeLastUsed(std::span<std::wstring> files, const std::wstring& path)
{
    std::ranges::fill(
        std::ranges::remove_if(files, [&](const std::wstring& file) { return file.empty() || file == path; }),
        std::wstring());
}
