// How the blocks of a stream image come into memory and leave it.

#include "core/stream/stream_image.h"
#include "core/stream/stream_manager.h"
#include "core/stream/swap_files.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace vlx::VxRenderer {
namespace {

using Manager = DiskStreamImgManager;

/// Rows hold whole elements of the swap files' run-length coding, and most start on a vector boundary.
size_t paddedLineBytes(size_t bytes, int bytesPerPixel)
{
    const size_t unit = bytesPerPixel == 6 || bytesPerPixel == 12 ? 12 : 16;
    return std::max((bytes + unit - 1) / unit * unit, unit);
}

} // namespace

size_t StreamImage::blockBytesWithin(int64_t budget)
{
    // A stripe's rows straddle the blocks at its edges, so that a tight budget holds fewer of its rows when blocks are
    // large; and a thread that waits for a block waits for all of it to come in.
    constexpr int64_t blocksInBudget = 64;
    return size_t(std::clamp<int64_t>(budget / blocksInBudget, minBlockBytes, maxBlockBytes));
}

size_t StreamImage::blockBytesFor(size_t imageBytes, int64_t budget)
{
    // A source that a stripe reaches only in part is read back in the blocks of those rows; with a few large blocks,
    // most of it came back in every stripe.
    constexpr size_t blocksInImage = 8;
    return std::min(blockBytesWithin(budget), std::max(imageBytes / blocksInImage, minBlockBytes));
}

int StreamImage::Block::pinSum() const
{
    int sum = 0;
    for (const PinCount& pin : pins)
        sum += pin.count;
    return sum;
}

void StreamImage::init()
{
    if (width() < 0 || height() < 0 || rowBytes() > size_t(std::numeric_limits<int32_t>::max()))
        throw std::bad_alloc();
    bytesPerLine_ = paddedLineBytes(rowBytes(), bytesPerPixel());
    const size_t blockBytes = blockBytesFor(bytesPerLine_ * size_t(height()), Manager::maxMemoryAllowed);
    linesPerBlock_ = unsigned(std::max<size_t>(blockBytes / bytesPerLine_, 1));
    const auto bytesOf = [this](int block) {
        return bytesPerLine_ * std::min(linesPerBlock_, height() - block * linesPerBlock_);
    };

    const int count = int((height() + linesPerBlock_ - 1) / linesPerBlock_);
    blocks_ = std::make_unique<Block[]>(count);
    blockCount_ = count;
    for (int block = 0; block < count; ++block)
        blocks_[block].bytes = bytesOf(block);
    swapFiles_ = std::make_unique<SwapFiles>(count, bytesOf(0), bytesPerPixel(), Manager::swapCompressed);

    const std::lock_guard lock(Manager::mgrMutex);
    Manager::registerImage(this);
}

void StreamImage::deleteAll()
{
    {
        std::unique_lock lock(Manager::mgrMutex);
        awaitWrites(lock);
        Manager::unregisterImage(this);
        dropBlocks();
    }
    blockCount_ = 0;
    blocks_.reset();
    swapFiles_.reset();
}

void StreamImage::setInvalid()
{
    std::unique_lock lock(Manager::mgrMutex);
    awaitWrites(lock);
    dropBlocks();
}

void StreamImage::awaitWrites(std::unique_lock<std::mutex>& lock)
{
    Manager::written.wait(lock, [this] { return writesInFlight_ == 0; });
}

void StreamImage::dropBlocks()
{
    for (Block& block : std::span(blocks_.get(), blockCount_)) {
        block.dirty = block.onDisk = block.givenUp = false;
        if (uint8_t* data = block.data.exchange(nullptr))
            Manager::freeBlock(data, block.bytes);
    }
}

uint8_t* StreamImage::getLineCacheMiss(unsigned block, int slot)
{
    try {
        return loadBlock(block);
    } catch (...) {
        --pinCount(block, slot);
        throw;
    }
}

