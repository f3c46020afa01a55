/*
 * Feeds the formats broken files, exhausted memory, full disks and bad settings, and checks that
 * each failure is reported as what it is and leaves nothing behind. Most tests save a small image,
 * spoil the file, the target or the surroundings, and then load or save again. The loader asks for
 * its target rows through plain function pointers, so the helpers that interfere in the middle of
 * a read keep their state in static members. Many loads run twice, once without a memory limit and
 * once with kLimitForReadingInParts. Limits, interface changes and redirections last as long as
 * the guard object that made them.
 */
#include "core/interface/pano_interface.h"
#include "core/stream/stream_image.h"
#include "core/stream/stream_manager.h"
#include "formats/host/host_callbacks.h"
#include "formats/host/image_files.h"
#include "formats/host/output_target.h"
#include "support/full_disk.h"
#include "support/test_images.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <functional>
#include <random>

#include <unistd.h>

namespace vlx::test {
namespace {

using HostileFiles = ImageFileTest;

TEST_F(HostileFiles, TruncatedFilesFailAndDamagedOnesDoNoHarm)
{
    const tbaseImageData image = pattern(tPixelType::rgba8);
    // One generator with a fixed seed serves all formats, so the damage is the same on each run as
    // long as the files are.
    std::mt19937 random(1);
    for (const int format : savers()) {
        SCOPED_TRACE(Formats->getFileFormatName(format));
        const ImageSaveOptions options = optionsFor(format);
        ASSERT_TRUE(Formats->save(&image, options));
        const std::vector<uint8_t> whole = readFile(options.fileName).value();
        // An empty file, a mere beginning, a quarter and a half: each lacks pixels, so each has to
        // fail.
        for (const size_t size : {size_t{0}, size_t{9}, whole.size() / 4, whole.size() / 2}) {
            ASSERT_TRUE(replaceFile(options.fileName, std::span(whole).first(size)));
            EXPECT_FALSE(load(options.fileName).ok) << size;
        }
        for (int round = 0; round < 20; ++round) {
            std::vector<uint8_t> damaged = whole;
            // The first hit falls within the first 100 bytes, where headers lie, and the other two
            // anywhere. The file must therefore have at least 100 bytes.
            for (const size_t range : {size_t{100}, whole.size(), whole.size()})
                damaged[random() % range] = uint8_t(random());
            ASSERT_TRUE(replaceFile(options.fileName, damaged));
            // The result is not checked, since a changed byte may leave a readable file. The point
            // is that the load comes back at all.
            load(options.fileName);
        }
    }
}

/// Where the chunk of `type` begins in a PNG file; its checksum is the last four bytes before the next one.
size_t pngChunk(std::span<const uint8_t> file, std::string_view type)
{
    // The framing is the length, the type and the checksum, four bytes each; the length field
    // counts the data alone. A chunk at 8 with 13 bytes of data is thus followed by one at 8 + 13
    // + 12 = 33.
    constexpr size_t kSignature = 8, kFraming = 12;
    for (size_t at = kSignature; at + kFraming <= file.size();) {
        const size_t length = size_t(file[at]) << 24 | file[at + 1] << 16 | file[at + 2] << 8 | file[at + 3];
        if (std::string_view(reinterpret_cast<const char*>(&file[at + 4]), 4) == type)
            return at;
        at += length + kFraming;
    }
    // The file's size stands for a chunk that was not found. pngChunkEnd reads the length at that
    // position, so it may be asked only for a chunk that exists.
    return file.size();
}

size_t pngChunkEnd(std::span<const uint8_t> file, std::string_view type)
{
    const size_t at = pngChunk(file, type);
    // One past the last checksum byte, so subtracting 1 gives a byte whose change breaks the
    // checksum and nothing else.
    return at + 12 + (size_t(file[at]) << 24 | file[at + 1] << 16 | file[at + 2] << 8 | file[at + 3]);
}

TEST_F(HostileFiles, DamageThatCostsPixelsIsRefusedAndOtherDamageIsReported)
{
    // Noise, so that the compressed data is long and a decoder put out of step is bound to notice.
    tbaseImageData image(160, 120, tPixelType::rgba8);
    std::mt19937 random(7);
    for (int y = 0; y < image.height(); ++y)
        for (Pixel8& pixel : std::span(image.row<Pixel8>(y), image.width()))
            pixel = {uint8_t(random()), uint8_t(random()), uint8_t(random()), Pixel8::opaqueAlpha};

    using Bytes = std::vector<uint8_t>;
    // loads says whether the pixels arrive, and reported whether a successful load still mentions
    // damage. A refused file counts as damaged and not as reported.
    struct Case {
        const char* what;
        int format;
        std::function<void(Bytes&)> damage;
        bool loads;
        bool reported;
    };
    const auto jpegScan = [](const Bytes& file) {
        // 0xFF 0xDA is the marker that starts a JPEG scan; the compressed pixels follow its
        // header.
        const auto marker = std::ranges::search(file, std::array<uint8_t, 2>{0xFF, 0xDA});
        return size_t(marker.begin() - file.begin());
    };
    const Case cases[] = {
        {"a sound JPEG", Formats->jpegFormat, [](Bytes&) {}, true, false},
        {"a JPEG with a stretch of its data twice", Formats->jpegFormat,
         [&](Bytes& file) {
             const size_t middle = (jpegScan(file) + file.size()) / 2;
             file.insert(file.begin() + middle, file.begin() + middle - 300, file.begin() + middle);
         },
         false, false},
        {"a JPEG without its end marker", Formats->jpegFormat, [](Bytes& file) { file.resize(file.size() - 2); }, true,
         true},
        {"a sound PNG", Formats->pngFormat, [](Bytes&) {}, true, false},
        {"a PNG whose last image data fails its checksum", Formats->pngFormat,
         [](Bytes& file) { file[pngChunkEnd(file, "IDAT") - 1] ^= 1; }, false, false},
        {"a PNG whose resolution fails its checksum", Formats->pngFormat,
         [](Bytes& file) { file[pngChunkEnd(file, "pHYs") - 1] ^= 1; }, true, true},
        {"a PNG without its end chunk", Formats->pngFormat, [](Bytes& file) { file.resize(pngChunk(file, "IEND")); },
         true, true},
    };
    for (const Case& test : cases) {
        const ImageSaveOptions options = optionsFor(test.format);
        ASSERT_TRUE(Formats->save(&image, options));
        Bytes file = readFile(options.fileName).value();
        test.damage(file);
        ASSERT_TRUE(replaceFile(options.fileName, file));
        // The same file is read whole and in parts, and both ways must reach the same verdict.
        for (const int64_t limit : {int64_t{0}, kLimitForReadingInParts}) {
            SCOPED_TRACE(std::string(test.what) + " within " + std::to_string(limit));
            const UserMemoryLimit limited(limit);
            const LoadedFile loaded = load(options.fileName);
            EXPECT_EQ(loaded.ok, test.loads);
            EXPECT_EQ(loaded.info.damaged, !test.loads);
            EXPECT_EQ(loaded.info.reportedDamage, test.reported);
        }
    }
}

// Four colours take the codes 0 to 3, which makes 4 the clear code and 5 the end code.
constexpr int kGifClear = 4;

/// The LZW codes of `pixels` pixels of four grey levels in turn, all three bits wide: a clear code before every two
/// pixels keeps the table from growing.
std::vector<int> fourGreyCodes(int pixels)
{
    std::vector<int> codes;
    for (int i = 0; i < pixels; ++i) {
        // Four pixels become 4, 0, 1, 4, 2, 3.
        if (i % 2 == 0)
            codes.push_back(kGifClear);
        codes.push_back(i % 4);
    }
    return codes;
}

/// A GIF with a palette of four grey levels and `codes` as its data, followed by the end code.
std::vector<uint8_t> fourGreyGif(int width, int height, std::vector<int> codes)
{
    constexpr int kEnd = 5;
    codes.push_back(kEnd);
    std::vector<uint8_t> data;
    uint32_t bits = 0;
    int count = 0;
    for (const int code : codes) {
        // GIF packs codes from the lowest bit up. The codes 4, 0, 1 give 4 + 64 = 0x44 as the
        // first byte, with one bit left over for the next.
        bits |= uint32_t(code) << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8)
            data.push_back(uint8_t(bits));
    }
    // The last byte is filled up with zero bits.
    if (count > 0)
        data.push_back(uint8_t(bits));

