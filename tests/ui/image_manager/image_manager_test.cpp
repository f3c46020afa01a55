/*
 * Runs the image manager inside a main window with a four-image project and compares the tree with
 * the project after changes from either side. The fixture imports the images, advances the project
 * to the wanted step, forms two lens groups and opens the manager; tests then act through project
 * calls or through mouse events on the tree's viewport. Cells hold HTML, so texts are reduced to
 * plain text before they are compared. Image numbers are positions in the project and change when
 * images are moved, whereas listing() identifies images by their file names.
 */
#include "formats/exif/exif_info.h"
#include "geometry/photometric/exposure_correction.h"
#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "support/background_preview.h"
#include "support/main_window.h"
#include "support/modal.h"
#include "support/mouse.h"
#include "ui/image_manager/cell_texts.h"
#include "ui/image_manager/image_manager.h"
#include "ui/image_manager/image_tree.h"
#include "ui/lenses/lens_parameters_dialog.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMainWindow>
#include <QPointer>
#include <QTextDocumentFragment>

namespace vlx::test {
namespace {

using Indices = std::vector<int>;

QString plainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

/// Four images; the second and the fourth form a lens group of their own.
class ImageManager : public ::testing::Test {
protected:
    // The groups are changed directly in the images, so the manager is told to rearrange its rows
    // afterwards. The preview is cancelled before that change and again at the end, because the
    // steps in between may have started another one.
    void open(ProcessingStep step)
    {
        window.import(row({.width = 400, .height = 300, .hfov = 50}, 4, 30));
        window.advanceTo(step);
        stopPreview();
        for (const int image : {1, 3})
            images()[image]->stitchParams.alignGroup = 1;
        window.project().showImageManager();
        window.project().rearrangeImageManagerItems();
        settle();
        stopPreview();
    }

    /// The tests change the images directly, which a preview still rendering in the background would be reading.
    void stopPreview() { window.project().multiRow()->cancelPreview(); }

    // The container is const but holds pointers, so tests can still modify the images themselves.
    const InputImages& images() { return window.project().panorama()->images; }
    IMTreeWidget& tree() { return control<IMTreeWidget>(*window.project().imageManager(), "imageTree"); }
    // Takes the image's current position in the project and finds its row in whichever group it
    // belongs to.
    QModelIndex cell(int image, int column) { return tree().rows().indexOfImage(image).siblingAtColumn(column); }
    QString textOf(const QModelIndex& index) { return plainText(index.data().toString()); }

    /// The digits in the file names, as in "02|13".
    std::string listing()
    {
        QStringList groups;
        const IMTreeModel& rows = tree().rows();
        for (int group = 0; group < rows.rowCount(); ++group) {
            groups << QString();
            for (int row = 0; row < rows.rowCount(rows.index(group, 0)); ++row)
                groups.back() +=
                    textOf(rows.index(row, IMTreeModel::fileColumn, rows.index(group, 0))).section("photo", 1).left(1);
        }
        return groups.join('|').toStdString();
    }

    /// Scrolls sideways until the link can be seen.
    QPoint findLink(const QModelIndex& index, const QString& link)
    {
        for (int column = 0; column < IMTreeModel::columns; ++column) {
            tree().scrollTo(cell(0, column));
            const QRect area = tree().visualRect(index) & tree().viewport()->rect();
            for (int y = area.top(); y < area.bottom(); y += 7)
                for (int x = area.left(); x < area.right(); x += 20)
                    if (tree().linkAt({x, y}) == link)
                        return {x, y};
        }
        throw std::logic_error("no link " + link.toStdString());
    }

