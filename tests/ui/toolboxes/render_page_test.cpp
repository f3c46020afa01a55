/*
 * Tests how the section of a panorama is shaped and rendered, from the plain geometry up to the
 * finishing page. The geometry tests call the free functions with literal sections. The page tests
 * stitch a project, open the finishing mode, type into named controls and click OK, then compare
 * the engine's image, the written file or the stored settings with what was typed. Engine and
 * configuration are shared with the page, so a test can change them directly and must then call
 * FormUpdate or reopen the page to see the effect.
 */
#include "tool_fixture.h"

#include "core/stream/stream_image.h"
#include "files/project/project_file.h"
#include "formats/host/image_formats.h"
#include "support/scene_project.h"
#include "ui/services/progress.h"
#include "ui/toolboxes/render/output_shape.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>

#include <set>

namespace vlx::test {
namespace {

// Starts each test with a stitched sphere, so a test only has to open the page. The tests for rows
// use ToolFixture directly, because this constructor would stitch the wrong kind of project for
// them.
class RenderPage : public ToolFixture {
protected:
    RenderPage() { stitchSphere(); }

    SavePanoramaSettings& outputs() { return window().project()->saveSettings(); }

    // Sets format and file name behind the page's back. FormUpdate then makes the page read them,
    // without which its controls would still reflect the missing name.
    void planImage()
    {
        outputs().ldrFormatID = Formats->pngFormat;
        outputs().ldrFileName = pathOf("result.png");
        Toolbox->FormUpdate();
    }

