/*
 * Drives the editing pages through their widgets and compares the model and the rendered view with
 * what was entered. The page tests stitch a sphere or a row, open a mode, and mostly hand an edit
 * to expectResetTakesBack, which judges it by the picture alone. Exact values are checked around
 * that, directly in the engine's data. The last test needs no window and works on a plain array of
 * file names.
 */
#include "tool_fixture.h"

#include "geometry/photometric/exposure_correction.h"
#include "model/layers/layer_images.h"
#include "ui/toolboxes/graphics/toolbox_graphics.h"
#include "ui/toolboxes/last_used_files.h"

#include <QMessageBox>
#include <QTest>

namespace vlx::test {
namespace {

class EditPages : public ToolFixture {
protected:
    /// `edit` must show in the view, and Reset must take it back, also while another item is current.
    void expectResetTakesBack(const std::function<void()>& edit)
    {
        // Graphics mode selects -1, the other modes item 0. Both pictures are taken with the same
        // selection, so a difference comes from the edit and not from the item shown.
        const auto viewOfFirst = [&] {
            Toolbox->SetOverlap(window().edit()->mode() == Mode::graphics ? -1 : 0, /*scroll=*/false);
            return main.view();
        };
        // Merely visiting an overlap of a row opens it up.
        Toolbox->SetOverlap(1, /*scroll=*/false);
        const QImage before = viewOfFirst();
        edit();
        EXPECT_NE(viewOfFirst(), before);
        Toolbox->SetOverlap(1, /*scroll=*/false);
        // The first round presses Reset while item 1 is current. Taking the view then selects the
        // first item again, so the second round presses it from there and must find nothing more
        // to change.
        for (int round = 0; round < 2; ++round) {
            click("ResetButton");
            EXPECT_LT(meanDifference(viewOfFirst(), before), 0.01);
        }
    }

    void stitchUnblendedSphere()
    {
        stitchSphere();
        window().setPreviewType(tPreviewType::unblended);
        window().showTab(tDisplayMode::view2D);
    }

    _ImageOrientation& orientation(int index) { return sphere().connectedImages[index]->projection.orientation; }

