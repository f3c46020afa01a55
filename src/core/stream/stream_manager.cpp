#include "core/stream/stream_manager.h"

#include "core/io/file_paths.h"
#include "core/platform/cpuid.h"
#include "core/platform/memory_limits.h"
#include "core/platform/swap_folders.h"
#include "core/stream/stream_image.h"
#include "core/stream/swap_buffers.h"
#include "core/stream/swap_files.h"
#include "core/threads/task_threads.h"
#include "core/threads/thread_pool.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>

namespace vlx::VxRenderer {
namespace {

constexpr int64_t mebibyte = 1 << 20;
constexpr int64_t gibibyte = 1 << 30;
constexpr int64_t smallestBudget = 128 * mebibyte;
constexpr int64_t largestBudget = 200 * gibibyte;
/// The environment variable that lowers the memory limit, for scripts and tests.
constexpr const char* limitVariable = "VEXLORA_MEMORY_LIMIT";
/// One thread keeps up with the blocks that a blend pushes out most of the time; the second goes on while the first
/// waits for the system to take its bytes.
constexpr int writingThreads = 2;
/// Made by global_init(), gone after global_exit(); under writersMutex.
std::mutex writersMutex;
std::unique_ptr<TaskThreads> writers;

/// A lock of its own, because the folder is asked for during eviction.
std::mutex folderMutex;
std::wstring swapFolder;

/// Each limit with what the process holds as that limit counts it. Physical memory has its own rule in budgetFor().
std::array<std::pair<int64_t, int64_t>, 3> limitsWithUse(const MemoryLimits& limits, const MemoryUse& use)
{
    return {{{limits.controlGroup, use.resident}, {limits.addressSpace, use.addressSpace}, {limits.data, use.data}}};
}

} // namespace

void DiskStreamImgManager::global_init(const std::wstring& folder)
{
    setTempFilepath(folder);
    removeLeftOverSwapFiles(folder);
    totalCacheMisses = totalSwappedIn = totalSwappedOut = totalFailedWrites = totalFailedReads = 0;
    updateAllowedMemoryBlocks();
    {
        const std::lock_guard lock(writersMutex);
        if (!writers)
            writers = std::make_unique<TaskThreads>(writingThreads);
    }
    const std::lock_guard lock(mgrMutex);
    initialized = true;
}

void DiskStreamImgManager::global_exit()
{
    {
        const std::lock_guard lock(mgrMutex);
        initialized = false;
    }
    // The writes handed over so far are finished before the threads go; later ones are done where they arise.
    std::unique_ptr<TaskThreads> finishing;
    {
        const std::lock_guard lock(writersMutex);
        finishing = std::move(writers);
    }
    finishing.reset();
    awaitSwapFileDeletions();
    releaseSwapFolders();
}

bool DiskStreamImgManager::isRunning()
{
    const std::lock_guard lock(mgrMutex);
    return initialized;
}

void DiskStreamImgManager::awaitSwapFileDeletions()
{
    // What the maintenance thread has not taken yet goes side by side on every helper thread, which a waiting program
    // leaves idle: at the end that is mostly the files of the result and its pyramid.
    SwapFiles::deleteWaitingFiles();
    ThreadPool::maintenanceThread.waitForAll();
}

void DiskStreamImgManager::setTempFilepath(const std::wstring& folder)
{
    claimSwapFolder(folder);
    const std::lock_guard lock(folderMutex);
    swapFolder = folder;
    addSeparator(swapFolder);
}

std::wstring DiskStreamImgManager::tempFilepath()
{
    const std::lock_guard lock(folderMutex);
    return swapFolder;
}

int64_t DiskStreamImgManager::budgetFor(int64_t total, int64_t available, int extra)
{
    int64_t budget = total < 2 * gibibyte ? 3 * total / 4 : 2 * total / 3;
    if (available > 0)
        budget = std::min(budget, 4 * (available + extra) / 5);
    return std::clamp(budget, smallestBudget, largestBudget);
}

int64_t DiskStreamImgManager::budgetWithin(int64_t budget, int64_t limit, int64_t inUse)
{
    // Blocks are swapped in and out all the time, so that even a very tight limit leaves room for a few.
    constexpr int64_t fewestBytes = 4 * int64_t(StreamImage::maxBlockBytes);
    if (limit <= 0)
        return budget;
    return std::min(budget,
                    std::max(2 * ((limit - std::max<int64_t>(inUse, 0)) / 3), std::min(fewestBytes, limit / 3)));
}

DiskStreamImgManager::LimitReading DiskStreamImgManager::readLimit(const std::string& text)
{
    int64_t value = -1;
    const char* end = text.data() + text.size();
    const auto [unit, error] = std::from_chars(text.data(), end, value);
    const bool tooLarge = error == std::errc::result_out_of_range && text.front() != '-';
    if ((error != std::errc() && !tooLarge) || (!tooLarge && value <= 0))
        return {};
    // Also the unit as the program writes amounts ("500 MB", of 1024 each), in either case, and as KiB, MiB or GiB.
    std::string suffix(unit, end);
    if (suffix.size() > 1 && suffix.front() == ' ')
        suffix.erase(0, 1);
    std::ranges::transform(suffix, suffix.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    if (suffix.ends_with('B')) {
        suffix.pop_back();
        if (suffix.size() == 2 && suffix.ends_with('I'))
            suffix.pop_back();
    }
    const std::pair<std::string_view, int> shifts[] = {{"", 0}, {"K", 10}, {"M", 20}, {"G", 30}};
    for (const auto& [name, shift] : shifts) {
        if (suffix != name)
            continue;
        if (tooLarge || value > std::numeric_limits<int64_t>::max() >> shift)
            return {.tooLarge = true};
        return {.bytes = value << shift};
    }
    return {};
}

std::string DiskStreamImgManager::ignoredLimitVariable()
{
    const char* variable = std::getenv(limitVariable); // NOLINT(concurrency-mt-unsafe)
    return variable && *variable && parsedLimit(variable) < 0 ? variable : "";
}

int64_t DiskStreamImgManager::memoryLimit()
{
    return limitBelow(memoryLimits().smallest());
}

int64_t DiskStreamImgManager::limitBelowMemory()
{
    MemoryLimits limits = memoryLimits();
    limits.physical = -1;
    return limitBelow(limits.smallest());
}

int64_t DiskStreamImgManager::limitBelow(int64_t limit)
{
    const auto lower = [&limit](int64_t other) {
        if (other > 0 && (limit < 0 || other < limit))
            limit = other;
    };
    lower(userLimit);
    // The program changes its environment only as it starts, before any work, so reading it is safe on any thread.
    if (const char* variable = std::getenv(limitVariable)) // NOLINT(concurrency-mt-unsafe)
        lower(parsedLimit(variable));
    return limit;
}

void DiskStreamImgManager::setMemoryLimit(int64_t bytes)
{
    userLimit = bytes;
    fitAllocatorIntoMemoryLimit(bytes);
}

void DiskStreamImgManager::updateAllowedMemoryBlocks(int extra)
{
    long long total = 0;
    long long available = 0;
    CPUID::getMemoryInfo(total, available);
    MemoryLimits limits = memoryLimits();
    // The user's limit counts what is resident, as a control group does.
    limits.controlGroup = limitBelow(limits.controlGroup);
    setBudget(budgetWithin(budgetFor(total, available, extra), limits, memoryUse(),
                           totalMemoryUsed + swapBufferBytes + countedBytes));
}

int64_t DiskStreamImgManager::budgetWithin(int64_t budget, const MemoryLimits& limits, const MemoryUse& use,
                                           int64_t streamBytes)
{
    // Under a limit, what the program holds already, such as decoded sources, must fit beside the blocks. Each limit
    // is set against what it counts: the address space that threads and the allocator reserve lies far above what
    // is resident.
    for (const auto& [limit, held] : limitsWithUse(limits, use))
        budget = budgetWithin(budget, limit, held - streamBytes);
    return budget;
}

void DiskStreamImgManager::setBudget(int64_t bytes)
{
    SwapBuffers::trim();
    const std::lock_guard lock(mgrMutex);
    budgetBeforeHolds = bytes;
    applyBudget();
}

int64_t DiskStreamImgManager::budgetWithoutHolds()
{
    const std::lock_guard lock(mgrMutex);
    return budgetBeforeHolds;
}

int64_t DiskStreamImgManager::budgetBeneathHolds()
{
    const std::lock_guard lock(mgrMutex);
    return leastBudgetWithHolds();
}

int64_t DiskStreamImgManager::leastBudgetWithHolds()
{
    // A block must still come into memory for a pinned row. Blocks are as large as the budget makes them; a larger
    // block of an image made under a larger budget comes in all the same, past the budget.
    return std::min<int64_t>(budgetBeforeHolds, StreamImage::blockBytesWithin(budgetBeforeHolds));
}

void DiskStreamImgManager::applyBudget()
{
    const int64_t floor = leastBudgetWithHolds();
    maxMemoryAllowed = heldBytes > 0 ? std::max(floor, budgetBeforeHolds - heldBytes) : budgetBeforeHolds;
    while (totalMemoryUsed + swapBufferBytes + countedBytes > maxMemoryAllowed && findAndFreeBlock()) {
    }
}

DiskStreamImgManager::BudgetHold::BudgetHold(int64_t bytes) : bytes_(std::max<int64_t>(bytes, 0))
{
    if (bytes_ == 0)
        return;
    SwapBuffers::trim();
    const std::lock_guard lock(mgrMutex);
    heldBytes += bytes_;
    applyBudget();
}

DiskStreamImgManager::BudgetHold::~BudgetHold()
{
    if (bytes_ == 0)
        return;
    const std::lock_guard lock(mgrMutex);
    heldBytes -= bytes_;
    applyBudget();
}

DiskStreamImgManager::CountedMemory::CountedMemory(int64_t bytes) : bytes_(std::max<int64_t>(bytes, 0))
{
    const std::lock_guard lock(mgrMutex);
    countedBytes += bytes_;
    applyBudget();
}

DiskStreamImgManager::CountedMemory::~CountedMemory()
{
    countedBytes -= bytes_;
}

int DiskStreamImgManager::imagesAtOnce(int64_t bytesPerImage)
{
    MemoryLimits limits = memoryLimits();
    limits.controlGroup = limitBelow(limits.controlGroup);
    return imagesAtOnce(bytesPerImage, limits, memoryUse());
}

int DiskStreamImgManager::imagesAtOnce(int64_t bytesPerImage, const MemoryLimits& limits, const MemoryUse& use)
{
    // Stream images count as held here: their blocks are evicted only to make room for other blocks, not for the
    // decoders' buffers. Unlike the blocks' budget, the room has no floor: where what is held comes near the limit,
    // one image at a time is all that fits.
    int64_t room = -1;
    for (const auto& [limit, held] : limitsWithUse(limits, use)) {
        if (limit > 0) {
            const int64_t left = std::max<int64_t>(2 * ((limit - std::max<int64_t>(held, 0)) / 3), 0);
            room = room < 0 ? left : std::min(room, left);
        }
    }
    if (room < 0)
        return 0;
    return int(std::clamp<int64_t>(room / std::max<int64_t>(bytesPerImage, 1), 1, std::numeric_limits<int>::max()));
}

int64_t DiskStreamImgManager::swapBytesFor(int64_t bytes)
{
    // A miss begins to evict an eighth below the budget, which it keeps for the blocks on their way to disk (see
    // registerCacheMiss()).
    const int64_t budget = maxMemoryAllowed;
    const int64_t room = budget - budget / 8 - (totalMemoryUsed + swapBufferBytes + countedBytes);
    return bytes <= room ? 0 : bytes;
}

int DiskStreamImgManager::recommendedMaxInputImages(int64_t bytesPerImage, int percent)
{
    const int64_t count = percent * maxMemoryAllowed / 100 / std::max<int64_t>(bytesPerImage, 1);
    return int(std::clamp<int64_t>(count, 1, std::numeric_limits<int>::max()));
}

void DiskStreamImgManager::registerImage(StreamImage* image)
{
    if (!initialized)
        throw std::logic_error("the stream image manager is not running");
    images.push_back(image);
    ++numberOfImages;
    totalBlocks += image->blockCount();
}

void DiskStreamImgManager::unregisterImage(StreamImage* image)
{
    if (std::erase(images, image) == 0)
        return;
    --numberOfImages;
    totalBlocks -= image->blockCount();
}

void DiskStreamImgManager::registerCacheMiss(std::vector<PendingWrite>* later)
{
    ++totalCacheMisses;
    ++useClock;
    if (!later) {
        while (totalMemoryUsed + swapBufferBytes + countedBytes >= maxMemoryAllowed && findAndFreeBlock()) {
        }
        return;
    }
    // An eighth of the budget is kept for blocks on their way to disk, which are freed only once written. The wait
    // comes first: every write now pending belongs to a thread that is past it.
    const int64_t inFlight = maxMemoryAllowed / 8;
    std::unique_lock lock(mgrMutex, std::adopt_lock);
    written.wait(lock, [&] { return bytesBeingWritten <= inFlight; });
    lock.release();
    while (totalMemoryUsed - bytesBeingWritten + swapBufferBytes + countedBytes >= maxMemoryAllowed - inFlight &&
           findAndFreeBlock(later)) {
    }
}

void DiskStreamImgManager::finishWrites(std::vector<PendingWrite>& writes)
{
    const auto writeAll = [](std::vector<PendingWrite>& pending) {
        for (const PendingWrite& write : pending) {
            StreamImage& image = *write.image;
            StreamImage::Block& block = image.blocks_[write.block];
            bool stored = false;
            try {
                stored = image.swapFiles_->writeBlock(write.block, {write.data, block.bytes});
            } catch (...) { // no memory for the coding: the block is lost like one that the disk refused
            }
            if (!stored)
                ++totalFailedWrites;
            {
                const std::lock_guard lock(mgrMutex);
                if (!stored)
                    image.failed_ = true;
                block.onDisk = true;
                block.writing = false;
                --image.writesInFlight_;
                bytesBeingWritten -= int64_t(block.bytes);
                freeBlock(write.data, block.bytes);
            }
            written.notify_all();
        }
        pending.clear();
    };
    // A worker of the pools is one of many in a loop, whose end waits for the slowest: it hands the writes to threads
    // of the manager's own and goes on. Any other thread goes on once its own writes are done, as a single-threaded
    // caller expects.
    if (ThreadPool::globalThreadPoolSlot != 0) {
        const std::lock_guard lock(writersMutex);
        if (writers) {
            const auto handed = std::make_shared<std::vector<PendingWrite>>(std::move(writes));
            writes.clear();
            if (writers->run([handed, writeAll] { writeAll(*handed); }).valid())
                return;
            // No thread could be made, and the task was dropped unrun.
            writes = std::move(*handed);
        }
    }
    writeAll(writes);
}

bool DiskStreamImgManager::findAndFreeBlock(std::vector<PendingWrite>* later)
{
    // The least recently used block goes first. Blended stripes come back to the same rows of every pyramid level
    // in each projection step, while a source is done with once the stripes below it have begun; a clock that
    // visited the images in turn took the small levels as often as the large ones and read the pyramids back again
    // and again.
    while (true) {
        StreamImage* oldestImage = nullptr;
        std::pair<int, uint64_t> oldest(-1, 0);
        for (StreamImage* image : images) {
            const std::pair<int, uint64_t> candidate = image->leastRecentlyUsed();
            if (candidate.first >= 0 && (!oldestImage || candidate.second < oldest.second)) {
                oldestImage = image;
                oldest = candidate;
            }
        }
        if (!oldestImage)
            return false;
        // A thread may have pinned the block since; then the next oldest is looked for.
        if (oldestImage->swapOut(oldest.first, later))
            return true;
    }
}

uint8_t* DiskStreamImgManager::allocateBlock(size_t bytes)
{
    uint8_t* data = allocatePixels(bytes).release();
    ++numBlocksInMemory;
    totalMemoryUsed += int64_t(bytes);
    return data;
}

void DiskStreamImgManager::freeBlock(uint8_t* data, size_t bytes)
{
    tfree(data);
    --numBlocksInMemory;
    totalMemoryUsed -= int64_t(bytes);
}

} // namespace vlx::VxRenderer
