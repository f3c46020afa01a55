#pragma once

#include <QStyledItemDelegate>

class QTextDocument;

/// Paints and measures the rich-text cells of the image manager, and finds the links in them.
class IMPropsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    /// The target of the link at a point of the viewport, in the cell that fills `option.rect`. Empty for none.
    QString linkAt(const QStyleOptionViewItem& option, const QModelIndex& index, QPoint position) const;

    /// The link under the mouse, which is underlined.
    QPersistentModelIndex hoveredCell;
    QString hoveredLink;

private:
    /// Moves the cell's text into `document`; the result describes what is left for the style to draw.
    QStyleOptionViewItem layOut(QTextDocument& document, QStyleOptionViewItem option, const QModelIndex& index) const;
};
