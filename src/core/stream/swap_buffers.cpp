#include "core/stream/swap_buffers.h"

#include "core/image/allocation.h"
#include "core/stream/stream_manager.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace vlx::VxRenderer {
namespace {

struct Idle {
    uint8_t* data;
    size_t bytes;
};

void release(uint8_t* data, size_t bytes);

/// The buffers nobody holds, largest last; they go with the program.
struct IdleBuffers : std::vector<Idle> {
    ~IdleBuffers()
    {
        for (const Idle& buffer : *this)
            release(buffer.data, buffer.bytes);
    }
};

std::mutex poolMutex;
std::condition_variable returned;
IdleBuffers idle;
int made = 0;
int peak = 0;

void release(uint8_t* data, size_t bytes)
{
    tfree(data);
    --made;
    DiskStreamImgManager::swapBufferBytes -= int64_t(bytes);
}

} // namespace

SwapBuffers::Lease::~Lease()
{
    {
        const std::lock_guard lock(poolMutex);
        if (!data_)
            --made;
        else if (made > limitFor(bytes_, DiskStreamImgManager::maxMemoryAllowed))
            release(data_, bytes_);
        else
            idle.insert(std::ranges::upper_bound(idle, bytes_, {}, &Idle::bytes), {data_, bytes_});
    }
    // Every waiter looks again, since a waiter for a larger block cannot use what one for a smaller one can.
    returned.notify_all();
}

SwapBuffers::Lease SwapBuffers::take(size_t bytes)
{
    std::unique_lock lock(poolMutex);
    while (true) {
        if (!idle.empty() && idle.back().bytes >= bytes) {
            const auto fitting = std::ranges::lower_bound(idle, bytes, {}, &Idle::bytes);
            const Idle found = *fitting;
            idle.erase(fitting);
            return {found.data, found.bytes};
        }
        // All idle buffers are too small for this block: give their places to a larger one. Keeping any of them
        // could leave this thread waiting for a return that never comes, since nobody may hold a lease.
        for (const Idle& buffer : idle)
            release(buffer.data, buffer.bytes);
        idle.clear();
        if (made < limitFor(bytes, DiskStreamImgManager::maxMemoryAllowed))
            break;
        returned.wait(lock);
    }
    ++made;
    peak = std::max(peak, made);
    uint8_t* data = talloc(bytes);
    if (data)
        DiskStreamImgManager::swapBufferBytes += int64_t(bytes);
    return {data, bytes};
}

int SwapBuffers::limitFor(size_t bytes, int64_t budget)
{
    return int(std::clamp<int64_t>(budget / 4 / int64_t(std::max<size_t>(bytes, 1)), 1, 4));
}

int SwapBuffers::takePeakCount()
{
    const std::lock_guard lock(poolMutex);
    return std::exchange(peak, made);
}

void SwapBuffers::trim()
{
    const std::lock_guard lock(poolMutex);
    for (const Idle& buffer : idle)
        release(buffer.data, buffer.bytes);
    idle.clear();
}

} // namespace vlx::VxRenderer
