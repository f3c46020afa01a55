/*
 * Tests the focal length page: what is typed there, what the camera's metadata supplies, what
 * presets store and what the grid assistant arranges. Most tests import generated frames, open the
 * page, enter values and read them back from the configuration. OK and Cancel decide what lasts:
 * OK can resume a stitch, align again or turn a row into a multi-row project, while Cancel must
 * put back the earlier state. Dialogs block the click that opens them, so their answers are set up
 * beforehand.
 */
#include "tool_fixture.h"

#include "registration/bundle/lens_image_group.h"
#include "ui/services/folders.h"
#include "ui/shell/commands/stitch_questions.h"
#include "ui/toolboxes/focal/toolbox_focal.h"
#include "ui/toolboxes/presets/preset_folder.h"

#include <QDir>
#include <QGroupBox>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace vlx::test {
namespace {

class FocalPage : public ToolFixture {
protected:
    // Presets are written below AppDataDir and not into the test's own folder, so they must be
    // removed here or the next test would list them.
    ~FocalPage() override { QDir(presetPath).removeRecursively(); }

    static void typeFocalLength(double millimetres)
    {
        // The mode is set to fixed before the number is entered, so that the length counts as the
        // user's own.
        enter("focalLengthMode", int(FocalMode::fixed));
        enter("focalLength", millimetres);
    }

    // Writes the file by hand, bypassing saveSetting, so that a test can supply values the page
    // itself might not write. A failed ASSERT_TRUE leaves only this function; the calling test
    // goes on.
    void writePreset(const QString& name, const QByteArray& keys)
    {
        QDir().mkpath(presetPath);
        QFile file(presets.fileOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Settings]\n" + keys);
    }

