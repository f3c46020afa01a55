/*
 * Paints the icon list that the model gives as a cell's decoration and turns mouse events over
 * those icons into signals. Painting and hit testing both take their rectangles from getIconRects,
 * so an icon reacts exactly where it is drawn. The icon index in the signals is the position in
 * that list.
 */
#include "ui/batch/output_icons.h"

#include "ui/batch/item_table_model.h"
#include "ui/widgets/appearance/dpi_scale.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int iconSide = dpiScaled(24);
constexpr int gap = 4;

QList<QIcon> iconsOf(const QModelIndex& index)
{
    // An invalid index yields an empty list, and thus no rectangles to hit.
    return index.data(Qt::DecorationRole).value<QList<QIcon>>();
}

} // namespace

std::vector<QRect> MultiIconDelegate::getIconRects(const QRect& cell, const QModelIndex& index)
{
    std::vector<QRect> rects(iconsOf(index).size());
    // With an iconSide of 24, the second icon starts 4 + 28 = 32 pixels from the left edge of the
    // cell.
    for (int i = 0; i < std::ssize(rects); ++i)
        rects[i] = {cell.left() + gap + i * (iconSide + gap), cell.top() + (cell.height() - iconSide) / 2, iconSide,
                    iconSide};
    return rects;
}

void MultiIconDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem background = option;
    // Keeps the selection in its active colours when the window loses the focus.
    background.state |= QStyle::State_Active;
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &background, painter);

    const auto* model = qobject_cast<const ItemTableModel*>(index.model());
    const QList<QIcon> icons = iconsOf(index);
    const std::vector<QRect> rects = getIconRects(option.rect, index);
    painter->save();
    painter->setOpacity(model && model->projectSuccessfullySaved(index.row()) ? 1 : 0.5);
    // The list was fetched twice, here and in getIconRects, and each fetch may re-read the
    // project, so the two lengths can differ.
    for (int i = 0; i < std::min(icons.size(), int(rects.size())); ++i)
        icons[i].paint(painter, rects[i]);
    painter->restore();
}

QSize MultiIconDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return {iconsOf(index).size() * (iconSide + gap) + gap, iconSide + gap};
}

IconInteractionFilter::IconInteractionFilter(QAbstractItemView* view) : QObject(view), view_(view)
{
    // Without tracking, Qt sends moves only while a button is held, and hovering would go
    // unnoticed.
    view->viewport()->setMouseTracking(true);
    view->viewport()->installEventFilter(this);
}

bool IconInteractionFilter::eventFilter(QObject*, QEvent* event)
{
    const bool moved = event->type() == QEvent::MouseMove;
    if (moved || event->type() == QEvent::MouseButtonPress) {
        const QPoint position = static_cast<QMouseEvent*>(event)->pos();
        const QModelIndex index = view_->indexAt(position);
        const std::vector<QRect> rects = MultiIconDelegate::getIconRects(view_->visualRect(index), index);
        for (int i = 0; i < std::ssize(rects); ++i)
            if (rects[i].contains(position)) {
                moved ? emit iconHovered(index, i) : emit iconClicked(index, i);
                // Keeps the event from the view, so a press on an icon neither selects the row nor
                // starts a drag.
                return true;
            }
    }
    if (moved || event->type() == QEvent::Leave)
        emit iconHovered({}, -1);
    return false;
}
