#pragma once

#include "core/platform/cpuid.h"
#include "core/stream/stream_manager.h"
#include "core/threads/thread_pool.h"

#include <QDir>

#include <clocale>

namespace vlx::test {

/// Keeps the thread pool and the swap files going for its lifetime. Needs the application object.
class RunningEngine {
public:
    RunningEngine()
    {
        std::setlocale(LC_NUMERIC, "C");
        CPUID::init();
        initMultiThreading();
        VxRenderer::DiskStreamImgManager::global_init(QDir::tempPath().toStdWString());
    }

    ~RunningEngine()
    {
        VxRenderer::DiskStreamImgManager::global_exit();
        exitMultiThreading();
    }
};

} // namespace vlx::test
