#include "core/stream/block_codec.h"
#include "core/stream/stream_manager.h"
#include "core/stream/swap_buffers.h"
#include "support/resident_peak.h"
#include "support/scratch_folder.h"
#include "support/test_images.h"

#include <QDir>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <future>
#include <limits>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

namespace vlx::VxRenderer {
namespace {

using Manager = DiskStreamImgManager;
using Bytes = std::vector<uint8_t>;
constexpr int64_t mebibyte = 1 << 20;

class StreamImageTest : public testing::Test {
protected:
    StreamImageTest() { Manager::setTempFilepath(folder.path()); }
    ~StreamImageTest() override
    {
        EXPECT_TRUE(swapFiles().isEmpty());
        EXPECT_EQ(Manager::totalMemoryUsed, 0);
        Manager::swapCompressed = true;
        Manager::global_init(QDir::tempPath().toStdWString());
    }
    /// Those of the images alive, once the files of the images destroyed are deleted.
    QFileInfoList swapFiles() const
    {
        Manager::awaitSwapFileDeletions();
        return filesNow();
    }
    QFileInfoList filesNow() const { return QDir(folder.qfile("")).entryInfoList(QDir::Files); }

    test::ScratchFolder folder;
};

TEST_F(StreamImageTest, BothPoolsFillAnImageOfFourTimesTheBudget)
{
    Manager::setBudget(128 * mebibyte);
    SwapBuffers::takePeakCount();
    StreamImage image(16384, 8192, tPixelType::rgba8);
    // Each worker pins the block of its row, and a worker that the scheduler holds up keeps its pin. So that the
    // budget can be kept however the threads are scheduled, at most four of the image's blocks are pinned.
    const auto onBothPools = [&](auto visitRow) {
        const int half = image.height() / 2;
        constexpr int threadsEach = 2;
        std::jthread other(
            [&] { ThreadPool::helperPool.loop(0, half, visitRow, tLoopStrategy::perItem, {}, threadsEach); });
        ThreadPool::pool.loop(half, image.height(), visitRow, tLoopStrategy::perItem, {}, threadsEach);
    };
    const auto patternOf = [&](int y) {
        Bytes row(image.rowBytes(), uint8_t(y));
        std::memcpy(&row[y], &y, sizeof y);
        return row;
    };
    onBothPools(
        [&](int y) { std::memcpy(LockedRow<uint8_t>(image, y).data(), patternOf(y).data(), image.rowBytes()); });
    onBothPools([&](int y) {
        ASSERT_EQ(std::memcmp(LockedRow<const uint8_t>(image, y).data(), patternOf(y).data(), image.rowBytes()), 0)
            << y;
    });

    EXPECT_GT(Manager::totalSwappedIn, 0);
    EXPECT_LT(Manager::totalMemoryUsed, image.totalMemory());
    EXPECT_EQ(image.sanityCheck(), 0);
    EXPECT_FALSE(image.getErrorStatus());
    // Four threads swapped, but only three buffers of a block fit into a quarter of the budget.
    EXPECT_LE(SwapBuffers::takePeakCount(), 3);
}

TEST(SwapBuffers, ABlockLargerThanEveryIdleBufferIsServedWhenNobodyHoldsOne)
{
    // With this budget two small buffers may exist but only one large one: the large block must not wait for the
    // second small buffer to come back when both lie idle.
    const int64_t budgetBefore = DiskStreamImgManager::maxMemoryAllowed;
    constexpr size_t small = 4 * mebibyte;
    constexpr size_t large = 6 * mebibyte;
    DiskStreamImgManager::maxMemoryAllowed = 4 * 2 * int64_t(small);
    ASSERT_EQ(SwapBuffers::limitFor(small, DiskStreamImgManager::maxMemoryAllowed), 2);
    ASSERT_EQ(SwapBuffers::limitFor(large, DiskStreamImgManager::maxMemoryAllowed), 1);
    {
        const SwapBuffers::Lease first = SwapBuffers::take(small);
        const SwapBuffers::Lease second = SwapBuffers::take(small);
    }
    auto served = std::async(std::launch::async, [] { return SwapBuffers::take(large).data() != nullptr; });
    if (served.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "the large block still waits for a buffer";
        std::_Exit(1); // the waiting thread can never be joined
    }
    EXPECT_TRUE(served.get());
    SwapBuffers::trim();
    DiskStreamImgManager::maxMemoryAllowed = budgetBefore;
}

TEST_F(StreamImageTest, ConstantEvictionLosesNoWrite)
{
    Manager::setBudget(1);
    constexpr int rounds = 600;
    std::vector<std::unique_ptr<StreamImage>> images;
    for (int i = 0; i < 6; ++i)
        images.push_back(std::make_unique<StreamImage>(4, 8, tPixelType::rgba8, /*initialise=*/true));
    ThreadPool::pool.loop(0, 8, [&](int y) {
        for (int round = 0; round < rounds; ++round)
            ++LockedRow<uint32_t>(*images[(round + y) % 6], y)[0];
    });
    for (const auto& image : images)
        for (int y = 0; y < 8; ++y)
            EXPECT_EQ(test::pixelOf<uint32_t>(*image, 0, y), rounds / 6);
}

TEST_F(StreamImageTest, BlocksThatWorkersPushOutAreStoredBeforeTheyAreReadTheirImageGoesOrTheManagerStops)
{
    // A worker of the pools hands the blocks that make room to threads that write them, and goes on. Whatever comes
    // next must find those blocks stored: a read of the block, the end of its image, the end of the manager.
    Manager::setBudget(1);
    constexpr int width = 1024;
    constexpr int height = 8192;
    const auto rowOf = [](int y, unsigned seed) {
        Bytes row(width * 4);
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = uint8_t(i * 31 + unsigned(y) * 7 + seed);
        return row;
    };
    const auto painted = [&](unsigned seed) {
        auto image = std::make_unique<StreamImage>(width, height, tPixelType::rgba8);
        ThreadPool::pool.loop(
            0, height,
            [&](int y) { std::memcpy(LockedRow<uint8_t>(*image, y).data(), rowOf(y, seed).data(), image->rowBytes()); },
            tLoopStrategy::perItem);
        return image;
    };
    const auto holds = [&](const StreamImage& image, unsigned seed) {
        for (int y = 0; y < height; ++y)
            if (std::memcmp(LockedRow<const uint8_t>(image, y).data(), rowOf(y, seed).data(), image.rowBytes()) != 0)
                return false;
        return true;
    };
    for (const bool stopped : {false, true}) {
        const std::unique_ptr<StreamImage> kept = painted(7);
        ASSERT_GT(kept->blockCount(), 1);
        for (unsigned seed = 1; seed <= 3; ++seed)
            painted(seed).reset(); // gone while blocks that the next one pushes out may still be on their way
        if (stopped)
            Manager::global_exit();
        EXPECT_TRUE(holds(*kept, 7)) << stopped;
        EXPECT_FALSE(kept->getErrorStatus());
        EXPECT_EQ(kept->sanityCheck(), 0);
    }
    EXPECT_GT(Manager::totalSwappedOut, 0);
    EXPECT_EQ(Manager::totalFailedWrites, 0);
}

TEST_F(StreamImageTest, EveryFormatSurvivesSwappingRawOrCompressed)
{
    for (const bool compressed : {false, true}) {
        Manager::swapCompressed = compressed;
        for (const tPixelType type : test::photoFormats) {
            StreamImage image(33, 20, type, /*initialise=*/true);
            test::paintNoise(image);
            const StreamImage copy(&image);
            image.swapOutImage();
            EXPECT_EQ(swapFiles().size(), 1);
            EXPECT_TRUE(test::samePixels(image, copy));
        }
    }
}

TEST_F(StreamImageTest, ABlockCodedInPiecesComesBackWholeAndADamagedLengthIsCaught)
{
    // A megapixel block takes two to eight pieces; a band of equal pixels runs across the end of the first.
    for (const tPixelType type : test::photoFormats) {
        StreamImage image(1024, 1024, type, /*initialise=*/true);
        test::paintNoise(image);
        for (int y = 100; y < 600; ++y)
            std::memset(LockedRow<uint8_t>(image, y).data(), 0x3C, image.rowBytes());
        const StreamImage copy(&image);
        image.swapOutImage();
        EXPECT_TRUE(test::samePixels(image, copy)) << int(type);
        EXPECT_FALSE(image.getErrorStatus());
    }

    StreamImage image(1024, 1024, tPixelType::rgba8);
    test::paintNoise(image);
    image.swapOutImage();
    QFile file(swapFiles().first().filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const uint32_t impossible = 0xFFFFFFF0;
    file.write(reinterpret_cast<const char*>(&impossible), sizeof impossible);
    file.close();
    test::pixelOf<Pixel8>(image, 0, 0);
    EXPECT_TRUE(image.getErrorStatus());
}

TEST_F(StreamImageTest, APixelDamagedInTheSwapFileIsCaughtRawOrCompressed)
{
    // Compressed, a block of two pieces: the first is coded, since most of its rows are equal; the second, noise, is
    // kept as it is. Either changed decodes as well as ever: in the first the third byte of the packet of copied noise
    // after the two headers, in the second its third byte from the end. Raw: the third byte of the block, which holds
    // nothing else.
    enum class Where { firstPiece, endOfSecond };
    const std::tuple<bool, Where, int> cases[] = {
        {true, Where::firstPiece, 2 * 8 + 1 + 2}, {true, Where::endOfSecond, -3}, {false, Where::firstPiece, 2}};
    for (const auto& [compressed, where, offset] : cases) {
        Manager::swapCompressed = compressed;
        StreamImage image(1024, 1024, tPixelType::rgba8);
        test::paintNoise(image);
        for (int y = 10; y < 512; ++y)
            std::memset(LockedRow<uint8_t>(image, y).data(), 0x3C, image.rowBytes());
        const StreamImage copy(&image);
        image.swapOutImage();
        EXPECT_TRUE(test::samePixels(image, copy));
        image.swapOutImage();

        QFile file(swapFiles().first().filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        if (compressed) {
            ASSERT_LT(file.size(), 3 * mebibyte) << "the first piece is coded";
        }
        const int64_t at = where == Where::firstPiece ? offset : file.size() + offset;
        ASSERT_TRUE(file.seek(at));
        char byte = 0;
        ASSERT_TRUE(file.getChar(&byte));
        ASSERT_TRUE(file.seek(at));
        ASSERT_TRUE(file.putChar(char(byte ^ 0x10)));
        file.close();
        test::pixelOf<Pixel8>(image, 0, 0);
        EXPECT_TRUE(image.getErrorStatus()) << compressed << " " << at;
    }
}

TEST_F(StreamImageTest, TheBufferThatCodesASmallBlockLeavesATightBudgetToBlocks)
{
    // The coding buffer counts against the budget. Were it sized for a full piece of a large block, it alone would
    // exceed a budget of four small blocks, and every miss would push all blocks out. Equal pixels are coded; noise
    // would go to the file as it is, without the buffer.
    StreamImage swapped(256, 64, tPixelType::rgba8);
    const int64_t blockBytes = int64_t(swapped.bytesPerLine()) * swapped.height();
    Manager::setBudget(4 * blockBytes);
    for (int y = 0; y < swapped.height(); ++y)
        std::memset(LockedRow<uint8_t>(swapped, y).data(), 0x3C, swapped.rowBytes());
    swapped.swapOutImage();
    EXPECT_GT(Manager::swapBufferBytes, 0);
    EXPECT_LE(Manager::swapBufferBytes, int64_t(maxEncodedSize(blockBytes)) + 64);

    const StreamImage first(256, 64, tPixelType::rgba8);
    const StreamImage second(256, 64, tPixelType::rgba8);
    const auto touch = [](const StreamImage& image) { const LockedRow<const uint8_t> row(image, 0); };
    touch(first);
    touch(second);
    const int misses = Manager::totalCacheMisses;
    touch(first);
    touch(second);
    EXPECT_EQ(Manager::totalCacheMisses, misses);
}

TEST_F(StreamImageTest, TheBlockUsedLeastRecentlyGoesFirstAlsoWithNoMissBetween)
{
    // Clean blocks, so that nothing is written and no buffer counts against the budget.
    StreamImage first(256, 256, tPixelType::rgba8);
    StreamImage second(256, 256, tPixelType::rgba8);
    StreamImage third(256, 256, tPixelType::rgba8);
    Manager::setBudget(2 * int64_t(first.bytesPerLine()) * first.height());
    const auto touch = [](const StreamImage& image) { const LockedRow<const uint8_t> row(image, 0); };
    touch(first);
    touch(second);
    // Used again after the second, but no block has been missed since.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    touch(first);
    touch(third);

    const int misses = Manager::totalCacheMisses;
    touch(first);
    EXPECT_EQ(Manager::totalCacheMisses, misses);
    touch(second);
    EXPECT_EQ(Manager::totalCacheMisses, misses + 1);
}

TEST_F(StreamImageTest, BlocksWhollyAmongRowsMarkedDoneGoBeforeBlocksUsedEarlier)
{
    struct Case {
        int end;
        bool firstBlockGoes;
    };
    for (const auto [end, firstBlockGoes] : {Case{2047, false}, Case{2048, true}}) {
        SCOPED_TRACE(end);
        // Clean blocks of 8 MiB: two of `marked`, one of each other image, and room for three.
        Manager::setBudget(3 * int64_t(StreamImage::minBlockBytes));
        StreamImage marked(1024, 4096, tPixelType::rgba8);
        StreamImage older(1024, 2048, tPixelType::rgba8);
        StreamImage newer(1024, 2048, tPixelType::rgba8);
        ASSERT_EQ(marked.blockCount(), 2);
        const auto touch = [](const StreamImage& image, int y) { const LockedRow<const uint8_t> row(image, y); };
        touch(older, 0);
        touch(marked, 0);
        touch(marked, 2048);
        marked.markRowsDone(0, end);
        touch(newer, 0);

        // The block that ends among the marked rows went instead of the image used before it; the other stayed.
        const int misses = Manager::totalCacheMisses;
        touch(marked, 2048);
        touch(older, 0);
        EXPECT_EQ(Manager::totalCacheMisses - misses, firstBlockGoes ? 0 : 1);
    }
}

TEST_F(StreamImageTest, RowsGivenUpAreFreedUnwrittenTheirRoomOnDiskGoesBackAndReadingThemAgainFails)
{
    // Three blocks of noise in the swap file, the middle one back in memory and changed. Raw, so that no coding buffer
    // stays behind for the tests that follow to find resident.
    Manager::swapCompressed = false;
    StreamImage image(1024, 3 * 2048, tPixelType::rgba8);
    ASSERT_EQ(image.blockCount(), 3);
    test::paintNoise(image);
    const int keptRows[] = {0, 2047, 4096, 6143};
    std::vector<Bytes> kept;
    for (const int y : keptRows) {
        const uint8_t* row = LockedRow<const uint8_t>(image, y).data();
        kept.emplace_back(row, row + image.rowBytes());
    }
    image.swapOutImage();
    {
        const LockedRow<uint8_t> changed(image, 2048);
    }
    EXPECT_EQ(image.blocksWritten(), 3);
    EXPECT_EQ(image.blocksRead(), 1);
    EXPECT_TRUE(image.isResident(2048) && image.isInSwapFile(2048));
    const auto allocated = [this] {
        int64_t bytes = 0;
        for (const QFileInfo& file : swapFiles()) {
            struct stat status {};
            EXPECT_EQ(::stat(file.filePath().toUtf8().constData(), &status), 0);
            bytes += int64_t(status.st_blocks) * 512;
        }
        return bytes;
    };
    const int64_t onDisk = allocated();
    const int64_t inMemory = Manager::totalMemoryUsed;
    const int written = Manager::totalSwappedOut;

    // Only the middle block lies wholly among the rows.
    image.giveUpRows(1, 2 * 2048 + 1);
    EXPECT_EQ(Manager::totalMemoryUsed, inMemory - int64_t(image.bytesPerLine()) * 2048);
    EXPECT_EQ(Manager::totalSwappedOut, written);
    EXPECT_FALSE(image.isResident(2048) || image.isInSwapFile(4095));
    EXPECT_TRUE(image.isInSwapFile(0) && image.isInSwapFile(4096));
#ifdef __linux__
    EXPECT_LT(allocated(), onDisk - int64_t(image.bytesPerLine()) * 2048 * 9 / 10);
#endif
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(std::memcmp(LockedRow<const uint8_t>(image, keptRows[i]).data(), kept[i].data(), kept[i].size()), 0)
            << keptRows[i];
    EXPECT_FALSE(image.getErrorStatus());
    test::pixelOf<Pixel8>(image, 0, 3000);
    EXPECT_TRUE(image.getErrorStatus());
}

TEST_F(StreamImageTest, NewAndForgottenBlocksHoldTheDefaultPixel)
{
    StreamImage bytes(5, 5, tPixelType::rgba8, /*initialise=*/true, tDefaultPixel::opaqueWhite);
    test::paintNoise(bytes);
    bytes.swapOutImage();
    bytes.setInvalid();
    EXPECT_EQ(test::pixelOf<Pixel8>(bytes, 4, 4), (Pixel8{255, 255, 255, 0}));

    StreamImage floats(5, 5, tPixelType::rgbaFloat, /*initialise=*/true, tDefaultPixel::opaqueWhite);
    EXPECT_EQ(test::pixelOf<PixelFloat>(floats, 4, 4), PixelFloat{});
    floats.reset();
    EXPECT_EQ(test::pixelOf<PixelFloat>(floats, 4, 4), (PixelFloat{1, 1, 1, 1}));
}

TEST_F(StreamImageTest, ABlockInMemoryThatHeldPixelsBeforeComesBackAsTheDefaultPixel)
{
    // Blocks this small come from memory that the allocator hands out again, as it was left.
    const tDefaultPixel fills[] = {tDefaultPixel::opaqueBlack, tDefaultPixel::opaqueWhite,
                                   tDefaultPixel::transparentBlack, tDefaultPixel::transparentWhite};
    for (const tPixelType type : test::photoFormats) {
        for (const tDefaultPixel fill : fills) {
            Bytes expected(StreamImage(48, 40, type).rowBytes());
            if (type != tPixelType::rgbaFloat)
                fillLine(expected.data(), 48, type, fill);
            const auto holdsDefault = [&](const StreamImage& image) {
                for (int y = 0; y < image.height(); ++y)
                    if (std::memcmp(LockedRow<const uint8_t>(image, y).data(), expected.data(), expected.size()) != 0)
                        return false;
                return true;
            };
            {
                StreamImage before(48, 40, type);
                test::paintNoise(before);
            }
            StreamImage image(48, 40, type, /*initialise=*/true, fill);
            EXPECT_TRUE(holdsDefault(image)) << "new, type " << int(type) << ", fill " << int(fill);
            test::paintNoise(image);
            image.setInvalid();
            EXPECT_TRUE(holdsDefault(image)) << "forgotten, type " << int(type) << ", fill " << int(fill);
        }
    }
}

TEST_F(StreamImageTest, AShortWriteOrReadSetsTheErrorStatus)
{
    StreamImage image(64, 64, tPixelType::rgba8);
    test::paintNoise(image);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit nearlyFull{1000, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    image.swapOutImage();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_TRUE(image.getErrorStatus());

    image.realloc(64, 32);
    test::paintNoise(image);
    image.swapOutImage();
    EXPECT_FALSE(image.getErrorStatus());
    QFile::resize(swapFiles().first().filePath(), 1000);
    test::pixelOf<Pixel8>(image, 0, 0);
    EXPECT_TRUE(image.getErrorStatus());
}

TEST_F(StreamImageTest, SwapFilesLeftForDeletionNeverTakeTheNamesOfNewOnes)
{
    // The deletions wait behind this task, while images come and go at the same address.
    std::promise<void> go;
    ThreadPool::maintenanceThread.addTask([ready = go.get_future().share()] { ready.wait(); });
    int filesLeft = 0;
    for (int round = 0; round < 3; ++round) {
        auto image = std::make_optional<StreamImage>(40, 30, tPixelType::rgba8);
        test::paintNoise(*image, round + 1);
        image->swapOutImage();
        if (round < 2) {
            image.reset();
            continue;
        }
        filesLeft = int(filesNow().size());
        go.set_value();
        EXPECT_EQ(swapFiles().size(), 1);
        StreamImage expected(40, 30, tPixelType::rgba8);
        test::paintNoise(expected, round + 1);
        EXPECT_TRUE(test::samePixels(*image, expected));
        EXPECT_FALSE(image->getErrorStatus());
    }
    EXPECT_EQ(filesLeft, 3);
}

TEST_F(StreamImageTest, RowsBroughtInComeBackUnpinnedAsFarAsAQuarterOfTheBudgetReaches)
{
    Manager::setBudget(1024 * mebibyte);
    StreamImage image(1024, 16384, tPixelType::rgba8); // eight blocks of 8 MiB, an eighth of the image each
    ASSERT_EQ(image.blockCount(), 8);
    test::paintNoise(image);
    const StreamImage copy(&image);
    const struct {
        int64_t budget;
        int blocksRead;
    } cases[] = {{1024 * mebibyte, 7}, {64 * mebibyte, 2}, {32 * mebibyte, 0}};
    for (const auto& [budget, blocksRead] : cases) {
        SCOPED_TRACE(budget);
        Manager::setBudget(budget);
        image.swapOutImage();
        const int before = Manager::totalSwappedIn;
        image.bringIn(image.linesPerBlock() + 1, image.height() + 100);
        EXPECT_EQ(Manager::totalSwappedIn - before, blocksRead);
        EXPECT_EQ(image.sanityCheck(), 0);
    }
    EXPECT_TRUE(test::samePixels(image, copy));
    EXPECT_FALSE(image.getErrorStatus());
}

TEST_F(StreamImageTest, NibblesAreSetApart)
{
    StreamImage image(3, 3, tPixelType::gray8);
    image.setPixel8bit({1, 2}, 0x35);
    image.setUpper4Bit({1, 2}, 0xA);
    EXPECT_EQ(image.getPixel8bit({1, 2}), 0xA5);
    image.setLower4Bit({1, 2}, 0xFC);
    EXPECT_EQ(image.getPixel8bit({1, 2}), 0xAC);
}

TEST(StreamManager, BudgetFollowsPhysicalMemory)
{
    const std::pair<int64_t, int64_t> cases[] = {{128, 128}, {1024, 768}, {3072, 2048}, {512 * 1024, 200 * 1024}};
    for (const auto& [total, budget] : cases)
        EXPECT_EQ(Manager::budgetFor(total * mebibyte, -1), budget * mebibyte);
}

TEST(StreamManager, BudgetKeepsAThirdOfAProcessLimitFree)
{
    const int64_t physicalBudget = Manager::budgetFor(int64_t(16) << 30, -1);
    EXPECT_EQ(Manager::budgetWithin(physicalBudget, 3000 * mebibyte), 2000 * mebibyte);
    EXPECT_EQ(Manager::budgetWithin(physicalBudget, int64_t(64) << 30), physicalBudget);
    EXPECT_EQ(Manager::budgetWithin(physicalBudget, -1), physicalBudget);
    // What the process holds outside the blocks is taken off the limit first, yet a few blocks always fit.
    EXPECT_EQ(Manager::budgetWithin(physicalBudget, 3000 * mebibyte, 1500 * mebibyte), 1000 * mebibyte);
    EXPECT_EQ(Manager::budgetWithin(physicalBudget, 3000 * mebibyte, 4000 * mebibyte), 4 * StreamImage::maxBlockBytes);
    EXPECT_EQ(Manager::budgetWithin(physicalBudget, 300 * mebibyte, 400 * mebibyte), 100 * mebibyte);
}

TEST(StreamManager, EachLimitIsSetAgainstWhatItCounts)
{
    const int64_t physicalBudget = Manager::budgetFor(int64_t(16) << 30, -1);
    const MemoryUse use{/*resident=*/800 * mebibyte, /*addressSpace=*/2400 * mebibyte, /*data=*/1700 * mebibyte};
    const int64_t blocks = 200 * mebibyte;
    struct Case {
        const char* what;
        MemoryLimits limits;
        int64_t budget;
    };
    const Case cases[] = {
        {"none", {}, physicalBudget},
        {"a control group counts what is resident", {-1, 3000 * mebibyte, -1, -1}, 1600 * mebibyte},
        {"RLIMIT_AS counts all mappings", {-1, -1, 3400 * mebibyte, -1}, 800 * mebibyte},
        {"RLIMIT_DATA counts private writable ones", {-1, -1, -1, 3000 * mebibyte}, 1000 * mebibyte},
        {"the tightest wins", {-1, 3000 * mebibyte, 3400 * mebibyte, 3000 * mebibyte}, 800 * mebibyte},
        {"physical memory has its own rule", {1500 * mebibyte, -1, -1, -1}, physicalBudget},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Manager::budgetWithin(physicalBudget, c.limits, use, blocks), c.budget) << c.what;
}

TEST(StreamManager, ImagesWorkedOnAtOnceFitIntoTheLimit)
{
    const int64_t perImage = 48 * mebibyte; // a decoded 12 MP photograph
    const MemoryUse use{/*resident=*/100 * mebibyte, /*addressSpace=*/1000 * mebibyte, /*data=*/300 * mebibyte};
    struct Case {
        const char* what;
        MemoryLimits limits;
        int atOnce;
    };
    const Case cases[] = {
        {"no limit, no cap", {}, 0},
        {"physical memory is no cap", {1024 * mebibyte, -1, -1, -1}, 0},
        {"two thirds of what a control group leaves", {-1, 700 * mebibyte, -1, -1}, 8},
        {"RLIMIT_AS counts all mappings", {-1, -1, 1600 * mebibyte, -1}, 8},
        {"always one", {-1, 120 * mebibyte, -1, -1}, 1},
        {"a large limit lets every thread work", {-1, int64_t(64) << 30, -1, -1}, 908},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Manager::imagesAtOnce(perImage, c.limits, use), c.atOnce) << c.what;
    // The floor that keeps a few blocks in memory under any limit does not make room for more images.
    EXPECT_EQ(Manager::imagesAtOnce(10 * mebibyte, {-1, 300 * mebibyte, -1, -1}, {260 * mebibyte, -1, -1}), 2);
}

TEST(StreamManager, LimitsAreReadAsBytesOrBinaryMultiples)
{
    const std::pair<std::string, int64_t> cases[] = {{"123456", 123456},
                                                     {"1500M", 1500 * mebibyte},
                                                     {"2G", int64_t(2) << 30},
                                                     {"64K", 65536},
                                                     // As the program writes amounts, and in other ways of the same.
                                                     {"64MB", 64 * mebibyte},
                                                     {"512kb", 512 * 1024},
                                                     {"2GiB", int64_t(2) << 30},
                                                     {"100B", 100},
                                                     {"1.5G", -1},
                                                     {"64MiBs", -1},
                                                     {"3IB", -1},
                                                     // One space, as the program writes amounts.
                                                     {"2 G", int64_t(2) << 30},
                                                     {"64 MB", 64 * mebibyte},
                                                     {"2  G", -1},
                                                     {"64MB ", -1},
                                                     {" 64MB", -1},
                                                     {"0", -1},
                                                     {"-5M", -1},
                                                     {"M", -1},
                                                     {"9000000000G", -1},
                                                     {"", -1}};
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(Manager::parsedLimit(text), bytes) << text;
}

TEST(StreamManager, ALimitOfMoreBytesThanCanBeCountedIsToldFromOneThatCannotBeRead)
{
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    const struct {
        std::string text;
        int64_t bytes;
        bool tooLarge;
    } cases[] = {{"9223372036854775807", most, false},
                 {"8589934591G", most - (int64_t(1) << 30) + 1, false},
                 {"9223372036854775808", -1, true},
                 {"99999999999999999999", -1, true},
                 {"8589934592G", -1, true},
                 {"99999999999999999999 MB", -1, true},
                 {"-99999999999999999999", -1, false},
                 {"99999999999999999999X", -1, false},
                 {"1.5G", -1, false}};
    for (const auto& [text, bytes, tooLarge] : cases) {
        const Manager::LimitReading reading = Manager::readLimit(text);
        EXPECT_EQ(reading.bytes, bytes) << text;
        EXPECT_EQ(reading.tooLarge, tooLarge) << text;
    }
}

TEST(StreamManager, AnEnvironmentLimitThatIsNoLimitIsNamedAndCountsForNothing)
{
    const int64_t unlimited = Manager::memoryLimit();
    const std::pair<const char*, std::string> cases[] = {
        {"1.5G", "1.5G"}, {"0", "0"}, {"600M", ""}, {"600MB", ""}, {"", ""}};
    for (const auto& [text, ignored] : cases) {
        ASSERT_EQ(setenv("VEXLORA_MEMORY_LIMIT", text, 1), 0);
        EXPECT_EQ(Manager::ignoredLimitVariable(), ignored) << text;
        if (!ignored.empty()) {
            EXPECT_EQ(Manager::memoryLimit(), unlimited) << text;
        } else if (*text) {
            EXPECT_LE(Manager::memoryLimit(), 600 * mebibyte) << text;
        }
    }
    ASSERT_EQ(unsetenv("VEXLORA_MEMORY_LIMIT"), 0);
    EXPECT_EQ(Manager::ignoredLimitVariable(), "");
}

TEST(StreamManager, TheEnvironmentLowersTheBudget)
{
    Manager::updateAllowedMemoryBlocks();
    const int64_t before = Manager::maxMemoryAllowed;
    ASSERT_EQ(setenv("VEXLORA_MEMORY_LIMIT", "600M", 1), 0);
    Manager::updateAllowedMemoryBlocks();
    EXPECT_LE(Manager::maxMemoryAllowed, std::min(before, 400 * mebibyte));
    // However much the test program holds, a third of the limit is left for blocks.
    EXPECT_GE(Manager::maxMemoryAllowed, std::min(before, 200 * mebibyte));
    EXPECT_LE(Manager::memoryLimit(), 600 * mebibyte);
    ASSERT_EQ(unsetenv("VEXLORA_MEMORY_LIMIT"), 0);
    Manager::updateAllowedMemoryBlocks();
    EXPECT_EQ(Manager::maxMemoryAllowed, before);
}

TEST_F(StreamImageTest, ImagesThatFitBesideTheBlocksInMemoryNeedNoSwapFilesAndOthersMayNeedAllTheirBytes)
{
    // An eighth of the budget is kept for blocks on their way to disk.
    Manager::setBudget(128 * mebibyte);
    EXPECT_EQ(Manager::swapBytesFor(112 * mebibyte), 0);
    EXPECT_EQ(Manager::swapBytesFor(112 * mebibyte + 1), 112 * mebibyte + 1);

    StreamImage image(1024, 8192, tPixelType::rgba8);
    test::paintNoise(image);
    ASSERT_EQ(Manager::totalMemoryUsed, 32 * mebibyte);
    EXPECT_EQ(Manager::swapBytesFor(80 * mebibyte), 0);
    EXPECT_EQ(Manager::swapBytesFor(96 * mebibyte), 96 * mebibyte);
    {
        const Manager::CountedMemory tables(16 * mebibyte);
        EXPECT_EQ(Manager::swapBytesFor(80 * mebibyte), 80 * mebibyte);
    }
    Manager::updateAllowedMemoryBlocks();
}

TEST_F(StreamImageTest, AHoldEvictsBlocksAndLowersEveryBudgetUntilItEnds)
{
    Manager::setBudget(256 * mebibyte);
    StreamImage image(4096, 8192, tPixelType::rgba8, /*initialise=*/true);
    test::paintNoise(image);
    const StreamImage copy(&image);
    ASSERT_GE(Manager::totalMemoryUsed, 128 * mebibyte);
    {
        const Manager::BudgetHold developing(192 * mebibyte);
        EXPECT_EQ(Manager::maxMemoryAllowed, 64 * mebibyte);
        EXPECT_LE(Manager::totalMemoryUsed, 64 * mebibyte);
        Manager::setBudget(1024 * mebibyte);
        EXPECT_EQ(Manager::maxMemoryAllowed, (1024 - 192) * mebibyte);
        {
            // Beyond the budget, one block's worth stays: of the size that a gibibyte's budget gives, a 64th of it.
            const Manager::BudgetHold another(1024 * mebibyte);
            EXPECT_EQ(Manager::maxMemoryAllowed, 16 * mebibyte);
            EXPECT_EQ(Manager::budgetBeneathHolds(), 16 * mebibyte);
            EXPECT_EQ(Manager::budgetWithoutHolds(), 1024 * mebibyte);
            EXPECT_TRUE(test::samePixels(image, copy));
        }
        EXPECT_EQ(Manager::maxMemoryAllowed, (1024 - 192) * mebibyte);
    }
    EXPECT_EQ(Manager::maxMemoryAllowed, 1024 * mebibyte);
    EXPECT_TRUE(test::samePixels(image, copy));
}

TEST_F(StreamImageTest, CountedMemoryEvictsBlocksAndIsNotCountedTwiceByABudgetComputedMeanwhile)
{
    Manager::setBudget(64 * mebibyte);
    StreamImage image(4096, 4096, tPixelType::rgba8, /*initialise=*/true);
    test::paintNoise(image);
    const StreamImage copy(&image);
    ASSERT_GE(Manager::totalMemoryUsed, 48 * mebibyte);
    {
        const Manager::CountedMemory tables(40 * mebibyte);
        EXPECT_EQ(Manager::countedBytes, 40 * mebibyte);
        EXPECT_LE(Manager::totalMemoryUsed, 24 * mebibyte);
        EXPECT_TRUE(test::samePixels(image, copy));
        EXPECT_LE(Manager::totalMemoryUsed, 24 * mebibyte);
    }
    EXPECT_EQ(Manager::countedBytes, 0);

    // Memory that is resident and counted is left out of what a budget within a limit sees the process hold besides,
    // which would take two thirds of it once more. A sanitizer's shadow of the memory is resident too.
    if (test::sanitized)
        return;
    const auto restore = qScopeGuard([] {
        unsetenv("VEXLORA_MEMORY_LIMIT");
        Manager::updateAllowedMemoryBlocks();
    });
    ASSERT_EQ(setenv("VEXLORA_MEMORY_LIMIT", "2G", 1), 0);
    const std::vector<uint8_t> kept(96 * mebibyte, 1);
    Manager::updateAllowedMemoryBlocks();
    const int64_t before = Manager::maxMemoryAllowed;
    const Manager::CountedMemory tables(int64_t(kept.size()));
    Manager::updateAllowedMemoryBlocks();
    EXPECT_NEAR(double(Manager::maxMemoryAllowed - before) / mebibyte, 64, 4);
}

TEST_F(StreamImageTest, RowsPreparedAheadComeUnpinnedAndFilledWhereHalfTheBudgetHoldsThemBesideTheRest)
{
    Manager::setBudget(1024 * mebibyte);
    StreamImage image(1024, 16384, tPixelType::rgba8, /*initialise=*/true, tDefaultPixel::opaqueWhite);
    ASSERT_EQ(image.blockCount(), 8);
    StreamImage other(1024, 2048, tPixelType::rgba8); // one block, which must stay
    test::paintNoise(other);
    const struct {
        int64_t budget;
        int blocksIn;
    } cases[] = {{1024 * mebibyte, 7}, {64 * mebibyte, 3}, {40 * mebibyte, 1}};
    for (const auto& [budget, blocksIn] : cases) {
        SCOPED_TRACE(budget);
        Manager::setBudget(budget);
        image.setInvalid();
        const int blocksBefore = Manager::numBlocksInMemory;
        const int writesBefore = Manager::totalSwappedOut;
        image.prepareRows(image.linesPerBlock() + 1, image.height() + 100);
        EXPECT_EQ(Manager::numBlocksInMemory - blocksBefore, blocksIn);
        EXPECT_EQ(Manager::totalSwappedOut, writesBefore);
        EXPECT_EQ(image.sanityCheck(), 0);
    }
    Manager::setBudget(1024 * mebibyte);
    image.prepareRows(0, image.height());
    EXPECT_EQ(test::pixelOf<Pixel8>(image, 1023, image.height() - 1), (Pixel8{255, 255, 255, 0}));
}

TEST(BlockCodec, PacketsAreAsStoredAndMustFillTheBlockExactly)
{
    const std::pair<Bytes, Bytes> cases[] = {{Bytes(320, 0), {0xFF, 0, 0xFF, 0, 0xBF, 0}},
                                             {{1, 2, 2, 7, 7, 7}, {0x02, 1, 2, 2, 0x82, 7}}};
    for (const auto& [block, expected] : cases) {
        Bytes packets(maxEncodedSize(block.size()));
        packets.resize(encodeBlock(block, 1, packets.data()));
        EXPECT_EQ(packets, expected);

        Bytes decoded(block.size());
        EXPECT_FALSE(decodeBlock(std::span(packets).first(packets.size() - 1), 1, decoded));
        EXPECT_FALSE(decodeBlock(std::span(packets).first(packets.size() - 2), 1, decoded));
        EXPECT_FALSE(decodeBlock(packets, 1, std::span(decoded).subspan(1)));
        EXPECT_TRUE(decodeBlock(packets, 1, decoded));
        EXPECT_EQ(decoded, block);
    }
}

TEST_F(StreamImageTest, StopsAtARowOutsideTheImage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    StreamImage image(64, 40, tPixelType::rgba8);
    for (const int row : {-1, 40, 1 << 20})
        EXPECT_DEATH(image.getLine(row, /*readOnly=*/true), "precondition broken") << row;
    const LockedRow<const uint8_t> last(image, 39);
    EXPECT_NE(last.data(), nullptr);
}

} // namespace
} // namespace vlx::VxRenderer
