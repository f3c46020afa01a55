/*
 * Lays a project out on a frameless canvas and renders it into an image of the canvas's size, so
 * that a test can read single pixels. After the constructor has settled the geometry, show() picks
 * the display mode and paint() fills the image; at() reads defined pixels only after a paint().
 */
#pragma once

#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "ui/preview/renderer_3d.h"
#include "ui/widgets/canvas/scroll_canvas_widget.h"

#include <QCoreApplication>
#include <QImage>

namespace vlx::test {

/// A canvas without scroll bars that shows a project, and the view state that goes with it.
struct ViewRig {
    explicit ViewRig(PanoramaProject& project, QSize size = {400, 300})
        : props(&project, nullptr, &canvas), image(size, QImage::Format_RGB32)
    {
        canvas.setFrameShape(QFrame::NoFrame);
        canvas.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        canvas.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        canvas.resize(size);
        canvas.show();
        QCoreApplication::processEvents();
        props.UpdateScrollBars();
    }

    void show(tDisplayMode mode)
    {
        props.project()->edit()->setDisplayMode(mode);
        props.UpdateScrollBars();
    }

    void paint(PreviewRenderer& renderer) { renderer.render(props.panorama(), &props, &image, image.rect()); }

    /// 0xRRGGBB.
    uint32_t at(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }

    // Declared before props, whose constructor takes its address; members are built in this order
    // and destroyed in reverse.
    ScrollCanvasWidget canvas;
    DisplayProps props;
    QImage image;
};

} // namespace vlx::test