    std::wstring pathOf(const char* name) const { return main.folder.file(name); }
};

TEST(OutputShape, ShrinksTheLongerSideAboutItsCentreWhereNothingIsLeftToGrowInto)
{
    const tFOVSection sphere = tFOVSection::fullSphere();
    // The sphere is 360 wide and 180 high. Ratio 1 needs a width of 180, which is 90 to 270 about
    // the centre at 180.
    EXPECT_EQ(cropToAspectRatio(sphere, sphere, 1, /*spherical=*/true), (tFOVSection{90, 270, -90, 90}));
    // Nothing to do is reported as nullopt and not as an unchanged section: 360 by 180 already is
    // 2:1. An empty section, which has no ratio, gives the same answer.
    EXPECT_EQ(cropToAspectRatio(sphere, sphere, 2, /*spherical=*/true), std::nullopt);
    EXPECT_EQ(cropToAspectRatio({10, 10, 0, 0}, sphere, 2, /*spherical=*/true), std::nullopt);
    // Ratio 4 allows a height of 360 / 4 = 90, so 45 remain on either side of the horizon.
    EXPECT_EQ(cropToAspectRatio(sphere, sphere, 4, /*spherical=*/true), (tFOVSection{0, 360, -45, 45}));
    // A cylinder of radius 1 that is pi times as wide as high reaches 45 degrees up.
    EXPECT_NEAR(cropToAspectRatio(sphere, sphere, M_PI, /*spherical=*/false)->vEnd, 45, 1e-9);
}

// Growing is all or nothing: if the bounds can't hold the whole missing length, the other side
// shrinks instead. For ratio 10 a part 20 high must be 200 wide, about 150 that is 50 to 250.
// About 50 it would be -50 to 150, so it slides to 0 to 200. For ratio 1 a part 100 wide would
// have to be 100 high where the row has 40, so the width drops to 20.
TEST(OutputShape, TheChosenSectionKeepsItsPlaceAndGrowsOnlyIntoItsBounds)
{
    const tFOVSection row{0, 360, -20, 20}; // what a ring of photographs covers
    struct Case {
        const char* what;
        tFOVSection chosen;
        double ratio;
        tFOVSection expected;
    };
    const Case cases[] = {
        // Beyond the photographs the height has no more room, so the width gives way about the centre.
        {"a sphere cut at the top", {0, 360, -45.9, 90}, 2, {44.1, 315.9, -45.9, 90}},
        {"a wider part of the row", {100, 200, -10, 10}, 10, {50, 250, -10, 10}},
        {"a part at the row's end slides in", {0, 100, -10, 10}, 10, {0, 200, -10, 10}},
        {"a taller part of the row", {100, 200, -10, 10}, 2.5, {100, 200, -20, 20}},
        {"no room to grow", {100, 200, -10, 10}, 1, {140, 160, -10, 10}},
    };
    for (const Case& c : cases) {
        // The bounds enclose both the row and the chosen section, since a user may have chosen
        // more than the photographs cover, as the first case does.
        const auto shaped = cropToAspectRatio(c.chosen, enclosingSection(row, c.chosen), c.ratio, /*spherical=*/true);
        ASSERT_TRUE(shaped) << c.what;
        EXPECT_NEAR(shaped->hStart, c.expected.hStart, 1e-9) << c.what;
        EXPECT_NEAR(shaped->hEnd, c.expected.hEnd, 1e-9) << c.what;
        EXPECT_NEAR(shaped->vStart, c.expected.vStart, 1e-9) << c.what;
        EXPECT_NEAR(shaped->vEnd, c.expected.vEnd, 1e-9) << c.what;
    }
}

TEST(OutputShape, OnlyWholeMegapixelsBeyondTheLimitGoToDisk)
{
    // 100,000 x 10,009 is 1000.9 megapixels, which counts as 1000 and stays in memory; one more
    // line of ten makes it 1001. The last size has 5 billion pixels, more than 32 bits can hold,
    // so the product must not wrap round to a small number.
    EXPECT_FALSE(exceedsInternalRenderSize({100'000, 10'009}));
    EXPECT_TRUE(exceedsInternalRenderSize({100'000, 10'010}));
    EXPECT_TRUE(exceedsInternalRenderSize({100'000, 50'000}));
}

TEST_F(RenderPage, RendersTheTypedWidthWithGapsInTheChosenColour)
{
    config().backgroundColor = 0x20C040;
    open(Mode::finish);
    click("equirectangularButton");
    EXPECT_EQ(textOf("cropFovInfo"), "Sichtfeld: 360.0° x 180.0°");
    enter("completionBox", 0);
    enter("interpolationBox", 4);
    enter("pixelXEdit", 1000);
    EXPECT_EQ(get<QAbstractButton>("OkButton").text(), "Berechnen");
    click("OkButton");

    ASSERT_TRUE(engine().renderedImage);
    const QImage result = toQImage(*engine().renderedImage);
    EXPECT_NEAR(result.width(), 1000, 2);
    // The corner of the picture is not covered by photographs and shows the background: 0x20C040
    // has 0x20 as red and 0xC0 as green. The tolerance leaves room for rounding on the way through
    // the render.
    EXPECT_NEAR(qGreen(result.pixel(5, 5)), 0xC0, 3);
    EXPECT_NEAR(qRed(result.pixel(5, 5)), 0x20, 3);
    EXPECT_EQ(config().interpolation, tInterpolationMode::sinc36);
    EXPECT_FALSE(Toolbox->isVisible());
}

TEST_F(RenderPage, TheExportCommandWaitsForTheRender)
{
    open(Mode::finish);
    enter("pixelXEdit", 1000);
    const QAction& exportCommand = *main->findChild<QAction*>("exportAction");
    std::set<bool> exportableWhileBusy;
    QTimer watch;
    // A timer of 0 ms fires whenever the render lets the event loop run, so the command is sampled
    // in the middle of the work. UpdateControls comes first because the enabled state is only as
    // fresh as the last update.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (Progress::isVisible()) {
            DavoRado->UpdateControls();
            exportableWhileBusy.insert(exportCommand.isEnabled());
        }
    });
    watch.start(0);
    click("OkButton");

    ASSERT_TRUE(engine().renderedImage);
    // Equality with {false} proves two things: at least one sample was taken while the progress
    // showed, and none found the command enabled. An empty set would fail as well.
    EXPECT_EQ(exportableWhileBusy, std::set{false});
    EXPECT_TRUE(exportCommand.isEnabled());
}

