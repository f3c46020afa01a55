/*
 * Operates the lens parameters dialog and the lens database dialog on an aligned three-image
 * project and checks what reaches the panorama. Each parameters dialog works on one lens group,
 * given by its number, and its edits go straight into that group's images; restoreSettings() takes
 * them back. An entry loaded from the database is the exception, as it stays in the dialog's
 * fields until acceptSettings(). The film size is fixed at 36 x 24 so that the expected angles can
 * be calculated.
 */
#include "model/multi_row/panorama_multi_row.h"
#include "support/modal.h"
#include "support/scene_project.h"
#include "support/window_services.h"
#include "ui/lenses/lens_database_dialog.h"
#include "ui/lenses/lens_parameters_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vlx::test {
namespace {

/// Three aligned 3:2 images, of which the last has a lens group of its own.
class LensDialog : public ::testing::Test {
protected:
    // A failed assertion here ends SetUp() early and the test body is not run, so tests may rely
    // on all three images being connected.
    void SetUp() override
    {
        panorama = &scene.engine;
        ASSERT_EQ(panorama->connectedImages.size(), 3u);
        // The tests change the images directly, which the preview of the alignment may still be reading.
        panorama->cancelPreview();
        panorama->images[2]->stitchParams.alignGroup = 1;
        panorama->options.config.filmWidth = 36;
        panorama->options.config.filmHeight = 24;
    }

    tImageProjection& projection(int image) const { return panorama->images[image]->projection; }
    static QDoubleSpinBox& edit(const QDialog& dialog, const char* name)
    {
        return control<QDoubleSpinBox>(dialog, name);
    }

