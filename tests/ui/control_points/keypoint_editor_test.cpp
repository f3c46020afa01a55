/*
 * Drives the control point editor through its buttons, tables and image panels and compares the
 * outcome with the links held by the engine. The fixture opens the dialog on two images, clicks in
 * image positions through the two source panels, and reads results either from the point table or
 * straight from the engine through link(). Links that a test alters by hand are altered before
 * open(), so that the dialog starts from them. Two tests leave the dialog out and call its model
 * directly, with -1 for a missing link and with indices that must end the process.
 */
#include "ui/control_points/keypoint_editor_dialog.h"

#include "support/scene_project.h"
#include "support/settle.h"
#include "support/source_view.h"
#include "support/window_services.h"
#include "ui/control_points/editor_renderer.h"

#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <set>

using namespace vlx;
using namespace vlx::test;

namespace {

/// How far apart, in pixels, the two ends of a control point really look in the small row.
double trueError(const VxMatching::MatchingImgPair& pair, const VxMatching::_ControlPointPair& point)
{
    // The known cameras of the scene serve as the measure, not the orientations in the engine, so
    // a poor alignment cannot make a wrong point look right.
    const std::vector<Camera> cameras = smallRow();
    const Camera& first = cameras[pair.image1];
    const double degrees = angleBetween(first.ray(point.x1, point.y1), cameras[pair.image2].ray(point.x2, point.y2));
    // The angle becomes pixels of image1: its width divided by its field of view gives the pixels
    // per degree.
    return degrees * first.width / first.hfov;
}

class KeypointEditor : public testing::Test {
protected:
    // Can be called repeatedly within a test. Each call destroys the previous dialog, and the two
    // panels are then built anew because the old ones were made for widgets that no longer exist.
    void open(int leftImage, int rightImage)
    {
        dialog.emplace(nullptr, *engine, leftImage, rightImage);
        dialog->resize(1400, 800);
        dialog->show();
        settle();
        left.emplace(*dialog, "leftImgPanel", "leftImgRow");
        right.emplace(*dialog, "rightImgPanel", "rightImgRow");
        // The button is clicked only when it is off, since a click on a checked button would
        // switch point editing off again.
        click("rSizeButton");
        if (!control<QAbstractButton>(*dialog, "pointButton").isChecked())
            click("pointButton");
    }

    void click(const char* button) { clickButton(*dialog, button); }
    QTableView& points() { return control<QTableView>(*dialog, "kpView"); }
    int pointCount() { return points().model()->rowCount(); }
    QString cell(int row, int column) { return points().model()->index(row, column).data().toString(); }
    // Gives null when the engine has no link between the two images, which is how the tests notice
    // a removed link.
    VxMatching::MatchingImgPair* link(int a, int b) { return engine->imageMatch.getMatchingPair(a, b); }
    int hit(QPoint position) { return static_cast<EditorRenderer&>(left->view).hitKeypoint(position); }

