/*
 * Shows lens groups and their images as a tree and turns the user's selecting, hovering and
 * clicking into signals. Changes made through the setters raise `updating_` while they run, and
 * the handlers for selection, current row and expansion look at it before they act. Links are
 * found by asking the delegate about the cell under the mouse. The delegate holds which link is
 * hovered, this view which one was pressed, and a click counts only when press and release find
 * the same link.
 */
#include "ui/image_manager/image_tree.h"

#include "ui/image_manager/cell_delegate.h"
#include "ui/image_manager/cell_texts.h"
#include "ui/preview/raster/editor_colors.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace {

// The hover rules replace only the picture; the plain rules still match then and go on suppressing
// the border image.
constexpr auto branchStyle = R"(
QTreeView::branch:has-children:closed { border-image: none; image: url(:/treeBranch/BMPS/png/branchClosed.png); }
QTreeView::branch:has-children:open { border-image: none; image: url(:/treeBranch/BMPS/png/branchOpen.png); }
QTreeView::branch:has-children:closed:hover { image: url(:/treeBranch/BMPS/png/branchClosedHover.png); }
QTreeView::branch:has-children:open:hover { image: url(:/treeBranch/BMPS/png/branchOpenHover.png); }
)";

} // namespace

IMTreeWidget::IMTreeWidget(QWidget* parent)
    : QTreeView(parent), model_(new IMTreeModel(this)), delegate_(new IMPropsDelegate(this))
{
    setModel(model_);
    setItemDelegate(delegate_);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ExtendedSelection);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setAllColumnsShowFocus(true);
    setExpandsOnDoubleClick(false);
    // Without tracking, move events would come only while a button is down, and links could not
    // react to hovering.
    setMouseTracking(true);
    setStyleSheet(branchStyle);
    applyEditorColors();
    // Opened rows may hold wider texts. During setRows() this is skipped, so its caller has to fit
    // the columns.
    connect(this, &QTreeView::expanded, this, [this] {
        if (!updating_)
            fitColumns();
    });
}

void IMTreeWidget::applyEditorColors()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(vlx::EditorColors::view_background));
    colours.setColor(QPalette::Highlight, QColor(vlx::EditorColors::selected_item));
    setPalette(colours);
}

void IMTreeWidget::setRows(std::vector<IMTreeModel::GroupRow> groups)
{
    // Puts back the former value, not simply false, on every way out, so guarded calls can nest.
    const QScopedValueRollback quiet(updating_, true);
    // False means that the same images stand in the same places. The model was not reset then, so
    // spans, open groups and selection are still there.
    if (!model_->setRows(std::move(groups)))
        return;
    for (int group = 0; group < model_->rowCount(); ++group)
        setFirstColumnSpanned(group, {}, true);
    expandAll();
}

void IMTreeWidget::fitColumns()
{
    int lastColumn = 0, total = 0;
    // A stretched last section is as wide as the room left over, not as its contents, and would
    // spoil the total.
    header()->setStretchLastSection(false);
    for (int column = 0; column < IMTreeModel::columns; ++column) {
        if (!isColumnHidden(column)) {
            resizeColumnToContents(column);
            total += columnWidth(column);
            lastColumn = column;
        }
    }
    // A group's row spans all columns and counts for none of them.
    int widestGroup = 0;
    for (int group = 0; group < model_->rowCount(); ++group)
        widestGroup = std::max(widestGroup, indentation() + sizeHintForIndex(model_->index(group, 0)).width());
    // The last visible column takes what the widest group lacks: with columns of 300 pixels in
    // total and a group of 360, it grows by 60.
    setColumnWidth(lastColumn, columnWidth(lastColumn) + std::max(0, widestGroup - total));
    header()->setStretchLastSection(true);
}

std::vector<int> IMTreeWidget::selectedImages() const
{
    std::vector<int> images;
    for (const QModelIndex& row : selectionModel()->selectedRows())
        images.push_back(model_->imageAt(row));
    // The selection model gives rows in the order of its ranges; selectImages() compares against a
    // sorted list.
    std::ranges::sort(images);
    return images;
}

