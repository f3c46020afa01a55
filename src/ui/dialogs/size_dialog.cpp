/*
 * Keeps the pixel and percent fields of both axes in step while the user edits any of them. An
 * edit in any of the four fields goes through setLength, which caps the value, refreshes its
 * partner and, with the ratio locked, the other axis. Changes to the resolution or the unit need
 * only DpiUpdate, which rewrites the label for the printed size.
 */
#include "ui/dialogs/size_dialog.h"

#include "ui/widgets/appearance/tool_window.h"
#include "ui/widgets/language/formatted.h"
#include "ui/widgets/numbers/show_value.h"
#include "ui_size_dialog.h"

SizeDialog::SizeDialog(QWidget* parent, QSize size, int dpi)
    : QDialog(parent, toolWindowFlags), ui_(std::make_unique<Ui_SizeDialog>())
{
    ui_->setupUi(this);
    x_ = {ui_->pixelXEdit, ui_->prozXEdit, double(size.width())};
    y_ = {ui_->pixelYEdit, ui_->prozYEdit, double(size.height())};
    ui_->dpiEdit->setValue(dpi);
    ui_->ratioBox->setChecked(_ratio);
    ui_->mBox->setCurrentIndex(_unit);

    constexpr auto changed = qOverload<int>(&QSpinBox::valueChanged);
    const auto setUp = [&](Axis axis, Axis other) {
        // Filled before the connections below exist, so the initial values do not run setLength.
        // The percentage comes from the value the field holds, since a spin box clamps to its
        // range.
        axis.pixels->setValue(int(axis.original));
        axis.percent->setValue(axis.percentOf(axis.pixels->value()));
        connect(axis.pixels, changed, this,
                [=, this](int length) { setLength(axis, other, length, /*fromPercent=*/false); });
        connect(axis.percent, changed, this, [=, this](int percent) {
            setLength(axis, other, qRound(percent * axis.original / 100), /*fromPercent=*/true);
        });
    };
    setUp(x_, y_);
    setUp(y_, x_);
    connect(ui_->ratioBox, &QCheckBox::toggled, this, [this](bool locked) {
        if (locked)
            setLength(x_, y_, Width(), /*fromPercent=*/false);
    });
    connect(ui_->dpiEdit, changed, this, &SizeDialog::DpiUpdate);
    connect(ui_->mBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &SizeDialog::DpiUpdate);
    // The resolution and unit were set before their signals were connected, so the label needs
    // this first call.
    DpiUpdate();
}

SizeDialog::~SizeDialog() = default;

int SizeDialog::Width() const
{
    return x_.pixels->value();
}

int SizeDialog::Height() const
{
    return y_.pixels->value();
}

int SizeDialog::dpi() const
{
    return ui_->dpiEdit->value();
}

void SizeDialog::accept()
{
    // Remembered only on acceptance; a cancelled dialog leaves the old choice for the next one.
    _ratio = ui_->ratioBox->isChecked();
    _unit = ui_->mBox->currentIndex();
    QDialog::accept();
}

void SizeDialog::setLength(const Axis& axis, const Axis& other, int length, bool fromPercent)
{
    const bool locked = ui_->ratioBox->isChecked();
    const double ratio = other.original / axis.original;
    // When locked, the longer side must fit too: with an original of 100 x 200 and a maximum of
    // 1000, the width stops at 500, where the height reaches 1000.
    const int limit = int(axis.pixels->maximum() / (locked ? std::max(ratio, 1.0) : 1.0));
    showValue(axis.pixels, std::min(length, limit));
    // A typed percentage stays as typed unless the length was capped. Recomputing it would change
    // it under the user's hands: 5 % of 30 pixels rounds to 2 pixels, which reads back as 8 %.
    if (!fromPercent || length > limit)
        showValue(axis.percent, axis.percentOf(axis.pixels->value()));
    if (locked) {
        showValue(other.pixels, qRound(axis.pixels->value() * ratio));
        showValue(other.percent, axis.percent->value());
    }
    DpiUpdate();
}

void SizeDialog::DpiUpdate()
{
    // Indexed by the entry of mBox, so both orders must agree. 600 pixels at 300 dpi show as 50.8,
    // 5.08 or 2.00.
    constexpr double unitsPerInch[] = {25.4, 2.54, 1};
    const int unit = ui_->mBox->currentIndex();
    const double scale = unitsPerInch[unit] / dpi();
    ui_->sizeLabel->setText(formatted(unit == 0 ? "%.1f x %.1f " : "%.2f x %.2f ", Width() * scale, Height() * scale));
}