    // Needs Mode::graphics to be open, because the current tool is cast to ToolboxGraphics without
    // a check.
    void insertPicture(QSize size)
    {
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(Qt::magenta);
        picture.save(main.folder.qfile("logo.png"));
        static_cast<ToolboxGraphics*>(Toolbox->currentTool())->addLayerFile(&window(), main.folder.file("logo.png"));
    }
};

TEST_F(EditPages, AnAngleWaitsForAPauseButNeverMissesItsImage)
{
    stitchUnblendedSphere();
    open(Mode::alignment);
    const double pitch = orientation(0).pitch, otherPitch = orientation(1).pitch;
    enter("mrPitchEdit", 12);
    // The typed angle has not reached the image yet; only the wait below lets it arrive.
    EXPECT_EQ(orientation(0).pitch, pitch);
    EXPECT_TRUE(QTest::qWaitFor([&] { return orientation(0).pitch == 12; }));

    enter("mrPitchEdit", 14);
    // The 14 is still waiting when the selection moves on. It must be written to image 0, for
    // which it was typed, and leave image 1 as it was.
    Toolbox->SetOverlap(1, /*scroll=*/false, ToolControl::viewpointX);
    EXPECT_EQ(std::pair(orientation(0).pitch, orientation(1).pitch), std::pair(14.0, otherPitch));
    EXPECT_TRUE(shown("vpXEdit"));
    EXPECT_EQ(Toolbox->focusWidget(), &get<QWidget>("vpXEdit"));

    enter("mrPitchEdit", 20);
    // Image 1 is current and its 20 is still waiting. Reset has to drop that and also return image
    // 0 from 14 to its first pitch.
    click("ResetButton");
    EXPECT_EQ(std::pair(orientation(0).pitch, orientation(1).pitch), std::pair(pitch, otherPitch));
    expectResetTakesBack([] { enter("mrRollEdit", 30); });
}

TEST_F(EditPages, FourRightTurnsComeFullCircle)
{
    stitchUnblendedSphere();
    open(Mode::horizon);
    // A copy, since orientation() returns a reference into the model that the turns change.
    const _ImageOrientation before = orientation(2);
    for (int turn = 0; turn < 4; ++turn)
        click("horRot90Item");
    EXPECT_NEAR(orientation(2).yaw, before.yaw, 1e-6);
    EXPECT_NEAR(orientation(2).pitch, before.pitch, 1e-6);
    expectResetTakesBack([] { click("horRot90Item"); });

    // This comes last because it disables the button that the steps above click.
    click("horMoveHorizontallyBox");
    EXPECT_TRUE(globalConfig.horizonDragHorizontal);
    EXPECT_FALSE(get<QWidget>("horRot90Item").isEnabled());
}

TEST_F(EditPages, ExposureValuesAreShownWithoutBeingRewritten)
{
    stitchUnblendedSphere();
    VxRegistration::ExposureCorrection& model = *sphere().connectedImages[1]->projection.exposure;
    model.setManualExposure_EV(0.333f);
    open(Mode::exposure);
    Toolbox->SetOverlap(1, /*scroll=*/false);
    // The bar has 80 steps to one EV, so 0.333 EV is 26.64 and shows as 27. Written back, 27 would
    // turn the model into 0.3375 EV, which the next check would catch.
    EXPECT_EQ(valueOf("expMatchBrightBar"), 27);
    EXPECT_NEAR(model.manualExposure_EV(), 0.333, 1e-5);

    expectResetTakesBack([this] {
        enter("manualOverallEVBar", 1);
        EXPECT_EQ(valueOf("manualOverallEVBar"), 1);
        enter("expMatchBrightBox", 1.5);
        EXPECT_EQ(get<QDoubleSpinBox>("expMatchBrightBox").text(), "+1.50 EV");
        Toolbox->SetOverlap(0, /*scroll=*/false, ToolControl::blue);
        enter("wbGlobalBlueBar", 80);
        EXPECT_EQ(config().whiteBalance[2], 2);
    });
}

TEST_F(EditPages, TheEndsOfAClosedRowShareTheirBrightness)
{
    stitchRow();
    open(Mode::exposure);
    expectResetTakesBack([this] {
        // The flag is set only around the entry, so the view compared afterwards is again that of
        // an open row. Meanwhile -80 on the bar, entered for image 0, must give image 2 its -1 EV
        // too and leave image 1 at 0.
        config().is360 = true;
        enter("expMatchBrightBar", -80);
        config().is360 = false;
        EXPECT_NEAR(engine().images[2]->projection.exposure->manualExposure_EV(), -1, 1e-5);
        EXPECT_EQ(engine().images[1]->projection.exposure->manualExposure_EV(), 0);
    });
}

TEST_F(EditPages, RowOffsetsStayWithinThePreferences)
{
    stitchRow();
    open(Mode::alignment);
    EXPECT_EQ(textOf("ovStatus"), "Bild 1 und 2:");
    EXPECT_EQ(get<QSpinBox>("ovXEdit").minimum(), 17);
    // Integer division cuts the fraction off: a width of 333 would allow 283.
    EXPECT_EQ(get<QSpinBox>("ovXEdit").maximum(), engine().images.workImg(0)->width() * 85 / 100);
    expectResetTakesBack([] { enter("ovXEdit", 30); });
}

TEST_F(EditPages, TheBlendBandFollowsItsSliders)
{
    stitchRow();
    open(Mode::blendTransitions);
    EXPECT_FALSE(get<QWidget>("blendPosBar").isEnabled());
    {
        singlerow::Overlap& overlap = *row().overlaps[0];
        // A width of 200 makes the numbers easy to follow: 25 percent is a band of 50, and
        // position 50 centres it on 100, hence 75 to 125. The real width returns before Reset is
        // pressed.
        const int width = std::exchange(overlap.width, 200);
        enter("blendWidthBar", 25);
        enter("blendPosBar", 50);
        EXPECT_EQ(std::pair(overlap.blendStart, overlap.blendEnd), std::pair(75, 125));
        overlap.width = width;
        click("ResetButton");
    }
    expectResetTakesBack([] { enter("blendWidthBar", 5); });

    const bool adaptive = config().adaptiveBlending;
    // No has to come first: it leaves the setting as it was, so entering the opposite value is a
    // change again in the second pass. The handler is set up before the entry because the message
    // box blocks until it is answered.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        const NextModal<QMessageBox> question([&](QMessageBox& box) { box.button(answer)->click(); });
        enter("blendMultibandBox", !adaptive);
        const bool expected = adaptive != (answer == QMessageBox::Yes);
        EXPECT_EQ(row().overlaps[1]->isAdaptiveBlending(), expected);
        EXPECT_EQ(get<QComboBox>("blendMultibandBox").currentIndex(), int(expected));
    }
}

TEST_F(EditPages, TilesMoveByOnePixelAndAreVisitedInReadingOrder)
{
    stitchRow();
    open(Mode::details);
    expectResetTakesBack([this] {
        singlerow::Overlap& overlap = *row().overlaps[0];
        overlap.set_active_tile(0);
        // The active tile was set behind the page's back, so the form must be refreshed before the
        // state of its buttons counts.
        Toolbox->FormUpdate();
        while (get<QWidget>("tileNextButton").isEnabled())
            click("tileNextButton");
        EXPECT_EQ(overlap.getOrderedTileNum(overlap.first_active_tile()) + 1, std::ssize(overlap.tiles));

        // Left raises X from 3 to 4, and up raises Y from -2 to -1.
        overlap.tiles[overlap.first_active_tile()].offset = {3, -2};
        click("tileLeftButton");
        click("tileUpButton");
        EXPECT_EQ(textOf("tileLabel"), "Offset X: 4  Y: -1 Pixel");
        overlap.activeTiles.clear();
    });
}

TEST_F(EditPages, AGraphicIsInsertedLimitedAndSentToTheZenith)
{
    stitchUnblendedSphere();
    open(Mode::graphics, -1);
    expectResetTakesBack([this] { insertPicture({20, 40}); });

    insertPicture({20, 40});
    const _LayerImage& layer = engine().layerImages->getImageList().at(0);
    // The size is capped: 50 becomes a scale of 0.25, and the field is corrected to 25.
    enter("mrSizeEdit", 50);
    EXPECT_EQ(layer.scale, 0.25);
    EXPECT_EQ(valueOf("mrSizeEdit"), 25);

    enter("graphicsProjBox", 1);
    click("zenithButton");
    EXPECT_EQ(layer.image->projection.orientation, (_ImageOrientation{180, 90, 0, 20}));
    EXPECT_TRUE(sphere().getSphericalDisplay());
    EXPECT_EQ(textOf("mrPitchLabel"), "Tilt:");
    EXPECT_EQ(valueOf("mrPitchEdit"), 90);
}

TEST(LastUsedFiles, KeepTheirOrderAndCloseUp)
{
    using Files = std::array<std::wstring, 4>;
    Files files{L"a", L"b", L"c", L"d"};
    // A name already listed keeps its place, so this changes nothing. The new L"e" then goes to
    // the front and pushes L"d" out.
    addLastUsed(files, L"c");
    addLastUsed(files, L"e");
    EXPECT_EQ(files, (Files{L"e", L"a", L"b", L"c"}));
    removeLastUsed(files, L"a");
    EXPECT_EQ(files, (Files{L"e", L"b", L"c", L""}));
}

} // namespace
} // namespace vlx::test
