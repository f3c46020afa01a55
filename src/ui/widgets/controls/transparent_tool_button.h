#pragma once

#include <QToolButton>

class QPropertyAnimation;

/// A half-transparent button that floats over a picture and brightens under the mouse.
class TransparentToolButton : public QToolButton {
    Q_OBJECT

public:
    explicit TransparentToolButton(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    QPropertyAnimation* fade_;
};
