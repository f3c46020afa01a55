#pragma once

#include "render/blend/blender_status.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace vlx {

class RowGate;

/// Saves a result while it is still being blended. At the first finished rows it starts the saver on a thread of its
/// own, which pulls every row through a gate once the blend has finished it; a format that writes its rows in order
/// thus encodes while later stripes are blended, any other simply waits for the rows it asks for. The last row stays
/// back until complete(), so that a blend that fails or is cancelled leaves no saved file. Where the system makes no
/// thread for the saver, it never starts, and the caller saves the blended result itself. Driven from the thread that
/// drives the blend.
class ConcurrentSave final : public VxRenderer::FinishedRows {
public:
    /// Runs on the saving thread with the result and the gate that its rows must pass.
    using Saver = std::function<void(VxRenderer::StreamImage& result, RowGate& gate)>;

    explicit ConcurrentSave(Saver saver);
    /// Abandons the rows and waits for the saver.
    ~ConcurrentSave() override;
    ConcurrentSave(const ConcurrentSave&) = delete;
    ConcurrentSave& operator=(const ConcurrentSave&) = delete;

    void finished(VxRenderer::StreamImage& result, int rows) override;
    /// Fails the saver's rows and waits until it has let go of the result.
    void abandoned() override;

    /// Whether the saver has started on `result`.
    bool startedOn(const VxRenderer::StreamImage& result) const { return result_ == &result; }
    /// The blend has handed out the result: lets the saver have the last rows and waits for it, reporting the rows it
    /// has taken as progress. False when it ended with an exception.
    bool complete();

private:
    void join();

    Saver saver_;
    VxRenderer::StreamImage* result_ = nullptr;
    std::unique_ptr<RowGate> gate_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool hasEnded_ = false;
    bool failed_ = false;
    bool refused_ = false; ///< no thread could be made for the saver
};

} // namespace vlx
