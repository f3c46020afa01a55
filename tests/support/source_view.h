/*
 * Lets tests work an editor's image panel by image positions, which are converted to viewport
 * pixels and sent on as mouse input. The panel keeps references to the dialog's widgets, so the
 * dialog must outlive it.
 */
#pragma once

#include "support/modal.h"
#include "support/mouse.h"
#include "ui/source_view/source_image_view.h"

#include <QAbstractButton>
#include <QTableWidget>

namespace vlx::test {

/// One image panel of the editors for control points, masks and crops, operated in image coordinates.
class SourcePanel {
public:
    // `view` is looked up inside `canvas`, so `canvas` must stay declared before it. The canvas
    // must already hold a SourceImageView, as the result is dereferenced unchecked.
    SourcePanel(QWidget& dialog, const char* canvasName, const char* stripName)
        : canvas(control<ScrollCanvasWidget>(dialog, canvasName)), strip(control<QTableWidget>(dialog, stripName)),
          view(*canvas.findChild<SourceImageView*>())
    {
    }

    // The strip has a single row used here, with one column per image.
    void choose(int image) { strip.setCurrentCell(0, image); }
    Mouse mouse(Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {}) const
    {
        return Mouse(canvas.viewport(), button, modifiers);
    }
    // Asks the view at each call, so a position should not be kept across scrolling or zooming.
    QPoint at(_tpointd imagePosition) const
    {
        const _tpointd window = view.getWinPos(imagePosition);
        return {qRound(window.x), qRound(window.y)};
    }
    void click(_tpointd position) const { mouse().click(at(position)); }
    void drag(_tpointd from, _tpointd to) const { mouse().drag(at(from), at(to)); }
    QImage picture() const { return canvas.viewport()->grab().toImage(); }

    ScrollCanvasWidget& canvas;
    QTableWidget& strip;
    SourceImageView& view;
};

inline void clickButton(const QWidget& dialog, const char* name)
{
    control<QAbstractButton>(dialog, name).click();
}

} // namespace vlx::test
