/*
 * Runs the main window's commands as a user would and checks what they leave in the project, in
 * the files and in the message boxes. A command that opens a dialog runs a modal loop, so the
 * answer has to be set up before the command is triggered: a NextModal object where one particular
 * box is expected, a repeating timer where the number of boxes is itself in question. The fixture
 * holds the window with its temporary folder and fetches the project through it. Boxes and buttons
 * are recognised by their German texts, so rewording the interface breaks these tests.
 */
#include "core/stream/stream_image.h"
#include "model/single_row/panorama_single_row.h"
#include "support/file_browser.h"
#include "support/main_window.h"
#include "support/printed_page.h"
#include "support/scene_project.h"
#include "ui/effects/filter_host.h"
#include "ui/file_dialogs/save_as_image_dialog.h"
#include "ui/toolboxes/dialog/tool_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>
#include <QTransform>
#include <gmock/gmock.h>

namespace vlx::test {
namespace {

using testing::HasSubstr;

/// Expects a message box that says `text`, and presses `button`.
NextModal<QMessageBox> answer(const char* text, QMessageBox::StandardButton button)
{
    // Captured by value, because the handler runs long after this function has returned. Of the
    // text only the pointer is copied, which suits the string literals passed here.
    return NextModal<QMessageBox>([=](QMessageBox& box) {
        EXPECT_THAT(box.text().toStdString(), HasSubstr(text));
        // The box must offer this standard button: QMessageBox::button() gives null for one that
        // it does not have.
        box.button(button)->click();
    });
}

/// Expects a message box that says `text`, and presses the button that reads `button`, or closes the box where that is
/// empty.
NextModal<QMessageBox> choose(const char* text, const QString& button)
{
    // Labels given to custom buttons have no StandardButton value to look up, so the button is
    // found by its whole text, including any ampersand for a shortcut.
    return NextModal<QMessageBox>([=](QMessageBox& box) {
        EXPECT_THAT(box.text().toStdString(), HasSubstr(text));
        const QList<QAbstractButton*> buttons = box.buttons();
        const auto named = std::ranges::find(buttons, button, &QAbstractButton::text);
        if (named != buttons.end()) {
            (*named)->click();
            return;
        }
        // Reached when no label matched. An empty name means that closing was intended; with any
        // other name the test fails, but the box is still closed so that the command waiting on it
        // can return.
        EXPECT_TRUE(button.isEmpty()) << "no button " << button.toStdString();
        box.close();
    });
}

// GoogleTest builds the fixture anew for each test, so no window is carried from one test to the
// next. Tests that loop over cases call window.restart() themselves.
class Commands : public testing::Test {
protected:
    // Fetched at each call and not kept, because a restart or a change to the panorama mode can
    // put another object in its place. A reference held across such a step may dangle.
    PanoramaProject& project() { return *window.project().project(); }
    PanoramaBase& panorama() { return *project().panorama(); }

    // Triggers a command that opens a file browser and picks the names in it. They are names
    // within the window's temporary folder, so the files must have been written there first.
    void chooseImages(const char* command, const QStringList& names)
    {
        globalConfig.importDir = window.folder.path();
        // The handler refers to the caller's names, which is sound because it is used while the
        // trigger below is still running.
        const NextModal<QFileDialog> choose([&](QFileDialog& browser) { chooseFiles(browser, names); });
        window.trigger(command);
    }

    // Opens the dialog for saving, lets the caller change its controls and then accepts it. The
    // caller's function runs before the acceptance, so what it sets goes into the saved file; by
    // default it changes nothing.
    void saveAsImage(const std::function<void(QDialog&)>& choose = [](QDialog&) {})
    {
        globalConfig.saveImgDir = window.folder.path();
        const NextModal<SaveAsImageDialog> user([&](SaveAsImageDialog& dialog) {
            choose(dialog);
            dialog.accept();
        });
        window.trigger("actionSaveAsImage");
    }

