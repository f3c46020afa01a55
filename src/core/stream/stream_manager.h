#pragma once

#include "core/platform/coarse_clock.h"
#include "core/platform/memory_limits.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace vlx::VxRenderer {

class StreamImage;

/// Keeps the blocks of all stream images within one memory budget, by evicting those not used lately. When every block
/// is pinned the budget is exceeded rather than an access refused. Any thread may call.
class DiskStreamImgManager {
public:
    /// Starts the manager. `folder` takes the swap files and must be private to the user; those that programs which
    /// have ended left there are deleted (see removeLeftOverSwapFiles()).
    static void global_init(const std::wstring& folder);
    /// Existing images stay usable; new ones cannot be created. Returns once the swap files of the images destroyed
    /// before are deleted.
    static void global_exit();
    static bool isRunning();
    /// Returns once the swap files of the images destroyed so far are deleted, which happens on the maintenance thread.
    static void awaitSwapFileDeletions();
    /// Swap files that exist already stay where they are. Claims the folder (see claimSwapFolder()).
    static void setTempFilepath(const std::wstring& folder);
    static std::wstring tempFilepath();

    /// Sets the budget from the machine's memory and the process's limits, and evicts what no longer fits.
    static void updateAllowedMemoryBlocks(int extra = 0);
    /// The budget in bytes for a machine with `total` bytes, of which `available` are free (-1: not known).
    static int64_t budgetFor(int64_t total, int64_t available, int extra = 0);
    /// Two thirds of what `limit`, the most this process may use, leaves beside the `inUse` bytes held outside stream
    /// images, when that is less than `budget`; -1 is no limit.
    static int64_t budgetWithin(int64_t budget, int64_t limit, int64_t inUse = 0);
    /// `budget`, lowered by budgetWithin() for the process's limits (physical memory aside, the user's limit as the
    /// control group's), where `use` says what the process holds as each limit counts it, `streamBytes` of that in
    /// stream images and swap buffers.
    static int64_t budgetWithin(int64_t budget, const MemoryLimits& limits, const MemoryUse& use, int64_t streamBytes);
    /// The most memory in bytes that this process may use, pools and buffers included: the least of physical memory,
    /// the system's limits on the process, the user's limit and the environment variable VEXLORA_MEMORY_LIMIT
    /// (bytes, or a number followed by K, M or G for binary multiples, also as KB, MB, GB or KiB, MiB, GiB).
    static int64_t memoryLimit();
    /// memoryLimit() where something below physical memory sets it, -1 otherwise.
    static int64_t limitBelowMemory();
    /// The user's limit in bytes; 0 or less for none. It takes effect with the next updateAllowedMemoryBlocks(); the
    /// allocator follows it at once (see fitAllocatorIntoMemoryLimit()).
    static void setMemoryLimit(int64_t bytes);
    /// What a limit such as "1500M", "64MB", "64 MB" or "2gib" reads as.
    struct LimitReading {
        int64_t bytes = -1;    ///< -1 where the text is no limit
        bool tooLarge = false; ///< a whole number with one of those units or none, but more bytes than 2^63 - 1
    };
    static LimitReading readLimit(const std::string& text);
    /// readLimit(text).bytes.
    static int64_t parsedLimit(const std::string& text) { return readLimit(text).bytes; }
    /// The text of VEXLORA_MEMORY_LIMIT where it is set but is no limit that parsedLimit() reads, such as "1.5G", and
    /// so counts for nothing; empty where it is a limit, empty or not set.
    static std::string ignoredLimitVariable();
    /// Sets a budget of the caller's choice, until the next updateAllowedMemoryBlocks(). What a BudgetHold keeps back
    /// is taken from it.
    static void setBudget(int64_t bytes);

    /// Keeps `bytes` of the budget free for as long as it lives, for memory that something holds outside stream
    /// images while it runs, such as a RAW file's development: blocks are evicted at once to make room, and a budget
    /// set meanwhile is lowered too. A block's worth always remains (see budgetBeneathHolds()). Any thread may hold
    /// one; holds add up.
    class BudgetHold {
    public:
        explicit BudgetHold(int64_t bytes);
        ~BudgetHold();
        BudgetHold(const BudgetHold&) = delete;
        BudgetHold& operator=(const BudgetHold&) = delete;

    private:
        int64_t bytes_;
    };
    /// Counts `bytes` that something keeps in memory outside stream images, for as long as it lives, against the
    /// budget as the swap buffers are counted: blocks are evicted at once to make room, and a budget computed meanwhile
    /// leaves them out of what the process holds besides, so that they are not counted twice. For memory kept beside
    /// the blocks for long, such as the tables that correct the pixels of an image. Any thread may make one.
    class CountedMemory {
    public:
        explicit CountedMemory(int64_t bytes);
        ~CountedMemory();
        CountedMemory(const CountedMemory&) = delete;
        CountedMemory& operator=(const CountedMemory&) = delete;

