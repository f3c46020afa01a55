#pragma once

#include <QDialog>

class MDIChildWin;

/// A larger overview of the active project, which closes when it loses the focus. It deletes itself then.
class PopupOverviewDialog : public QDialog {
    Q_OBJECT

public:
    explicit PopupOverviewDialog(const MDIChildWin& window);

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { close(); }
    void focusOutEvent(QFocusEvent*) override { close(); }
};
