#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace vlx {

/// Passes the rows of an image, which one thread finishes from the top down, to a thread that reads them in the
/// meantime. The producer says how far the rows are final and, at the end, whether the image as a whole came out
/// right; the last row is held back until then, so that a reader cannot finish a result that later turns out spoilt.
class RowGate {
public:
    explicit RowGate(int height) : height_(height) {}
    RowGate(const RowGate&) = delete;
    RowGate& operator=(const RowGate&) = delete;

    int height() const { return height_; }

    /// Producer: rows 0 .. `rows` - 1 are final. Fewer than before are ignored.
    void release(int rows);
    /// Producer: every row is final, the last one too.
    void complete();
    /// Producer: no further row will come. When this returns, no reader is inside read(), and none enters it again;
    /// the image may be freed. May be called more than once.
    void abandon();

    /// Reader: waits until `row` is final and runs `use` on the calling thread, during which abandon() waits. False,
    /// without running it, once the gate is abandoned.
    bool read(int row, const std::function<void()>& use);
    /// The rows that a reader may take now.
    int releasedRows() const;
    /// The rows that read() has gone through so far, for progress.
    int rowsRead() const;

private:
    const int height_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int released_ = 0;
    int readers_ = 0;
    int rowsRead_ = 0;
    bool abandoned_ = false;
};

} // namespace vlx
