/*
 * Drives the projection dialog through its named controls and compares what it shows and renders
 * with a generated scene whose true appearance is known. One fixture supplies the panorama and the
 * services, the derived one adds an open dialog and helpers that act like a user. Tests change a
 * control, then read the dialog's live settings or render from them with renderProjection(). Tests
 * that need no dialog, or that let the picker open its own, use the base fixture.
 */
#include "ui/projection/rectilinear_dialog.h"

#include "files/viewer/applet_interface.h"
#include "model/engine/panorama_base.h"
#include "photo/options/global_config.h"
#include "ui/file_dialogs/save_as_image_dialog.h"
#include "ui/projection/projection_catalog.h"
#include "ui/projection/view_picker.h"
#include "ui/widgets/canvas/paint_canvas.h"

#include "support/fake_host.h"
#include "support/modal.h"
#include "support/mouse.h"
#include "support/scene_project.h"
#include "support/settle.h"
#include "support/test_images.h"
#include "support/window_services.h"

#include <QtTest/QTest>
#include <QtWidgets>

using namespace vlx;
using namespace vlx::test;
using enum tTransformType;
using VxRenderer::StreamImage;

namespace {

/// The whole generated scene as a spherical panorama of 2048 x 1024 pixels.
class Projection : public testing::Test {
protected:
    // Generated once per process and shared, since a fresh fixture is built for each test.
    static const QImage& sphere()
    {
        static const QImage picture = Scene().sphere(2048);
        return picture;
    }

    Projection()
    {
        paint(panorama, [](int x, int y) {
            const QRgb colour = sphere().pixel(x, y);
            // Channels are handed over in the order blue, green, red, the reverse of their names
            // in QRgb.
            return Pixel8{uint8_t(qBlue(colour)), uint8_t(qGreen(colour)), uint8_t(qRed(colour)), 0};
        });
    }

    // The services and the host come first and live in the base class, so they exist before the
    // derived fixture builds its dialog and outlast it.
    const WindowServices services;
    const FakeHost host;
    const FormatHost formats;
    StreamImage panorama{2048, 1024, tPixelType::rgba8};
    // Holds a pointer to panorama, which therefore has to be declared above it.
    const ProjectionSource source{&panorama, tFOVSection::fullSphere(), spherical, /*fullCircle=*/true};
};

class ProjectionDialog : public Projection {
protected:
    ProjectionDialog()
    {
        dialog.setPanorama(source, nullptr);
        dialog.show();
        // Lets the pending work of opening finish, so that tests start from a stable layout and
        // preview.
        settle();
    }

    QComboBox& box(const char* name) { return control<QComboBox>(dialog, name); }
    QDoubleSpinBox& edit(const char* name) { return control<QDoubleSpinBox>(dialog, name); }
    QSpinBox& side(const char* name) { return control<QSpinBox>(dialog, name); }
    void click(const char* name) { control<QAbstractButton>(dialog, name).click(); }
    // Goes through the catalog, because the row in the box need not equal the value of the
    // enumeration.
    void choose(tTransformType type) { box("projectionBox").setCurrentIndex(projectionRow(type)); }
    QSize shownSize() { return {side("widthEdit").value(), side("heightEdit").value()}; }

