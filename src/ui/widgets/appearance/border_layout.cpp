/*
 * Arranges items along the four edges of a rectangle and gives what remains to the centre. Both
 * ways of adding end in add(), which owns the items through entries_ in insertion order, and that
 * order decides which of two items on the same edge lies further out. setGeometry() shrinks one
 * rectangle from item to item, while calculateSize() serves both the minimum and the preferred
 * size.
 */
#include "ui/widgets/appearance/border_layout.h"

CLayout::CLayout(QWidget* parent, int margin, int spacing) : QLayout(parent)
{
    setContentsMargins(margin, margin, margin, margin);
    setSpacing(spacing);
}

CLayout::CLayout(int spacing)
{
    setSpacing(spacing);
}

void CLayout::addWidget(QWidget* widget, Position position)
{
    addChildWidget(widget);
    add(new QWidgetItem(widget), position);
}

void CLayout::add(QLayoutItem* item, Position position)
{
    entries_.push_back({std::unique_ptr<QLayoutItem>(item), position});
    invalidate();
}

QLayoutItem* CLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? entries_[index].item.get() : nullptr;
}

QLayoutItem* CLayout::takeAt(int index)
{
    if (!itemAt(index))
        return nullptr;
    // Ownership passes to the caller here, so the erase below destroys only an empty pointer.
    QLayoutItem* item = entries_[index].item.release();
    entries_.erase(entries_.begin() + index);
    return item;
}

// A centre item counts in both directions, top and bottom items only in height, left and right
// items only in width.
QSize CLayout::calculateSize(SizeType type) const
{
    QSize total;
    for (const auto& [item, position] : entries_) {
        const QSize size = type == MinimumSize ? item->minimumSize() : item->sizeHint();
        if (position != Left && position != Right)
            total.rheight() += size.height();
        if (position != Top && position != Bottom)
            total.rwidth() += size.width();
    }
    return total;
}

void CLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    QRect rest = rect;
    QLayoutItem* centre = nullptr;

    // Top and bottom go first, whatever the order of adding, so that the side items get only the
    // height left between them.
    for (const auto& [item, position] : entries_) {
        const int height = item->sizeHint().height();
        if (position == Top) {
            item->setGeometry({rest.left(), rest.top(), rest.width(), height});
            rest.adjust(0, height + spacing(), 0, 0);
        } else if (position == Bottom) {
            // QRect::bottom() is top + height - 1, hence the + 1: in a rectangle from 0 with
            // height 100, an item 20 high starts at 99 + 1 - 20 = 80.
            item->setGeometry({rest.left(), rest.bottom() + 1 - height, rest.width(), height});
            rest.adjust(0, 0, 0, -height - spacing());
        }
    }
    for (const auto& [item, position] : entries_) {
        const int width = item->sizeHint().width();
        if (position == Left) {
            item->setGeometry({rest.left(), rest.top(), width, rest.height()});
            rest.adjust(width + spacing(), 0, 0, 0);
        } else if (position == Right) {
            item->setGeometry({rest.right() + 1 - width, rest.top(), width, rest.height()});
            rest.adjust(0, 0, -width - spacing(), 0);
        } else if (position == Centre) {
            centre = item.get();
        }
    }
    // The centre waits until here because a side item added after it still narrows the rest.
    if (centre)
        centre->setGeometry(rest);
}
