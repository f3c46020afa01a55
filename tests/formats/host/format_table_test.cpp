/*
 * Checks the table of file formats: its fixed ids, the open and save filters made from it, and the
 * start without a plugin. Two further tests cover the path and extension helpers and the progress
 * shown for a batch of loads. The tests work on the table behind Formats, except where a second
 * one is built on a folder that lacks a plugin.
 */
#include "core/interface/pano_interface.h"
#include "core/text/file_names.h"
#include "core/threads/thread_pool.h"
#include "formats/host/image_files.h"
#include "formats/host/io_progress.h"

#include <QDir>
#include <gmock/gmock.h>

namespace vlx::test {
namespace {

using testing::ElementsAre;
using FormatTable = ImageFileTest;

std::vector<int> idsOf(const std::vector<SaveFilters::Type>& types)
{
    std::vector<int> ids;
    for (const SaveFilters::Type& type : types)
        ids.push_back(type.formatId);
    return ids;
}

TEST_F(FormatTable, TheIdsThatProjectFilesStoreNeverChange)
{
    const ImageFormats& f = *Formats;
    EXPECT_THAT((std::array{f.jpegFormat, f.tiffFormat, f.psdFormat, f.jxlFormat, f.pngFormat, f.bmpFormat,
                            f.bigTiffFormat, f.psbFormat, f.exrFormat, f.radianceFormat, f.rawFormat, f.dngFormat}),
                ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13));
    const QStringList filter = QString::fromStdWString(f.openFilter()).split('|');
    // The filter alternates between description and pattern, and load indices count from 1, so
    // index i has its pattern at entry 2 * i - 1.
    EXPECT_EQ(filter.at(2 * f.loadIndex(f.pngFormat) - 1), "*.png");
    EXPECT_EQ(f.loadIndexToID(f.loadIndex(f.dngFormat)), f.dngFormat);
    // The raw format can be read but not written. The other two arguments lie outside the table
    // and must simply give false.
    EXPECT_FALSE(f.isSaver(f.rawFormat) || f.isLoader(kNoFormat) || f.hasOptions(f.formatCount()));
}

TEST_F(FormatTable, LargeImagesLoseTheFormatsThatCannotHoldThem)
{
    // The expected ids follow limits of the formats themselves. 30000 is the longest side a PSD
    // file may have, so 40000 drops id 2. 70000 exceeds the 65535 that a JPEG can state and drops
    // id 0. 20000 x 20000 float pixels take 6.4 GB, beyond the 32-bit offsets of a classic TIFF,
    // id 1.
    const struct {
        OutputSize size;
        std::vector<int> ldr, hdr;
    } cases[] = {
        {{30000, 100, tPixelType::rgba8}, {0, 1, 2, 3, 4, 5, 6, 7, 13}, {1, 3, 6, 8, 9, 13}},
        {{40000, 10000, tPixelType::rgba8}, {0, 1, 3, 6, 7, 13}, {1, 3, 6, 8, 9, 13}},
        {{20000, 20000, tPixelType::rgbaFloat}, {0, 3, 6, 7, 13}, {3, 6, 8, 9, 13}},
        {{70000, 20000, tPixelType::rgba8}, {3, 6, 7, 13}, {3, 6, 8, 9, 13}},
    };
    SaveFilters shown;
    Formats->setSaveFilterListener([&](const SaveFilters& filters) { shown = filters; });
    for (const auto& [size, ldr, hdr] : cases) {
        // The listener has to run inside this call, because shown is read straight afterwards.
        Formats->SetupSaveFilter(size);
        EXPECT_EQ(idsOf(shown.ldr), ldr);
        EXPECT_EQ(idsOf(shown.hdr), hdr);
        for (const int id : ldr)
            EXPECT_EQ(Formats->saveIndexToID(Formats->saveIndex(size, id)), id);
        // Index 0 gives TIFF, even for sizes where neither list offers it.
        EXPECT_EQ(Formats->saveIndexToID(0), 1);
    }
}

TEST_F(FormatTable, AMissingPluginStopsTheProgramVisibly)
{
    // In this style the child process runs the test again from its start, so the folder and the
    // link below are made there too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_TRUE(QDir().mkdir(folder.qfile("io")));
    ASSERT_TRUE(QFile::link(QCoreApplication::applicationDirPath() + "/io/common.pio", folder.qfile("io/common.pio")));
    EXPECT_EXIT(ImageFormats(folder.path(), folder.path()), testing::ExitedWithCode(1), "DNG \\(Digital Negative\\)");

    // A file that cannot be loaded, as one would under a tight limit on the process, comes with the system's reason.
    ASSERT_TRUE(replaceFile(folder.file("io/rawdll.pio"), "not a library"));
    // The pattern asks for the reason on the line after the format's name, and it must mention the
    // plugin file.
    EXPECT_EXIT(ImageFormats(folder.path(), folder.path()), testing::ExitedWithCode(1),
                "DNG \\(Digital Negative\\)[^\n]*\n[^\n]*rawdll\\.pio");
}

TEST(FileNames, ExtensionsAndFoldersComeFromTheLastComponent)
{
    EXPECT_EQ(getFileExtension(L"/a/b.c/file"), L"");
    EXPECT_EQ(getFileExtensionLA(L"/a/archive.tar.GZ"), "gz");
    EXPECT_EQ(changeFileExtension(L"/x.y/pano.tif", L".jpg"), L"/x.y/pano.jpg");
    EXPECT_EQ(changeFileExtension(L"/x.y/pano", L".jpg"), L"/x.y/pano.jpg");
    EXPECT_EQ(extractFilePath(L"/x/y/pano.jpg"), L"/x/y/");
    EXPECT_EQ(extractFilePath(L"/pano.jpg"), L"/");
    EXPECT_EQ(extractFilePath(L"pano.jpg"), L"");

    std::vector<std::string> extensions;
    // Patterns are taken from behind the bar, so the one in the description is ignored. Spaces are
    // trimmed, and a pattern without an extension is kept as it stands.
    ImageFormats::extractExtensions("Bitmap (*.x)|*.bmp; *.dib ;*.", extensions);
    EXPECT_THAT(extensions, ElementsAre("bmp", "dib", "*."));
}

TEST_F(FormatTable, LoadsAddUpToTheWholeBatch)
{
    const tbaseImageData image = pattern(tPixelType::rgba8);
    const ImageSaveOptions options = optionsFor(Formats->jpegFormat);
    ASSERT_TRUE(Formats->save(&image, options));

    const InterfaceOverride restore;
    double shown = 0;
    PanoInterface->progressProcs.setProgress = [&](double fraction) { shown = fraction; };
    // Announces 20 loads: 19 in parallel and one afterwards. That last one runs alone, so shown
    // ends with its final report, which must be close to 1.
    IOProgress::reset(20);
    parallelFor(0, 19, [&](int) { EXPECT_TRUE(load(options.fileName).ok); });
    load(options.fileName);
    EXPECT_NEAR(shown, 1, 0.01);
}

} // namespace
} // namespace vlx::test