    void wheel(QWidget* widget, int delta)
    {
        const QPoint centre = widget->rect().center();
        // The delta follows Qt's convention, by which 120 is one notch of the wheel. sendEvent()
        // delivers at once, so the effect can be checked right after the call.
        QWheelEvent event(centre, widget->mapToGlobal(centre), {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    }

    RectilinearDialog dialog{nullptr};
    // A reference into the dialog, not a copy: it follows each change of a control and has to be
    // declared after dialog.
    const ProjectionSettings& settings = dialog.settings();
    PaintCanvas& canvas = control<PaintCanvas>(dialog, "previewCanvas");
};

// Brings both images to 64 x 64 before comparing, which allows different sizes and evens out
// differences of interpolation and of fractions of a pixel, while a wrong direction or angle still
// shows.
double differenceWhenSmall(const QImage& a, const QImage& b)
{
    const auto small = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_RGB32)
            .scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    return meanDifference(small(a), small(b));
}

TEST_F(ProjectionDialog, PreviewAndRenderShowWhatACameraWouldSee)
{
    box("presetsBox").setCurrentIndex(1);
    EXPECT_EQ(settings.pan, 45);
    // 2048 pixels around the circle give a radius of 2048 / (2 * pi) = 325.9; a flat 90 degree
    // view is twice that wide, 651.9, cut to 651.
    EXPECT_EQ(shownSize(), QSize(651, 651));
    edit("tiltEdit").setValue(20);

    // The dialog counts pan from the left edge of the panorama and the camera counts yaw from its
    // middle, hence the 180; tilt and pitch have opposite signs.
    const QImage truth =
        Scene().photograph({.width = 651, .height = 651, .yaw = 45 - 180, .pitch = -20, .hfov = 90, .noise = 0});
    EXPECT_LT(differenceWhenSmall(toQImage(*renderProjection(source, settings)), truth), 2);

    QImage view = canvas.bitmap;
    makeOpaque(view);
    // The preview is the largest centred square that leaves a pixel free on each side. In a view
    // of 400 x 300 it is 298 long and starts at 51, 1.
    const int length = std::min(view.width(), view.height()) - 2;
    EXPECT_LT(differenceWhenSmall(
                  view.copy((view.width() - length + 1) / 2, (view.height() - length + 1) / 2, length, length), truth),
              2);
}

TEST_F(ProjectionDialog, TheWholeSphericalMapReproducesTheSource)
{
    choose(spherical);
    // Narrows the map first, so that the button has something to undo.
    edit("mapFovEdit").setValue(100);
    click("mapFullButton");
    ASSERT_EQ(shownSize(), QSize(2048, 1024));
    EXPECT_LT(meanDifference(toQImage(*renderProjection(source, settings)), sphere()), 1);
    click("mapValidButton");
    // The source covers the full sphere, so its valid band is the whole map and the size must not
    // change.
    EXPECT_EQ(shownSize(), QSize(2048, 1024));
    EXPECT_EQ(settings.mapVert, 0.5);
}

TEST_F(ProjectionDialog, AClickOnAThumbnailChoosesItsProjection)
{
    EXPECT_EQ(settings.type, none);
    // Built like the dialog's own overview, from the cell count and the canvas size, to find out
    // where the thumbnails lie.
    OverviewGrid grid(15);
    grid.setViewSize(canvas.size());
    const auto thumbnail = [&](int cell) { return grid.pictureRect(cell).topLeft() + QPoint(20, 20); };
    Mouse mouse(&canvas);
    mouse.drag(thumbnail(0), thumbnail(1));
    // Press and release hit different cells, which chooses nothing; the description still follows
    // the pointer to the second cell.
    EXPECT_EQ(settings.type, none);
    EXPECT_TRUE(control<QLabel>(dialog, "projectionDescription").text().contains("Pannini"));
    mouse.click(thumbnail(2));
    EXPECT_EQ(settings.type, littlePlanet);
    EXPECT_EQ(edit("fisheyeFovEdit").value(), 305);
    EXPECT_EQ(edit("outputSizeEdit").value(), 100);

    choose(rectilinear);
    // Going back and then forward has to return to the starting projection.
    click("previousButton");
    EXPECT_EQ(settings.type, transverseCylindrical);
    click("nextButton");
    EXPECT_EQ(settings.type, rectilinear);
}

TEST_F(Projection, ThumbnailsDifferAndReadEveryPixelType)
{
    const auto thumbnails = renderProjectionThumbnails(source, {});
    ASSERT_EQ(thumbnails.size(), 15u);
    // Only neighbours are compared, which is enough to notice a projection that repeats the one
    // before it.
    for (size_t i = 1; i < thumbnails.size(); ++i)
        EXPECT_NE(thumbnails[i].picture, thumbnails[i - 1].picture) << i;

    StreamImage floating(4096, 64, tPixelType::rgbaFloat);
    // Float pixels are linear: 0.216 becomes about 0.502 on the sRGB curve, or 128 of 255.
    paint(floating, [](int, int) { return PixelFloat{0.216f, 0.216f, 0.216f, 1}; });
    // This strip reaches only 3 degrees above and below the horizon, so the pixel tested has to
    // lie close to it.
    const QImage picture = renderProjectionThumbnails({&floating, {0, 360, -3, 3}}, {}).front().picture;
    EXPECT_NEAR(qGreen(picture.pixel(250, 256)), 128, 2);
}

TEST_F(ProjectionDialog, TheMouseTurnsZoomsAndShiftsTheView)
{
    choose(rectilinear);
    wheel(&canvas, 60);
    EXPECT_EQ(settings.hfov, 100);
    wheel(&canvas, 60);
    // A positive delta zooms in: the angle is divided by 1.03, from 100 to about 97.09.
    EXPECT_DOUBLE_EQ(settings.hfov, 100 / 1.03);

    const QPoint centre = canvas.rect().center();
    Mouse mouse(&canvas);
    mouse.press(centre);
    mouse.move(centre + QPoint(10, 0));
    // Turning goes on with time while the button is held, so the test waits for it instead of
    // expecting it straight after the move.
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings.pan > 180; }));
    mouse.release(centre);
    const double pan = settings.pan;
    // Time passes without a button held; a timer still running would change the pan.
    QTest::qWait(50);
    EXPECT_EQ(settings.pan, pan);

    choose(mercator);
    // Leaves part of the map outside the view, which gives the scroll bar a range and the drag
    // something to shift.
    edit("mapFovEdit").setValue(90);
    mouse.drag(centre, centre + QPoint(100, 0));
    // Dragging right moves the view left by the dragged share of the scroll range; 100 pixels of a
    // range of 1000 would give 0.4.
    EXPECT_NEAR(settings.mapHorz, 0.5 - 100.0 / control<QScrollBar>(dialog, "horizontalScrollBar").maximum(), 1e-9);
}

