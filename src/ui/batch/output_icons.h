#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

/// Draws the output icons of a batch entry side by side, pale until the outputs have been written.
class MultiIconDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static std::vector<QRect> getIconRects(const QRect& cell, const QModelIndex& index);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

/// Reports presses and moves over those icons.
class IconInteractionFilter : public QObject {
    Q_OBJECT

public:
    /// Becomes a child of `view` and watches its viewport.
    explicit IconInteractionFilter(QAbstractItemView* view);

signals:
    void iconClicked(const QModelIndex& index, int iconIndex);

    /// With an invalid index and -1 when no icon is under the pointer.
    void iconHovered(const QModelIndex& index, int iconIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* view_;
};
