#pragma once

#include "core/expects.h"
#include "core/image/image_data.h"
#include "core/stream/image_filters.h"
#include "core/stream/stream_manager.h"
#include "core/threads/thread_pool.h"

#include <array>
#include <atomic>
#include <mutex>
#include <utility>

namespace vlx::VxRenderer {

class SwapFiles;

/// An image of any size. Its rows are grouped into blocks, which are created on first access and go to swap files
/// when DiskStreamImgManager runs short of memory.
///
/// Any thread may lock rows at any time; LockedRow does the pairing. Whatever concerns the whole image (setInvalid,
/// swapOutImage, realloc, destruction) needs it free of locked rows and other users.
class StreamImage : public tbaseImageProperties,
                    public tImageTransform<StreamImage>,
                    public tImageFilters<StreamImage> {
public:
    /// No block is larger, unless a single row is.
    static constexpr size_t maxBlockBytes = 0x3FC0000;
    /// Nor smaller, unless the image is.
    static constexpr size_t minBlockBytes = 8 << 20;
    /// The size of the blocks of an image created under a budget of `budget` bytes: smaller under a tight one, at
    /// most maxBlockBytes, unless a single row is larger.
    static size_t blockBytesWithin(int64_t budget);
    /// The size of the blocks of an image of `imageBytes` created under a budget of `budget` bytes: those of
    /// blockBytesWithin(), but no larger than an eighth of the image while that is at least minBlockBytes.
    static size_t blockBytesFor(size_t imageBytes, int64_t budget);

    /// With `initialise`, new blocks hold `fill`, but those of the two 32-bit float types hold zero bytes until
    /// reset(). Without it their content is undefined. Throws when the manager is not running.
    StreamImage(int width, int height, tPixelType type, bool initialise = false,
                tDefaultPixel fill = tDefaultPixel::opaqueBlack);
    /// A copy of `other`.
    explicit StreamImage(const StreamImage* other);
    StreamImage(const StreamImage&) = delete;
    StreamImage& operator=(const StreamImage&) = delete;
    ~StreamImage() override;

    /// Pins `row`, one of the image's, in memory and returns its first byte. Pair every call with unlockLine() on the
    /// same thread. `slot` only chooses which of the pin counters takes the pin, so that threads do not contend.
    /// Throws std::bad_alloc, with nothing pinned. A failed swap-file read sets the error status; test it once after
    /// a pass.
    uint8_t* getLine(int row, bool readOnly, int slot = ThreadPool::globalThreadPoolSlot);
    void unlockLine(int row) const
    {
        pinCount(blockOf(row), ThreadPool::globalThreadPoolSlot).fetch_sub(1, std::memory_order_release);
    }
    /// Releases a row that was locked with slot 0.
    void unlockLineST(int row) const { pinCount(blockOf(row), 0).fetch_sub(1, std::memory_order_release); }

    /// Fills an image that was created with `initialise` with its default pixel.
    void reset();
    /// Forgets all content, in memory and on disk.
    void setInvalid();
    /// Changes the size, loses the content and clears the error status; does nothing for the same size.
    void realloc(int width, int height);
    /// False, and nothing copied, when `other` is null or differs in size or type. Its error status comes along.
    bool copyContent(const StreamImage* other);
    /// Gives the memory of the first `blocks` blocks back, of all when negative, writing those that changed to the
    /// swap file. The content is kept. A block with a locked row stays in memory. Always answers 1.
    int swapOutImage(int blocks = -1);
    /// Brings the blocks of the rows `first` .. `end` - 1 into memory, reading those that are on disk side by side on
    /// the main pool, so that a pass over the rows does not wait for one block after the other. Leaves nothing pinned;
    /// stops short of a quarter of the budget. Any thread may call.
    void bringIn(int first, int end) const;
    /// Brings the blocks of the rows `first` .. `end` - 1 into memory on the calling thread, new ones filled as usual,
    /// so that the threads which write these rows later do not wait for them. Only blocks that fit beside what is in
    /// memory within half the budget come in: nothing is evicted for them. Leaves nothing pinned; any thread may call.
    void prepareRows(int first, int end) const;

    /// Tells eviction that the rows `first` .. `end` - 1 are done with, as those that a saver going from the top down
    /// has taken: the blocks that lie wholly among them go to the swap file before any other, unless they are used
    /// again. Their content stays. Any thread may call.
    void markRowsDone(int first, int end) const;
    /// Gives up the content of the rows `first` .. `end` - 1 for good, for a caller that has taken them from an image
    /// that nothing reads afterwards, as a saver that goes from the top down once: the blocks that lie wholly among
    /// them are freed without being written, and the room that they take in the swap file goes back to the disk
    /// meanwhile (see SwapFiles::releaseBlock()), so that the end of the work does not wait for the disk to let go of
    /// all of it at once. Blocks that another thread holds or brings in stay as they are; one on its way to the swap
    /// file is waited for. A row of a block given up that is locked later holds undefined pixels, and the error status
    /// is set. Any thread may call.
    void giveUpRows(int first, int end);

    /// Whether the block of `row` is in memory now; it may be gone by the time the caller looks at it.
    bool isResident(int row) const { return blocks_[blockOf(row)].data.load(std::memory_order_relaxed) != nullptr; }
    /// Whether the block of `row` has a copy in the swap file now, or one on its way there, from which it comes back
    /// when it is not resident; that may have changed by the time the caller looks at it.
    bool isInSwapFile(int row) const;

    /// True once a swap file could not be written or read: some pixels are then undefined.
    bool getErrorStatus() const { return failed_; }
    /// For an image that was computed from one with undefined pixels.
    void setErrorStatus() { failed_ = true; }
    /// How many times, since the image was made, one of its blocks has left memory for the swap file, and has come back
    /// from it.
    int blocksWritten() const { return blocksWritten_; }
    int blocksRead() const { return blocksRead_; }
    /// The number of row locks now held, a row locked twice counting twice: 0 once every getLine() has been
    /// matched by an unlock, as the operations on the whole image need.
    int sanityCheck() const;

    bool isInitialised() const { return initialise_; }
    tDefaultPixel defaultPixel() const { return fill_; }
    size_t bytesPerLine() const { return bytesPerLine_; }
    int linesPerBlock() const { return int(linesPerBlock_); }
    int blockCount() const { return blockCount_; }

    // Single pixels of images with one byte per pixel. Every form reads and writes its byte atomically, so two
    // threads may change the two halves of one byte at once; the _mt forms are the same as the plain ones.
    uint8_t getPixel8bit(tpoint p) const;
    void setPixel8bit(tpoint p, uint8_t value);
    uint8_t getUpper4Bit(tpoint p) const { return getPixel8bit(p) >> 4; }
    uint8_t getLower4Bit(tpoint p) const { return getPixel8bit(p) & 0x0F; }
    void setUpper4Bit(tpoint p, uint8_t value) { setBits(p, 0xF0, uint8_t(value << 4)); }
    void setLower4Bit(tpoint p, uint8_t value) { setBits(p, 0x0F, value); }
    void setUpper4Bit_mt(tpoint p, uint8_t value) { setUpper4Bit(p, value); }
    void setLower4Bit_mt(tpoint p, uint8_t value) { setLower4Bit(p, value); }

    /// An opaque 8-bit image from one with three 15-bit values in six bytes per pixel.
    static std::unique_ptr<StreamImage> convert45to32(const StreamImage* source);

    /// Hands the first three channels of each pixel in `area` to `histogram.addPixel`. Half and float images only.
    template <class Histogram>
    void getHdrHistogram(Histogram& histogram, trect area) const;

private:
    friend class DiskStreamImgManager;

    /// Pins are spread over cache lines so that threads do not contend; only their sum has a meaning.
    static constexpr unsigned pinStripes = 32;
    struct alignas(64) PinCount {
        std::atomic<int> count = 0;
    };

    struct Block {
        std::atomic<uint8_t*> data = nullptr; ///< owned; null while the block is absent
        size_t bytes = 0;
        std::atomic<bool> dirty = false;
        std::atomic<uint64_t> lastUse = 0; ///< the manager's use clock when the block was last pinned
        bool onDisk = false;               ///< changed only under the manager's lock
        bool writing = false;              ///< out of memory but not yet on disk; under the manager's lock
        bool loading = false;              ///< on its way into memory; under the manager's lock
        bool givenUp = false;              ///< its content is gone (see giveUpRows()); under the manager's lock
        std::array<PinCount, pinStripes> pins;

        int pinSum() const;
    };

    unsigned blockOf(int row) const { return unsigned(row) / linesPerBlock_; }
    std::atomic<int>& pinCount(unsigned block, int slot) const
    {
        VLX_EXPECTS(block < unsigned(blockCount_));
        return blocks_[block].pins[unsigned(slot) % pinStripes].count;
    }

    void init();
    void deleteAll();
    uint8_t* getLineCacheMiss(unsigned block, int slot);
    uint8_t* loadBlock(unsigned block);
    void fillNewBlock(uint8_t* data, size_t bytes) const;
    void setBits(tpoint p, uint8_t mask, uint8_t bits);

    // These need the manager's lock. With `later`, a dirty block is handed there instead of written (see
    // DiskStreamImgManager::finishWrites()).
    /// The unpinned block in memory that was used least recently, and when; -1 for none.
    std::pair<int, uint64_t> leastRecentlyUsed() const;
    bool swapOut(int block, std::vector<DiskStreamImgManager::PendingWrite>* later = nullptr);
    /// Waits, releasing `lock` meanwhile, until no block of this image is on its way to the swap file.
    void awaitWrites(std::unique_lock<std::mutex>& lock);
    void dropBlocks();

    bool initialise_;
    tDefaultPixel fill_;
    size_t bytesPerLine_ = 0;
    unsigned linesPerBlock_ = 1;
    int blockCount_ = 0;
    int writesInFlight_ = 0; ///< under the manager's lock
    std::unique_ptr<Block[]> blocks_;
    std::unique_ptr<SwapFiles> swapFiles_;
    std::atomic<bool> failed_ = false;
    std::atomic<int> blocksWritten_ = 0;
    std::atomic<int> blocksRead_ = 0;
};

inline uint8_t* StreamImage::getLine(int row, bool readOnly, int slot)
{
    VLX_EXPECTS(row >= 0 && row < height());
    const unsigned index = blockOf(row);
    Block& block = blocks_[index];
    // Pin first, then look. Eviction hides the block first and then counts the pins, so one of us sees the other.
    ++pinCount(index, slot);
    uint8_t* data = block.data;
    if (!data) [[unlikely]]
        data = getLineCacheMiss(index, slot);
    // Most rows find the block stamped already, so that the cache line stays shared.
    if (const uint64_t now = DiskStreamImgManager::useTime(); block.lastUse.load(std::memory_order_relaxed) != now)
        block.lastUse.store(now, std::memory_order_relaxed);
    if (!readOnly && !block.dirty.load(std::memory_order_relaxed))
        block.dirty = true;
    return data + (row - index * linesPerBlock_) * bytesPerLine_;
}

/// The bytes of a row that is padded to 32 bits.
constexpr int _ibytesperscanline(int width, int bitsPerPixel)
{
    return int((int64_t(width) * bitsPerPixel - 1) / 32 * 4 + 4);
}

} // namespace vlx::VxRenderer

