/*
 * Tests the window that hosts the tool pages: which page, title, width and buttons each mode
 * shows, and how a mode is left or stepped through. Tests switch modes with open and read the
 * outcome from the window, the edit state and the engine. Opening Mode::none closes the window,
 * which the table test does after every row, so that no page inherits the state of the one before.
 */
#include "tool_fixture.h"

#include <QAction>
#include <QTest>

namespace vlx::test {
namespace {

class ToolDialog : public ToolFixture {
protected:
    struct Expected {
        Mode mode;
        Page page;
        const char* title;
        int width;
        const char* buttons;
    };

    // Ends with a space because shownButtons puts one after each name; the tables compare the
    // whole text.
    static constexpr const char* readyRow = "prev next Reset Ready ";

    void expectPages(std::initializer_list<Expected> table)
    {
        for (const Expected& expected : table) {
            SCOPED_TRACE(expected.title);
            open(expected.mode);
            EXPECT_TRUE(Toolbox->isVisible() && Toolbox->isCurrent(expected.page));
            EXPECT_EQ(Toolbox->windowTitle().toStdString(), expected.title);
            EXPECT_EQ(Toolbox->width(), expected.width);
            EXPECT_EQ(shownButtons(), expected.buttons);
            const QWidget& form = *Toolbox->currentTool()->getWidget();
            EXPECT_NEAR(form.height(), form.sizeHint().height(), 2);
            // Stitching is locked while a page is open.
            EXPECT_FALSE(main->action("actionStitchPartial")->isEnabled());
            open(Mode::none);
            EXPECT_FALSE(Toolbox->isVisible() || window().operationRunning);
        }
    }

    static std::string shownButtons()
    {
        std::string names;
        // The names come out in the order of this list, not in that of the layout, so the expected
        // texts must follow it.
        for (const std::string name : {"prev", "next", "Load", "Save", "Reset", "Cancel", "Ready", "Ok"})
            if (shown((name + "Button").c_str()))
                names += name + ' ';
        return names;
    }
};

TEST_F(ToolDialog, ShowsThePagesOfAMultiRowProject)
{
    stitchSphere();
    expectPages({{Mode::alignment, Page::alignMultiRow, "Bildausrichtung bearbeiten", 367, readyRow},
                 {Mode::horizon, Page::horizon, "Horizont begradigen", 367, readyRow},
                 {Mode::focalLength, Page::focal, "Vorgaben", 460, "Load Save Cancel Ok "}});
    main.trigger("actionStitchPartial");
    expectPages({{Mode::exposure, Page::exposure, "Belichtung und Weißabgleich", 367, readyRow},
                 {Mode::graphics, Page::graphics, "Grafiken einfügen", 367, readyRow},
                 {Mode::finish, Page::render, "Panorama fertigstellen", 460, "Reset Cancel Ok "}});
}

TEST_F(ToolDialog, ShowsThePagesOfASingleRow)
{
    stitchRow();
    // The alignment pages come late in this table, so one stitch serves all rows. The multi-row
    // test begins with them and triggers the stitch command before it goes on.
    expectPages({{Mode::finish, Page::render, "Panorama fertigstellen", 460, "Reset Cancel Ok "},
                 {Mode::exposure, Page::exposure, "Belichtung", 367, readyRow},
                 {Mode::blendTransitions, Page::blend, "Überblendungen bearbeiten", 367, readyRow},
                 {Mode::details, Page::details, "Detailanpassungen", 367, readyRow},
                 {Mode::alignment, Page::align, "Bildausrichtung bearbeiten", 367, readyRow},
                 {Mode::focalLength, Page::focal, "Brennweite und Horizont einstellen", 460, "Load Save Cancel Ok "}});
}

TEST_F(ToolDialog, EscapeLeavesOnlyTheModesThatCanBeCancelled)
{
    stitchSphere();
    // The finishing page has a Cancel button and obeys Escape. Exposure has only Ready, so there
    // the key must change neither window nor mode.
    for (const auto& [mode, stays] : {std::pair{Mode::finish, false}, {Mode::exposure, true}}) {
        open(mode);
        QTest::keyClick(Toolbox, Qt::Key_Escape);
        EXPECT_EQ(Toolbox->isVisible(), stays);
        EXPECT_EQ(window().edit()->mode(), stays ? mode : Mode::none);
    }
}

TEST_F(ToolDialog, ReadyMarksTheProjectModifiedAndEndsTheMode)
{
    stitchSphere();
    open(Mode::exposure);
    // Cleared after opening, so that only the button can have set it again.
    engine().status.modified = false;
    click("ReadyButton");
    EXPECT_TRUE(engine().status.modified);
    EXPECT_FALSE(Toolbox->isVisible());
}

TEST_F(ToolDialog, StepsThroughTheImagesOrTheOverlapsOfARow)
{
    stitchRow();
    // The row has three photographs and so two overlaps. Exposure steps through the images, with 2
    // as the last index, and alignment through the overlaps, with 1.
    for (const auto& [mode, last] : {std::pair{Mode::exposure, 2}, {Mode::alignment, 1}}) {
        open(mode);
        EXPECT_FALSE(get<QWidget>("prevButton").isEnabled());
        while (get<QWidget>("nextButton").isEnabled())
            click("nextButton");
        EXPECT_EQ(window().edit()->currentIndex(), last);
    }
}

TEST_F(ToolDialog, BuildsOnlyThePagesThatAreShown)
{
    stitchSphere();
    main.trigger("actionEditImgAlignment");
    open(Mode::horizon);
    open(Mode::none);
    std::string built;
    // Finds the pages by the names of their forms. Pages that were merely stepped over, or that
    // belong to other kinds of project, must not exist yet; the expected text follows the order of
    // this list.
    for (const char* form : {"alignWidget", "alignMrWidget", "blendWidget", "detailsWidget", "exposureWidget",
                             "focalWidget", "gridAlignWidget", "insertGraphicsWidget", "hdrWidget", "horizonWidget",
                             "hotspotsWidget", "ppWidget", "renderWidget"})
        if (Toolbox->findChild<QWidget*>(form))
            built += std::string(form) + ' ';
    EXPECT_EQ(built, "alignMrWidget horizonWidget ");
}

TEST_F(ToolDialog, CropsOneImageOnOkOnlyAndAlwaysBringsTheOthersBack)
{
    importRow();
    // Taken before any cropping, as the reference for both rounds. Cancel goes first, so the OK
    // round still starts from the full width.
    const int width = engine().images.workImg(1)->width();
    for (const auto& [button, cropped] : {std::pair{"CancelButton", false}, {"OkButton", true}}) {
        open(Mode::imageCrop, 1);
        EXPECT_EQ(Toolbox->windowTitle(), "Bild beschneiden");
        click(button);
        // All three images must be back after either button, though only one was being edited.
        ASSERT_EQ(engine().images.size(), 3);
        EXPECT_EQ(window().edit()->mode(), Mode::imageSelection);
        EXPECT_NEAR(engine().images.workImg(1)->width(), cropped ? width - 20 : width, 1);
        // The crop leaves exactly one entry in the history of the image, and a cancelled one
        // leaves none.
        EXPECT_EQ(engine().images[1]->history.length(), int(cropped));
    }
}

} // namespace
} // namespace vlx::test