    MainWindow window;
};

// Follows one project from import through alignment, rendering and saving to an attempt to close
// it. Each stage starts from the state that the one before it left, so the blocks cannot be
// reordered.
TEST_F(Commands, LeadFromPhotographsToASavedPanorama)
{
    writePhotographs(window.folder, smallRow());
    // Picked out of order on purpose: image 0 must still be photo0.png afterwards.
    chooseImages("actionImportImages", {"photo2.png", "photo0.png", "photo1.png"});
    ASSERT_EQ(panorama().images.size(), 3);
    EXPECT_EQ(GetImageFilePath(&panorama(), 0), window.folder.file("photo0.png"));

    // Cleared so that the check after the alignment shows that the alignment marks the project as
    // changed, whatever the import did to the flag. The same is done again before saving.
    project().status().modified = false;
    // No declines the offer of presets and lets the alignment go on at once; the next test answers
    // Yes and lands on the presets' page instead.
    const auto presets = answer("Keine Vorgaben", QMessageBox::No);
    window.trigger("actionStitchPartial");
    EXPECT_EQ(window.project().multiRow()->connectedImages.size(), 3u);
    EXPECT_EQ(window.project().currentTab(), tDisplayMode::view2D);
    EXPECT_TRUE(project().status().modified);

    window.trigger("actionRender");
    Toolbox->confirmTool();
    settle();
    // Kept for two later comparisons: the saved file must have its size, and the cancelled closing
    // must leave this very image in the project.
    const auto rendered = panorama().renderedImage;
    ASSERT_TRUE(rendered);

    project().status().modified = false;
    globalConfig.ldrOutputFormat = LdrFormatChoice::jpeg;
    // 254 dots per inch are 254 / 0.0254 = 10000 dots per metre, the unit in which QImage reports
    // the resolution below.
    saveAsImage([](QDialog& dialog) { control<QSpinBox>(dialog, "resolutionBox").setValue(254); });
    const QImage saved(QString::fromStdWString(project().saveSettings().ldrFileName));
    EXPECT_EQ(saved.size(), QSize(rendered->width(), rendered->height()));
    EXPECT_NEAR(saved.dotsPerMeterX(), 10000, 1);
    EXPECT_TRUE(project().status().modified);
    // Saving an image gives the panorama a name in the folder but writes no project file, so both
    // facts are checked together.
    EXPECT_EQ(panorama().name, window.folder.file("Neues Panorama 1.pap"));
    EXPECT_FALSE(project().status().hasProjectFile);

    // That file does not exist yet, so the window does not name it.
    EXPECT_TRUE(window.project().windowTitle().startsWith("Neues Panorama 1 ["));
    // Cancel has to stop the closing altogether. The rendered image is compared afterwards to show
    // that the project is still open and untouched.
    const auto keep = answer("Änderungen am Projekt Neues Panorama 1 speichern", QMessageBox::Cancel);
    window.trigger("actionCloseProject");
    EXPECT_EQ(panorama().renderedImage, rendered);
}

TEST_F(Commands, ThePresetsAskedForBeforeTheFirstAlignmentOfferTheLensThatTheImagesShow)
{
    // Circular fisheyes whose files name no length: offered the ordinary lens, the pair was aligned through it as two
    // bent discs.
    blackenOutside(
        writePhotographs(window.folder, row({.width = 400, .height = 300, .hfov = 190, .fisheye = true}, 2, 90)), 190);
    chooseImages("actionImportImages", {"photo0.png", "photo1.png"});
    // The question about the presets belongs to a configuration not yet valid; if it were valid
    // here, the test would not reach what it is about.
    ASSERT_FALSE(panorama().options.config.configValid);
    {
        // Yes opens the presets without aligning, which is why the step is still imagesLoaded
        // below. The block ends this handler's life before the timer starts to close boxes.
        const auto presets = answer("Keine Vorgaben", QMessageBox::Yes);
        window.trigger("actionStitchPartial");
    }
    EXPECT_EQ(window.project().multiRow()->lensType(), tLens::circularFisheye);
    EXPECT_EQ(panorama().status.processingStep, ProcessingStep::imagesLoaded);

    // The alignment may bring up notes whose number does not matter here. A modal box runs its own
    // event loop, in which the timer keeps firing, so each one is closed within a few
    // milliseconds.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->close();
    });
    user.start(5);
    // Confirming the page starts the alignment with the lens it offers. The lens type is read
    // again afterwards, since the alignment must keep it and not just start with it.
    Toolbox->confirmTool();
    settle();
    EXPECT_EQ(window.project().multiRow()->connectedImages.size(), 2u);
    EXPECT_EQ(window.project().multiRow()->lensType(), tLens::circularFisheye);
}