namespace vlx {

/// One row of either kind of image, available for as long as the guard lives. `LockedRow<const P>` reads;
/// `LockedRow<P>` may write. P can be any element type, such as uint8_t. Release it on the thread that took it.
template <class P>
class LockedRow {
    template <class Image>
    using Access = std::conditional_t<std::is_const_v<P>, const Image, Image>;
    using StreamImage = VxRenderer::StreamImage;

public:
    LockedRow() = default;
    LockedRow(Access<StreamImage>& image, int y)
        : pinned_(&image), y_(y),
          pixels_(reinterpret_cast<P*>(const_cast<StreamImage&>(image).getLine(y, std::is_const_v<P>)))
    {
    }
    LockedRow(Access<tbaseImageData>& image, int y) : pixels_(reinterpret_cast<P*>(image.getLine(y))) {}
    /// For code that does not know which kind of image it has.
    LockedRow(Access<tbaseImageProperties>& image, int y)
        : LockedRow(image.storage() == tbaseImageProperties::Storage::stream
                        ? LockedRow(static_cast<Access<StreamImage>&>(image), y)
                        : LockedRow(static_cast<Access<tbaseImageData>&>(image), y))
    {
    }
    LockedRow(LockedRow&& other) noexcept { *this = std::move(other); }
    LockedRow& operator=(LockedRow&& other) noexcept
    {
        std::swap(pinned_, other.pinned_);
        std::swap(y_, other.y_);
        std::swap(pixels_, other.pixels_);
        return *this;
    }
    ~LockedRow()
    {
        if (pinned_)
            pinned_->unlockLine(y_);
    }

