/*
 * Checks how hotspots on a panorama are created, hit, animated, copied and reshaped. The fixture
 * keeps one Hotspots list, which its helpers fill and then drive with pointer hits or timed ticks.
 * An animation is followed through pixel values: its sheet carries the row number in green, so the
 * frame on display reads as a digit. The geometry tests need no list and call static functions on
 * a bare hotspot, with numbers chosen to reach the limits and the seam.
 */
#include "model/hotspots/hotspots.h"

#include "core/interface/pano_interface.h"
#include "photo/input_image.h"
#include "support/format_host.h"
#include "support/pano_images.h"

#include <QImage>
#include <gtest/gtest.h>

namespace vlx {
namespace {

constexpr tSize panorama{2000, 1000};
constexpr tImageSection sphere{tTransformType::spherical, tFOVSection::fullSphere()};

/// Sees an embedded symbol everywhere, and reports its direction as the point hit.
struct DirectionView : HotspotView {
    // Ignoring the pixel lets an embedded symbol be hit from anywhere, so a test can read back the
    // direction that its position was turned into.
    std::optional<_tpointd> symbolPointAt(InputImage& symbol, tpoint, const tImageSection&) const override
    {
        return _tpointd{symbol.projection.orientation.yaw, symbol.projection.orientation.pitch};
    }
};

class HotspotsTest : public testing::Test {
protected:
    // A negative index means that the hotspot was refused; it becomes a null pointer, which the
    // tests check for.
    hotSpotv3* add(tHotspotType type, const std::wstring& path = {})
    {
        const int index = hotspots.addHotspot(Hotspots::createHotspot(0.5, 0.5, 0, 0, type, 0, 0, 0, path));
        return index < 0 ? nullptr : hotspots.at(index);
    }

    /// Four frames of a quarter second each.
    hotSpotv3* addAnimation()
    {
        // A lens flare can be added without a picture file, so type and sheet are put in
        // afterwards. The sheet is not cut here: a test calls initSpriteSheet itself, after
        // spoiling a field if it wants to.
        hotSpotv3* hotspot = add(tHotspotType::firstLensFlare);
        hotspot->type = tHotspotType::animated;
        hotspot->image = std::make_shared<InputImage>(test::coordinateChart(4, 4));
        static_cast<spriteSheetProperties&>(*hotspot) = {.frameWidth = 4,
                                                         .frameHeight = 1,
                                                         .startFrame = 1,
                                                         .frameCount = 4,
                                                         .iterations = 2,
                                                         .loopDuration = 1,
                                                         .startDelay = -1};
        return hotspot;
    }

    /// The frames shown after each of `ticks` quarter seconds.
    std::string play(const hotSpotv3* hotspot, int ticks, bool hovered)
    {
        std::string shown;
        for (int i = 0; i < ticks; ++i) {
            hotspots.advanceAnimations(0.25, hovered ? hotspot : nullptr);
            // With frames one row high, the green of the first pixel is the frame's row in the
            // sheet, 0 to 3.
            shown += static_cast<char>('0' + hotspot->image->fullImage->row<Pixel8>(0)[0][channel::green]);
        }
        return shown;
    }

    hotSpotv3* hit(int x, int y, double displayScale = 1)
    {
        return hotspots.getHotspotAt(sphere, DirectionView(), {x, y}, panorama, displayScale, &point);
    }