    const PresetFolder presets{"focalSettings"};
    const QString presetPath = QString::fromStdWString(AppDataDir) + "focalSettings";
};

TEST_F(FocalPage, ATypedFocalLengthGivesFieldOfViewAndLensUntilCancel)
{
    main.import({{.width = 300, .height = 200}});
    open(Mode::focalLength);
    typeFocalLength(35);
    // 2 * atan(18 / 35) is 54.43 degrees, the view across a frame 36 mm wide.
    EXPECT_EQ(textOf("hfovLabel1"), "( HFoV: 54.43° )");
    // The lens follows the length, with a border at 16 mm: 16.0 gives lens 1, 15.99 gives lens 3.
    // The order goes up and down again, so the choice must not stick to an earlier one.
    for (const auto& [millimetres, lens] : {std::pair{13.5, 4}, {16.0, 1}, {15.99, 3}}) {
        enter("focalLength", millimetres);
        EXPECT_EQ(config().mrBarrelMode, lens);
        EXPECT_EQ(get<QComboBox>("lensCombo").currentIndex(), lens);
    }
    enter("camTypeBox", int(CameraType::apsHd));
    EXPECT_EQ(config().filmHeight, 16.7);

    // Cancel takes back the length, lens, film height and mode together, yet the configuration
    // counts as valid afterwards.
    click("CancelButton");
    EXPECT_EQ(std::tuple(config().presetFocalLength, config().mrBarrelMode, config().filmHeight, config().focalMode),
              std::tuple(40.0, 1, 24.0, FocalMode::automatic));
    EXPECT_TRUE(config().configValid);
    EXPECT_EQ(window().edit()->mode(), Mode::imageSelection);
}

TEST_F(FocalPage, TheExifFocalLengthGoesThroughTheConverter)
{
    main.import();
    PanoramaMetadata& camera = engine().metadata;
    // Markup and a format placeholder in the make must appear literally in the label, and the very
    // long model name must not upset it.
    camera.exifMake = "<b>%s";
    camera.exifModel = std::string(5000, 'x');
    camera.focalLength = 9;
    camera.focalLength35mm = 19;
    open(Mode::focalLength);
    EXPECT_TRUE(textOf("camLabel1").starts_with("Unbekannte Kamera: <b>%s; xxx"));
    // The 35 mm equivalent of 19 is used and not the real length of 9, and the mode says that it
    // is an estimate.
    EXPECT_EQ(std::tuple(config().presetFocalLength, config().focalTolerance, config().focalMode),
              std::tuple(19.0, 30, FocalMode::estimated));

    click("converterBox");
    enter("converterEdit", 2);
    EXPECT_TRUE(config().useExif);
    // The factor applies to the length from the metadata: 19 * 2 = 38.
    EXPECT_EQ(valueOf("focalLength"), 38);
}

TEST_F(FocalPage, AStitchThatAskedForPresetsResumesWithTheTypedFocalLength)
{
    main.import();
    // With an invalid configuration the stitch asks first, and Yes leads to the focal page instead
    // of starting.
    engine().options.config.configValid = false;
    {
        const NextModal<QMessageBox> question([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        main.trigger("actionStitchPartial");
    }
    ASSERT_TRUE(Toolbox->isCurrent(Page::focal));
    typeFocalLength(30);
    {
        // The frames are of a longer lens, and the note after the alignment speaks of the length typed.
        QString told;
        const NextModal<QMessageBox> note([&](QMessageBox& box) {
            told = box.text();
            box.accept();
        });
        // OK resumes the interrupted stitch within this click, so the note appears and is answered
        // before the click returns.
        click("OkButton");
        EXPECT_TRUE(told.contains("Brennweite von 30 mm") || told.contains("Brennweite, 30 mm")) << told.toStdString();
    }
    EXPECT_GE(window().processingStep(), ProcessingStep::exposureCorrected);

    // The refinement goes on from there, so the result cannot tell.
    std::vector<lensImageGroup> lenses;
    const double pixelsPerMM = sphere().initImageGroups(lenses, /*refine=*/false);
    // The group holds its focal length in pixels; dividing by the pixels per millimetre gives back
    // the 30 mm typed.
    EXPECT_NEAR(lenses.at(0).focalLength / pixelsPerMM, 30, 1e-9);
}

TEST_F(FocalPage, AnotherLensChosenOnceTheAlignmentTookTheFramesForAFisheyeIsAlignedThrough)
{
    // Frames that a fisheye fills, whose lens nothing names: the alignment takes them for a full-frame fisheye's by how
    // their points bend, and its note sends the user here. Whichever lens is chosen then aligns them again.
    std::vector<Camera> fisheyes;
    for (int i = 0; i < 6; ++i)
        fisheyes.push_back(
            {.width = 480, .height = 320, .yaw = 60.0 * i, .pitch = i % 2 ? 3.0 : -3.0, .hfov = 150, .fisheye = true});
    main.import(fisheyes);
    config().focalMode = FocalMode::automatic;
    main->AlignMultiRowPano({.quiet = true, .firstAlignment = true});
    ASSERT_TRUE(sphere().takenForFisheyeByBend);
    ASSERT_EQ(sphere().lensType(), tLens::fullFrameFisheye);
    // The menu path in the note is compared with the titles of the real menus, so renaming a menu
    // without changing the note fails here.
    const QString note = lensesFoundText(sphere());
    for (const char* step : {"menuPanorama", "menuBearbeiten"})
        EXPECT_TRUE(note.contains(main->findChild<QMenu*>(step)->title() + " › ")) << step;
    EXPECT_TRUE(note.contains(main->action("actionEditFocal")->text() + "“")) << note.toStdString();

    // Through an ordinary lens they fit badly, which the window says.
    QTimer user;
    // The timer also fires inside the event loop of a message box, so it closes each one however
    // many the new alignment brings up. NextModal would need to know them in advance.
    QObject::connect(&user, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->close();
    });
    user.start(5);
    main.trigger("actionEditFocal");
    ASSERT_TRUE(Toolbox->isCurrent(Page::focal));
    enter("lensCombo", int(tLens::regular));
    click("OkButton");
    EXPECT_GE(window().processingStep(), ProcessingStep::exposureCorrected);
    EXPECT_EQ(sphere().lensType(), tLens::regular);
    EXPECT_FALSE(sphere().takenForFisheyeByBend);
}

TEST_F(FocalPage, ARowOfFisheyeImagesBecomesAMultiRowProject)
{
    importRow();
    // No dialog handler is set up in this test, so the message is switched off before a fisheye
    // lens is chosen.
    globalConfig.fisheyeModeMessage = false;
    open(Mode::focalLength);
    EXPECT_TRUE(shown("horBox"));
    enter("lensCombo", int(tLens::fullFrameFisheye));
    EXPECT_FALSE(shown("horBox"));
    click("OkButton");
    // The project changes its kind only with OK, and sphere() is used after that has been
    // confirmed.
    ASSERT_TRUE(window().multiRow());
    EXPECT_EQ(sphere().lensType(), tLens::fullFrameFisheye);
    EXPECT_TRUE(engine().status.modified);
}

TEST_F(FocalPage, APresetCarriesEveryKeyIntoAnotherProject)
{
    const QByteArray keys = "UseExif=false\nSearch=2\nFocalLength=28.5\nRange=12\nType=5\nFilmWidth=20\nFilmHeight=15\n"
                            "UseConverter=true\nConverterFactor=700\nSpherical=true\nBarrelDistortion=-30\n"
                            "SRBarrelMode=2\nMRBarrelMode=2\nSRFalloffMode=0\nMRFalloffMode=0\nDetectionQuality=3\n"
                            "CPOptimize=false\nUseMetadata=true\n";
    writePreset("by hand", keys);
    ASSERT_TRUE(Toolbox->focal()->loadSetting("by hand"));
    EXPECT_EQ(std::tuple(config().presetFocalLength, config().srBarrelMode, config().previousFocalMode),
              std::tuple(28.5, oldSlightBarrelMode, FocalMode::fixed));

    // Slash and backslash cannot be part of a file name, so both become underscores.
    ASSERT_TRUE(Toolbox->focal()->saveSetting("a/b\\c"));
    EXPECT_EQ(presets.names(), QStringList({"a_b_c", "by hand"}));
    QFile saved(presetPath + "/a_b_c.iniq");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    // Each line is searched with a line break on both sides, so "Range=12" is not satisfied by
    // "Range=120". The keys end with a break, which makes the last piece empty; for it a single
    // break is enough.
    for (const QByteArray& line : keys.split('\n'))
        EXPECT_TRUE(text.contains('\n' + line + (line.isEmpty() ? "" : "\n"))) << line.toStdString();
}

TEST_F(FocalPage, BadPresetsDoNoHarm)
{
    config().presetFocalLength = 50;
    EXPECT_FALSE(Toolbox->focal()->loadSetting("missing"));
    EXPECT_EQ(config().presetFocalLength, 50);

    // Numbers beyond a limit stop at it: 20000 becomes 1000, -250.7 becomes -100 and 1e300 becomes
    // 100. Unknown choices fall back to a valid one, and nan gives 40, not the 50 that was set
    // before.
    writePreset("odd", "Search=3\nType=7\nConverterFactor=20000\nBarrelDistortion=-250.7\nFocalLength=nan\n"
                       "SRBarrelMode=9\nMRBarrelMode=-1\nSRFalloffMode=2\nFilmWidth=1e300\n");
    ASSERT_TRUE(Toolbox->focal()->loadSetting("odd"));
    const _panoconfig& c = config();
    EXPECT_EQ(std::tuple(c.focalMode, c.cameraType, c.converterFactor, c.barrelDistortion, c.presetFocalLength),
              std::tuple(FocalMode::automatic, CameraType::digital, 1000, -100, 40.0));
    EXPECT_EQ(std::tuple(c.srBarrelMode, c.mrBarrelMode, c.srFalloffMode, c.filmWidth), std::tuple(1, 1, 1, 100.0));
}

TEST_F(FocalPage, APresetThatCannotBeWrittenIsReported)
{
    // A folder now occupies the path of the preset file, so opening that file for writing must
    // fail.
    QDir().mkpath(presets.fileOf("blocked"));
    open(Mode::focalLength);
    const NextModal<QInputDialog> name([](QInputDialog& input) {
        input.setTextValue("blocked");
        input.accept();
    });
    const NextModal<QMessageBox> error([](QMessageBox& box) {
        EXPECT_TRUE(box.text().startsWith("Einstellung konnte nicht gespeichert werden!"));
        box.accept();
    });
    click("SaveButton");
}

TEST_F(FocalPage, TheGridAssistantPlacesStacksByTheChosenLayout)
{
    main.import(std::vector<Camera>(36, {.width = 48, .height = 32}));
    open(Mode::focalLength);
    click("gridAccordion");
    get<QGroupBox>("gridEnableBox").setChecked(true);
    // The proposed grid must have room for all 36 frames.
    EXPECT_GE(valueOf("rowsEdit") * valueOf("columnsEdit"), 36);

    enter("rowsEdit", 3);
    enter("columnsEdit", 4);
    click("bracketedHDRBox");
    enter("hdrEdit", 3);
    // 36 frames in brackets of 3 make 12 stacks, which fill 3 rows by 4 columns exactly.
    EXPECT_EQ(textOf("gridSizeLabel"), "12 von insgesamt 12 Belichtungsreihen in");
    enter("horzEdit", 100);
    EXPECT_EQ(valueOf("horzEdit"), 99.9);
    enter("horzEdit", 30);

    // Its pictures are drawn large enough to tell the layouts apart.
    QMenu& layouts = get<QMenu>("layoutMenu");
    EXPECT_GE(layouts.actionGeometry(layouts.actions()[13]).height(), 32);

    // By columns, alternating, from the bottom left.
    layouts.actions()[13]->trigger();
    EXPECT_EQ(get<QComboBox>("startBox").currentText(), "Links-unten");
    // Three frames form a stack, so stack 3 begins at image 9. Stacks 0 to 2 climb the first
    // column; stack 3 opens the next one at the height of stack 2, because the direction
    // alternates.
    const auto stack = [&](int index) { return engine().images[3 * index]->projection.orientation; };
    EXPECT_EQ(stack(0).yaw, stack(2).yaw);
    EXPECT_LT(stack(0).pitch, stack(2).pitch);
    EXPECT_GT(stack(3).yaw, stack(2).yaw);
    EXPECT_EQ(stack(3).pitch, stack(2).pitch);
}

TEST_F(FocalPage, CancelKeepsAnAlignmentThatTheGridWasTriedOn)
{
    stitchSphere();
    const _ImageOrientation aligned = engine().images[2]->projection.orientation;
    open(Mode::focalLength);
    click("gridAccordion");
    get<QGroupBox>("gridEnableBox").setChecked(true);
    // Enabling the grid alone already moves the images, so Cancel has something to restore.
    EXPECT_NE(engine().images[2]->projection.orientation, aligned);
    // Going back and forth between the sections must not make the grid's positions the state that
    // Cancel returns to.
    for (const char* button : {"presetsAccordion", "gridAccordion", "presetsAccordion", "CancelButton"})
        click(button);

    EXPECT_FALSE(engine().gridAlign.gridEnabled());
    EXPECT_GE(window().processingStep(), ProcessingStep::exposureCorrected);
    EXPECT_EQ(engine().images[2]->projection.orientation, aligned);
}

} // namespace
} // namespace vlx::test
