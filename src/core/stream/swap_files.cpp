#include "core/stream/swap_files.h"

#include "core/image/allocation.h"
#include "core/io/file_operations.h"
#include "core/platform/swap_folders.h"
#include "core/platform/system_file.h"
#include "core/stream/block_codec.h"
#include "core/stream/stream_manager.h"
#include "core/stream/swap_buffers.h"
#include "core/threads/task_threads.h"
#include "core/threads/thread_pool.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <utility>

namespace vlx::VxRenderer {
namespace {

constexpr int blocksPerFile = 16;

std::atomic<uint64_t> filesMade = 0;

/// The files of destroyed images that are still to be deleted, and the slots of blocks whose room on disk is to be
/// given back.
std::mutex doomedMutex;
std::vector<std::wstring> doomed;
struct Release {
    std::wstring name;
    int64_t offset;
    int64_t bytes;
};
std::vector<Release> releases;

std::vector<std::wstring> takeDoomed()
{
    const std::lock_guard lock(doomedMutex);
    return std::exchange(doomed, {});
}

/// Each deletion mostly waits for the disk to let go of the file's blocks, and the disk takes several at once: the
/// files of a large result, a third of a GB each, took a quarter to three quarters of a second each one after another.
/// While a render runs, this many threads of their own delete side by side: a loop on the helper pool would keep the
/// pool's other loops, the coding of swapped blocks among them, on their callers' threads alone for as long.
constexpr int threadsWhileRunning = 4;

TaskThreads& deletingThreads()
{
    static TaskThreads threads(threadsWhileRunning);
    return threads;
}

/// Deletes the files side by side: while a render runs on the threads above, otherwise on all threads of the helper
/// pool, which has nothing else to do then.
void deleteFiles(const std::vector<std::wstring>& names, bool whileRunning)
{
    if (!whileRunning) {
        const int count = int(names.size());
        ThreadPool::helperPool.loop(
            0, count, [&](int i) { tDeleteFileW(names[i]); }, tLoopStrategy::perItem, {}, count);
        return;
    }
    std::vector<std::future<void>> deletions;
    for (const std::wstring& name : names) {
        std::future<void> deletion = deletingThreads().run([&name] { tDeleteFileW(name); });
        if (deletion.valid())
            deletions.push_back(std::move(deletion));
        else
            tDeleteFileW(name);
    }
    for (std::future<void>& deletion : deletions)
        deletion.wait();
}

/// Gives the room of the slots back side by side on the threads above. Where no thread can be had, the room stays
/// taken until the file is deleted: doing it here would hold up the deletions waiting behind.
void releaseSlots(const std::vector<Release>& slots)
{
    std::vector<std::future<void>> running;
    for (const Release& slot : slots) {
        std::future<void> release =
            deletingThreads().run([&slot] { releaseFileRange(slot.name, slot.offset, slot.bytes); });
        if (release.valid())
            running.push_back(std::move(release));
    }
    for (std::future<void>& release : running)
        release.wait();
}

/// What is queued for the maintenance thread: the deletions go first, since a slot of a deleted file needs nothing.
void workOffDisk()
{
    while (true) {
        std::vector<std::wstring> names;
        std::vector<Release> slots;
        {
            const std::lock_guard lock(doomedMutex);
            names = std::exchange(doomed, {});
            slots = std::exchange(releases, {});
        }
        if (names.empty() && slots.empty())
            return;
        deleteFiles(names, /*whileRunning=*/true);
        releaseSlots(slots);
    }
}

/// A block is coded in pieces of this many elements, each on its own. While one thread brings a block in or out,
/// the others that need it wait; the helper pool then shares the coding and reading of its pieces.
constexpr size_t pieceElements = size_t(1) << 19;

/// A compressed slot begins with a header for each piece, in the machine's byte order, and the pieces follow one
/// after the other: as packets, or as they are where coding would save little, as for the pixels of photographs,
/// whose packets cost the coding, a copy each way and the decoding for a few bytes. The check sum, of the bytes
/// stored, catches a file damaged while it was swapped out: most of them are copied pixels, which decode whatever
/// they hold.
using Length = uint32_t;
struct PieceHeader {
    Length length; ///< of the packets, or keptAsItIs
    uint32_t checkSum;
};
constexpr Length keptAsItIs = ~Length(0);

/// A sum of the 64-bit words and of their running sums, folded to 32 bits; a changed word changes both.
uint32_t checkSumOf(std::span<const uint8_t> bytes)
{
    uint64_t sum = 1;
    uint64_t sumOfSums = bytes.size();
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= bytes.size(); i += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        sum += word;
        sumOfSums += sum;
    }
    if (i < bytes.size()) {
        uint64_t last = 0;
        std::memcpy(&last, bytes.data() + i, bytes.size() - i);
        sum += last;
        sumOfSums += sum;
    }
    const uint64_t mixed = sum ^ (sumOfSums * 0x9E3779B97F4A7C15u);
    return uint32_t(mixed ^ mixed >> 32);
}

/// Reads bytes of the file into fresh memory, which is first touched here: a page that the system's copy finds
/// missing waits for the lock of the whole address space, which the threads that map and unmap blocks hold in turn,
/// where a page touched by the program needs only its own region's.
bool readIntoFresh(const RandomAccessFile& file, int64_t offset, std::span<uint8_t> bytes)
{
    constexpr size_t page = 4096;
    for (size_t i = 0; i < bytes.size(); i += page)
        bytes[i] = 0;
    return file.readAt(offset, bytes);
}

/// Calls piece(i) for every piece on the helper pool and answers whether all of them succeeded.
template <class Piece>
bool allPieces(int count, Piece piece)
{
    // Waking the pool costs more than coding one piece, and most blocks of small images have only one.
    if (count == 1)
        return piece(0);
    std::atomic<bool> succeeded = true;
    ThreadPool::helperPool.loop(
        0, count,
        [&](int i) {
            if (succeeded.load(std::memory_order_relaxed) && !piece(i))
                succeeded = false;
        },
        tLoopStrategy::perItem);
    return succeeded;
}

} // namespace