uint8_t* StreamImage::loadBlock(unsigned index)
{
    Block& block = blocks_[index];
    // Declared before the lock, so that the blocks that make room are written after its release, while other threads
    // go on loading.
    Manager::PendingWrites evicted;
    std::unique_lock managing(Manager::mgrMutex);
    // Another thread may still be writing the block out, or reading it in.
    Manager::written.wait(managing, [&block] { return !block.writing && !block.loading; });
    // Another thread has loaded the block meanwhile, or an eviction saw our pin and put it back.
    if (uint8_t* data = block.data)
        return data;

    // Other blocks of this image may be loaded meanwhile; this one waits for us.
    block.loading = true;
    const auto finished = [&block] {
        {
            const std::lock_guard lock(Manager::mgrMutex);
            block.loading = false;
        }
        Manager::written.notify_all();
    };
    const auto release = [&block](uint8_t* data) { Manager::freeBlock(data, block.bytes); };
    std::unique_ptr<uint8_t, decltype(release)> data(nullptr, release);
    bool onDisk = false;
    try {
        Manager::registerCacheMiss(&evicted.writes);
        data.reset(Manager::allocateBlock(block.bytes));
        onDisk = block.onDisk;
        if (block.givenUp) {
            // Whoever gave the rows up was wrong about them, and what comes now is not what was there.
            block.givenUp = false;
            failed_ = true;
        }
        managing.unlock();

        if (onDisk) {
            ++Manager::totalSwappedIn;
            ++blocksRead_;
            if (!swapFiles_->readBlock(int(index), {data.get(), block.bytes})) {
                ++Manager::totalFailedReads;
                failed_ = true;
            }
        } else if (initialise_) {
            fillNewBlock(data.get(), block.bytes);
        }
    } catch (...) {
        if (managing.owns_lock())
            managing.unlock();
        data.reset();
        finished();
        throw;
    }
    block.data = data.get();
    finished();
    return data.release();
}

void StreamImage::fillNewBlock(uint8_t* data, size_t bytes) const
{
    const bool startsAsZero = pixelType() == tPixelType::rgbaFloat || pixelType() == tPixelType::grayFloat;
    std::vector<uint8_t> pattern(bytesPerLine_);
    if (!startsAsZero)
        fillLine(pattern.data(), width(), pixelType(), fill_);

    constexpr size_t worthSharing = 4 << 20;
    const auto fillRow = [&](int row) { std::memcpy(data + row * bytesPerLine_, pattern.data(), bytesPerLine_); };
    ThreadPool::helperPool.loop(0, int(bytes / bytesPerLine_), fillRow, tLoopStrategy::blocks, {},
                                /*threads=*/bytes < worthSharing ? 1 : 0);
}

int StreamImage::swapOutImage(int blocks)
{
    const std::lock_guard lock(Manager::mgrMutex);
    const int count = blocks < 0 ? blockCount_ : std::min(blocks, blockCount_);
    for (int block = 0; block < count; ++block)
        swapOut(block);
    return 1;
}

void StreamImage::bringIn(int first, int end) const
{
    first = std::max(first, 0);
    end = std::min(end, height());
    if (first >= end)
        return;
    // More than that would push out the rows brought in first before they are used.
    int64_t allowance = Manager::maxMemoryAllowed / 4;
    std::vector<int> absent;
    for (unsigned index = blockOf(first); index <= blockOf(end - 1); ++index) {
        const Block& block = blocks_[index];
        if (block.data.load(std::memory_order_relaxed))
            continue;
        allowance -= int64_t(block.bytes);
        if (allowance < 0)
            break;
        absent.push_back(int(index * linesPerBlock_));
    }
    // One block comes in just as fast when the pass reaches it.
    if (absent.size() < 2)
        return;
    ThreadPool::pool.loop(
        0, int(absent.size()), [&](int i) { const LockedRow<const uint8_t> row(*this, absent[i]); },
        tLoopStrategy::perItem, {}, int(absent.size()));
}

