/*
 * Turns button clicks, wheel turns and size changes into one magnification and hands its
 * reciprocal to all attached views. The state is a step number plus the fit button's checked
 * state; UpdateZoom() derives the rest from them.
 */
#include "ui/source_view/zoom_bar.h"

#include "photo/pano_image.h"
#include "ui/source_view/source_image_view.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/language/formatted.h"
#include "ui_zoom_bar.h"

#include <QWheelEvent>

ZoomBar::ZoomBar(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui_ZoomBar>())
{
    ui_->setupUi(this);
    ui_->fitButton->setIcon(IconList::get(tIcons::fitWindow));
    ui_->rSizeButton->setIcon(IconList::get(tIcons::fullSize));
    ui_->zoomInButton->setIcon(IconList::get(tIcons::zoomIn));
    ui_->zoomOutButton->setIcon(IconList::get(tIcons::zoomOut));
    connect(ui_->fitButton, &QPushButton::clicked, this, &ZoomBar::UpdateZoom);
    connect(ui_->rSizeButton, &QPushButton::clicked, this, [this] { setStep(actualSizeStep); });
    connect(ui_->zoomInButton, &QPushButton::clicked, this, &ZoomBar::zoomIn);
    connect(ui_->zoomOutButton, &QPushButton::clicked, this, &ZoomBar::zoomOut);
}

ZoomBar::~ZoomBar() = default;

void ZoomBar::attach(vlx::SourceImageView& view)
{
    views_.push_back(&view);
    // By the time destroyed() arrives the derived part of the view is gone, so its address is only
    // compared.
    connect(&view, &QObject::destroyed, this, [this, gone = &view] { std::erase(views_, gone); });
    view.canvas().viewport()->installEventFilter(this);
}

double ZoomBar::magnificationOf(int step)
{
    // Step 14 gives 2, step 15 gives 1 and step 17 gives 1/3.
    return step < actualSizeStep ? actualSizeStep + 1 - step : 1.0 / (step - actualSizeStep + 1);
}

int ZoomBar::firstStepBelow(double magnification)
{
    int step = 0;
    // For a fit of 0.4 this stops at step 17 (1/3), from where zoomIn() goes to 50 %.
    while (step < farthestStep - 1 && magnificationOf(step) >= magnification)
        ++step;
    return step;
}

void ZoomBar::setFitMode(bool fit)
{
    ui_->fitButton->setChecked(fit);
    UpdateZoom();
}

void ZoomBar::setStep(int step)
{
    // Must precede setFitMode(), whose UpdateZoom() reads it.
    step_ = step;
    setFitMode(false);
    emit stepped();
}

std::optional<double> ZoomBar::fitMagnification() const
{
    constexpr double largestFit = 100;
    std::optional<double> fit;
    for (const vlx::SourceImageView* view : views_) {
        const QSizeF room = view->viewportSize();
        // Counts views that would show along with their window, even if that is still hidden.
        if (view->image() && !room.isEmpty() && view->canvas().isVisibleTo(window()))
            fit = std::min({fit.value_or(largestFit), room.width() / view->image()->width(),
                            room.height() / view->image()->height()});
    }
    return fit;
}

void ZoomBar::UpdateZoom()
{
    double magnification = magnificationOf(step_);
    if (ui_->fitButton->isChecked()) {
        const auto fit = fitMagnification();
        // With nothing to fit, 100 % is shown and the step stays as it was.
        magnification = fit.value_or(1);
        if (fit)
            step_ = firstStepBelow(*fit);
    }
    ui_->zoomLabel->setText(formatted(tr("Ansicht: %d%%"), qRound(magnification * 100)));
    for (vlx::SourceImageView* view : views_)
        view->setScale(1 / magnification);
}

bool ZoomBar::eventFilter(QObject*, QEvent* event)
{
    // A resize is passed on to the viewport, whereas a wheel event that turnWheel() takes ends
    // here.
    if (event->type() == QEvent::Resize)
        UpdateZoom();
    return event->type() == QEvent::Wheel && turnWheel(*static_cast<QWheelEvent*>(event));
}

bool ZoomBar::turnWheel(const QWheelEvent& event)
{
    if (event.buttons() & (Qt::LeftButton | Qt::RightButton))
        return false;
    // Fine wheels send fractions of a notch: eight events of 15 add up to the 120 of one step. Any
    // surplus is dropped.
    wheelAngle_ += event.angleDelta().y();
    if (std::abs(wheelAngle_) < QWheelEvent::DefaultDeltasPerStep)
        return true;
    if (std::exchange(wheelAngle_, 0) > 0)
        zoomIn();
    else
        zoomOut();
    return true;
}