bool IMTreeWidget::selectImages(const std::vector<int>& images)
{
    QItemSelection selection;
    std::vector<int> listed;
    for (const int image : images) {
        // Images that are not listed drop out here, so they cannot make the comparison below see a
        // change.
        if (const QModelIndex row = model_->indexOfImage(image); row.isValid()) {
            selection.select(row, row);
            listed.push_back(image);
        }
    }
    std::ranges::sort(listed);
    // The window echoes what the user selects; setting that again would break off a selection by dragging.
    if (listed == selectedImages())
        return false;
    const QScopedValueRollback quiet(updating_, true);
    // The ranges cover the first column only. The Rows flag widens them to whole rows, which
    // selectedRows() requires.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

bool IMTreeWidget::setCurrentImage(int image)
{
    if (image == currentImage())
        return false;
    const QScopedValueRollback quiet(updating_, true);
    // NoUpdate leaves the selection alone. An image that is not listed gives an invalid index, and
    // then no row is current.
    selectionModel()->setCurrentIndex(model_->indexOfImage(image), QItemSelectionModel::NoUpdate);
    return true;
}

void IMTreeWidget::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    if (!updating_)
        emit imagesSelected();
}

void IMTreeWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    // Sends -1 when a group becomes current.
    if (!updating_)
        emit currentImageChanged(model_->imageAt(current));
}

QString IMTreeWidget::linkAt(QPoint position) const
{
    const QModelIndex cell = indexAt(position);
    QStyleOptionViewItem option = viewOptions();
    option.rect = visualRect(cell);
    // The rectangle of a row that spans all columns takes no account of scrolling.
    if (IMTreeModel::isGroup(cell))
        option.rect.translate(-horizontalOffset(), 0);
    option.widget = this;
    return cell.isValid() && isEnabled() ? delegate_->linkAt(option, cell, position) : QString();
}

void IMTreeWidget::hover(const QModelIndex& cell, const QString& link)
{
    // Nothing to do while the mouse stays off links or within one link. The same target in another
    // cell does count as a change.
    if (link == delegate_->hoveredLink && (link.isEmpty() || cell == delegate_->hoveredCell))
        return;
    // The new state is stored before any signal goes out. Moving straight from one link to another
    // first reports the old cell with an empty link, then the new cell with its link.
    const QModelIndex left = std::exchange(delegate_->hoveredCell, link.isEmpty() ? QModelIndex() : cell);
    delegate_->hoveredLink = link;
    if (left.isValid())
        emit linkHovered(left, {});
    if (!link.isEmpty())
        emit linkHovered(cell, link);
    // Only active links get the hand, by the same test that decides whether a click is signalled.
    viewport()->setCursor(isActiveLink(link) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    viewport()->update();
}

void IMTreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    QTreeView::mouseMoveEvent(event);
    hover(indexAt(event->pos()), linkAt(event->pos()));
}

void IMTreeWidget::mousePressEvent(QMouseEvent* event)
{
    // Looked up before the base class handles the press and may change the view. Any other button
    // clears it, so its release activates nothing.
    pressedLink_ = event->button() == Qt::LeftButton ? linkAt(event->pos()) : QString();
    // Making a half-hidden cell current would scroll its link away from under the mouse.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(scrolls && pressedLink_.isEmpty());
    QTreeView::mousePressEvent(event);
    setAutoScroll(scrolls);
}

void IMTreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    // Taken out whatever happens next, so one press can activate a link once at most.
    const QString link = std::exchange(pressedLink_, {});
    if (isActiveLink(link) && link == linkAt(event->pos()))
        emit itemLinkActivated(indexAt(event->pos()), link);
}

bool IMTreeWidget::viewportEvent(QEvent* event)
{
    // No move event follows once the mouse is outside, so the last link would stay hovered.
    if (event->type() == QEvent::Leave)
        hover({}, {});
    return QTreeView::viewportEvent(event);
}