TEST_F(ProjectionDialog, SizeShapeAndPercentageFollowEachOther)
{
    choose(rectilinear);
    side("widthEdit").setValue(3000);
    side("heightEdit").setValue(2000);
    box("aspectRatioBox").setCurrentText("16:9");
    // 3000 * 9 / 16 = 1687.5 is cut to 1687. The ratio is then no longer exact, yet the box must
    // keep the chosen name.
    EXPECT_EQ(shownSize(), QSize(3000, 1687));
    EXPECT_EQ(box("aspectRatioBox").currentText(), "16:9");

    box("aspectRatioBox").setCurrentText("3:2");
    click("lockAspectRatio");
    side("widthEdit").setValue(1500);
    // The locked ratio is applied with a delay, so the height is still the old one here and
    // follows during the wait.
    EXPECT_EQ(shownSize().height(), 2000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownSize() == QSize(1500, 1000); }));

    edit("outputSizeEdit").setValue(200);
    click("lockPercentageButton");
    edit("hfovEdit").setValue(90);
    // Twice the exact 651.9 is 1303.8, cut to 1303. Doubling the already cut 651 would give 1302.
    EXPECT_EQ(shownSize().width(), 1303);

    // A Pannini view this wide has no full size.
    choose(pannini);
    // At distance 0 the horizontal position grows with the tangent of the angle, so 300 degrees
    // have no finite width and the last size has to stay.
    edit("paniniDistanceEdit").setValue(0);
    const QSize before = shownSize();
    edit("paniniHfovEdit").setValue(300);
    EXPECT_EQ(shownSize(), before);
}

