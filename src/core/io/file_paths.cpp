/*
 * Takes paths apart as plain text, without touching the file system.
 */
#include "core/io/file_paths.h"

namespace vlx {

void addSeparator(std::wstring& path)
{
    if (!path.empty() && path.back() != L'/')
        path += L'/';
}

std::wstring removePath(const std::wstring& path)
{
    const size_t separator = path.rfind(L'/');
    // "a/b.jpg" gives "b.jpg", but "/b.jpg" comes back whole.
    return separator == path.npos || separator == 0 ? path : path.substr(separator + 1);
}

std::wstring getPath(const std::wstring& path)
{
    const size_t separator = path.rfind(L'/');
    return separator == path.npos ? std::wstring() : path.substr(0, separator);
}

std::wstring changeFileType(const std::wstring& path, const std::wstring& newType)
{
    constexpr size_t longestType = 5;
    // Looking for either character keeps a dot in a folder name from counting: "a.b/c" stops at
    // the slash and has newType appended.
    const size_t mark = path.find_last_of(L"./");
    const bool hasType = mark != path.npos && path[mark] == L'.' && path.size() - mark - 1 <= longestType;
    return (hasType ? path.substr(0, mark) : path) + newType;
}

} // namespace vlx
