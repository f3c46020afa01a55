/*
 * Checks the circular crop dialog by comparing three views of one crop: the numbers in the fields,
 * the ring drawn on the image, and the values stored in the engine. Stored centres are fractions
 * of width and height, and the radius is a fraction of half the shorter side, while the fields
 * show pixels. For a 400 x 300 image the initial crop thus reads 200, 150 and 120.
 */
#include "ui/crop/crop_dialog.h"

#include "support/scene_project.h"
#include "support/source_view.h"

#include <QDoubleSpinBox>

using namespace vlx;
using namespace vlx::test;

namespace {

constexpr _CircularCrop initial{0.5, 0.5, 0.8};

/// Two images of 400 x 300 and a third of another size.
class Crop : public testing::Test {
protected:
    Crop()
    {
        // The crops are set after the dialog is built but before it is shown, and these are the
        // values that cancelling must bring back.
        for (InputImage* image : scene.engine.images)
            image->projection.crop = initial;
        dialog.show();
        QApplication::processEvents();
        clickButton(dialog, "rSizeButton");
    }

    const _CircularCrop& crop(int image) const { return scene.engine.images[image]->projection.crop; }
    QDoubleSpinBox& field(const char* name) { return control<QDoubleSpinBox>(dialog, name); }

    SceneProject scene{ProcessingStep::imagesLoaded,
                       {{.width = 400, .height = 300}, {.width = 400, .height = 300}, {.width = 300, .height = 400}}};
    CropDialog dialog{nullptr, scene.engine};
    SourcePanel panel{dialog, "imgPanel", "imgRow"};
};

TEST_F(Crop, TheRingLiesWhereTheFieldsSayAndFollowsTheMouse)
{
    EXPECT_EQ(field("radiusEdit").value(), 120);
    const QRgb rim = panel.picture().pixel(panel.at({320, 150}));
    EXPECT_GT(qRed(rim), 2 * qGreen(rim));

    clickButton(dialog, "zoomOutButton");
    // The position is taken after zooming out, as it depends on the scale. At half size a drag of
    // 10 by -5 view pixels moves the centre by 20 by -10 image pixels.
    const QPoint centre = panel.at({200, 150});
    panel.mouse().drag(centre, centre + QPoint(10, -5));
    EXPECT_EQ(field("cxEdit").value(), 220);
    EXPECT_EQ(field("cyEdit").value(), 140);
    EXPECT_EQ(field("radiusEdit").value(), 120);

    // The rim lies at 220 + 120 = 340. The radius grows by the 20 pixels dragged, to 140, and does
    // not jump to the mouse, which would give 134.
    panel.drag({334, 140}, {354, 140}); // just inside the rim
    EXPECT_NEAR(field("radiusEdit").value(), 140, 0.5);
    EXPECT_EQ(field("cxEdit").value(), 220);

    // Dragging inwards by 146 would make the radius of 140 negative, so it stops at one pixel,
    // stored as 1 / 150.
    panel.drag({366, 140}, {220, 140});
    EXPECT_DOUBLE_EQ(crop(0).radius, 1.0 / 150);
}

TEST_F(Crop, EditsReachImagesOfTheSameSizeUnlessConfined)
{
    field("cxEdit").setValue(100);
    EXPECT_EQ(crop(1), (_CircularCrop{0.25, 0.5, 0.8}));
    EXPECT_EQ(crop(2), initial);

    clickButton(dialog, "imgCheckBox");
    panel.choose(1);
    field("radiusEdit").setValue(75);
    clickButton(dialog, "okButton");
    EXPECT_EQ(crop(0).radius, 0.8);
    EXPECT_EQ(crop(1).radius, 0.5);
}

TEST_F(Crop, CancelRestoresAllCropsEvenAfterTheWindowWasAway)
{
    clickButton(dialog, "removeButton");
    // Without a crop the circle passes through the corners: half the diagonal of a 300 x 400 image
    // is 250 pixels, and 250 / 150 equals 500 / 300.
    EXPECT_DOUBLE_EQ(crop(2).radius, 500.0 / 300);
    // Showing the window again must not record the removed crops as the ones to restore.
    dialog.hide();
    dialog.show();
    dialog.close();
    for (const int image : {0, 1, 2})
        EXPECT_EQ(crop(image), initial);
}

} // namespace
