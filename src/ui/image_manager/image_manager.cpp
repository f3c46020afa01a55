/*
 * Fills a dock with a panorama's images, grouped by lens, and keeps it in step with its project
 * window. Most changes end in rearrangeItems, which first settles whether alignment results are
 * shown and then rebuilds rows, columns, optimise button, selection and current image from the
 * panorama. A hidden dock skips that work, and its show event catches up. What the user does in
 * the tree travels the other way, through the report methods to the project window, which is then
 * repainted. Column, thumbnail and dock sizes also reach the program's settings, provided the dock
 * belongs to the active view.
 */
#include "ui/image_manager/image_manager.h"

#include "model/engine/panorama_base.h"
#include "model/project/current_image.h"
#include "model/project/editor_helper.h"
#include "ui/image_manager/cell_texts.h"
#include "ui/preview/raster/editor_colors.h"
#include "ui/services/project_host.h"
#include "ui/services/project_view.h"
#include "ui/source_view/thumb_image.h"
#include "ui/widgets/appearance/dpi_scale.h"
#include "ui_image_manager.h"

#include <QCloseEvent>
#include <QMainWindow>

#include <numeric>

using namespace vlx;

namespace {

/// By the entries of the column box.
constexpr std::array<int, 7> categoryChoices{propertiesCategory,
                                             alignmentCategory,
                                             exposureCategory,
                                             propertiesCategory | alignmentCategory,
                                             propertiesCategory | exposureCategory,
                                             alignmentCategory | exposureCategory,
                                             propertiesCategory | alignmentCategory | exposureCategory};

// Each step doubles the side: 0, 1 and 2 give 32, 64 and 128 before the DPI scaling. The value is
// used as a shift count, so it must not be negative; the constructor clamps the stored setting for
// that reason.
QSize iconSizeOf(int thumbSize)
{
    constexpr int smallestSide = 32;
    const int side = dpiScaled(smallestSide << thumbSize);
    return {side, side};
}

QImage picture(const PanoramaBase& panorama, const PanoImage* thumbnail, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    createThumbImage(panorama.colorManagement.get(), thumbnail, image, QColor(EditorColors::view_background).rgb());
    return image;
}

} // namespace

// The order matters: setupUi creates the widgets that the build methods fill, and buildThumbMenu
// reads the clamped thumbSize_ to tick its entry. setPanorama runs before the signals are
// connected, so the initial setup is not reported as a choice of the user.
ImageManageWidget::ImageManageWidget(ProjectView* window, PanoramaBase* panorama)
    : ui_(std::make_unique<Ui_imageManageWidget>()), window_(window),
      categoriesBeforeAlignment_(globalConfig.imageManagerPCategories),
      categoriesAfterAlignment_(globalConfig.imageManagerACategories),
      thumbSize_(std::clamp(globalConfig.imageManagerThumbSize, 0, 2))
{
    ui_->setupUi(this);
    buildToolBar();
    buildThumbMenu();
    buildOptimizeMenu();
    setPanorama(panorama);

    IMTreeWidget* tree = ui_->imageTree;
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this, &ImageManageWidget::showContextMenu);
    connect(tree, &IMTreeWidget::imagesSelected, this, &ImageManageWidget::reportSelection);
    connect(tree, &IMTreeWidget::currentImageChanged, this, &ImageManageWidget::reportCurrentImage);
    connect(tree, &IMTreeWidget::linkHovered, this, &ImageManageWidget::showHoveredLink);
    connect(tree, &IMTreeWidget::itemLinkActivated, this, &ImageManageWidget::onItemLinkActivated);
    connect(&tree->rows(), &IMTreeModel::checkStateChanged, this, &ImageManageWidget::onCheckStateChanged);
    connect(ui_->columnsBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ImageManageWidget::chooseCategories);
    // The area is NoDockWidgetArea when the dock belongs to no side. Skipping it keeps the last
    // real side in the settings.
    connect(this, &QDockWidget::dockLocationChanged, [](Qt::DockWidgetArea area) {
        if (area != Qt::NoDockWidgetArea)
            globalConfig.imageManagerDockArea = area;
    });
}

ImageManageWidget::~ImageManageWidget() = default;

// A null panorama is allowed and counts as a single row. The old rows are cleared here because
// rearrangeItems returns early for a null panorama or a hidden dock, and would then leave rows of
// the previous engine standing.
void ImageManageWidget::setPanorama(PanoramaBase* panorama)
{
    panorama_ = panorama;
    const bool multiRow = panorama && panorama->isMultiRow();
    ui_->imageTree->rows().setSingleRow(!multiRow);
    ui_->bottomWidget->setVisible(multiRow);
    ui_->actionSelectiveParameters->setVisible(multiRow);
    ui_->imageTree->setRows({});
    rearrangeItems();
}