    P* data() const { return pixels_; }
    P& operator[](ptrdiff_t x) const { return pixels_[x]; }

private:
    const StreamImage* pinned_ = nullptr;
    int y_ = 0;
    P* pixels_ = nullptr;
};

/// Calls `action` with `image` as what it is, a StreamImage or a tbaseImageData, keeping it const if it was.
template <class Image, class Action>
decltype(auto) visitImage(Image& image, Action&& action)
{
    constexpr bool readOnly = std::is_const_v<Image>;
    if (image.storage() == tbaseImageProperties::Storage::stream)
        return action(
            static_cast<std::conditional_t<readOnly, const VxRenderer::StreamImage&, VxRenderer::StreamImage&>>(image));
    return action(static_cast<std::conditional_t<readOnly, const tbaseImageData&, tbaseImageData&>>(image));
}

// Row access for the format plug-ins; `image` is a StreamImage. The ST pair is for threads of the plug-in's own, and
// may unlock on another thread than it locked on.
uint8_t* getLineStreamImage(void* image, int row, bool readOnly);
void unlockLineStreamImage(void* image, int row);
uint8_t* getLineStreamImageST(void* image, int row, bool readOnly);
void unlockLineStreamImageST(void* image, int row);

template <class Histogram>
void VxRenderer::StreamImage::getHdrHistogram(Histogram& histogram, trect area) const
{
    area = area.intersected(bounds());
    dispatchAmong<PixelHalf, PixelFloat>(pixelType(), [&]<class P>(P) {
        for (int y = area.top; y < area.bottom; ++y) {
            const LockedRow<const P> row(*this, y);
            for (int x = area.left; x < area.right; ++x)
                histogram.addPixel(float(row[x][0]), float(row[x][1]), float(row[x][2]));
        }
    });
}

namespace VxRenderer {
using vlx::LockedRow;
}

} // namespace vlx
