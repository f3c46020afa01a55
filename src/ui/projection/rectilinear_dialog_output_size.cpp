// The output size of the projection dialog: as a percentage, in pixels and as a shape.

#include "core/stream/stream_image.h"
#include "ui/projection/output_size.h"
#include "ui/projection/rectilinear_dialog.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/icons/svg_icon.h"
#include "ui/widgets/language/formatted.h"
#include "ui/widgets/numbers/show_value.h"
#include "ui_rectilinear_dialog.h"

using namespace vlx;

namespace {

constexpr double fullSizePercent = 100;

/// The aspect box starts with the present shape, followed by `aspectRatios`.
constexpr int firstFixedRatioRow = 1;

// Row 0 shows the present shape relative to its short side, so 3000 x 2000 gives 1.5 and 1. An
// empty size gives an empty text instead of a division by zero. The signals are blocked because
// selecting a row here would otherwise count as the user's choice and change the size again.
void updateAspectRatioText(QComboBox* box, tSize size)
{
    const QSignalBlocker blocker(box);
    const double shortSide = std::min(size.width, size.height);
    box->setItemText(0, shortSide > 0 ? aspectRatioSize{size.width / shortSide, size.height / shortSide}.text() : "");
    box->setCurrentIndex(matchingAspectRatio(size) + firstFixedRatioRow);
}

void setLockIcons(QPushButton* lock, const QString& open, const QString& closed)
{
    // Both icons are loaded once and captured by value, so the connection stays valid after this
    // function returns.
    const auto showState = [lock, open = SvgIcon::icon(svgPath(open)), closed = SvgIcon::icon(svgPath(closed))] {
        lock->setIcon(lock->isChecked() ? closed : open);
    };
    QObject::connect(lock, &QPushButton::toggled, lock, showState);
    // toggled is not emitted for the state a button starts with, so the first icon is set by hand.
    showState();
}

// Only locking has an effect. Used in both directions, it allows one closed lock at most, or none,
// and the release it causes does not echo back.
void releaseWhenLocked(QPushButton* lock, QPushButton* released)
{
    QObject::connect(lock, &QPushButton::toggled, released, [released](bool on) {
        if (on)
            released->setChecked(false);
    });
}

} // namespace

void RectilinearDialog::setUpOutputControls()
{
    setUpLocks();
    // Each change restarts the interval, so typing 4000 digit by digit leads to one refresh, half
    // a second after the last digit. The timer is not single-shot: takeTypedSize() and
    // updateOutputSizeByPercentage() stop it.
    editTimer_.setInterval(500);
    connect(&editTimer_, &QTimer::timeout, this, &RectilinearDialog::refresh);
    for (QSpinBox* edit : {ui_->widthEdit, ui_->heightEdit})
        connect(edit, qOverload<int>(&QSpinBox::valueChanged), this, [this] {
            // A typed size contradicts a fixed percentage, so that lock opens.
            ui_->lockPercentageButton->setChecked(false);
            editTimer_.start();
        });
    connect(ui_->outputSizeEdit, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double percent) {
        ui_->lockSizeButton->setChecked(false);
        updateOutputSizeByPercentage(percent);
        refresh();
    });

    for (const aspectRatioSize& shape : aspectRatios)
        ui_->aspectRatioBox->addItem(shape.text());
    connect(ui_->aspectRatioBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int row) {
        // Row 0 is the present shape and asks for no change; -1, for no selection, ends here too.
        if (row < firstFixedRatioRow)
            return;
        // A size still waiting in the edits is taken first, or the new ratio would be applied to
        // the old size.
        takeTypedSize();
        changeAspectRatio(settings_, aspectRatios[row - firstFixedRatioRow].ratio());
        refresh();
    });
    connect(ui_->mapValidButton, &QPushButton::clicked, this, &RectilinearDialog::showValidArea);
    connect(ui_->mapFullButton, &QPushButton::clicked, this, &RectilinearDialog::showWholeMap);
}

void RectilinearDialog::setUpLocks()
{
    setLockIcons(ui_->lockPercentageButton, "lock_unlocked", "lock_locked");
    setLockIcons(ui_->lockSizeButton, "lock_unlocked", "lock_locked");
    setLockIcons(ui_->lockAspectRatio, "chainBreak", "chainLink");
    releaseWhenLocked(ui_->lockPercentageButton, ui_->lockSizeButton);
    releaseWhenLocked(ui_->lockSizeButton, ui_->lockPercentageButton);
}