    private:
        int64_t bytes_;
    };
    /// The budget as set, before what the holds keep back: what maxMemoryAllowed comes back to once they end. For
    /// sizing what stays in memory for long, which should not depend on the developments under way meanwhile.
    static int64_t budgetWithoutHolds();
    /// The least that the stream images keep in memory however much the holds take: one block of the size that the
    /// budget before the holds gives, in bytes.
    static int64_t budgetBeneathHolds();
    /// The bytes of swap files that stream images holding `bytes` in all, made from now on, may need beside the blocks
    /// in memory now: none where they fit into the budget beside those, since nothing is evicted then; all of them
    /// where they do not, since any of their blocks may then go to the swap files.
    static int64_t swapBytesFor(int64_t bytes);
    /// How many images of that size fit into `percent` of the budget; at least 1.
    static int recommendedMaxInputImages(int64_t bytesPerImage, int percent);
    /// How many images, each needing `bytesPerImage` of working memory outside stream images, may be decoded or
    /// analysed at once: as many as fit into two thirds of what the process's limits below physical memory (see
    /// budgetWithin()) leave beside what it holds now, at least 1; 0, no cap, where no such limit is set.
    static int imagesAtOnce(int64_t bytesPerImage);
    /// The same for the `limits` and the `use` given.
    static int imagesAtOnce(int64_t bytesPerImage, const MemoryLimits& limits, const MemoryUse& use);

    // For reading only.
    static inline std::atomic<int64_t> maxMemoryAllowed = 0;
    static inline std::atomic<int64_t> totalMemoryUsed = 0;
    /// Held by the buffers of compressed swapping; it counts against the budget as well.
    static inline std::atomic<int64_t> swapBufferBytes = 0;
    /// Held by the objects of CountedMemory; it counts against the budget as well.
    static inline std::atomic<int64_t> countedBytes = 0;
    static inline std::atomic<int> numBlocksInMemory = 0;
    static inline std::atomic<int> totalCacheMisses = 0;
    static inline std::atomic<int> totalSwappedIn = 0;
    static inline std::atomic<int> totalSwappedOut = 0;
    /// Blocks that did not reach their swap file, which a full disk causes, and blocks that had reached it but came
    /// back short or damaged. Comparing them before and after a pass tells which went wrong in it.
    static inline std::atomic<int> totalFailedWrites = 0;
    static inline std::atomic<int> totalFailedReads = 0;
    static inline std::atomic<int> numberOfImages = 0;
    static inline std::atomic<int> totalBlocks = 0;

    /// Whether images created from now on run-length encode their swap files.
    static inline std::atomic<bool> swapCompressed = true;

private:
    friend class StreamImage;

    /// A dirty block taken out of its image whose bytes still have to go to the swap file.
    struct PendingWrite {
        StreamImage* image;
        int block;
        uint8_t* data;
    };

    // These need mgrMutex. With `later`, dirty blocks are not written but handed there, for finishWrites().
    static void registerImage(StreamImage* image);
    static void unregisterImage(StreamImage* image);
    /// Makes room for one block. With `later`, it waits until the writes of other threads have come down to their
    /// share.
    static void registerCacheMiss(std::vector<PendingWrite>* later);
    static int64_t pendingBytes(const std::vector<PendingWrite>& writes);
    static bool findAndFreeBlock(std::vector<PendingWrite>* later = nullptr);
    /// Writes the blocks and frees them. Call it without mgrMutex, so that other threads may load blocks meanwhile.
    static void finishWrites(std::vector<PendingWrite>& writes);

    /// Pending writes that are finished by finish() or, at the latest, with this object.
    struct PendingWrites {
        PendingWrites() = default;
        PendingWrites(const PendingWrites&) = delete;
        PendingWrites& operator=(const PendingWrites&) = delete;
        ~PendingWrites() { finish(); }

        void finish()
        {
            if (!writes.empty())
                finishWrites(writes);
        }

        std::vector<PendingWrite> writes;
    };

    /// `limit`, or the user's or the environment's when lower.
    static int64_t limitBelow(int64_t limit);

    /// Sets maxMemoryAllowed from the budget and the holds, and evicts what no longer fits. Needs mgrMutex.
    static void applyBudget();
    /// What budgetBeneathHolds() answers. Needs mgrMutex.
    static int64_t leastBudgetWithHolds();

    static uint8_t* allocateBlock(size_t bytes);
    static void freeBlock(uint8_t* data, size_t bytes);

    /// Guards the registry and all eviction.
    static inline std::mutex mgrMutex;
    /// Signalled, with mgrMutex, when pending writes or the loading of a block have finished.
    static inline std::condition_variable written;
    /// The bytes of pending writes, still counted in totalMemoryUsed; under mgrMutex.
    static inline int64_t bytesBeingWritten = 0;
    static inline std::vector<StreamImage*> images;
    /// Advanced by every cache miss.
    static inline std::atomic<uint64_t> useClock = 0;
    /// What a block notes when it is used, so that eviction can take the one used least recently: the milliseconds of
    /// a coarse clock, and within one millisecond the cache misses. Blocks used while nothing misses, such as all
    /// that one projection step renders and merges from memory, are told apart by time; by the misses alone they
    /// tied, and the tie went against the images made first, the result pyramid before the sources.
    static uint64_t useTime()
    {
        constexpr int missBits = 24;
        return coarseMilliseconds() << missBits | (useClock.load(std::memory_order_relaxed) & ((1 << missBits) - 1));
    }
    static inline bool initialized = false;
    static inline std::atomic<int64_t> userLimit = 0;
    /// The budget before the holds, and what they keep back; under mgrMutex.
    static inline int64_t budgetBeforeHolds = 0;
    static inline int64_t heldBytes = 0;
};

} // namespace vlx::VxRenderer