    // Width and height are 16-bit numbers, low byte first, with the high byte fixed at 0, so both
    // must stay below 256. 0x81 announces a palette of four colours.
    std::vector<uint8_t> file = {'G', 'I', 'F', '8', '9', 'a', uint8_t(width), 0, uint8_t(height), 0, 0x81, 0, 0};
    for (const uint8_t grey : {0, 85, 170, 255})
        file.insert(file.end(), {grey, grey, grey});
    // The image block, at the top left corner and in full size. The final 2 is the code size of
    // the palette, from which the decoder derives the clear and end codes and the first width of
    // three bits.
    file.insert(file.end(), {',', 0, 0, 0, 0, uint8_t(width), 0, uint8_t(height), 0, 0, 2});
    // Data comes in blocks of at most 255 bytes, each preceded by its size. The 0 after the loop
    // ends the chain.
    for (size_t at = 0; at < data.size(); at += 255) {
        const size_t size = std::min<size_t>(255, data.size() - at);
        file.push_back(uint8_t(size));
        file.insert(file.end(), data.begin() + at, data.begin() + at + size);
    }
    file.insert(file.end(), {0, ';'});
    return file;
}

TEST_F(HostileFiles, AGifWhoseCodesDoNotMakeItsPixelsIsRefused)
{
    constexpr int kWidth = 16, kHeight = 8;
    const std::vector<int> sound = fourGreyCodes(kWidth * kHeight);
    struct Case {
        const char* what;
        std::vector<int> codes;
        bool loads;
    };
    std::vector<int> short_ = sound, long_ = sound, impossible = sound;
    // The codes come in threes, a clear code and two pixels, so this removes the last two pixels.
    short_.resize(short_.size() - 3);
    long_.insert(long_.end(), {kGifClear, 1, 2});
    impossible[1] = 6; // right after a clear code only a pixel's code can come
    const Case cases[] = {
        {"the codes of the pixels", sound, true},
        {"a code too few", short_, false},
        {"two pixels too many", long_, false},
        {"a code that cannot be", impossible, false},
    };
    const std::wstring path = folder.file("a.gif");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ASSERT_TRUE(replaceFile(path, fourGreyGif(kWidth, kHeight, test.codes)));
        const LoadedFile loaded = load(path);
        EXPECT_EQ(loaded.ok, test.loads);
        EXPECT_EQ(loaded.info.damaged, !test.loads);
        // The last row is reached only if all codes before it were decoded in step. The width is a
        // multiple of 4, so each row starts again with grey level 0. A refused file has no pixels
        // to compare.
        for (int x = 0; x < kWidth && loaded.ok; ++x)
            EXPECT_EQ(loaded.image.row<Pixel8>(kHeight - 1)[x][1], 85 * (x % 4)) << x;
    }
}