TEST_F(RenderPage, TheTipsOfTheCropGoWithIt)
{
    open(Mode::finish);
    enter("pixelXEdit", 1000);
    main->statusBar()->showMessage("a tip of the crop band");
    click("OkButton");
    EXPECT_TRUE(main->statusBar()->currentMessage().isEmpty()) << main->statusBar()->currentMessage().toStdString();
}

TEST_F(RenderPage, TheScaleIsShownInWholePercentAndNeverExceedsOne)
{
    config().renderScale = 0.355;
    open(Mode::finish);
    // The box cuts 35.5 percent down to 35 instead of rounding it up. Showing it must not write
    // 0.35 back, or merely opening the page would change the scale.
    EXPECT_EQ(valueOf("cropSizeEdit"), 35);
    EXPECT_EQ(config().renderScale, 0.355);
    enter("cropSizeBar", 29);
    EXPECT_EQ(valueOf("cropSizeEdit"), 29);

    // A height far beyond the full size is capped by the scale of 1, and the box falls back to the
    // height which that gives.
    enter("pixelYEdit", 99999);
    EXPECT_EQ(config().renderScale, 1);
    EXPECT_LT(valueOf("pixelYEdit"), 1000);
    get<QComboBox>("aspectRatioBox").setCurrentText("1:2");
    EXPECT_EQ(get<QComboBox>("aspectRatioBox").currentText(), "1.0:2.0");
}

TEST_F(RenderPage, PickingARatioReshapesTheSectionThatTheUserSet)
{
    open(Mode::finish);
    click("equirectangularButton");
    // With the bottom at -45 the section is 135 high, for which 2:1 needs a width of 270. The
    // width gives way and the bottom stays where the user put it.
    sphere().cropSection.vStart = -45;
    Toolbox->FormUpdate();
    ASSERT_EQ(textOf("cropFovInfo"), "Sichtfeld: 360.0° x 135.0°");
    get<QComboBox>("aspectRatioBox").setCurrentText("2:1");
    EXPECT_EQ(textOf("cropFovInfo"), "Sichtfeld: 270.0° x 135.0°");
    EXPECT_EQ(sphere().cropSection.vStart, -45);
}

TEST_F(RenderPage, AnEditedAlignmentKeepsTheChosenProjectionAndSaysThatTheSectionIsNew)
{
    // Imitates a change of alignment. With refit the section is also detected anew, which replaces
    // whatever was chosen; without it only the mark is set.
    const auto realign = [this](bool refit) {
        engine().status.markAlignmentChanged(); // as every alignment does, that of edited links too
        if (refit)
            sphere().calcCrop(/*detect=*/true); // as going back before the crop does
    };
    // Each reopening also checks that the cylindrical projection chosen below has survived. It
    // leaves with Cancel, so that the next call opens the page afresh.
    const auto reopen = [this](bool notice) {
        open(Mode::finish);
        EXPECT_EQ(get<QComboBox>("cropProjectionBox").currentIndex(), 1);
        EXPECT_FALSE(sphere().getSphericalDisplay());
        EXPECT_EQ(config().mrOutputProjection, OutputProjection::cylindrical);
        EXPECT_EQ(shown("sectionNoticeLabel"), notice);
        Toolbox->cancelTool();
        settle();
    };

    // Without a render in the window, a section that the user never set is fitted anew without a word.
    engine().status.hasProjectFile = true;
    engine().name = pathOf("queued.pap");
    open(Mode::finish);
    EXPECT_FALSE(shown("sectionNoticeLabel"));
    enter("cropProjectionBox", 1);
    Toolbox->cancelTool();
    settle();
    realign(/*refit=*/true);
    reopen(/*notice=*/false);

    // One that the user set and left the page with is not, and that is said once; an alignment from before the
    // choice, such as the first, is no reason to say it.
    for (const bool handedOn : {true, false}) {
        SCOPED_TRACE(handedOn ? "handed to the batch list" : "left with Cancel");
        // This change precedes the choice of 4:1, so the first reopening below must stay silent.
        engine().status.markAlignmentChanged();
        open(Mode::finish);
        get<QComboBox>("aspectRatioBox").setCurrentText("4:1");
        const tFOVSection chosen = sphere().cropSection;
        if (handedOn) {
            click("batchRenderButton");
            planImage();
            click("OkButton");
            ASSERT_FALSE(Toolbox->isVisible());
        } else {
            Toolbox->cancelTool();
            settle();
        }
        reopen(/*notice=*/false);
        realign(/*refit=*/true);
        // Makes sure that the refit really replaced the section; otherwise the notice expected
        // next would have no cause.
        ASSERT_NE(sphere().cropSection, chosen);
        reopen(/*notice=*/true);
        reopen(/*notice=*/false);
    }

    // A section that a render used.
    engine().status.batchRender = false;
    open(Mode::finish);
    enter("pixelXEdit", 400);
    click("OkButton");
    ASSERT_TRUE(engine().renderedImage);
    reopen(/*notice=*/false);
    // No refit here: once a render has used the section, the changed alignment alone is enough for
    // the notice.
    realign(/*refit=*/false);
    reopen(/*notice=*/true);
    reopen(/*notice=*/false);
}

