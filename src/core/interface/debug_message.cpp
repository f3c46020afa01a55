/*
 * Formats printf-style messages into a fixed stack buffer and passes them to the debugOut hook, at
 * level 0 for debug_message() and level 1 for debug_message2().
 */
#include "core/interface/debug_message.h"

#include "core/interface/pano_interface.h"
#include "core/threads/thread_pool.h"

#include <cstdarg>
#include <cstdio>

namespace vlx {
namespace {

void send(int level, const char* format, va_list arguments)
{
    char text[10000] = "";
    // vsnprintf() cuts longer text and still ends it with a zero, so the hook receives a proper
    // string.
    std::vsnprintf(text, sizeof text, format, arguments);
    PanoInterface->debugOut(text, level);
}

} // namespace

void debug_message(const char* format, ...)
{
    if (!ThreadPool::mainThread)
        return;
    va_list arguments;
    va_start(arguments, format);
    send(0, format, arguments);
    va_end(arguments);
}

void debug_message2(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    send(1, format, arguments);
    va_end(arguments);
}

} // namespace vlx