/// Cuts the file away from under the loader as the first row arrives, as a copy onto it would.
struct VanishingFile {
    // Names the file to cut. It is emptied when the cut is made, which also tells the test that it
    // happened.
    static inline QString path;

    static unsigned char* getLine(void* image, int line, bool readOnly)
    {
        // exchange() clears the path in the same step, so later rows do not cut the file again.
        if (!path.isEmpty())
            QFile::resize(std::exchange(path, QString()), 0);
        return getMemoryLine(image, line, readOnly);
    }
};

TEST_F(HostileFiles, AFileCutShortWhileItIsReadFailsAndDoesNoHarm)
{
    const tbaseImageData image = pattern(tPixelType::rgba8, 67, 400);
    // Read whole, and read piece by piece under a limit that only the settings set.
    for (const int64_t limit : {int64_t{0}, kLimitForReadingInParts}) {
        for (const int format : savers()) {
            // Under the limit, just the formats that can read in parts are of interest.
            if (limit > 0 && !readsInParts(format))
                continue;
            SCOPED_TRACE(Formats->getFileFormatName(format) + " within " + std::to_string(limit));
            const ImageSaveOptions options = optionsFor(format);
            ASSERT_TRUE(Formats->save(&image, options));
            const UserMemoryLimit limited(limit);
            LoadedFile file;
            // Asks for the dimensions first, because the target must have the size of the image to
            // be accepted.
            ASSERT_TRUE(Formats->loadImage(options.fileName.c_str(), nullptr, nullptr, nullptr, file.info, nullptr,
                                           nullptr, nullptr, /*infoOnly=*/true, 0, nullptr, false));
            file.image.init(file.info.width, file.info.height, tPixelType::rgba8);
            // Set after the save and the information pass, so that the cut falls into the load of
            // the pixels below.
            VanishingFile::path = QString::fromStdWString(options.fileName);
            EXPECT_FALSE(Formats->loadImage(options.fileName.c_str(), VanishingFile::getLine, unlockNoLine, &file.image,
                                            file.info, nullptr, nullptr, nullptr, /*infoOnly=*/false, 0, nullptr,
                                            false));
            // An empty path proves that the loader asked for a row; without it, a load that failed
            // earlier would pass unnoticed.
            EXPECT_TRUE(VanishingFile::path.isEmpty());
        }
    }
}