void ImageManageWidget::updateFeatures(tPanoEditMode mode)
{
    // Showing the dock fills it anyway.
    const bool wasVisible = isVisible();
    // For a dock that was hidden, this call leads to showEvent and so to rearrangeItems. The
    // visibility is noted beforehand so that the rows are not built twice.
    setVisible(mode == tPanoEditMode::none || mode == tPanoEditMode::imageSelection);
    if (wasVisible)
        rearrangeItems();
}

// Needs a panorama. It reads the aligned_ that rearrangeItems last stored, not the panorama's
// present state, so texts renewed singly stay consistent with the other rows.
CellContext ImageManageWidget::cellContext() const
{
    return {panorama_->panoType(), aligned_, aligned_ ? categoriesAfterAlignment_ : categoriesBeforeAlignment_};
}

// Builds a complete row from the panorama's present state and changes nothing itself. The index
// must be valid, as it is used unchecked. The entries of row.html follow the order of the model's
// columns, the first of which has no text for an image.
IMTreeModel::ImageRow ImageManageWidget::imageRow(int index) const
{
    const InputImage& image = *panorama_->images[index];
    const ImageInformation information = getImageInformation(*panorama_, index);
    const CellContext context = cellContext();

    IMTreeModel::ImageRow row;
    row.image = index;
    row.icon = picture(*panorama_, image.thumbnailImage.get(), iconSizeOf(thumbSize_));
    // The tooltip shows the thumbnail in its own full size, whereas the icon is fitted to the
    // chosen one. Without a thumbnail the tooltip has no picture.
    if (const PanoImage* thumbnail = image.thumbnailImage.get())
        row.tipPicture = picture(*panorama_, thumbnail, {thumbnail->width(), thumbnail->height()});
    row.tipText = getTooltip(information);
    row.html = {QString(),
                getImgFileHTML(information),
                getImgPropertiesHTML(information),
                getImgYPRHTML(information, context),
                getImgViewpointDataHTML(information, context),
                getImgExposureDataHTML(information, context)};

    // A single row gets no feature flags, so its alignment and exposure entries are left
    // untouched. The viewpoint entry is filled in every case; updateColumns decides whether its
    // column can be seen.
    const int features = panorama_->isMultiRow() ? panorama_->status.alignFlags : 0;
    row.checked[IMTreeModel::viewpointColumn] = image.stitchParams.alignViewpointCorrection();
    if (features & PanoramaStatus::selectiveAlignment)
        row.checked[IMTreeModel::alignmentColumn] = image.stitchParams.alignAutomatic();
    if (features & PanoramaStatus::selectiveExposure)
        row.checked[IMTreeModel::exposureColumn] = image.stitchParams.exposureAutomatic();
    return row;
}

QString ImageManageWidget::groupText(const std::vector<int>& members, const QString& hoveredLink) const
{
    return getGroupPropertiesHTML(getGroupInformation(*panorama_, members), cellContext(), hoveredLink);
}

void ImageManageWidget::rearrangeItems()
{
    // A hidden dock catches up when it is shown.
    if (!panorama_ || !isVisible())
        return;
    // Must come before any row is built: imageRow and groupText take the set of categories and the
    // form of the texts from aligned_.
    aligned_ = showsAlignment(*panorama_);
    std::vector<IMTreeModel::GroupRow> groups;
    for (const std::vector<int>& members : listedImages(*panorama_)) {
        IMTreeModel::GroupRow& group = groups.emplace_back();
        group.html = groupText(members);
        for (const int image : members)
            group.images.push_back(imageRow(image));
    }
    ui_->imageTree->setIconSize(iconSizeOf(thumbSize_));
    ui_->imageTree->setRows(std::move(groups));
    updateColumns();
    updateOptimizeButton();

    // The selection and the current image are restored last, since they refer to the rows that
    // setRows has just replaced. Both are read from the project, not from the tree.
    std::vector<int> selected;
    window_->edit()->getSelected(selected);
    selectImages(selected);
    setFocus(vlx::currentImage(*window_->project()));
}

// A position that yields no image gives a negative index and is ignored, as is a missing panorama.
void ImageManageWidget::updateImageItem(int group, int position)
{
    if (const int image = panorama_ ? panorama_->indexFromAlignGroupAndImage(group, position) : -1; image >= 0)
        ui_->imageTree->rows().setImageRow(imageRow(image));
}

void ImageManageWidget::showHoveredLink(const QModelIndex& cell, const QString& link)
{
    if (!IMTreeModel::isGroup(cell) || window_->operationRunning)
        return;
    // The groups are listed afresh, so the row is checked against their number in case the
    // panorama has changed since the rows were built. Only the hovered group's text is replaced.
    if (const std::vector<std::vector<int>> groups = listedImages(*panorama_); cell.row() < std::ssize(groups))
        ui_->imageTree->rows().setGroupText(cell.row(), groupText(groups[cell.row()], link));
}

