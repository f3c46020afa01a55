/*
 * Sends synthetic mouse events straight to one widget, with a button and modifiers fixed at
 * construction. press() and release() keep track of the held button, which each event reports.
 */
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

/// Mouse input for a widget. Unlike QTest's, the moves carry the button that is held.
namespace vlx::test {

class Mouse {
public:
    explicit Mouse(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
        : widget_(widget), button_(button), modifiers_(modifiers)
    {
    }

    void press(QPoint position)
    {
        // Set before sending, because Qt counts the pressed button among those held during a
        // press, but no longer during its release.
        held_ = button_;
        send(QEvent::MouseButtonPress, position, button_);
    }

    void move(QPoint position) { send(QEvent::MouseMove, position, Qt::NoButton); }

    void release(QPoint position)
    {
        held_ = Qt::NoButton;
        send(QEvent::MouseButtonRelease, position, button_);
    }

    void click(QPoint position)
    {
        press(position);
        release(position);
    }

    void drag(QPoint from, QPoint to)
    {
        press(from);
        move(to);
        release(to);
    }

private:
    void send(QEvent::Type type, QPoint position, Qt::MouseButton button)
    {
        QMouseEvent event(type, position, widget_->mapToGlobal(position), button, held_, modifiers_);
        // Delivered before the call returns, so the event can live on the stack.
        QApplication::sendEvent(widget_, &event);
    }

    QWidget* widget_;
    Qt::MouseButton button_;
    Qt::KeyboardModifiers modifiers_;
    // Empty until press(), so an earlier move() is a plain hover.
    Qt::MouseButtons held_;
};

} // namespace vlx::test
