#include "model/engine/concurrent_save.h"

#include "core/interface/pano_interface.h"
#include "core/stream/stream_image.h"
#include "core/threads/row_gate.h"
#include "core/threads/thread_start.h"

#include <chrono>

namespace vlx {

ConcurrentSave::ConcurrentSave(Saver saver) : saver_(std::move(saver)) {}

ConcurrentSave::~ConcurrentSave()
{
    abandoned();
    join();
}

void ConcurrentSave::finished(VxRenderer::StreamImage& result, int rows)
{
    if (!gate_ && !refused_) {
        result_ = &result;
        gate_ = std::make_unique<RowGate>(result.height());
        thread_ = tryStartThread([this] {
            bool failed = false;
            try {
                saver_(*result_, *gate_);
            } catch (...) {
                failed = true;
            }
            const std::lock_guard lock(mutex_);
            failed_ = failed;
            hasEnded_ = true;
            ended_.notify_all();
        });
        if (!thread_.joinable()) {
            // The result is saved once it is blended, on the thread that blends it.
            refused_ = true;
            gate_.reset();
            result_ = nullptr;
        }
    }
    if (gate_ && &result == result_)
        gate_->release(rows);
}

void ConcurrentSave::abandoned()
{
    // The saver still looks at the result after its rows fail it, and the result goes once this returns.
    if (gate_)
        gate_->abandon();
    join();
}

bool ConcurrentSave::complete()
{
    if (!gate_)
        return false;
    gate_->complete();
    constexpr auto progressInterval = std::chrono::milliseconds(100);
    std::unique_lock lock(mutex_);
    while (!ended_.wait_for(lock, progressInterval, [this] { return hasEnded_; }))
        PanoInterface->progressProcs.setProgress(double(gate_->rowsRead()) / gate_->height());
    lock.unlock();
    join();
    return !failed_;
}

void ConcurrentSave::join()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace vlx