TEST_F(Commands, AFloatPanoramaIsSavedAsTwoFiles)
{
    window.advanceTo(ProcessingStep::exposureCorrected);
    // Set between the two steps because the render takes its pixel type from here; after the
    // render it would come too late.
    project().options().config.outputPixelType = tPixelType::rgbaHalf;
    window.advanceTo(ProcessingStep::rendered);
    project().saveSettings() = {.ldrFileName = window.folder.file("a.tif"),
                                .hdrFileName = window.folder.file("b.exr"),
                                .html5FileName{},
                                .ldrFormatID = Formats->tiffFormat,
                                .hdrFormatID = Formats->exrFormat};
    // Row 1 is the depth that the check below reads back from the TIFF file as 16 bits a sample.
    saveAsImage([](QDialog& dialog) { control<QComboBox>(dialog, "ldrColorDepthBox").setCurrentIndex(1); });

    for (const auto& [name, type] : {std::pair{"a.tif", tPixelType::rgba16}, {"b.exr", tPixelType::rgbaHalf}}) {
        ImageLoadOptions found;
        ASSERT_TRUE(Formats->loadThumbnail(window.folder.file(name).c_str(), nullptr, nullptr, found, nullptr, nullptr,
                                           /*infoOnly=*/true))
            << name;
        // Bits and number kind are compared instead of the pixel types themselves, so a file that
        // reports the same samples in another channel layout also passes.
        EXPECT_EQ(getBitsPerSample(found.originalPixelType), getBitsPerSample(type)) << name;
        EXPECT_EQ(isFloat(found.originalPixelType), isFloat(type)) << name;
    }
}

TEST_F(Commands, AnImageThatFitsNowhereCanBeSearchedForMoreThoroughly)
{
    std::vector<Camera> cameras = smallRow();
    // Turned to face away from the rest of the row, so the last of the three images shares nothing
    // with the others.
    cameras.back().yaw = 180;
    window.import(cameras);
    // One below the value expected at the end. The first search runs at 2 and asks, Wiederholen
    // repeats it at 3, and the second question is left through its escape button: two questions,
    // quality 3.
    project().options().config.detectionQuality = 2;

    // Declared before the timer whose handler refers to it, so that it outlives the connection.
    int questions = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        EXPECT_THAT(box->text().toStdString(), HasSubstr("Für 1 von 3 Bildern"));
        ++questions;
        const auto buttons = box->buttons();
        const auto repeat = std::ranges::find(buttons, "Wiederholen", &QAbstractButton::text);
        (repeat != buttons.end() ? *repeat : box->escapeButton())->click();
    });
    user.start(5);
    window.trigger("actionStitchPartial");
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(project().options().config.detectionQuality, 3);
}