TEST_F(ProjectionDialog, ARenderIsShownAndCanBeRecalled)
{
    choose(fisheyeEquidistant);
    edit("fisheyeEffectEdit").setValue(0);
    EXPECT_EQ(edit("fisheyeFovEdit").value(), 170);
    edit("outputSizeEdit").setValue(4);
    box("interpolationBox").setCurrentIndex(10);
    click("renderButton");
    EXPECT_EQ(control<QTabWidget>(dialog, "tabWidget").currentIndex(), 1);
    auto& result = control<QAbstractScrollArea>(dialog, "resultCanvas");
    // Rendered a second time from the same settings, as a reference for the pixels on screen.
    const QImage rendered = toQImage(*renderProjection(source, settings));
    EXPECT_EQ(result.viewport()->grab().toImage().pixel(120, 90), rendered.pixel(120, 90));
    wheel(result.viewport(), 120);
    EXPECT_TRUE(control<QLabel>(dialog, "zoomLabel").text().endsWith("2:1"));
    // At 2:1 the image pixel 120, 90 covers columns 240 and 241 and rows 180 and 181; this is its
    // lower right corner.
    EXPECT_EQ(result.viewport()->grab().toImage().pixel(241, 181), rendered.pixel(120, 90));

    // Overwrites angle and interpolation, so that the recall below has something to bring back.
    box("presetsBox").setCurrentIndex(2);
    EXPECT_EQ(settings.hfov, 180);
    EXPECT_EQ(box("interpolationBox").currentIndex(), 1);
    // Rendering put its settings at the head of the list; recalling them restores type, size and
    // interpolation together.
    box("lastUsedBox").setCurrentIndex(0);
    EXPECT_EQ(settings.type, fisheyeEquidistant);
    EXPECT_EQ(shownSize(), rendered.size());
    EXPECT_EQ(box("interpolationBox").currentIndex(), 10);

    dialog.reject();
    EXPECT_TRUE(globalConfig.checkConstraints);
    EXPECT_EQ(globalConfig.projectionInterpolation, tInterpolationMode::nn);
}

TEST_F(ProjectionDialog, AHugeOutputAsksFirstAndAFailedOneIsDiscarded)
{
    const auto renderAnswering = [&](QMessageBox::Icon kind, QMessageBox::StandardButton answer) {
        // Has to be set up before the click, which does not return until the message box has been
        // answered.
        const NextModal<QMessageBox> user([&](QMessageBox& message) {
            EXPECT_EQ(message.icon(), kind);
            message.button(answer)->click();
        });
        click("renderButton");
        // Neither a refused nor a failed render may leave a result tab behind.
        EXPECT_EQ(control<QTabWidget>(dialog, "tabWidget").count(), 1);
    };
    choose(spherical);
    side("widthEdit").setValue(300000);
    side("heightEdit").setValue(150000);
    renderAnswering(QMessageBox::Question, QMessageBox::No);

    // Returns to a small output, so that the first box to appear is the error and not the question
    // about the size.
    edit("outputSizeEdit").setValue(10);
    panorama.setErrorStatus();
    renderAnswering(QMessageBox::Critical, QMessageBox::Ok);
}

TEST_F(Projection, ThePickerReturnsAViewInsideThePanorama)
{
    _AppletRecord record;
    record.image = &panorama;
    record.spherical = true;
    record.hEnd = 120;
    record.vTop = -30;
    record.vBottom = 30;
    double yaw = 60, pitch = 0, hfov = 50;
    // Rejecting comes first: the second round expects the angle of 50 again, which shows that a
    // cancelled picker leaves the caller's values alone.
    for (const bool accept : {false, true}) {
        const NextModal<RectilinearDialog> user([&](RectilinearDialog& dialog) {
            EXPECT_FALSE(control<QWidget>(dialog, "projectionBox").isVisible());
            EXPECT_EQ(control<QDoubleSpinBox>(dialog, "hfovEdit").value(), 50);
            control<QDoubleSpinBox>(dialog, "hfovEdit").setValue(10);
            control<QDoubleSpinBox>(dialog, "panEdit").setValue(70);
            control<QDoubleSpinBox>(dialog, "tiltEdit").setValue(80);
            // The bool becomes 0 or 1, the values of QDialog::Rejected and QDialog::Accepted.
            dialog.done(accept);
        });
        EXPECT_EQ(fovPreview(&record, &yaw, &pitch, &hfov, 400, 400, 20, 100, nullptr, nullptr), accept);
    }
    EXPECT_NEAR(yaw, 70, 1e-9);
    // The 10 typed in lies below the minimum of 20 passed to the picker.
    EXPECT_NEAR(hfov, 20, 1e-9);
    // The panorama ends at 30 degrees and half of the 20 degree view lies above its centre, so 80
    // is brought down to about 20.
    EXPECT_NEAR(pitch, 20, 0.2);
}

} // namespace
