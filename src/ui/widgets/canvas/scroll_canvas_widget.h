#pragma once

#include <QAbstractScrollArea>

class PaintCanvas;

/// What draws into a ScrollCanvasWidget. A host that goes before its canvas detaches itself first.
class PRenderHost {
public:
    /// Fills the back buffer, which has the viewport's size and may still hold the previous frame. `rect` is the
    /// part of the viewport that needs painting. Where the memory runs out it may throw std::bad_alloc, leaving what
    /// was drawn so far and the state to draw it all again at the next call.
    virtual void renderCanvas(QImage* bitmap, QRect rect) = 0;

    /// Sets the extents of the content; called on every resize.
    virtual void updateScrollBars() = 0;

protected:
    ~PRenderHost() = default;
};

/// A scrolled back buffer without any picture logic of its own.
class ScrollCanvasWidget : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum ScrollOperation { SetPosition, GetPosition, SetExtent, GetExtent };

    explicit ScrollCanvasWidget(QWidget* parent = nullptr);

    /// Borrows `host`; null detaches it.
    void setRenderHost(PRenderHost* host) { renderHost_ = host; }

    /// The address stays valid across resizes.
    QImage* getBitmap();

    /// Gives the back buffer the viewport's size.
    void updateCanvasSize();

    void getCanvasSize(int& width, int& height) const;

    /// Runs a ScrollOperation on one axis. An extent is the full size of the content in pixels, the visible part
    /// included. Setters and unknown operations answer 0.
    int scrollBars(int horizontal, int operation, int value = 0);

    /// scrollBars() for both axes at once.
    QPoint scrollPosition() const;
    void setScrollPosition(QPoint position);
    void setContentSize(QSize size);

    /// Whether arrow and page keys move the scroll bars.
    bool scrollKeys = true;

protected:
    /// Lets a subclass take a key before the scroll area does.
    virtual bool keyPressed(QKeyEvent*) { return false; }

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PRenderHost* renderHost_ = nullptr;
    PaintCanvas* canvas_;
};