TEST_F(Commands, TheFirstAlignmentTellsTheLensesThatItFoundWhereNothingNamedThem)
{
    std::vector<Camera> fisheyes;
    // Six frames 60 degrees apart go all the way round, and at 150 degrees wide neighbours share
    // 90 degrees. No gap is left that would bring up a note of its own.
    for (int i = 0; i < 6; ++i)
        fisheyes.push_back(
            {.width = 480, .height = 320, .yaw = 60.0 * i, .pitch = i % 2 ? 3.0 : -3.0, .hfov = 150, .fisheye = true});
    // The lengths told are those for a frame 36 mm wide: 18 / tan(62° / 2) is about 30 mm and 18 /
    // tan(38° / 2) about 52 mm. Changing a field of view here means working out the text again.
    const struct {
        const char* shooting;
        std::vector<Camera> cameras;
        const char* told; ///< empty for nothing
    } shootings[] = {
        {"a zoom in turn",
         {{.width = 450, .height = 300, .hfov = 62},
          {.width = 450, .height = 300, .yaw = 30, .hfov = 38},
          {.width = 450, .height = 300, .yaw = 60, .hfov = 62}},
         "Die Bilder wurden mit unterschiedlichen Brennweiten aufgenommen; jede Brennweite erhielt bei der Ausrichtung "
         "ein eigenes Objektiv: 30 mm (ermittelt; die Dateien nennen keine): photo0.png, photo2.png; 52 mm "
         "(ermittelt; die Dateien nennen keine): photo1.png."},
        {"frames that a fisheye fills", fisheyes,
         "als Vollformat-Fisheye ausgerichtet (photo0.png, photo1.png, photo2.png, photo3.png, photo4.png, "
         "photo5.png)"},
        {"one ordinary lens", smallRow(), ""},
    };
    for (const auto& [shooting, cameras, told] : shootings) {
        SCOPED_TRACE(shooting);
        window.restart();
        window.import(cameras);
        project().options().config.focalMode = FocalMode::automatic;
        QStringList shown;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The text is taken before the box is dismissed, as the box may be gone
                // afterwards.
                shown << box->text();
                // escapeButton() is null where the box has no button that counts as its way out;
                // such a box is closed directly.
                if (QAbstractButton* leave = box->escapeButton())
                    leave->click();
                else
                    box->close();
            }
        });
        user.start(5);
        window.trigger("actionStitchPartial");
        // Checked in all three cases, because an image left out would raise a question of its own
        // and spoil the count of boxes.
        EXPECT_EQ(window.project().multiRow()->connectedImages.size(), cameras.size());
        if (*told == 0) {
            EXPECT_THAT(shown, testing::IsEmpty());
        } else {
            // One box and no more; on failure the texts of all that appeared are printed.
            ASSERT_EQ(shown.size(), 1) << shown.join("\n").toStdString();
            EXPECT_THAT(shown.front().toStdString(), HasSubstr(told));
        }
    }
}

// Counted from the first frame's centre, the last one stands at 280 degrees and reaches 305, while
// the first begins at 335. The pattern takes 30 or 31, since the gap is worked out from an
// estimated focal length.
TEST_F(Commands, TheFirstAlignmentTellsAGapThatNoImageShows)
{
    // Eight frames 40 degrees apart, each 50 wide: 30 degrees between the last and the first are in none.
    window.import(row({.width = 450, .height = 300, .hfov = 50}, 8, 40));
    QStringList shown;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->close();
        }
    });
    user.start(5);
    window.trigger("actionStitchPartial");
    ASSERT_EQ(window.project().multiRow()->connectedImages.size(), 8U);
    ASSERT_EQ(shown.size(), 1) << shown.join("\n").toStdString();
    // The note may also say how loosely the open row tells the focal length.
    EXPECT_THAT(shown.front().toStdString(),
                testing::ContainsRegex("Die Bilder reichen fast ganz herum, lassen aber eine Lücke von 3[01]° "
                                       "zwischen photo7.png und photo0.png, die kein Bild zeigt. "));
}

