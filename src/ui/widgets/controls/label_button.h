#pragma once

#include "ui/widgets/appearance/dpi_scale.h"

#include <QLabel>

#include <array>

/// A label that acts as a push button, with its caption drawn into a normal, a hover and a pressed picture.
class QLabelButton : public QLabel, public ScaledPictures {
    Q_OBJECT

public:
    /// Without pictures it shows nothing of its own, but still reports clicks.
    explicit QLabelButton(QWidget* parent = nullptr);
    QLabelButton(QWidget* parent, const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed, QString caption,
                 QColor color, double scale);

    /// Draws the three pictures anew, enlarged by `factor`.
    void initButtons(double factor) override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum Look { Normal, Hover, Pressed, LookCount };

    void showLook(Look look);

    std::array<QPixmap, LookCount> sources_;
    std::array<QPixmap, LookCount> shown_;
    QString caption_;
    QColor captionColor_;
    double scale_ = 1;
    bool hasImages_ = false;
    bool pressed_ = false;
};

/// A label that reports every mouse press.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent*) override { emit clicked(); }
};