    Hotspots hotspots;
    _tpointd point;
};

TEST_F(HotspotsTest, TheTopmostSymbolIsHitWithinItsSizeOnScreen)
{
    add(tHotspotType::firstLensFlare);
    hotSpotv3* top = add(tHotspotType::lastLensFlare);
    EXPECT_EQ(Hotspots::getRect(panorama, top, 1), (trect{967, 467, 1032, 532}));
    // The edges belong to the symbol: x 967 and y 532 still hit, x 1033 misses. At display scale 2
    // even x 967 misses, so a rectangle holds for one scale only.
    EXPECT_EQ(hit(967, 532), top);
    EXPECT_EQ(hit(1033, 500), nullptr);
    EXPECT_EQ(hit(967, 500, /*displayScale=*/2), nullptr);

    top->type = tHotspotType::bitmap;
    top->embedded = true;
    // The centre 1000, 500 would go to 2500, 250. x is held at the right edge, yaw 360, instead of
    // wrapping to 500, which would read 90; y 250 of 1000 is a pitch of 45.
    Hotspots::deltaMove({1500, -250}, panorama, top);
    EXPECT_EQ(hit(0, 0), top);
    EXPECT_EQ(point, (_tpointd{360, 45}));
}

TEST_F(HotspotsTest, OnlySymbolsWithAUsablePictureAreCreated)
{
    const test::FormatHost formats;
    const test::ScratchFolder folder;
    for (const int width : {1024, 1025}) {
        QImage picture(width, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(folder.qfile(QString("%1.png").arg(width)));
    }
    std::vector<std::wstring> complaints;
    // The handler set below keeps a reference to complaints, so the vector is declared first and
    // outlives this object.
    const InterfaceOverride restore;
    PanoInterface->messageProcs.messageBoxError = [&](const std::wstring& text, const std::wstring&) {
        return complaints.push_back(text), buttonOk;
    };

    EXPECT_FALSE(add(tHotspotType::freeOutline));
    EXPECT_FALSE(add(tHotspotType::bitmap));
    EXPECT_FALSE(add(tHotspotType::bitmap, folder.file("1025.png")));
    EXPECT_FALSE(add(tHotspotType::bitmap, L"/none.png"));
    // The outline and the bitmap without a path are refused silently; the picture one pixel too
    // wide and the missing file each raise a message.
    EXPECT_EQ(complaints, (std::vector<std::wstring>{
                              L"Hotspot-Bitmaps dürfen nur eine maximale Breite oder Höhe von 1024 Pixel aufweisen!",
                              L"Fehler beim Laden als Bild von /none.png !"}));

    hotSpotv3* symbol = add(tHotspotType::animated, folder.file("1024.png"));
    ASSERT_TRUE(symbol);
    EXPECT_FALSE(hotspots.advanceAnimations(10, nullptr)) << "an unknown sheet stays a static symbol";
    symbol->url = "next.html";
    hotspots.setActive(symbol);
    // A failed replacement must leave the old symbol in place, as the next call passes the same
    // pointer. After the successful one the link is read through active(), since the selection has
    // to follow to the new symbol.
    EXPECT_EQ(hotspots.replace(symbol, tHotspotType::bitmap, L"/none.png"), -1);
    EXPECT_EQ(hotspots.replace(symbol, tHotspotType::firstLensFlare, {}), 0);
    EXPECT_EQ(hotspots.active()->url, "next.html");
}

TEST_F(HotspotsTest, EveryBuiltInSheetHoldsItsFrames)
{
    ASSERT_EQ(Hotspots::animProperties().size(), 10u);
    for (const auto& [path, properties] : Hotspots::animProperties()) {
        // For a known path add() alone has to cut the sheet. Frames are stacked downwards, so a
        // sheet is one frame wide and frameCount frames high.
        const hotSpotv3* hotspot = add(tHotspotType::animated, path);
        ASSERT_TRUE(hotspot) << path;
        EXPECT_EQ(hotspot->sheetImage->fullImage->bounds(),
                  (trect{0, 0, properties.frameWidth, properties.frameHeight * properties.frameCount}));
        EXPECT_EQ(hotspot->image, hotspot->frames.at(properties.startFrame));
    }
}

TEST_F(HotspotsTest, AnAnimationRestsAfterItsLoopsOrWhenThePointerHasLeft)
{
    hotSpotv3* hotspot = addAnimation();
    Hotspots::initSpriteSheet(hotspot);
    // From frame 1, four ticks make a loop that ends on 1 again: 2301 twice for two iterations,
    // then 1 for the three ticks left.
    EXPECT_EQ(play(hotspot, 11, /*hovered=*/false), "23012301111");

    hotspot->animateOnHover = true;
    hotspots.resetAnimations();
    EXPECT_EQ(play(hotspot, 2, false), "11");
    EXPECT_EQ(play(hotspot, 1, true), "2");
    // The pointer leaves on frame 2. The loop under way still runs through 3 and 0 to the start
    // frame 1, and the second iteration is dropped.
    EXPECT_EQ(play(hotspot, 5, false), "30111");
}

TEST_F(HotspotsTest, SenselessSheetsStayStatic)
{
    for (const auto field : {&hotSpotv3::frameWidth, &hotSpotv3::frameHeight, &hotSpotv3::startFrame}) {
        hotSpotv3* hotspot = addAnimation();
        hotspot->*field = field == &hotSpotv3::startFrame ? -3 : 0;
        Hotspots::initSpriteSheet(hotspot);
        // The image stays the uncut 4 x 4 sheet, whose first row has green 0, even while hovered.
        EXPECT_EQ(play(hotspot, 2, true), "00");
    }
}

TEST_F(HotspotsTest, ACopyOwnsItsSymbols)
{
    Hotspots::initSpriteSheet(addAnimation());
    Hotspots copy(&hotspots);
    EXPECT_NE(copy.at(0)->image, hotspots.at(0)->image);
    // The displayed image has to be one of the copy's own frames, here start frame 1, or the two
    // lists would share pictures.
    EXPECT_EQ(copy.at(0)->image, copy.at(0)->frames[1]);
    copy.setActive(copy.at(0));
    EXPECT_TRUE(copy.removeAndDeleteHS(copy.at(0)));
    EXPECT_EQ(copy.active(), nullptr);
    EXPECT_EQ(play(hotspots.at(0), 1, false), "2");
}

TEST(HotspotGeometry, AnOutlineFollowsItsHandlesAndNeverTurnsInsideOut)
{
    hotSpotv3 arrow;
    arrow.x = arrow.y = arrow.w = arrow.h = 0.25;
    Hotspots::createStdPoly(&arrow);
    const auto corners = [&] {
        const auto handles = Hotspots::getScaledRubberbandPts(panorama, &arrow, 1);
        return trect{handles[0].x, handles[0].y, handles[2].x, handles[2].y};
    };
    Hotspots::rescale({400, 900}, panorama, &arrow, FrameHandle::bottomLeft);
    // The corner opposite the dragged handle, 1000, 250, stays where it was.
    EXPECT_EQ(corners(), (trect{400, 250, 1000, 900}));
    arrow.type = tHotspotType::circle;
    Hotspots::updateShape(&arrow);
    EXPECT_EQ(arrow.polygon.size(), 64u);
    Hotspots::rescale({1500, 950}, panorama, &arrow, FrameHandle::topLeft);
    // Dragged beyond the fixed corner 1000, 900, the handle stops 2 pixels short of it in both
    // directions.
    EXPECT_EQ(corners(), (trect{998, 898, 1000, 900}));
}

TEST(HotspotGeometry, AnEmbeddedSymbolScalesAndTurnsAcrossTheSeam)
{
    hotSpotv3 symbol;
    symbol.x = 0.99;
    symbol.y = 0.5;
    // Distances from the centre 0.99 run across the seam: 0.04 over 0.02 doubles 0.1 to 0.2. The
    // next drag would give 0.31 / 0.02 * 0.1 = 1.55 and is stopped at 140 degrees of 360.
    Hotspots::scaleEmbeddedHS({0.03, 0.5}, {0.97, 0.5}, 0.1, &symbol, 360, /*planar=*/false);
    EXPECT_FLOAT_EQ(symbol.embedSize, 0.2f);
    Hotspots::scaleEmbeddedHS({0.3, 0.5}, {0.97, 0.5}, 0.1, &symbol, 360, false);
    EXPECT_FLOAT_EQ(symbol.embedSize, 140.0f / 360);
    // From the right of the centre, across the seam, to straight below it is a quarter turn: 300 +
    // 90 = 390, kept as 30.
    Hotspots::rotateEmbeddedHS({0.99, 0.6}, {0.03, 0.5}, 300, &symbol, 2);
    EXPECT_FLOAT_EQ(symbol.embedRotation, 30);
}

} // namespace
} // namespace vlx