TEST_F(RenderPage, AResultOverTheLimitNeedsAFileAndGoesStraightThere)
{
    open(Mode::finish);
    EXPECT_FALSE(shown("renderSaveWidget"));
    // With a limit of 0 this section counts as too large for memory. The page then asks for a file
    // and keeps OK disabled until planImage supplies one.
    globalConfig.maxInternalRenderSize = 0;
    click("equirectangularButton");
    EXPECT_TRUE(shown("renderSaveWidget") && shown("sizeInfoLabel"));
    EXPECT_FALSE(get<QWidget>("OkButton").isEnabled());

    planImage();
    click("OkButton");
    EXPECT_FALSE(QImage(main.folder.qfile("result.png")).isNull());
    EXPECT_FALSE(engine().renderedImage);
}

TEST_F(RenderPage, AFailedHandOffStaysOpenAndAGoodOneStoresTheOutputs)
{
    engine().status.hasProjectFile = true;
    // The folder "missing" does not exist, so the project can't be written and the hand-off fails
    // with a message box. The second try runs from the same open page, with its entries intact.
    engine().name = pathOf("missing/queued.pap");
    open(Mode::finish);
    click("batchRenderButton");
    planImage();
    {
        const NextModal<QMessageBox> error([](QMessageBox& box) { box.accept(); });
        click("OkButton");
    }
    ASSERT_TRUE(Toolbox->isVisible());

    engine().name = pathOf("queued.pap");
    click("OkButton");
    SavePanoramaSettings stored;
    RenderStats stats;
    bool ready = false;
    // Reads back what the hand-off wrote. As ready starts as false and stored starts out fresh,
    // the values expected below can only come from the file. The single row in the list shows that
    // the failed try left no entry.
    ProjectFile::updateProjectInfo(pathOf("queued.pap"), stored, stats, ready);
    EXPECT_TRUE(ready);
    EXPECT_EQ(stored.ldrFileName, pathOf("result.png"));
    EXPECT_EQ(control<QTreeView>(*main, "projectsView").model()->rowCount(), 1);
}

TEST_F(RenderPage, TheBackMenuLeadsIntoTheModesThatSuitTheProject)
{
    open(Mode::finish);
    // The entries are adjusted when the menu is about to show. Emitting the signal does that
    // without opening the menu.
    emit get<QPushButton>("editSwitchButton").menu()->aboutToShow();
    EXPECT_FALSE(main->action("actionEditBlendings")->isVisible());
    QAction* exposure = main->action("actionEditExposure");
    ASSERT_TRUE(exposure->isVisible() && exposure->isEnabled());
    exposure->trigger();
    EXPECT_TRUE(Toolbox->isVisible() && Toolbox->isCurrent(Page::exposure));
}