SwapFiles::SwapFiles(int blockCount, size_t largestBlockBytes, int bytesPerPixel, bool compressed)
    : serial_(++filesMade), elementBytes_(elementBytesFor(bytesPerPixel)),
      pieceBytes_(pieceElements * size_t(elementBytes_)), compressed_(compressed),
      names_((blockCount + blocksPerFile - 1) / blocksPerFile)
{
    // Room for a piece as large as the image's blocks have, not for a full one: the buffer that holds the packets
    // counts against the budget, and a full piece's room would take all of a tight one for a small image.
    packetRoom_ = maxEncodedSize(std::min(pieceBytes_, largestBlockBytes));
    piecesPerBlock_ = std::max<size_t>(pieceCount(largestBlockBytes), 1);
    slotBytes_ = compressed ? piecesPerBlock_ * (sizeof(PieceHeader) + packetRoom_) : largestBlockBytes;
    if (!compressed)
        rawCheckSums_.resize(size_t(blockCount) * piecesPerBlock_);
}

size_t SwapFiles::pieceCount(size_t blockBytes) const
{
    return (blockBytes + pieceBytes_ - 1) / pieceBytes_;
}

SwapFiles::~SwapFiles()
{
    std::vector<std::wstring> names;
    for (std::wstring& name : names_)
        if (!name.empty())
            names.push_back(std::move(name));
    if (names.empty())
        return;
    // Deleting a file waits for the system to finish writing its pages, about 0.3 ms for every MB just swapped out:
    // long enough to hold up a blend that lets go of a source between two projection steps.
    if (!DiskStreamImgManager::isRunning()) {
        for (const std::wstring& name : names)
            tDeleteFileW(name);
        return;
    }
    {
        const std::lock_guard lock(doomedMutex);
        for (std::wstring& name : names)
            doomed.push_back(std::move(name));
    }
    ThreadPool::maintenanceThread.addTask(workOffDisk);
}

void SwapFiles::deleteWaitingFiles()
{
    deleteFiles(takeDoomed(), /*whileRunning=*/false);
    // Mostly slots of the files just deleted, which cost nothing now.
    std::vector<Release> slots;
    {
        const std::lock_guard lock(doomedMutex);
        slots = std::exchange(releases, {});
    }
    const int count = int(slots.size());
    ThreadPool::helperPool.loop(
        0, count, [&](int i) { releaseFileRange(slots[i].name, slots[i].offset, slots[i].bytes); },
        tLoopStrategy::perItem, {}, count);
}

void SwapFiles::releaseBlock(int block)
{
    std::wstring name = existingFileFor(block);
    if (name.empty() || !DiskStreamImgManager::isRunning())
        return;
    {
        const std::lock_guard lock(doomedMutex);
        releases.push_back({std::move(name), slotOffset(block), int64_t(slotBytes_)});
    }
    ThreadPool::maintenanceThread.addTask(workOffDisk);
}

int64_t SwapFiles::slotOffset(int block) const
{
    return int64_t(slotBytes_) * (block % blocksPerFile);
}

std::wstring SwapFiles::createTmpFilename(int file) const
{
    const QString name =
        QStringLiteral("%1_%2_%3").arg(qulonglong(runIdentifier()), 0, 16).arg(serial_, 0, 16).arg(file);
    return DiskStreamImgManager::tempFilepath() + name.toStdWString();
}

