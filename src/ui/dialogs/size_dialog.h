#pragma once

#include <QDialog>

#include <memory>

class QSpinBox;
class Ui_SizeDialog;

/// Asks for a new size in pixels or percent, and shows how large it prints. The unit and the lock on the aspect ratio
/// are remembered for the run of the program.
class SizeDialog : public QDialog {
    Q_OBJECT

public:
    SizeDialog(QWidget* parent, QSize size, int dpi);
    ~SizeDialog() override;

    /// Always the values that are shown.
    int Width() const;
    int Height() const;
    int dpi() const;

    void accept() override;

private:
    struct Axis {
        QSpinBox* pixels;
        QSpinBox* percent;
        double original;

        int percentOf(int length) const { return int((length * 100.0 + 50) / original); }
    };

    void setLength(const Axis& axis, const Axis& other, int length, bool fromPercent);
    void DpiUpdate();

    std::unique_ptr<Ui_SizeDialog> ui_;
    Axis x_, y_;

    static inline bool _ratio = true;
    static inline int _unit = 1;
};
