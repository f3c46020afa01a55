#pragma once

#include <QMdiArea>

class MDIChildWin;

/// Holds the project windows.
class MyMDIArea : public QMdiArea {
    Q_OBJECT

public:
    explicit MyMDIArea(QWidget* parent = nullptr);

    /// The project that commands act on, or null. It stays the same while a dialog has the focus, unlike that of
    /// the base class's function, which this one hides.
    MDIChildWin* activeSubWindow();

    /// In the order of their creation.
    QList<MDIChildWin*> projectWindows() const;
};
