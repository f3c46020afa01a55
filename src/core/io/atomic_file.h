#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vlx {

/// The contents of a regular file; nothing if it cannot be read or is larger than `sizeLimit` bytes.
std::optional<std::vector<uint8_t>> readFile(const std::wstring& path, int64_t sizeLimit = int64_t(1) << 31);

/// Writes beside `path` and renames. On failure an existing file stays as it was and nothing is left behind.
[[nodiscard]] bool replaceFile(const std::wstring& path, std::span<const uint8_t> bytes);
[[nodiscard]] bool replaceFile(const std::wstring& path, std::string_view text);

} // namespace vlx
