#pragma once

// Messages for the developer console, cut at 9999 bytes.
namespace vlx {

/// Silent on every thread but the main one.
[[gnu::format(printf, 1, 2)]] void debug_message(const char* format, ...);
/// From any thread.
[[gnu::format(printf, 1, 2)]] void debug_message2(const char* format, ...);

} // namespace vlx
