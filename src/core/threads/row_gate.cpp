/*
 * Passes rows from a producer to readers under one mutex and one condition variable. The producer
 * raises released_, which never falls; read() waits for it and counts itself in readers_ while its
 * callback runs.
 */
#include "core/threads/row_gate.h"

#include <algorithm>

namespace vlx {

void RowGate::release(int rows)
{
    const std::lock_guard lock(mutex_);
    // With a height of 10, release(10) gives 9, so row 9 waits for complete().
    const int held = std::clamp(rows, 0, height_ - 1);
    if (held <= released_)
        return;
    released_ = held;
    changed_.notify_all();
}

void RowGate::complete()
{
    const std::lock_guard lock(mutex_);
    released_ = height_;
    changed_.notify_all();
}

void RowGate::abandon()
{
    std::unique_lock lock(mutex_);
    abandoned_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return readers_ == 0; });
}

bool RowGate::read(int row, const std::function<void()>& use)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return abandoned_ || row < released_; });
    if (abandoned_)
        return false;
    ++readers_;
    // `use` runs unlocked, so that the producer can go on releasing rows. It must not call
    // abandon(), which would wait for this very reader.
    lock.unlock();
    // However `use` ends, abandon() must learn that this reader has left.
    struct Leave {
        RowGate& gate;
        int row;
        ~Leave()
        {
            const std::lock_guard lock(gate.mutex_);
            // Readers may finish out of order, so the count keeps its highest value.
            gate.rowsRead_ = std::max(gate.rowsRead_, row + 1);
            if (--gate.readers_ == 0)
                gate.changed_.notify_all();
        }
    } leave{*this, row};
    use();
    return true;
}

int RowGate::releasedRows() const
{
    const std::lock_guard lock(mutex_);
    return released_;
}

int RowGate::rowsRead() const
{
    const std::lock_guard lock(mutex_);
    return rowsRead_;
}

} // namespace vlx