void ImageManageWidget::updateColumns()
{
    const int categories = cellContext().categories;
    const bool viewpoint =
        panorama_->isMultiRow() && (panorama_->status.alignFlags & PanoramaStatus::viewpointCorrection);
    // For each column, the categories that make it visible. With the viewpoint correction off, its
    // entry is 0, which shares no bit with any set, so the column stays hidden whatever is chosen.
    const std::array<int, IMTreeModel::columns> shownWith{0,
                                                          propertiesCategory,
                                                          propertiesCategory,
                                                          alignmentCategory,
                                                          viewpoint ? propertiesCategory | alignmentCategory : 0,
                                                          exposureCategory};
    for (int column = IMTreeModel::fileColumn; column < IMTreeModel::columns; ++column)
        ui_->imageTree->setColumnHidden(column, !(categories & shownWith[column]));
    ui_->imageTree->fitColumns();

    // Without the blocker, setting the box would call chooseCategories, which stores the choice
    // and rebuilds the rows, and so leads back here. A set that is not among the entries leaves
    // the box as it is.
    const QSignalBlocker quiet(ui_->columnsBox);
    if (const auto choice = std::ranges::find(categoryChoices, categories); choice != categoryChoices.end())
        ui_->columnsBox->setCurrentIndex(int(choice - categoryChoices.begin()));
}

void ImageManageWidget::updateOptimizeButton()
{
    QFont font = ui_->optimizeButton->font();
    font.setBold(panorama_->status.lensSettingsChanged);
    ui_->optimizeButton->setFont(font);
    ui_->optimizeButton->setEnabled(aligned_);
}

// Several projects can each have a dock, so the settings follow the one whose window is the active
// view.
bool ImageManageWidget::isInUse() const
{
    return isVisible() && projectHost() && projectHost()->activeView() == window_;
}

void ImageManageWidget::chooseCategories(int entry)
{
    // The box reports -1 when it has no current entry; that is taken as the first one. The choice
    // is kept separately for the time before and after the alignment, so each state returns to its
    // own columns.
    const int categories = categoryChoices[std::max(entry, 0)];
    (aligned_ ? categoriesAfterAlignment_ : categoriesBeforeAlignment_) = categories;
    if (isInUse())
        (aligned_ ? globalConfig.imageManagerACategories : globalConfig.imageManagerPCategories) = categories;
    rearrangeItems();
}

void ImageManageWidget::chooseThumbSize(int size)
{
    thumbSize_ = size;
    if (isInUse())
        globalConfig.imageManagerThumbSize = size;
    rearrangeItems();
}

// A dock at the left or right has a width of its own, one at the top or bottom a height, so just
// that measure is kept. The height is that of the content, without the title bar.
void ImageManageWidget::storeSize()
{
    const auto* host = qobject_cast<QMainWindow*>(parentWidget());
    if (!host || !isInUse())
        return;
    const Qt::DockWidgetArea area = host->dockWidgetArea(this);
    if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)
        globalConfig.imageManagerWidth = width();
    else if (area != Qt::NoDockWidgetArea)
        globalConfig.imageManagerHeight = widget()->height();
}

void ImageManageWidget::selectAll()
{
    std::vector<int> all(panorama_ ? panorama_->images.size() : 0);
    std::iota(all.begin(), all.end(), 0);
    selectImages(all);
}

void ImageManageWidget::deselectAll()
{
    selectImages({});
    setFocus(-1);
}

bool ImageManageWidget::selectImages(const std::vector<int>& images)
{
    return ui_->imageTree->selectImages(images);
}

bool ImageManageWidget::setFocus(int image)
{
    return ui_->imageTree->setCurrentImage(std::max(image, -1));
}

int ImageManageWidget::getFocus() const
{
    return isVisible() ? ui_->imageTree->currentImage() : -1;
}

void ImageManageWidget::reportSelection()
{
    window_->edit()->selectImages(ui_->imageTree->selectedImages());
    window_->repaintPano();
    projectHost()->UpdateControls();
}

void ImageManageWidget::reportCurrentImage(int image)
{
    // Setting the focus from the project can come back as a change of the tree's current row.
    // Stopping when the project already has this image avoids a needless repaint.
    if (image == vlx::currentImage(*window_->project()))
        return;
    vlx::setCurrentImage(*window_->project(), image);
    if (window_->multiRow() && vlx::PanoInterface->toolboxVisible())
        vlx::PanoInterface->toolboxUpdate();
    window_->repaintPano();
    projectHost()->UpdateControls();
}

void ImageManageWidget::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. The dock was not hidden by the program then, so its rows need no rebuilding.
    if (event->spontaneous())
        return;
    ui_->imageTree->applyEditorColors();
    rearrangeItems();
}

void ImageManageWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
    // Hiding deletes the dock, whose close button is still handling its click.
    const auto hide = [window = window_] {
        // The window is captured by value, not through this dock, because the dock no longer
        // exists once hideImageManager has run. The queued call is bound to the window's widget
        // and is dropped if that is destroyed first.
        window->hideImageManager();
        projectHost()->UpdateControls();
    };
    QMetaObject::invokeMethod(window_->widget(), hide, Qt::QueuedConnection);
}

void ImageManageWidget::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    storeSize();
}