std::wstring SwapFiles::fileFor(int block)
{
    const std::lock_guard lock(namesMutex_);
    std::wstring& name = names_[block / blocksPerFile];
    if (name.empty())
        name = createTmpFilename(block / blocksPerFile);
    return name;
}

std::wstring SwapFiles::existingFileFor(int block) const
{
    const std::lock_guard lock(namesMutex_);
    return names_[block / blocksPerFile];
}

bool SwapFiles::writeBlock(int block, std::span<const uint8_t> data)
{
    const RandomAccessFile file(fileFor(block));
    if (!compressed_) {
        uint32_t* const sums = &rawCheckSums_[size_t(block) * piecesPerBlock_];
        allPieces(int(pieceCount(data.size())), [&](int i) {
            sums[i] = checkSumOf(piece(data, i));
            return true;
        });
        return file.writeAt(slotOffset(block), data);
    }

    // Pieces that are worth coding are coded into the buffer, after the headers; the others go to the file from the
    // block itself. All go in one write, packed.
    const size_t pieces = pieceCount(data.size());
    if (pieces * (sizeof(PieceHeader) + packetRoom_) > slotBytes_)
        return false;
    std::vector<PieceHeader> headers(pieces);
    std::vector<char> coded(pieces);
    allPieces(int(pieces), [&](int i) {
        coded[i] = char(codingPays(piece(data, i), elementBytes_));
        if (!coded[i])
            headers[i] = {keptAsItIs, checkSumOf(piece(data, i))};
        return true;
    });
    const auto write = [&](const uint8_t* room) {
        std::vector<std::span<const uint8_t>> parts{
            {reinterpret_cast<const uint8_t*>(headers.data()), pieces * sizeof(PieceHeader)}};
        for (size_t i = 0; i < pieces; ++i)
            parts.push_back(coded[i] ? std::span(room + i * packetRoom_, headers[i].length) : piece(data, i));
        return file.writeAt(slotOffset(block), parts);
    };
    if (std::ranges::find(coded, true) == coded.end())
        return write(nullptr);

    const SwapBuffers::Lease lease = SwapBuffers::take(slotBytes_);
    uint8_t* const room = lease.data();
    if (!room)
        return false;
    allPieces(int(pieces), [&](int i) {
        if (coded[i]) {
            uint8_t* const packets = room + i * packetRoom_;
            const size_t length = encodeBlock(piece(data, i), elementBytes_, packets);
            headers[i] = {Length(length), checkSumOf({packets, length})};
        }
        return true;
    });
    return write(room);
}

bool SwapFiles::readBlock(int block, std::span<uint8_t> data) const
{
    const RandomAccessFile file(existingFileFor(block));
    if (!compressed_) {
        const uint32_t* const sums = &rawCheckSums_[size_t(block) * piecesPerBlock_];
        return file.readAt(slotOffset(block), data) &&
               allPieces(int(pieceCount(data.size())), [&](int i) { return checkSumOf(piece(data, i)) == sums[i]; });
    }

    const size_t pieces = pieceCount(data.size());
    if (pieces * (sizeof(PieceHeader) + packetRoom_) > slotBytes_)
        return false;
    std::vector<PieceHeader> headers(pieces);
    if (!file.readAt(slotOffset(block), {reinterpret_cast<uint8_t*>(headers.data()), pieces * sizeof(PieceHeader)}))
        return false;
    // Where each piece begins in the file; a length that no piece can have means a damaged file.
    std::vector<int64_t> starts(pieces);
    int64_t start = slotOffset(block) + int64_t(pieces * sizeof(PieceHeader));
    bool anyCoded = false;
    for (size_t i = 0; i < pieces; ++i) {
        const bool asItIs = headers[i].length == keptAsItIs;
        if (!asItIs && headers[i].length > packetRoom_)
            return false;
        anyCoded = anyCoded || !asItIs;
        starts[i] = start;
        start += asItIs ? int64_t(piece(data, i).size()) : int64_t(headers[i].length);
    }
    const auto read = [&](uint8_t* room) {
        return allPieces(int(pieces), [&](int i) {
            const std::span<uint8_t> bytes = piece(data, i);
            if (headers[i].length == keptAsItIs)
                return readIntoFresh(file, starts[i], bytes) && checkSumOf(bytes) == headers[i].checkSum;
            const std::span packets(room + i * packetRoom_, headers[i].length);
            return file.readAt(starts[i], packets) && checkSumOf(packets) == headers[i].checkSum &&
                   decodeBlock(packets, elementBytes_, bytes);
        });
    };
    if (!anyCoded)
        return read(nullptr);
    const SwapBuffers::Lease lease = SwapBuffers::take(slotBytes_);
    return lease.data() && read(lease.data());
}

} // namespace vlx::VxRenderer
