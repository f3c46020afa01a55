#pragma once

#include <cstdio>
#include <cstdlib>

/// VLX_EXPECTS(condition) checks a precondition that a header states, the caller's part of a contract. The checked
/// builds (the sanitizer presets) and debug builds stop at a broken one with its place and text; release builds do
/// not evaluate the condition. It is for our own mistakes: input from files or users is tested with `if`.
#ifdef NDEBUG
#define VLX_EXPECTS(...) static_cast<void>(sizeof(static_cast<bool>(__VA_ARGS__)))
#else
#define VLX_EXPECTS(...)                                                                                               \
    (static_cast<bool>(__VA_ARGS__) ? static_cast<void>(0)                                                             \
                                    : ::vlx::brokenPrecondition(#__VA_ARGS__, __FILE__, __LINE__))

namespace vlx {

[[noreturn, gnu::cold]] inline void brokenPrecondition(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: precondition broken: %s\n", file, line, condition);
    std::abort();
}

} // namespace vlx
#endif