    MainWindow window;
};

TEST_F(ImageManager, RowsAndSelectionFollowTheProjectAndBack)
{
    open(ProcessingStep::imagesLoaded);
    // Checks the model's signals and indexes during each change below and aborts on the first
    // inconsistency.
    const QAbstractItemModelTester tester(&tree().rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    MDIChildWin& project = window.project();
    EXPECT_EQ(listing(), "02|13");

    project.selectImages({0, 1, 3});
    EXPECT_EQ(tree().selectedImages(), (Indices{0, 1, 3}));
    EXPECT_EQ(project.edit()->selected(), 3);

    Mouse(tree().viewport()).click(tree().visualRect(cell(2, 0)).center());
    // With Ctrl held, the second click adds to the selection. Image 1 becomes the current one as
    // it was clicked last, although the selection is reported in ascending order.
    Mouse(tree().viewport(), Qt::LeftButton, Qt::ControlModifier).click(tree().visualRect(cell(1, 0)).center());
    Indices selected;
    project.edit()->getSelected(selected);
    EXPECT_EQ(selected, (Indices{1, 2}));
    EXPECT_EQ(project.edit()->currentIndex(), 1);

    // Photos 1 and 2 move ahead of photo 0, so the project order becomes 1, 2, 0, 3. Split by lens
    // group this reads "20|13", and the selection now sits at positions 0 and 1.
    project.moveLeft();
    EXPECT_EQ(listing(), "20|13");
    EXPECT_EQ(tree().selectedImages(), (Indices{0, 1}));
    project.deleteSelected();
    EXPECT_EQ(listing(), "0|3");

    const QPointer<ImageManageWidget> dock = project.imageManager();
    dock->close();
    settle();
    EXPECT_FALSE(project.isImageManagerVisible());
    // The pointer turns null once the widget is destroyed, so this shows that closing deletes the
    // dock instead of merely hiding it.
    EXPECT_TRUE(dock.isNull());
}

TEST_F(ImageManager, MovingAnImageStopsThePreviewThatLooksItUp)
{
    // A shooting grid places the images, and the preview shows them, while they may still be reordered.
    open(ProcessingStep::imagesLoaded);
    MDIChildWin& project = window.project();
    GridAlign& grid = project.panorama()->gridAlign;
    grid.setGridEnabled(true);
    grid.proposeGrid(4, 50, 38);
    project.panorama()->updateConnectedImagesFromGrid();
    project.selectImages({3});
    // Each round starts a rendering and reorders the images at once, without stopPreview(), so
    // moveLeft() itself has to deal with the running preview. Three moves take photo 3 to the
    // front, giving the order 3, 0, 1, 2 and the listing "02|31".
    for (int round = 0; round < 3; ++round) {
        renderInBackground(*project.multiRow());
        project.moveLeft();
    }
    stopPreview();
    EXPECT_EQ(listing(), "02|31");
}

TEST_F(ImageManager, ARenderedFullCircleKeepsItsLastImage)
{
    open(ProcessingStep::rendered);
    // The flag is set by hand on a project that was not taken as a full circle; after the
    // rearrangement photo 3 must still be listed in its group.
    window.project().panorama()->options.config.is360 = true;
    window.project().rearrangeImageManagerItems();
    EXPECT_EQ(listing(), "02|13");
}

TEST_F(ImageManager, ColumnsFollowTheChoiceAndACheckBoxActsOnTheSelection)
{
    open(ProcessingStep::aligned);
    PanoramaStatus& status = window.project().panorama()->status;
    const auto shownColumns = [&] {
        Indices columns;
        for (int column = 0; column < IMTreeModel::columns; ++column)
            if (!tree().isColumnHidden(column))
                columns.push_back(column);
        return columns;
    };
    // For a box that is not editable, setCurrentText() selects the item with exactly this text and
    // does nothing if there is none, so the test depends on the German wording.
    control<QComboBox>(*window.project().imageManager(), "columnsBox").setCurrentText("Ausrichtung und Belichtung");
    EXPECT_EQ(shownColumns(), (Indices{0, 3, 4, 5}));
    EXPECT_EQ(globalConfig.imageManagerACategories, 6);
    EXPECT_EQ(globalConfig.imageManagerPCategories, 1);

    // With selective alignment on and each image set to automatic, column 4 disappears while the
    // others chosen above stay.
    status.alignFlags = PanoramaStatus::selectiveAlignment;
    for (InputImage* image : images())
        image->stitchParams.enableAlignAutomatic(true);
    window.project().rearrangeImageManagerItems();
    EXPECT_EQ(shownColumns(), (Indices{0, 3, 5}));

    window.project().selectImages({1, 2, 3});
    const QRect box = tree().visualRect(cell(2, IMTreeModel::alignmentColumn));
    // The click lands 8 pixels from the cell's left edge, on the check box of image 2. Images 1
    // and 3 are only selected, yet they must lose their check mark too; image 0 is outside the
    // selection and keeps it.
    Mouse(tree().viewport()).click({box.left() + 8, box.center().y()});
    for (int image = 0; image < 4; ++image) {
        EXPECT_EQ(images()[image]->stitchParams.alignAutomatic(), image == 0);
        EXPECT_EQ(cell(image, IMTreeModel::alignmentColumn).data(Qt::CheckStateRole),
                  image == 0 ? Qt::Checked : Qt::Unchecked);
    }
    EXPECT_FALSE(status.lensSettingsChanged);
}

TEST_F(ImageManager, LinksRevealCoefficientsAndLeadToTheirOwnGroupAndImage)
{
    open(ProcessingStep::aligned);
    Mouse mouse(tree().viewport());
    const QModelIndex group = tree().rows().index(1, 0);
    // The link is found in the heading row of the second group, not in a row of an image.
    const QPoint lensLink = findLink(group, "lens");
    // Hovering over the link switches the heading to the coefficients, and leaving it brings the
    // ordinary caption back.
    mouse.move(lensLink);
    EXPECT_TRUE(textOf(group).contains("...["));
    mouse.move({1, 1});
    EXPECT_TRUE(textOf(group).contains("Objektiv-Parameter"));

    {
        // The dialog is modal, so its handler is set up before the click that opens it.
        NextModal<LensParametersDialog> user([](QDialog& dialog) {
            control<QDoubleSpinBox>(dialog, "hfovEdit").setValue(70);
            dialog.accept();
        });
        mouse.click(lensLink);
    }
    EXPECT_NEAR(images()[3]->projection.orientation.fov, 70, 1e-6);
    // The other group must not take the 70 degrees. The wide tolerance leaves room for the
    // alignment, which need not arrive at exactly 50.
    EXPECT_NEAR(images()[2]->projection.orientation.fov, 50, 5);
    EXPECT_TRUE(textOf(group).contains("70.00°"));

    mouse.click(findLink(cell(3, IMTreeModel::alignmentColumn), "yaw"));
    settle();
    ASSERT_EQ(window.project().editMode(), tPanoEditMode::alignment);
    // The current index counts connected images, not project images, so the two are compared by
    // pointer.
    EXPECT_EQ(window.project().multiRow()->connectedImages.at(window.project().edit()->currentIndex()), images()[3]);
    EXPECT_FALSE(window.project().imageManager()->isVisible());
}

TEST_F(ImageManager, TextsShowKnownValuesAndTakeNoMarkupFromFiles)
{
    open(ProcessingStep::aligned);
    const PanoramaBase& panorama = *window.project().panorama();
    const CellContext aligned{.aligned = true};
    InputImage& image = *images()[0];
    // Without metadata the labels stay and dashes take the place of the values.
    EXPECT_EQ(plainText(getImgPropertiesHTML(getImageInformation(panorama, 0))).simplified(), "Belichtung - ISO -");

    image.metadata.init();
    const auto addRatio = [&](int tag, unsigned numerator, unsigned denominator) {
        // The unnamed words are zero. A ratio uses the first two, so 56 and 10 give f / 5.6; the
        // ISO entry has 0 as its second word and must still read 200, so it cannot be treated as a
        // quotient.
        const unsigned words[6]{numerator, denominator};
        image.metadata.exif->addExifTag(tag, "", "", words);
    };
    addRatio(ExifTag::exposureTime, 1, 250);
    addRatio(ExifTag::fNumber, 56, 10);
    addRatio(ExifTag::isoSpeed, 200, 0);
    image.projection.orientation = {123.456, -7, 0.5, 50};
    image.projection.exposure->reset();
    // The factors for red and blue are shown as powers of two: 0.5 is -1 EV and 2 is +1 EV.
    image.projection.exposure->setManualWhiteBalance({0.5, 1, 2});
    // Gives image 0 a size of 8 x 6, unlike the 400 x 300 of image 2, which is why their group
    // below has no common size.
    image.fullImage = std::make_unique<PanoImage>(8, 6, tPixelType::rgba16);

    ImageInformation information = getImageInformation(panorama, 0);
    EXPECT_EQ(plainText(getImgPropertiesHTML(information)).simplified(), "Belichtung 1/250 s bei f / 5.6 ISO 200");
    EXPECT_EQ(plainText(getImgYPRHTML(information, aligned)).simplified(), "123.46° -7.00° 0.50°");
    EXPECT_EQ(plainText(getImgExposureDataHTML(information, aligned)).simplified(),
              "Belichtung 0.00 EV Weißabgleich (R/B) -1.00 EV +1.00 EV");
    EXPECT_EQ(information.depth, "16 Bit/Kanal (integer)");
    EXPECT_EQ(getGroupInformation(panorama, {0, 2}).size, "variabel");
    EXPECT_EQ(getGroupInformation(panorama, {1, 3}).size, "400 x 300 Pixel");

    // The name contains a tag, a QString::arg() placeholder and an entity. It comes back unchanged
    // from the conversion to plain text only if it was escaped exactly once and no later arg()
    // call filled the %1.
    information.fileName = "<a href=\"lens\">%1</a>&amp;.jpg";
    EXPECT_TRUE(plainText(getImgFileHTML(information)).contains(information.fileName));
    EXPECT_TRUE(plainText(getTooltip(information)).contains(information.fileName));
}

} // namespace
} // namespace vlx::test
