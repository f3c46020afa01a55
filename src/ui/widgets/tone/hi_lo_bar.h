#pragma once

#include <QWidget>

/// A solid black-point pointer and a hollow white-point pointer on a scale of 0 to 255. They may cross.
class THiLoBar : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    int lo() const { return lo_; }
    int hi() const { return hi_; }

    /// The setters clamp and emit nothing.
    void SetPositionLo(int value);
    void SetPositionHi(int value);

    /// Whether the pointers point down, as they do at first.
    void SetDown(bool down);

    /// Pixels between each edge and the end of the scale.
    int margin = 5;

signals:
    /// The mouse has moved a pointer to a new value.
    void changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void paintEvent(QPaintEvent* event) override;

private:
    int scaleLength() const { return width() - 1 - 2 * margin; }
    int valueAt(int x) const;
    void dragTo(int x);
    void paintPointer(QPainter& painter, int value, bool solid) const;

    int lo_ = 0;
    int hi_ = 255;
    bool down_ = true;
    int* dragged_ = nullptr;
};