void RectilinearDialog::takeTypedSize()
{
    editTimer_.stop();
    // The edits show whole pixels only. An edit that still shows the whole part of a side counts
    // as untouched and the exact side is kept: 1333.33 appears as 1333 and stays 1333.33, so
    // rounding does not creep into the ratio.
    const auto typed = [](const QSpinBox* edit, double side) {
        return edit->value() == int(side) ? side : edit->value();
    };
    double width = typed(ui_->widthEdit, settings_.width), height = typed(ui_->heightEdit, settings_.height);
    // The side that was not typed follows: at 3000 x 2000, a width of 1500 gives a height of 1000.
    // If both were changed, the width wins and the typed height is dropped.
    if (ui_->lockAspectRatio->isChecked()) {
        const double aspect = settings_.width / settings_.height;
        if (width != settings_.width)
            height = width / aspect;
        else
            width = height * aspect;
    }
    setOutputSize(settings_, width, height);
}

// The percentage is proportional to the sides, not to the area. If 2000 x 1000 is 50 percent,
// asking for 100 gives the factor 2 and thus 4000 x 2000. A typed size still waiting is dropped.
void RectilinearDialog::updateOutputSizeByPercentage(double percent)
{
    editTimer_.stop();
    const double factor = percent / previewTransform().getDstPercentage(settings_.width, settings_.height);
    setOutputSize(settings_, settings_.width * factor, settings_.height * factor);
}

void RectilinearDialog::resetOutputSize()
{
    // The size lock opens only if the percentage really changes; at 100 percent it stays as it is.
    if (ui_->outputSizeEdit->value() != fullSizePercent)
        ui_->lockSizeButton->setChecked(false);
    showValue(ui_->outputSizeEdit, fullSizePercent);
    updateOutputSizeByPercentage(fullSizePercent);
}

// With the percentage locked, the size follows the view. Otherwise the size stays and the
// percentage shown follows.
void RectilinearDialog::updateOutputSizeByFOV()
{
    if (ui_->lockPercentageButton->isChecked())
        return updateOutputSizeByPercentage(ui_->outputSizeEdit->value());
    const double percent = previewTransform().getDstPercentage(settings_.width, settings_.height);
    // A degenerate view can give zero, infinity or NaN; the box then keeps its last number.
    if (percent > 0 && std::isfinite(percent))
        showValue(ui_->outputSizeEdit, percent);
}

void RectilinearDialog::showOutputSize()
{
    // Cut off, not rounded, to match the comparison in takeTypedSize().
    showValue(ui_->widthEdit, int(settings_.width));
    showValue(ui_->heightEdit, int(settings_.height));

    // The projection may not fill the requested size, so the result can differ from the edits
    // above.
    const tSize size = source_.actualSize(settings_);
    updateAspectRatioText(ui_->aspectRatioBox, size);
    // Starting with 1e-6 makes the whole product floating-point, so large sides cannot overflow an
    // integer. 6000 x 4000 gives 24.00.
    const QString megapixels = formatted(tr("%.2f Megapixel"), 1e-6 * size.width * size.height);
    ui_->destLabel->setText(
        formatted(tr("<html><head/><body><span style=\"font-weight:600;\"><table><tr><td>Ergebnis: "
                     "&nbsp;</td><td>%ls</td></tr><tr><td></td><td>%d x %d Pixel</td></tr></table></span><br/><span "
                     "style=\"font-size:%dpt;\">(Originalbild: %d x %d Pixel)</span></body></html>"),
                  megapixels, size.width, size.height, qRound(0.8 * ui_->destLabel->font().pointSize()),
                  source_.panorama->width(), source_.panorama->height()));
}

void RectilinearDialog::showValidArea()
{
    // The angle comes first, because resetOutputSize() measures the percentage with the present
    // settings. A panorama of 270 degrees gives 270, one that overlaps itself at 365 gives 360.
    settings_.mapFov = std::min(source_.section.hSpan(), 360.0);
    resetOutputSize();
    fitToValidBand(settings_, source_.section);
    refresh();
}

void RectilinearDialog::showWholeMap()
{
    settings_.mapFov = 360;
    resetOutputSize();
    // Fits the size that resetOutputSize() has just worked out for the full 360 degrees, so it has
    // to follow that call.
    fitToWholeMap(settings_);
    refresh();
}