TEST_F(Commands, ASearchRepeatedForAnImageThatFitsNowhereDoesNotTellTheSameLensesAgain)
{
    // A zoom in turn beside a frame that overlaps none; the search at a finer detection finds the same two lengths.
    window.import({{.width = 450, .height = 300, .hfov = 62},
                   {.width = 450, .height = 300, .yaw = 30, .hfov = 38},
                   {.width = 450, .height = 300, .yaw = 60, .hfov = 62},
                   {.width = 450, .height = 300, .yaw = 90, .hfov = 38},
                   {.width = 450, .height = 300, .yaw = 220, .hfov = 62}});
    project().options().config.focalMode = FocalMode::automatic;
    project().options().config.detectionQuality = 2;

    // Two counters, because the search is repeated once: the review of the image left out must
    // come after both searches, the note on the lenses after one of them.
    int lensNotes = 0;
    int reviews = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Boxes with neither text are not counted but are still dismissed below, otherwise the
        // command would never return.
        if (box->text().contains("unterschiedlichen Brennweiten"))
            ++lensNotes;
        else if (box->text().contains("Für 1 von 5 Bildern")) {
            ++reviews;
            EXPECT_EQ(box->detailedText().toStdString(),
                      "Ausgelassen, da es mit keinem anderen Bild Passpunkte gemeinsam hat: photo4.png");
        }
        const auto buttons = box->buttons();
        // Only a box that offers the repetition gets it pressed. The second review is expected to
        // be the last, so a further offer would show up as a third review.
        const auto repeat = std::ranges::find(buttons, "Wiederholen", &QAbstractButton::text);
        if (repeat != buttons.end())
            (*repeat)->click();
        else if (QAbstractButton* leave = box->escapeButton())
            leave->click();
        else
            box->close();
    });
    user.start(5);
    window.trigger("actionStitchPartial");
    EXPECT_EQ(reviews, 2);
    EXPECT_EQ(lensNotes, 1);
}

TEST_F(Commands, ARowIsSearchedWithinTheLimitsThatThePreferencesSetSinceItBegan)
{
    // The task is set before the import, which then fills a single-row project. The cast below is
    // to a reference and throws if the panorama is of another kind.
    window->setTask(VexloraQT::singleRowTask);
    window.import();
    auto& row = dynamic_cast<singlerow::PanoramaSingleRow&>(panorama());
    row.options.config.configValid = true;
    // Changed after the project has been made and filled. The test fails if the search works with
    // limits copied at the project's beginning.
    globalConfig.minOverlap = 20;
    globalConfig.maxOverlap = 60;
    globalConfig.maxVertOffset = 0;
    window.trigger("actionStitchPartial");
    EXPECT_GE(row.status.processingStep, ProcessingStep::aligned);
    EXPECT_EQ(row.options.pairSearch, (PairSearchLimits{20, 60, 0}));
}

TEST_F(Commands, ADocumentOfScansTurnedApartIsOfferedThePanoramaModeAndToldWhenOnlyScanningAgainMayMendIt)
{
    // Turned a degree either way, flat print of thin lines may fit no other scan in the panorama mode either; fed a
    // quarter turned, a scan is turned back there.
    const QImage page = printedPage();
    // In the first case the scans are turned by -1 and 1 degrees, so both files are named; in the
    // second only the right one is. A null scanAgain means that the advice to scan again must not
    // appear.
    const struct {
        const char* kind;
        double leftTurn;
        QImage right;
        const char* told;
        const char* scanAgain;
    } cases[] = {
        {"turned a little", -1, scanOf(page, {400, 0, 600, 1400}, 1),
         "um mehr als ein halbes Grad gegen die anderen gedreht (left.png, right.png)",
         "gerade aufgelegt neu zu scannen"},
        {"fed a quarter turned", 0, scanOf(page, {400, 0, 600, 1400}, 0).transformed(QTransform().rotate(90)),
         "gedreht (right.png)", nullptr},
    };
    for (const auto& [kind, leftTurn, right, told, scanAgain] : cases) {
        SCOPED_TRACE(kind);
        window.restart();
        ASSERT_TRUE(scanOf(page, {0, 0, 600, 1400}, leftTurn).save(window.folder.qfile("left.png")));
        ASSERT_TRUE(right.save(window.folder.qfile("right.png")));
        window->setTask(VexloraQT::documentTask);
        chooseImages("actionImportImages", {"left.png", "right.png"});
        // Marks the configuration as settled, so that the one box handled here is the one about
        // the scans and not the question about presets.
        panorama().options.config.configValid = true;
        {
            const NextModal<QMessageBox> user([&](QMessageBox& box) {
                EXPECT_THAT(box.text().toStdString(), HasSubstr(told));
                EXPECT_EQ(box.text().contains("neu zu scannen"), scanAgain != nullptr);
                if (scanAgain) {
                    EXPECT_THAT(box.informativeText().toStdString(), HasSubstr(scanAgain));
                }
                const QList<QAbstractButton*> all = box.buttons();
                const auto chosen = std::ranges::find(all, "In den Panoramamodus wechseln", &QAbstractButton::text);
                ASSERT_NE(chosen, all.end());
                (*chosen)->click();
            });
            window.trigger("actionStitchPartial");
        }
        // The panorama is fetched anew here, after the button has changed the kind of project.
        EXPECT_EQ(panorama().panoType(), tPanoramaType::multiRow);
    }
}

