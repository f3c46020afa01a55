/*
 * Asks Qt for the processor count and keeps it at 1 or more.
 */
#include "core/threads/critical_section.h"

#include <QThread>

#include <algorithm>

namespace vlx {

int Multithreading::cores()
{
    return std::max(1, QThread::idealThreadCount());
}

int Multithreading::recommendedThreads()
{
    constexpr int maxThreads = 64;
    return std::min(cores(), maxThreads);
}

} // namespace vlx