/// Runs out of memory as the row `failingRow` is asked for.
struct ExhaustedMemory {
    // Chosen by the test before the load; rows before it are delivered normally.
    static inline int failingRow = 0;

    static unsigned char* getLine(void* image, int line, bool readOnly)
    {
        // The exception leaves through the loader that called for the row, as a real failed
        // allocation would.
        if (line == failingRow)
            throw std::bad_alloc();
        return getMemoryLine(image, line, readOnly);
    }
};

TEST_F(HostileFiles, MemoryThatRunsOutWhileAFileIsReadIsToldApartFromDamage)
{
    const tbaseImageData image = pattern(tPixelType::rgba8, 67, 400);
    const ImageSaveOptions options = optionsFor(Formats->jpegFormat);
    ASSERT_TRUE(Formats->save(&image, options));
    for (const int64_t limit : {int64_t{0}, kLimitForReadingInParts}) {
        SCOPED_TRACE(limit);
        const UserMemoryLimit limited(limit);
        LoadedFile file;
        file.image.init(image.width(), image.height(), tPixelType::rgba8);
        // Half of the 400 rows have been delivered by then, so the failure strikes in the middle
        // of decoding.
        ExhaustedMemory::failingRow = 200;
        EXPECT_FALSE(Formats->loadImage(options.fileName.c_str(), ExhaustedMemory::getLine, unlockNoLine, &file.image,
                                        file.info, nullptr, nullptr, nullptr, /*infoOnly=*/false, 0, nullptr, false));
        EXPECT_TRUE(file.info.outOfMemory);
        EXPECT_FALSE(file.info.damaged);
        // And the next read, which has memory enough, knows nothing of it.
        EXPECT_TRUE(Formats->loadImage(options.fileName.c_str(), getMemoryLine, unlockNoLine, &file.image, file.info,
                                       nullptr, nullptr, nullptr, /*infoOnly=*/false, 0, nullptr, false));
        // The same info object went through both loads, so the flag must have been cleared and not
        // merely left unset.
        EXPECT_FALSE(file.info.outOfMemory);
    }
}

/// What the process writes to standard error, at the level of its file descriptor, while it lives.
class CapturedStandardError {
public:
    explicit CapturedStandardError(const std::wstring& path)
        : path_(path), file_(std::fopen(QString::fromStdWString(path).toLocal8Bit().constData(), "w+")),
          kept_(dup(STDERR_FILENO))
    {
        // Text still buffered belongs to the old target, so it is flushed before the descriptor is
        // redirected. Working on the descriptor also catches what a library writes without going
        // through stderr.
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }
    // The object owns a descriptor and a file, which a copy would close a second time.
    CapturedStandardError(const CapturedStandardError&) = delete;
    ~CapturedStandardError() { end(); }

    std::string end()
    {
        // kept_ doubles as the mark that the capture is still on. The destructor may therefore
        // follow an explicit end(): the second call just reads the file again.
        if (kept_ >= 0) {
            // Flushed before the descriptor is put back, or the last lines would land on the real
            // standard error.
            std::fflush(stderr);
            dup2(kept_, STDERR_FILENO);
            close(std::exchange(kept_, -1));
            std::fclose(file_);
        }
        const std::vector<uint8_t> bytes = readFile(path_).value_or(std::vector<uint8_t>());
        return {bytes.begin(), bytes.end()};
    }

private:
    std::wstring path_;
    std::FILE* file_;
    int kept_;
};

