#pragma once

#include "ui/poster/poster_printing.h"
#include "ui/widgets/canvas/scroll_canvas_widget.h"

class QCheckBox;

/// Shows the pages of a poster side by side, each with a check box that says whether it is to be printed.
class PosterPreview final : public QObject, public PRenderHost {
    Q_OBJECT

public:
    /// Borrows all three.
    PosterPreview(ScrollCanvasWidget& canvas, const PrintPosterDef& poster, const PosterLayout& layout);
    ~PosterPreview() override;

    /// Call after every change of the layout. A changed grid starts with all its pages selected.
    void followLayout();

    void zoomIn();
    void zoomOut();
    void zoomToFit();
    /// Where a page lies in the viewport. At full zoom one page just fills it.
    QRect paperRect(QPoint page) const;

    std::vector<QPoint> selectedPages() const;
    void selectAll(bool selected);

    void renderCanvas(QImage* bitmap, QRect rect) override;
    void updateScrollBars() override;

signals:
    void selectionChanged();

private:
    void setZoom(int percent);
    QSize paperSize() const;
    /// From page pixels to the viewport.
    QTransform pageTransform(QPoint page) const;
    void drawSheet(QPainter& painter, QPoint page) const;
    void drawImagePart(QImage& bitmap, QPoint page) const;
    void placeCheckBoxes();

    ScrollCanvasWidget& canvas_;
    const PrintPosterDef& poster_;
    const PosterLayout& layout_;
    int zoom_ = 100;
    QSize grid_;                        ///< what the boxes were made for
    std::vector<QCheckBox*> pageBoxes_; ///< in the order of PosterLayout::pages()
};
