#pragma once

#include <cstdio>
#include <cstdlib>

/// VLX_EXPECTS(condition) checks a precondition that a header states, the caller's part of a contract. Every build,
/// the release build that users run among them, stops at a broken one: it prints the file, the line and the condition
/// to standard error and aborts, as going on would read or write what the contract says is not there. It is for our
/// own mistakes: input from files or users is tested with `if` and answered with a reason. The condition is evaluated
/// once per call, so it stays cheap and out of the loops over pixels: check the row or the range before such a loop.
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