    // Declared ahead of the scene, so the services exist before the project is built and until
    // after it is gone.
    const WindowServices services;
    SceneProject scene{ProcessingStep::exposureCorrected, row({.width = 420, .height = 280, .hfov = 50}, 3, 30)};
    PanoramaMultiRow* panorama = nullptr;
};

TEST_F(LensDialog, FocalLengthAndFieldOfViewFollowEachOtherAndReachOnlyTheGroup)
{
    const double otherFov = projection(0).orientation.fov;
    LensParametersDialog dialog(nullptr, panorama, 1);

    // For a rectilinear lens the angle is 2 atan(18 / 35) = 54.432 degrees, with 18 as half the
    // film width. The field can be compared exactly because a spin box rounds to its decimals,
    // while the image keeps more digits.
    edit(dialog, "focalLength").setValue(35);
    EXPECT_EQ(edit(dialog, "hfovEdit").value(), 54.432);
    EXPECT_NEAR(projection(2).orientation.fov, 54.432, 1e-3);
    // The focal length stays at 35 while the formula changes: a full-frame fisheye covers 36 / 35
    // radians, which is 58.933 degrees.
    control<QComboBox>(dialog, "lensCombo").setCurrentIndex(lensDBEntry::fullFrameFisheye);
    EXPECT_EQ(edit(dialog, "hfovEdit").value(), 58.933);
    EXPECT_EQ(projection(2).lensType(), tLens::fullFrameFisheye);
    control<QComboBox>(dialog, "lensCombo").setCurrentIndex(lensDBEntry::rectilinear);
    // The same relation backwards: 18 / tan(45°) is 18 mm.
    edit(dialog, "hfovEdit").setValue(90);
    EXPECT_NEAR(panorama->options.config.focalLength, 18, 1e-9);
    EXPECT_TRUE(panorama->detectFocalLengthAndDistortion(1));

    edit(dialog, "xShiftEdit").setValue(0.0125);
    EXPECT_EQ(projection(2).lens->shiftLandscape().x, 0.0125);
    // The images are wider than high, so the shift goes to the landscape value and the portrait
    // one stays zero.
    EXPECT_EQ(projection(2).lens->shiftPortrait(), _tpointd{});
    EXPECT_TRUE(control<QLabel>(dialog, "distortionLabel").text().contains("0.0125"));
    // Entering a distortion value by hand ends the automatic detection for this group, which
    // changing the angle had not done. Vignetting keeps its own setting.
    EXPECT_FALSE(panorama->detectFocalLengthAndDistortion(1));
    EXPECT_TRUE(panorama->detectVignetting(1));
    EXPECT_EQ(projection(0).orientation.fov, otherFov);
}

TEST_F(LensDialog, AGroupShowsTheFocalLengthOfItsOwnImages)
{
    // As a zoom lens took the last image at a longer setting: 36 mm across 30 degrees.
    projection(2).orientation.fov = 30;
    const LensParametersDialog first(nullptr, panorama, 0), second(nullptr, panorama, 1);
    EXPECT_NEAR(edit(first, "focalLength").value(), panorama->options.config.focalLength, 0.01);
    // Half the film width over the tangent of half the angle: 18 / tan(15°) is about 67.2 mm,
    // whatever the project-wide focal length says.
    EXPECT_NEAR(edit(second, "focalLength").value(), 18 / std::tan(toRadians(15)), 0.01);
    // Opening the dialog must not write the common focal length into the group.
    EXPECT_NEAR(projection(2).orientation.fov, 30, 0.01);
}

TEST_F(LensDialog, CancelBringsBackTheWholeLensModel)
{
    panorama->images[2]->setLens(0.01, 0.02, 0.03, 0.04, {0.001, 0.002}, {0.003, 0.004}, tLens::regular,
                                 /*oldModel=*/true);
    // Copied before the dialog exists, since its edits change the project at once.
    const tImageProjection before = projection(2);
    const _panoconfig config = panorama->options.config;

    LensParametersDialog dialog(nullptr, panorama, 1);
    // The three edits touch the distortion, the angle together with the project's focal length,
    // and the lens type, so cancelling has to restore both the image and the configuration.
    edit(dialog, "aEdit").setValue(-0.1);
    edit(dialog, "focalLength").setValue(12);
    control<QComboBox>(dialog, "lensCombo").setCurrentIndex(lensDBEntry::circularFisheye);
    dialog.restoreSettings();

    EXPECT_EQ(projection(2).orientation, before.orientation);
    EXPECT_EQ(projection(2).lens->coefficients(), before.lens->coefficients());
    EXPECT_EQ(projection(2).lens->shiftPortrait(), before.lens->shiftPortrait());
    EXPECT_TRUE(projection(2).lens->oldModel());
    EXPECT_EQ(panorama->options.config.focalLength, config.focalLength);
    EXPECT_EQ(panorama->options.config.mrBarrelMode, config.mrBarrelMode);
    // The edit of a coefficient switched the detection off, and cancelling must switch it on
    // again.
    EXPECT_TRUE(panorama->detectFocalLengthAndDistortion(1));
}

TEST_F(LensDialog, ALensSavedForOneGroupIsLoadedForAnotherAndAppliedByOk)
{
    LensParametersDialog first(nullptr, panorama, 0), second(nullptr, panorama, 1);
    // Only group 0 gets this value, so group 1 can obtain it through the database alone.
    edit(first, "bEdit").setValue(0.05);
    {
        NextModal<LensDatabaseDialog> user([](QDialog& database) {
            // Saving needs a name, so the button is enabled only after the next line has entered
            // one.
            EXPECT_FALSE(control<QPushButton>(database, "saveButton").isEnabled());
            control<QLineEdit>(database, "settingName").setText("kit lens");
            control<QPushButton>(database, "saveButton").click();
            EXPECT_TRUE(control<QPushButton>(database, "deleteButton").isEnabled());
            // Leaving with reject() still keeps the entry, as it was stored by the save button.
            database.reject();
        });
        control<QPushButton>(first, "databaseButton").click();
    }
    NextModal<LensDatabaseDialog> user([](QDialog& database) {
        control<QListWidget>(database, "settingsList").setCurrentRow(0);
        control<QPushButton>(database, "loadButton").click();
    });
    control<QPushButton>(second, "databaseButton").click();

    EXPECT_EQ(edit(second, "bEdit").value(), 0.05);
    EXPECT_FALSE(control<QCheckBox>(second, "vignettingCheck").isChecked());
    // Index 1 holds the b coefficient. Loading has filled the field, but the image must not change
    // before acceptSettings().
    EXPECT_NE(projection(2).lens->coefficients()[1], 0.05);
    second.acceptSettings();
    EXPECT_EQ(projection(2).lens->coefficients()[1], 0.05);
}

} // namespace
} // namespace vlx::test
