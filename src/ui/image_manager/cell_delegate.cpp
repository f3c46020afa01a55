/*
 * Draws rich text in item view cells by splitting the work: the widget style draws the frame,
 * highlight and check box, and a temporary QTextDocument draws the text. Painting, measuring and
 * link search lay the cell out through the same function, and painting and link search also share
 * the text origin, so a link is found where it was drawn. The hovered cell and link are set from
 * outside and feed into the style sheet of that one cell.
 */
#include "ui/image_manager/cell_delegate.h"

#include "ui/image_manager/cell_texts.h"
#include "ui/image_manager/image_tree_model.h"
#include "ui/preview/raster/editor_colors.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QtMath>

namespace {

// QColor ignores the alpha of a plain QRgb, so the line is opaque although no alpha is given here.
constexpr QRgb edgeLineColour = 0x686868;
constexpr int edgeLineInset = 2;
constexpr int groupTintOpacity = 160;

bool isHighlighted(const QStyleOptionViewItem& option)
{
    return option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
}

QString styleSheet(const QStyleOptionViewItem& option, const QString& underlinedLink)
{
    // Highlighted rows take the palette's text colour in place of the given one, so that the text
    // stays readable on the highlight.
    const auto colour = [&](const char* plain) {
        return isHighlighted(option) ? option.palette.color(QPalette::Active, QPalette::HighlightedText).name() : plain;
    };
    QString sheet = QString("td { white-space: nowrap; } .label { color: %1; } .value { color: %2; }"
                            "a { color: #eeeeee; text-decoration: none; } a.lens, a.vign { color: %3; }"
                            "a.vp, a.wbred, a.wbblue { color: %4; }")
                        .arg(colour("#bbbbbb"), colour("#eeeeee"), colour("#818181"), colour("#757575"));
    // An active target carries no suffix and therefore equals the class that its link was given,
    // such as "yaw". The rule comes last so that it wins over the colours above.
    if (isActiveLink(underlinedLink))
        sheet += "a." + underlinedLink + " { color: #eeeeee; text-decoration: underline; }";
    return sheet;
}

QStyle& styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? *option.widget->style() : *QApplication::style();
}

/// Beside the check box, and centred in the height of the row.
QPoint textOrigin(const QStyleOptionViewItem& frame, const QTextDocument& document)
{
    // A document 30 high in a row of 40 starts 5 below the top; one that is taller than the row
    // starts at the top instead of above it.
    return {styleOf(frame).subElementRect(QStyle::SE_ItemViewItemText, &frame, frame.widget).left(),
            frame.rect.top() + std::max(0, frame.rect.height() - qCeil(document.size().height())) / 2};
}

} // namespace

QStyleOptionViewItem IMPropsDelegate::layOut(QTextDocument& document, QStyleOptionViewItem option,
                                             const QModelIndex& index) const
{
    // Must come first: it fills in the text, font and palette that the following lines read or
    // change.
    initStyleOption(&option, index);
    option.palette.setColor(QPalette::Text, Qt::white); // of the check marks, which stand on the editor's background
    document.setDefaultFont(option.font);
    document.setDocumentMargin(2);
    // The sheet applies to HTML that is set afterwards, so it has to precede setHtml(). Cells
    // other than the hovered one get an empty link and underline nothing.
    document.setDefaultStyleSheet(styleSheet(option, hoveredCell == index ? hoveredLink : QString()));
    // Emptying the text keeps the style from drawing the HTML source beneath the document.
    document.setHtml(std::exchange(option.text, {}));
    return option;
}

void IMPropsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTextDocument document;
    const QStyleOptionViewItem frame = layOut(document, option, index);
    styleOf(frame).drawControl(QStyle::CE_ItemViewItem, &frame, painter, frame.widget);

    painter->save();
    if (IMTreeModel::isGroup(index)) {
        QColor tint(vlx::EditorColors::view_background_bright);
        tint.setAlpha(groupTintOpacity);
        // The tint lies over the frame but under the text. A highlighted group goes without it, as
        // it would dull the highlight.
        if (!isHighlighted(option))
            painter->fillRect(option.rect, tint);
    } else {
        painter->setPen(QColor(edgeLineColour));
        painter->drawLine(option.rect.right(), option.rect.top() + edgeLineInset, option.rect.right(),
                          option.rect.bottom() - edgeLineInset);
    }
    // Intersecting keeps the clip that the view has already set.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->translate(textOrigin(frame, document));
    document.documentLayout()->draw(painter, {});
    painter->restore();
}

QSize IMPropsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTextDocument document;
    const QStyleOptionViewItem frame = layOut(document, option, index);
    const QSize frameSize = styleOf(frame).sizeFromContents(QStyle::CT_ItemViewItem, &frame, {}, frame.widget);
    // The frame was measured without text, so the widths add up, while the heights compete because
    // text and check box stand side by side. A frame of 24 x 20 and a text of 130.2 x 31.5 give
    // 155 x 32.
    return {frameSize.width() + qCeil(document.idealWidth()),
            std::max(frameSize.height(), qCeil(document.size().height()))};
}

QString IMPropsDelegate::linkAt(const QStyleOptionViewItem& option, const QModelIndex& index, QPoint position) const
{
    QTextDocument document;
    const QStyleOptionViewItem frame = layOut(document, option, index);
    // Takes back the translation made in paint(), so `option.rect` must be the rectangle that the
    // cell was painted in.
    return document.documentLayout()->anchorAt(position - textOrigin(frame, document));
}
