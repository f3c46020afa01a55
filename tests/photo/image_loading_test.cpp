#include "photo/input_image.h"

#include "color/icc/color_management.h"
#include "support/format_host.h"
#include "support/pano_images.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace vlx {
namespace {

class ImageLoading : public testing::Test {
protected:
    std::unique_ptr<InputImage> load(const QString& name)
    {
        return std::make_unique<InputImage>(folder.file(name), nullptr, /*keepFloat=*/true, 0, colour.internalCMS);
    }

    void writeRedPicture(const QString& name, QImage::Format format)
    {
        QImage picture(6, 4, format);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(folder.qfile(name)));
    }

    test::FormatHost formats;
    test::ScratchFolder folder;
    ColorManagement colour;
};

TEST_F(ImageLoading, KeepsTheDepthOfTheFileOrSaysWhyThereIsNoImage)
{
    writeRedPicture("plain.png", QImage::Format_RGB32);
    writeRedPicture("deep.png", QImage::Format_RGBX64);
    EXPECT_EQ(test::pixelOf<Pixel8>(*load("plain.png")->fullImage, 5, 3), (Pixel8{0, 0, 255, 0}));
    EXPECT_EQ(load("deep.png")->fullImage->pixelType(), tPixelType::rgba16);

    const auto missing = load("missing.png");
    EXPECT_FALSE(missing->fullImage);
    EXPECT_EQ(missing->loadStatus, tImageIOResult::unknownFormat);
}

TEST_F(ImageLoading, ReloadingTurnsTheSourceUprightAndNoticesWhenItIsGone)
{
    writeRedPicture("plain.png", QImage::Format_RGB32);
    const auto image = load("plain.png");
    PanoImage& full = *image->fullImage;
    full.fileInfo.tmpFile.orientation = 6;
    full.freeMemory();
    ASSERT_TRUE(full.reload(&colour));
    EXPECT_EQ(full.bounds(), (trect{0, 0, 4, 6}));

    QFile::remove(folder.qfile("plain.png"));
    EXPECT_FALSE(full.reload(&colour));
}

} // namespace
} // namespace vlx
