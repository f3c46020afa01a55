#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

class MDIChildWin;

/// Shows the whole panorama of the active project with a rectangle around the part in view. Pressing or dragging in it
/// moves the view.
class PanoPreviewThumb : public QWidget {
    Q_OBJECT

public:
    /// A right or double click asks for the pop-up overview or, without `opensPopup`, closes the window that holds
    /// this widget.
    PanoPreviewThumb(QWidget* parent, bool opensPopup);

    /// Renders the panorama again.
    void Update();
    /// Only moves the rectangle.
    void ScrollUpdate();

    /// Where a panorama of size `content` lies in a widget of size `widget`: centred, never enlarged.
    static QRect areaFor(QSize content, QSize widget);

    // In widget coordinates; empty while nothing is shown.
    QRect area() const { return area_; }
    QRect viewRect() const { return viewRect_; }

signals:
    void popupRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Drag {
        QPoint start;
        QPoint startScroll;
    };

    void DrawViewRect();
    void steerTo(QPoint position);
    void SetMRView(MDIChildWin& window, QPoint position);
    void SetStartPos(MDIChildWin& window, QPoint position);
    /// From a distance in the thumbnail to one in the window's content.
    QPoint toContent(const MDIChildWin& window, QPoint distance) const;
    void togglePopup();

    bool opensPopup_;
    QImage picture_; ///< of the size of `area_`
    QRect area_;
    QRect viewRect_;
    std::optional<Drag> drag_;
};
