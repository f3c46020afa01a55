#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class Ui_ZoomBar;
namespace vlx {
class SourceImageView;
}

/// The zoom buttons and the one zoom that the views of an editor share. Also follows the views' wheel and size.
class ZoomBar : public QWidget {
    Q_OBJECT

public:
    explicit ZoomBar(QWidget* parent = nullptr);
    ~ZoomBar() override;

    /// Borrows `view` for as long as it lives.
    void attach(vlx::SourceImageView& view);
    /// Makes the zoom follow the size of the views, or stop doing so.
    void setFitMode(bool fit);
    /// Applies the zoom again; needed after a view got another image.
    void UpdateZoom();

signals:
    /// The user chose a fixed zoom.
    void stepped();

private:
    /// Steps run from 1600 % down to 100 % in hundreds, and on as 1/2, 1/3, ... 1/16.
    static constexpr int closestStep = 1, actualSizeStep = 15, farthestStep = 30;

    static double magnificationOf(int step);
    static int firstStepBelow(double magnification);
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool turnWheel(const QWheelEvent& event);
    void zoomIn() { setStep(step_ > closestStep ? step_ - 1 : step_); }
    void zoomOut() { setStep(std::min(step_ + 1, farthestStep)); }
    void setStep(int step);
    std::optional<double> fitMagnification() const;

    std::unique_ptr<Ui_ZoomBar> ui_;
    std::vector<vlx::SourceImageView*> views_;
    int step_ = actualSizeStep;
    int wheelAngle_ = 0;
};