TEST_F(HostileFiles, TheJpegXlLibrarysTracesOfDamageStayOffStandardErrorAndEverythingElsePasses)
{
    tbaseImageData image(160, 120, tPixelType::rgba8);
    test::paintNoise(image);
    const ImageSaveOptions options = optionsFor(Formats->findSaverByExtension(L"a.jxl"));
    ASSERT_TRUE(Formats->save(&image, options));
    std::vector<uint8_t> damaged = readFile(options.fileName).value();
    // Leaves the first 200 bytes intact and then changes one byte in 997, so that damage turns up
    // throughout the rest of the file.
    for (size_t at = 200; at < damaged.size(); at += 997)
        damaged[at] ^= 0x55;
    ASSERT_TRUE(replaceFile(options.fileName, damaged));

    CapturedStandardError captured(folder.file("stderr.txt"));
    std::fprintf(stderr, "before\n");
    EXPECT_FALSE(load(options.fileName).ok);
    std::fprintf(stderr, "after %d\n", 2);
    // Begins like a path of the library but is the program's own line, so it has to get through.
    std::fputs("lib/jxl/ our own line\n", stderr);
    EXPECT_EQ(captured.end(), "before\nafter 2\nlib/jxl/ our own line\n");
}

TEST_F(HostileFiles, TheMemoryLimitOfTheSettingsReachesTheFormats)
{
    // The JPEG XL decoder needs 48 bytes a pixel, 1.9 MB here, and is refused where three quarters of the limit are
    // less.
    const tbaseImageData image = pattern(tPixelType::rgba8, 200, 200);
    const ImageSaveOptions options = optionsFor(Formats->findSaverByExtension(L"a.jxl"));
    ASSERT_TRUE(Formats->save(&image, options));
    // The same file loads without the limit, so the refusal below is due to the limit alone.
    EXPECT_TRUE(load(options.fileName).ok);
    // Three quarters of 1 MiB are 786432 bytes, against the 200 * 200 * 48 = 1920000 that the
    // decoder needs.
    const UserMemoryLimit limited(1 << 20);
    EXPECT_FALSE(load(options.fileName).ok);
}

TEST_F(HostileFiles, ASizeThatTheFileCannotHoldIsRefusedBeforeAnythingIsAllocated)
{
    // The header promises 3.6 billion pixels, and no data follows it.
    ASSERT_TRUE(replaceFile(folder.file("a.hdr"), "#?RADIANCE\n\n-Y 60000 +X 60000\n"));
    EXPECT_FALSE(Formats->metaDataInfo(folder.file("a.hdr").c_str(), nullptr, nullptr));
}

TEST_F(HostileFiles, ATargetOfAnotherSizeIsRefused)
{
    const tbaseImageData image = pattern(tPixelType::rgba8);
    const ImageSaveOptions options = optionsFor(Formats->jpegFormat);
    ASSERT_TRUE(Formats->save(&image, options));
    tbaseImageData target(8, 8, tPixelType::rgba8);
    ImageLoadOptions info;
    EXPECT_FALSE(Formats->loadThumbnail(options.fileName.c_str(), &target, nullptr, info, nullptr, nullptr, false));
    // The refusal must come without filling in the format.
    EXPECT_EQ(info.formatId, kNoFormat);
}

TEST_F(HostileFiles, AFullDiskLeavesTheOldFileAndNothingElse)
{
    const tbaseImageData image = pattern(tPixelType::rgba8);
    for (const int format : savers()) {
        SCOPED_TRACE(Formats->getFileFormatName(format));
        const ImageSaveOptions options = optionsFor(format);
        ASSERT_TRUE(Formats->save(&image, options));
        const size_t size = readFile(options.fileName)->size();
        ASSERT_TRUE(replaceFile(options.fileName, "old"));
        for (const size_t room : {size / 2, size - 1}) {
            // The FullDisk temporary lives until the end of this full expression, so its limit
            // covers the save and is gone when the file is read back below.
            const bool saved = (FullDisk(room), Formats->save(&image, options));
            EXPECT_FALSE(saved) << room;
            // The text of EFBIG is expected, the error of a write beyond the permitted file size.
            EXPECT_EQ(Formats->lastSaveProblem(), QString::fromLocal8Bit(std::strerror(EFBIG)).toStdWString());
            // Still the three bytes of "old".
            EXPECT_EQ(readFile(options.fileName)->size(), 3u);
        }
        QFile::remove(QString::fromStdWString(options.fileName));
        // Hidden files are included, so that a temporary file left behind would show up too.
        EXPECT_TRUE(QDir(folder.qfile("")).isEmpty(QDir::Files | QDir::Hidden));
    }
}