void StreamImage::prepareRows(int first, int end) const
{
    first = std::max(first, 0);
    end = std::min(end, height());
    for (int row = first; row < end; row = int((blockOf(row) + 1) * linesPerBlock_)) {
        const Block& block = blocks_[blockOf(row)];
        if (block.data.load(std::memory_order_relaxed))
            continue;
        if (Manager::totalMemoryUsed + int64_t(block.bytes) > Manager::maxMemoryAllowed / 2)
            return;
        const LockedRow<const uint8_t> pinned(*this, row);
    }
}

void StreamImage::markRowsDone(int first, int end) const
{
    first = std::max(first, 0);
    end = std::min(end, height());
    if (first >= end)
        return;
    // A block that the last row does not end stays as it is: its other rows may still be wanted.
    const unsigned last = end == height() ? blockOf(end - 1) + 1 : blockOf(end);
    for (unsigned index = (unsigned(first) + linesPerBlock_ - 1) / linesPerBlock_; index < last; ++index)
        blocks_[index].lastUse.store(0, std::memory_order_relaxed);
}

void StreamImage::giveUpRows(int first, int end)
{
    first = std::max(first, 0);
    end = std::min(end, height());
    if (first >= end)
        return;
    const unsigned last = end == height() ? blockOf(end - 1) + 1 : blockOf(end);
    std::vector<int> onDisk;
    {
        std::unique_lock lock(Manager::mgrMutex);
        for (unsigned index = (unsigned(first) + linesPerBlock_ - 1) / linesPerBlock_; index < last; ++index) {
            Block& block = blocks_[index];
            // Once there, a block on its way to the swap file would keep its room until the file is deleted.
            Manager::written.wait(lock, [&block] { return !block.writing; });
            if (block.givenUp || block.loading)
                continue;
            // Hidden first, then the pins counted, as eviction does.
            uint8_t* data = block.data.exchange(nullptr);
            if (data && block.pinSum() != 0) {
                block.data = data;
                continue;
            }
            if (data)
                Manager::freeBlock(data, block.bytes);
            if (block.onDisk)
                onDisk.push_back(int(index));
            block.dirty = block.onDisk = false;
            block.givenUp = true;
        }
    }
    for (const int index : onDisk)
        swapFiles_->releaseBlock(index);
}

bool StreamImage::isInSwapFile(int row) const
{
    const std::lock_guard lock(Manager::mgrMutex);
    const Block& block = blocks_[blockOf(row)];
    return block.onDisk || block.writing;
}

std::pair<int, uint64_t> StreamImage::leastRecentlyUsed() const
{
    std::pair<int, uint64_t> oldest(-1, 0);
    for (int index = 0; index < blockCount_; ++index) {
        const Block& block = blocks_[index];
        const uint64_t used = block.lastUse.load(std::memory_order_relaxed);
        if (block.data && (oldest.first < 0 || used < oldest.second) && block.pinSum() == 0)
            oldest = {index, used};
    }
    return oldest;
}

bool StreamImage::swapOut(int index, std::vector<Manager::PendingWrite>* later)
{
    if (later)
        later->reserve(later->size() + 1);
    Block& block = blocks_[index];
    uint8_t* data = block.data.exchange(nullptr);
    if (!data)
        return false;
    if (block.pinSum() != 0) {
        block.data = data;
        return false;
    }
    if (block.dirty.exchange(false)) {
        ++Manager::totalSwappedOut;
        ++blocksWritten_;
        if (later) {
            later->push_back({this, index, data});
            block.writing = true;
            ++writesInFlight_;
            Manager::bytesBeingWritten += int64_t(block.bytes);
            return true;
        }
        if (!swapFiles_->writeBlock(index, {data, block.bytes})) {
            ++Manager::totalFailedWrites;
            failed_ = true;
        }
        block.onDisk = true;
    }
    Manager::freeBlock(data, block.bytes);
    return true;
}

int StreamImage::sanityCheck() const
{
    int pins = 0;
    for (const Block& block : std::span(blocks_.get(), blockCount_))
        pins += block.pinSum();
    return pins;
}

} // namespace vlx::VxRenderer