TEST_F(RenderPage, TheOutputNamesOfTheBatchLineUpUnderALongCaption)
{
    // The page is built when it is first asked for.
    ASSERT_TRUE(Toolbox->page(Page::render));
    // The long caption is set before the page is shown, so that the layout takes its width into
    // account.
    get<QLabel>("saveFlashLabel").setText("A caption longer than the others:");
    open(Mode::finish);
    click("batchRenderButton");
    std::set<int> lefts;
    for (const char* name : {"imgFileName", "hdrImgFileName", "flashFileName"}) {
        const auto& field = get<QWidget>(name);
        ASSERT_TRUE(field.isVisible()) << name;
        // Positions are taken relative to the window, because x within different parents can't be
        // compared. A set of size 1 means that the fields share one left edge.
        lefts.insert(field.mapTo(Toolbox, QPoint()).x());
    }
    EXPECT_EQ(lefts.size(), 1u);
}

using RowRenderPage = ToolFixture;

class TypedWidth : public ToolFixture {
protected:
    /// Types each width and leaves the box, then renders: the box shows the width that comes out, the typed one or,
    /// where the project cannot give that, the nearest it can.
    void expectRenderedAsShown(const std::vector<int>& widths)
    {
        for (const int typed : widths) {
            SCOPED_TRACE(typed);
            open(Mode::finish);
            auto& field = get<QSpinBox>("pixelXEdit");
            enter("pixelXEdit", typed);
            // Setting the value from code doesn't count as leaving the box, so the signal is sent
            // by hand. The value is read after it, since only then has the box settled on a width
            // that the project can give.
            emit field.editingFinished();
            const int shown = field.value();
            EXPECT_NEAR(shown, typed, 2);
            click("OkButton");
            ASSERT_TRUE(engine().renderedImage);
            // The typed width may be missed by 2 pixels, but the rendered one must equal the shown
            // one exactly.
            EXPECT_EQ(int(engine().renderedImage->width()), shown);
        }
    }
};

TEST_F(TypedWidth, OfARowTheBoxShowsTheWidthThatItsScaledWorkImagesGive)
{
    // Photographs above the megapixels of a row's work images, which are scaled down.
    main->setTask(VexloraQT::singleRowTask);
    main.import(vlx::test::row({.width = 2400, .height = 1800, .hfov = 60}, 3, 40));
    // Guards the premise: with unscaled work images the test would pass without touching the case
    // it is meant for.
    ASSERT_LT(row().workScale(), 1);
    // Agrees with the pictures made above: 60 degrees across a frame 36 mm wide is 18 / tan(30°),
    // about 31.2 mm.
    config().presetFocalLength = config().focalLength = 31;
    ASSERT_TRUE(row().Stitch(/*is360=*/false));
    expectRenderedAsShown({401, 402, 777});
}

TEST_F(TypedWidth, OfASphereTheBoxKeepsTheWidthTyped)
{
    stitchSphere();
    expectRenderedAsShown({401, 402, 777});
}

TEST_F(RowRenderPage, TheBackMenuLeadsIntoTheOverlapToolsOfARow)
{
    stitchRow();
    open(Mode::finish);
    emit get<QPushButton>("editSwitchButton").menu()->aboutToShow();
    // Both tools work on the overlaps of neighbours in a row. For the sphere the blending command
    // is hidden in the same menu.
    for (const char* name : {"actionEditDetails", "actionEditBlendings"}) {
        QAction* command = main->action(name);
        EXPECT_TRUE(command->isVisible() && command->isEnabled()) << name;
    }
    main->action("actionEditDetails")->trigger();
    EXPECT_TRUE(Toolbox->isVisible() && Toolbox->isCurrent(Page::details));
}

} // namespace
} // namespace vlx::test