TEST_F(HostileFiles, ATargetIsJudgedBeforehandAsTheSaveFindsIt)
{
    const tbaseImageData image = pattern(tPixelType::rgba8);
    ASSERT_TRUE(QDir(folder.qfile("")).mkdir("sub"));
    ASSERT_TRUE(replaceFile(folder.file("old.jpg"), "old"));
    ASSERT_TRUE(QFile::link("/no/such/folder/a.jpg", folder.qfile("dangling.jpg")));
    // An empty text means that the target is fine; otherwise it is a part of the expected message.
    const std::pair<QString, const char*> targets[] = {
        {folder.qfile("new.jpg"), ""},
        {folder.qfile("old.jpg"), ""},
        {folder.qfile("sub"), "Is a directory"},
        {folder.qfile("missing/a.jpg"), "No such file"},
        {folder.qfile("dangling.jpg"), "No such file"},
        {"/dev/full", "regular file"},
    };
    const QStringList before = QDir(folder.qfile("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const auto& [target, problem] : targets) {
        SCOPED_TRACE(target.toStdString());
        const QString found = outputProblem(target);
        EXPECT_TRUE(*problem ? found.contains(problem) : found.isEmpty()) << found.toStdString();
        // Judging a target must not create or remove anything, not even for a name that is still
        // free.
        EXPECT_EQ(QDir(folder.qfile("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);

        ImageSaveOptions options = optionsFor(Formats->jpegFormat);
        options.fileName = target.toStdWString();
        options.silent = false;
        std::wstring shown;
        const InterfaceOverride override;
        PanoInterface->messageProcs.messageBoxError = [&](const std::wstring& text, const std::wstring&) {
            shown = text;
            return buttonOk;
        };
        EXPECT_EQ(Formats->save(&image, options), found.isEmpty());
        // The message must end with the very text found beforehand. Without a problem no box
        // appears, shown stays empty and the comparison is false on both sides.
        EXPECT_EQ(shown.ends_with(L"\n" + found.toStdWString()), !found.isEmpty()) << shown;
        // Restores the listing taken in before, which the next round compares with.
        QFile::remove(folder.qfile("new.jpg"));
    }
}

TEST_F(HostileFiles, AKillInMidSaveWouldLeaveNothingBehind)
{
    struct Watcher {
        QDir folder;
        bool sawFile = false;
        unsigned char row[64]{};
    } watcher{QDir(folder.qfile(""))};
    // The loader's counterpart for saving: the image pointer leads back to the watcher, so a
    // lambda without captures can still reach it. It looks into the folder each time a row is
    // fetched, in the middle of the save. A row takes 8 * 4 = 32 bytes of the 64.
    const auto watch = [](void* image, int, bool) {
        auto& self = *static_cast<Watcher*>(image);
        self.sawFile |= !self.folder.isEmpty(QDir::Files | QDir::Hidden);
        return &self.row[0];
    };
    const _SimpleImage bits{8, 8, tPixelType::rgba8, &watcher, watch, unlockNoLine};
    ASSERT_TRUE(Formats->saveAsPng(&bits, folder.file("a.png").c_str()));
    EXPECT_FALSE(watcher.sawFile);

    ASSERT_TRUE(replaceFile(folder.file("ordinary"), "text"));
    // The finished file must have the permissions of an ordinary new one, however it came into
    // being.
    EXPECT_EQ(QFile::permissions(folder.qfile("a.png")), QFile::permissions(folder.qfile("ordinary")));
}

TEST_F(HostileFiles, RowsLostInASwapFileFailTheSave)
{
    using VxRenderer::DiskStreamImgManager;
    const std::wstring swapFolder = DiskStreamImgManager::tempFilepath();
    // A folder that does not exist makes the swap-out fail, which loses the row just written.
    DiskStreamImgManager::setTempFilepath(folder.file("missing/"));
    VxRenderer::StreamImage image(64, 64, tPixelType::rgba8, /*initialise=*/true);
    LockedRow<Pixel8>(image, 0)[0] = {1, 2, 3, 0};
    image.swapOutImage();
    // Put back before the assertion, which would leave the test on failure and the wrong folder in
    // force for later tests.
    DiskStreamImgManager::setTempFilepath(swapFolder);
    ASSERT_TRUE(image.getErrorStatus());

    const ImageSaveOptions options = optionsFor(Formats->jpegFormat);
    EXPECT_FALSE(Formats->save(&image, options));
    // The failed save must not leave a file, not even an incomplete one.
    EXPECT_FALSE(readFile(options.fileName));
    EXPECT_EQ(image.sanityCheck(), 0);
}

TEST_F(HostileFiles, SettingsOutOfRangeAndFailedRendersAreReported)
{
    const InterfaceOverride restore;
    std::vector<std::wstring> messages;
    PanoInterface->messageProcs.messageBoxError = [&](const std::wstring& text, const std::wstring&) {
        messages.push_back(text);
        return buttonOk;
    };
    ImageSaveOptions good = optionsFor(Formats->tiffFormat);
    good.silent = false;
    // The first two lines of each message; a known reason follows as a third.
    const std::wstring failed = L"Fehler beim Speichern!\n" + good.fileName + L" konnte nicht gespeichert werden.";
    EXPECT_EQ(good.check(), "");

    // What a project file or a batch list can hold, and what the user is told of each.
    struct Case {
        std::function<void(ImageSaveOptions&)> spoil;
        const char* reason; ///< of check(), for the developer console
        const wchar_t* told;
    };
    const std::wstring noSaver = L"Dieses Dateiformat kann nicht geschrieben werden.";
    // The first three pass check() with an empty text and are turned down by save() because no
    // writer exists for them.
    const Case cases[] = {
        {[](ImageSaveOptions& o) { o.formatId = kNoFormat; }, "", noSaver.c_str()},
        {[](ImageSaveOptions& o) { o.formatId = 99; }, "", noSaver.c_str()},
        {[](ImageSaveOptions& o) { o.formatId = Formats->rawFormat; }, "", noSaver.c_str()},
        {[](ImageSaveOptions& o) { o.pixelType = tPixelType(77); }, "the depth is no RGBA pixel type",
         L"In dieser Farbtiefe kann kein Bild gespeichert werden."},
        {[](ImageSaveOptions& o) { o.colorSpace = tColorSpaceType(12); }, "the colour space is unknown",
         L"Der Farbraum ist unbekannt."},
        {[](ImageSaveOptions& o) { o.colorManagement = nullptr; }, "no colour management",
         L"Die Farbverwaltung fehlt."},
    };
    const tbaseImageData image = pattern(tPixelType::rgba8);
    for (const auto& [spoil, reason, told] : cases) {
        // A fresh copy for each case, so that one fault is tested at a time.
        ImageSaveOptions options = good;
        spoil(options);
        EXPECT_EQ(options.check(), reason) << reason;
        messages.clear();
        EXPECT_FALSE(Formats->save(&image, options));
        EXPECT_EQ(Formats->lastSaveProblem(), told);
        // Exactly one message, made of the general text and the reason.
        EXPECT_EQ(messages, std::vector(1, failed + L"\n" + told));
        EXPECT_FALSE(readFile(options.fileName));
    }

    // A render that fails leaves the target as it was, so nothing tells why.
    const auto failsButSetsTheResult = [](IOEntryProc, _FormatRecord&, IOAnswer& result) {
        // The result is set as if something had been achieved, so the test shows that the returned
        // false decides.
        result = 1;
        return false;
    };
    messages.clear();
    EXPECT_FALSE(Formats->saveDiskRenderImgAndFlash(failsButSetsTheResult, good));
    // The previous case left a reason here, so an empty text shows that a new save starts without
    // the old one.
    EXPECT_EQ(Formats->lastSaveProblem(), L"");
    EXPECT_EQ(messages, std::vector(1, failed));
}

} // namespace
} // namespace vlx::test