TEST_F(Commands, ADocumentOfScansAtOtherScalesIsOfferedThePanoramaModeWhichAlignsEachAtItsOwn)
{
    const QImage page = printedPage();
    ASSERT_TRUE(scanOf(page, {0, 0, 600, 1400}, 0).save(window.folder.qfile("left.png")));
    // The scans share a strip 300 wide, and the right one is 1.2 percent larger, too much for a
    // document laid out at one scale.
    ASSERT_TRUE(scanOf(page, {300, 0, 600, 1400}, 0, 1.012).save(window.folder.qfile("right.png")));
    window->setTask(VexloraQT::documentTask);
    chooseImages("actionImportImages", {"left.png", "right.png"});
    panorama().options.config.configValid = true;
    {
        const auto user =
            choose("anderer Größe als die anderen (left.png, right.png)", "In den Panoramamodus wechseln");
        window.trigger("actionStitchPartial");
    }
    ASSERT_EQ(panorama().panoType(), tPanoramaType::multiRow);
    const auto& scans = dynamic_cast<const PanoramaMultiRow&>(panorama());
    // The switch must not lose the knowledge that the originals are flat, and scans of different
    // size must not end up in one align group.
    EXPECT_TRUE(scans.flatOriginal);
    EXPECT_NE(scans.images[0]->stitchParams.alignGroup, scans.images[1]->stitchParams.alignGroup);
}

TEST_F(Commands, ADocumentThatItsRowWouldLayDownWronglyIsOnlyKeptWhereTheUserChoosesSo)
{
    // Given from right to left, the scans would come out with the left half of the page lost.
    const QImage page = printedPage();
    // The scans are named against their order on the page: scan1.png begins at 400, scan2.png at
    // 0. An empty label makes choose() close the box, which stands for cancelling.
    const struct {
        const char* button;
        ProcessingStep step;
        tPanoEditMode mode;
    } answers[] = {
        {"Als Dokument behalten", ProcessingStep::exposureCorrected, tPanoEditMode::none},
        // As a stitch that was cancelled: the images as loaded, to be put in order.
        {"", ProcessingStep::imagesLoaded, tPanoEditMode::imageSelection},
    };
    for (const auto& [button, step, mode] : answers) {
        SCOPED_TRACE(button);
        window.restart();
        ASSERT_TRUE(scanOf(page, {400, 0, 600, 1400}, 0).save(window.folder.qfile("scan1.png")));
        ASSERT_TRUE(scanOf(page, {0, 0, 600, 1400}, 0).save(window.folder.qfile("scan2.png")));
        window->setTask(VexloraQT::documentTask);
        chooseImages("actionImportImages", {"scan1.png", "scan2.png"});
        panorama().options.config.configValid = true;
        {
            const auto user = choose("in anderer Folge nebeneinander (scan1.png, scan2.png)", button);
            window.trigger("actionStitchPartial");
        }
        EXPECT_EQ(panorama().panoType(), tPanoramaType::document);
        EXPECT_EQ(panorama().status.processingStep, step);
        EXPECT_EQ(window.project().editMode(), mode);
        EXPECT_EQ(panorama().images.size(), 2);
    }
}

