#pragma once

#include "ui/widgets/canvas/scroll_canvas_widget.h"

#include <QLine>

#include <array>

class MDIChildWin;

/// The scrolling view of a project window. It paints through its window and hands all input to it.
class PanoScrollCanvas : public ScrollCanvasWidget, private PRenderHost {
    Q_OBJECT

public:
    PanoScrollCanvas(QWidget* parent, MDIChildWin* owner);

    /// Inverts two lines on screen at once, without rendering; a second call removes them again.
    void drawOverlay(const QLine& first, const QLine& second = noLine);
    static constexpr QLine noLine{-1, -1, -1, -1};

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void renderCanvas(QImage* bitmap, QRect rect) override;
    void updateScrollBars() override;

    MDIChildWin* owner_;
    bool overlayPending_ = false;
    std::array<QLine, 2> overlayLines_;
};