    /// Makes the link of images 0 and 1 consist of these points, given as x1, y1, x2, y2.
    void setPoints(const std::vector<std::array<double, 4>>& positions)
    {
        engine->cancelPreview();
        // The link must already exist, as it is dereferenced unchecked. The fresh pair is assigned
        // over the old one in place, so the engine's list keeps its entry and only the points from
        // the argument remain.
        VxMatching::MatchingImgPair& pair = *link(0, 1);
        pair = VxMatching::MatchingImgPair(engine->images, 0, 1);
        for (const auto& [x1, y1, x2, y2] : positions)
            pair.addInlier(x1, y1, x2, y2);
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse, so the panels go before the dialog, and the dialog goes before the engine it refers
    // to.
    const WindowServices services;
    SceneProject scene{ProcessingStep::exposureCorrected};
    PanoramaMultiRow* engine = &scene.engine;
    std::optional<KeypointEditorDialog> dialog;
    std::optional<SourcePanel> left, right;
};

// The left panel shows image 1 and the right one image 0, while the link stores image 0 first. The
// new point therefore reads [300/40][30/250] in the table but must arrive in the link as 30, 250,
// 300, 40.
TEST_F(KeypointEditor, EditsReachThePanoramaOnlyOnOkAndEachPositionLandsOnItsOwnImage)
{
    setPoints({{100, 100, 50, 60}, {200, 200, 70, 80}});
    const VxMatching::ControlPoints before = link(0, 1)->inliers;
    const auto edit = [this] {
        open(1, 0); // the panels show the link the other way round
        left->click({300, 40});
        right->click({30, 250});
        EXPECT_EQ(cell(2, 1) + cell(2, 2), "[300/40][30/250]");

        // A click on an existing point selects it instead of adding one. The arrow key then moves
        // the first point's end in image 0 from x = 100 to 101, and the delete button removes the
        // second point.
        right->click({100, 100});
        QTest::keyClick(&right->canvas, Qt::Key_Right);
        right->click({200, 200});
        click("delCPButton");
    };

    edit();
    click("cancelButton");
    EXPECT_EQ(link(0, 1)->inliers, before);
    EXPECT_FALSE(dialog->editsApplied);

    // The second round repeats the same steps on a new dialog. It finds its new point in row 2
    // again only because cancelling left the link with its two old points.
    edit();
    click("okButton");
    EXPECT_EQ(link(0, 1)->inliers, (VxMatching::ControlPoints{{101, 100, 50, 60}, {30, 250, 300, 40}}));
    EXPECT_TRUE(dialog->editsApplied);
}

// Rows of the sorted table differ from indices in the link. Sorted by x1 the rows are 400, 300,
// 200 and 10, so deleting rows 0 and 2 leaves 300 and 10. Taking the rows as point indices would
// delete 10 and 200 instead.
TEST_F(KeypointEditor, DeletingRowsOfASortedTableRemovesThosePointsAndAtLastTheLink)
{
    setPoints({{10, 50, 1, 1}, {400, 50, 2, 2}, {200, 50, 3, 3}, {300, 50, 4, 4}});
    open(0, 1);
    points().horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder); // largest first
    for (const int row : {0, 2})
        points().selectionModel()->select(points().model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    click("delCPButton");
    ASSERT_EQ(pointCount(), 2);
    EXPECT_EQ(cell(0, 1) + cell(1, 1), "[300/50][10/50]");
    EXPECT_FALSE(control<QLabel>(*dialog, "keypointNumberLabel").isHidden());

    // Without points the link has nothing left to delete, so its button goes grey at once, but the
    // engine loses the link when OK is pressed.
    points().selectAll();
    click("delCPButton");
    EXPECT_FALSE(control<QWidget>(*dialog, "delLinkButton").isEnabled());
    click("okButton");
    EXPECT_EQ(link(0, 1), nullptr);
}

TEST_F(KeypointEditor, PointsArePickedColouredDraggedAndKeptInsideTheImage)
{
    setPoints({{100, 100, 0, 60}});
    // The error is planted before the dialog opens, so that the colour checked below rests on a
    // known value.
    link(0, 1)->inliers[0].error = 1.2;
    open(0, 1);
    // The point at (100, 100) can be caught 4 pixels to its left but no longer at 5.
    EXPECT_EQ(hit({96, 104}), 0);
    EXPECT_EQ(hit({95, 104}), -1);
    EXPECT_EQ(hit({115, 90}), 0) << "on the label";
    EXPECT_EQ(left->picture().pixel(107, 83), qRgb(128, 80, 0));

    // With Shift held the point follows at a quarter of the mouse's way: 40 by 20 pixels move it
    // by 10 by 5, to [110/105]. The dash shows that the old error no longer counts once the point
    // has moved.
    Mouse fine = left->mouse(Qt::LeftButton, Qt::ShiftModifier);
    fine.press({100, 100});
    fine.move({101, 100});
    fine.move({140, 120});
    fine.release({140, 120});
    EXPECT_EQ(cell(0, 1) + cell(0, 3), "[110/105]-");

    // The dragged point is still selected, so the keys on the other canvas move its other end.
    // That end lies at x = 0 and stays there, while y goes from 60 to 61.
    QTest::keyClick(&right->canvas, Qt::Key_Left);
    QTest::keyClick(&right->canvas, Qt::Key_Down);
    EXPECT_EQ(cell(0, 2), "[0/61]");
}

TEST_F(KeypointEditor, MarkingTheOverlapRestoresADeletedLinkWithOrWithoutAGoodAlignment)
{
    // The second round starts from the link that the first one restored, this time with a large
    // error claimed for the present alignment.
    for (const double alignmentError : {0.1, 5.0}) {
        SCOPED_TRACE(alignmentError);
        engine->getLargestImgSet()->rmsError = alignmentError;
        open(0, 1);
        click("delLinkButton");
        ASSERT_EQ(pointCount(), 0);
        click("areaButton");
        // The area is drawn from top left to bottom right on one panel and from bottom right to
        // top left on the other, so the corner where a drag begins must not matter.
        left->drag({240, 10}, {395, 290});
        right->drag({160, 290}, {5, 10});
        ASSERT_GE(pointCount(), 6);
        click("alignButton");
        click("okButton");

        // After an alignment OK leaves this flag false, although the engine's link holds the new
        // points.
        EXPECT_FALSE(dialog->editsApplied);
        for (const auto& point : link(0, 1)->inliers)
            EXPECT_LT(trueError(*link(0, 1), point), 2);
        const auto yaw = [this](int image) { return engine->images[image]->projection.orientation.yaw; };
        EXPECT_NEAR(yaw(1) - yaw(0), 30, 1.5);
    }
}

TEST_F(KeypointEditor, TheBadPointButtonRemovesAnOutlierAndWearsOut)
{
    engine->cancelPreview();
    const auto good = link(0, 1)->inliers.front();
    // The outlier copies a good point and shifts its second end by 50 pixels, far beyond the 2
    // pixels allowed below.
    link(0, 1)->addInlier(good.x1, good.y1, good.x2 + 50, good.y2);
    open(0, 1);
    left->click({5, 5}); // an edit, so that the outlier's deviation gets computed
    // For a moment both panels show image 0. The click there must not join the image to itself,
    // which the check of link(0, 0) confirms further down.
    right->choose(0);
    right->click({9, 9});
    right->choose(1);

    // The engine's link is read next without pressing OK, so the removal has to arrive there right
    // away.
    click("removeBadButton");
    for (const auto& point : link(0, 1)->inliers)
        EXPECT_LT(trueError(*link(0, 1), point), 2);
    EXPECT_EQ(link(0, 0), nullptr);

    const QWidget& button = control<QWidget>(*dialog, "removeBadButton");
    click("removeBadButton");
    click("removeBadButton");
    EXPECT_FALSE(button.isEnabled());
    const int thinned = pointCount();
    click("newControlPointsButton");
    EXPECT_TRUE(button.isEnabled());
    EXPECT_GT(pointCount(), thinned);
}

TEST_F(KeypointEditor, TheLinkTableFillsItsWidthAfterEveryChange)
{
    open(0, 1);
    auto& links = control<QTableView>(*dialog, "linkView");
    // The extra 200 pixels leave room that the columns must take up. The gap is measured anew
    // after each change, and zero means that they reach the edge of the viewport.
    links.setFixedWidth(links.horizontalHeader()->length() + 200);
    settle();
    const auto gap = [&] { return links.viewport()->width() - links.horizontalHeader()->length(); };
    EXPECT_EQ(gap(), 0);
    click("newControlPointsButton");
    EXPECT_EQ(gap(), 0);
    click("removeBadButton");
    EXPECT_EQ(gap(), 0);
}

TEST_F(KeypointEditor, ThePanelsFollowTheirLinkWhenARealignmentDropsAnEarlierOne)
{
    engine->cancelPreview();
    engine->getPairsList().pairs.front()->inliers.clear();
    // This has to be a copy: the alignment drops the emptied first link, so the list changes and
    // the later links move up. Panels that held on to the old index would show another link's
    // points or none.
    const VxMatching::MatchingImgPair last = *engine->getPairsList().pairs.back();
    open(last.image1, last.image2);
    click("alignButton");
    EXPECT_EQ(pointCount(), std::ssize(last.inliers));
    EXPECT_GE(hit(left->at({last.inliers[0].x1, last.inliers[0].y1})), 0);
}

TEST_F(KeypointEditor, TheLinkSearchFindsADeletedLinkAgain)
{
    open(0, 1);
    click("delLinkButton");
    {
        // The handler is set up before the click because the message box runs inside it, and the
        // click returns only when the box is closed.
        const NextModal<QMessageBox> report([](QMessageBox& box) { box.accept(); });
        click("addImgLinksButton");
    }
    EXPECT_GE(pointCount(), 8);
}

// An index of -1, as findEdge() returns it for unlinked images, is a permitted argument: changes
// do nothing, counts are 0, and the model does not become modified. Other indices outside the
// range are treated as errors, as the next test shows.
TEST_F(KeypointEditor, TheModelLeavesEverythingAsItIsForAMissingLink)
{
    KeypointEditorMgr model(*engine);
    const int none = model.findEdge(0, 3);
    ASSERT_EQ(none, -1);
    EXPECT_EQ(model.addKeypoint(0, {}, 3, {}), -1);
    model.removeKeypoint(none, 0);
    model.removeEdgeIdx(none);
    model.setKeypointPosition(none, 0, 0, {});
    model.setKeypointSelected(none, 0, true);
    model.pickKeypoint(none, 0);
    EXPECT_EQ(model.numKeypoints(none), 0);
    EXPECT_EQ(model.getEdgeInfo(none).edge, -1);
    EXPECT_FALSE(model.getKeypointInfo(0, model.numKeypoints(0)));
    EXPECT_FALSE(model.modified);
}

TEST_F(KeypointEditor, StopsAtALinkOrPointThatDoesNotExist)
{
    // In this style each death test starts the test program afresh for its child process, which
    // suits a process that may have several threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    KeypointEditorMgr model(*engine);
    const int points = model.numKeypoints(0);
    ASSERT_GT(points, 0);
    // The failing call runs in a child process, so the model here keeps its points and the count
    // taken above holds to the end. The first invalid index is the count itself, and the third
    // argument of setKeypointPosition() may only be 0 or 1.
    EXPECT_DEATH(model.removeKeypoint(0, points), "precondition broken");
    EXPECT_DEATH(model.removeEdgeIdx(model.numEdges()), "precondition broken");
    EXPECT_DEATH(model.getEdgeInfo(-2), "precondition broken");
    EXPECT_DEATH(model.setKeypointPosition(model.numEdges(), 0, 0, {}), "precondition broken");
    EXPECT_DEATH(model.setKeypointPosition(0, 0, 2, {}), "precondition broken");
    EXPECT_DEATH(model.setKeypointSelected(0, -1, true), "precondition broken");
    EXPECT_DEATH(model.pickKeypoint(0, points), "precondition broken");
    // Here -1 as the point is allowed, unlike in setKeypointSelected() above.
    model.pickKeypoint(0, -1);
    model.removeKeypoint(0, points - 1);
    EXPECT_EQ(model.numKeypoints(0), points - 1);
}

} // namespace

TEST(KeypointEditorStrips, ShowThePicturesAlsoOfARenderedPanorama)
{
    const WindowServices services;
    SceneProject scene(ProcessingStep::rendered);
    KeypointEditorDialog dialog(nullptr, scene.engine, 0, 1);
    dialog.show();
    settle();
    for (const char* name : {"leftImgRow", "rightImgRow"}) {
        const QTableWidget& strip = control<QTableWidget>(dialog, name);
        ASSERT_EQ(strip.columnCount(), scene.engine.images.size()) << name;
        for (int i = 0; i < strip.columnCount(); ++i) {
            const QImage cell = strip.item(0, i)->icon().pixmap(strip.iconSize()).toImage();
            // The caption alone leaves the right half of the cell in the background colour.
            const QImage picture = cell.copy(cell.width() / 2, 0, cell.width() / 2, cell.height());
            // Sampling each fourth pixel in both directions is enough to tell a picture from a
            // plain background, which would give a single colour.
            std::set<QRgb> colours;
            for (int y = 0; y < picture.height(); y += 4)
                for (int x = 0; x < picture.width(); x += 4)
                    colours.insert(picture.pixel(x, y));
            EXPECT_GT(colours.size(), 3u) << name << " cell " << i;
        }
    }
}