TEST_F(Commands, ImportedImagesAreReducedAsThePreferencesSayAlsoWhenTheySaidSoAfterTheProjectBegan)
{
    writePhotographs(window.folder, {{.width = 1000, .height = 800}});
    // The image has 1000 x 800 = 800,000 pixels, so 200,000 is a quarter of them and each side is
    // halved: a scale of 0.5. It is set when the project already exists, but before the import.
    globalConfig.previewSize = 200'000;
    chooseImages("actionImportImages", {"photo0.png"});
    ASSERT_EQ(panorama().images.size(), 1);
    EXPECT_DOUBLE_EQ(panorama().options.workImageScale, 0.5);
}

TEST_F(Commands, AnEffectIsRecordedAndNamedBeforeItIsLost)
{
    window.advanceTo(ProcessingStep::rendered);
    project().status().modified = false;
    {
        // The effect's dialog is rejected first, to show that a cancelled effect leaves neither an
        // entry in the history nor a change in the project.
        const NextModal<QDialog> cancel(&QDialog::reject);
        window->effect_triggered(PFilters::firstEffectId);
    }
    EXPECT_EQ(panorama().history.length(), 0);
    EXPECT_FALSE(project().status().modified);

    const NextModal<QDialog> accept(&QDialog::accept);
    window->effect_triggered(PFilters::firstEffectId);
    EXPECT_TRUE(project().status().modified);

    // The line break in the expected text ties the word to the start of a line. Answering No must
    // leave the rendered image in place.
    const auto decline = answer("\nNachbearbeitungen gehen verloren", QMessageBox::No);
    window.trigger("actionEditExposure");
    EXPECT_TRUE(panorama().renderedImage);

    const auto agree = answer("verworfen", QMessageBox::Yes);
    // Here the loss is agreed to: the render is dropped, and the project ends at the step before
    // it, aligned and corrected again.
    window->RealignMultirowPano(tOptimizeAlignMode::readjust);
    EXPECT_FALSE(panorama().renderedImage);
    EXPECT_EQ(window.project().processingStep(), ProcessingStep::exposureCorrected);
}

TEST_F(Commands, SelectedImagesAreReplacedAndResetForgetsTheAlignment)
{
    window.advanceTo(ProcessingStep::exposureCorrected);
    // Written from the same cameras under another prefix, so the replacement fits the place of the
    // old image and the alignment can stay valid.
    writePhotographs(window.folder, smallRow(), Scene(), "retouched");
    window.project().showImageManager();
    window.project().selectImages({1});
    // The selection was made by code, so the controls are refreshed before the command; a disabled
    // QAction does nothing when triggered.
    window->UpdateControls();
    chooseImages("actionReplaceImages", {"retouched1.png"});
    EXPECT_EQ(GetImageFilePath(&panorama(), 1), window.folder.file("retouched1.png"));
    EXPECT_EQ(window.project().processingStep(), ProcessingStep::exposureCorrected);

    const auto agree = answer("Zurücksetzen", QMessageBox::Yes);
    window.trigger("actionResetPano");
    EXPECT_EQ(window.project().processingStep(), ProcessingStep::imagesLoaded);
    EXPECT_EQ(window.project().currentTab(), tDisplayMode::thumbnails);
}

TEST_F(Commands, LayersAreExportedUnlessTheFileWouldBeTooLarge)
{
    window.advanceTo(ProcessingStep::rendered);
    // The layers take their file names from the project's name: pano.pap gives pano03.tif for the
    // third.
    panorama().name = window.folder.file("pano.pap");
    {
        const NextModal<QDialog> save(&QDialog::accept);
        window.trigger("actionExportTIFFSeries");
    }
    EXPECT_TRUE(QFile::exists(window.folder.qfile("pano03.tif")));

    // Three layers of this size fit a TIFF file, but not with the panorama beside them.
    panorama().layoutWidth = panorama().layoutHeight = 12000;
    // Only the layout's measures were raised, to 144 million pixels, and nothing of that size was
    // rendered. The refusal therefore has to come from the computed size, before any layer is
    // written.
    const auto refusal = answer("PSD-Dateien", QMessageBox::Ok);
    window->action("action_exportPSDLayers")->trigger();
}

} // namespace
} // namespace vlx::test
