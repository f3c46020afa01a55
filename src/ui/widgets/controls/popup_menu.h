#pragma once

#include <QMenu>
#include <QPointer>

/// A menu that lets the canvas beneath it keep following the mouse while it is open.
class PopupMenu : public QMenu {
    Q_OBJECT

public:
    using QMenu::QMenu;

    /// Moves over `viewport`, the viewport of a canvas, are passed to it. It may be null.
    void popup(const QPoint& position, QAction* action, QWidget* viewport);
    void show(QWidget* viewport);

    /// Set by the main window: the viewport of the active project's canvas, or null.
    static inline std::function<QWidget*()> activeViewport;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> viewport_;
};

/// A menu that shows the tooltips of its actions.
class TooltipMenu : public QMenu {
    Q_OBJECT

public:
    using QMenu::QMenu;

protected:
    bool event(QEvent* event) override;
};
