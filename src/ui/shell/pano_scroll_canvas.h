#pragma once

#include <QAbstractScrollArea>
#include <QLine>

#include <array>

class MDIChildWin;
class PaintCanvas;

namespace vlx {
enum class ScrollOperation : int;
}

/// The scrolling view of a project window. It paints through its window and hands all input to it.
class PanoScrollCanvas : public QAbstractScrollArea {
    Q_OBJECT

public:
    PanoScrollCanvas(QWidget* parent, MDIChildWin* owner);

    /// Nothing is painted until the window is complete.
    void enableRepaint() { repaintSuppressed_ = false; }

    /// The back buffer that the renderers draw into. Its address stays, its pixel memory does not.
    QImage* getBitmap();

    /// What vlx::_PanoramaInterface::scrollBars does for this canvas.
    int scrollBars(bool horizontal, vlx::ScrollOperation operation, int value = 0);
    QPoint scrollPosition() const;
    void setScrollPosition(QPoint position);

    /// The size of the scrolled content in window pixels, the visible part included.
    QSize documentSize() const { return documentSize_; }

    /// Inverts two lines on screen at once, without rendering; a second call removes them again.
    void drawOverlay(const QLine& first, const QLine& second = noLine);
    static constexpr QLine noLine{-1, -1, -1, -1};

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    MDIChildWin* owner_;
    PaintCanvas* paintCanvas_;
    bool repaintSuppressed_ = true;
    bool overlayPending_ = false;
    std::array<QLine, 2> overlayLines_;
    QSize documentSize_;
};
