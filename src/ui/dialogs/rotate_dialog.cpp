/*
 * Lets the user pick an angle with a dial or a number field and draws the turned picture with
 * optional grid and crop lines. The number field holds the angle; the dial follows it, and every
 * change ends in updatePreview(), which redraws everything from the unturned picture. The two
 * check boxes start from the global configuration and are written back only on acceptance.
 */
#include "ui/dialogs/rotate_dialog.h"

#include "photo/options/global_config.h"
#include "ui/preview/raster/editor_colors.h"
#include "ui/widgets/appearance/tool_window.h"
#include "ui_rotate_dialog.h"

#include <QPainter>
#include <qdrawutil.h>

using namespace vlx;

namespace {

// The dial knows whole numbers only, so 12.34 degrees is position 1234.
constexpr int dialStepsPerDegree = 100;
constexpr int gridSpacing = 32;

/// The box between the inner coordinates of the four corners, which is what the automatic crop keeps.
QRect innerBox(const QPolygonF& corners)
{
    std::array<int, 4> x, y;
    for (int i = 0; i < 4; ++i) {
        x[i] = int(corners[i].x());
        y[i] = int(corners[i].y());
    }
    // After sorting, the middle two values are the inner edges: x values of 10, 0, 90 and 100 keep
    // the columns 10 to 90.
    std::ranges::sort(x);
    std::ranges::sort(y);
    return {QPoint(x[1], y[1]), QPoint(x[2], y[2])};
}

/// Dashed lines across the whole picture, in the inverse of its colours.
void drawGuides(QPainter& painter, const QList<int>& columns, const QList<int>& rows, qreal dash)
{
    QPen pen(Qt::white);
    // Square caps would lengthen the dashes and close the gaps of one pixel.
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({dash, dash});
    painter.setPen(pen);
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    for (int x : columns)
        painter.drawLine(x, 0, x, painter.device()->height());
    for (int y : rows)
        painter.drawLine(0, y, painter.device()->width(), y);
}

} // namespace

RotateDialog::RotateDialog(QWidget* parent, QImage picture)
    : QDialog(parent, toolWindowFlags), ui_(std::make_unique<Ui_RotateDialog>()), picture_(std::move(picture))
{
    ui_->setupUi(this);
    ui_->cropBox->setChecked(globalConfig.rotCrop);
    ui_->rasterBox->setChecked(globalConfig.rotShowRaster);

    connect(ui_->degControl, &QDial::valueChanged, this,
            [this](int steps) { ui_->degEdit->setValue(double(steps) / dialStepsPerDegree); });
    connect(ui_->degEdit, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double degrees) {
        // Without the blocker the dial would send its rounded position back into the field.
        const QSignalBlocker blocker(ui_->degControl);
        ui_->degControl->setValue(qRound(degrees * dialStepsPerDegree));
        updatePreview();
    });
    for (QCheckBox* box : {ui_->cropBox, ui_->rasterBox})
        connect(box, &QCheckBox::toggled, this, &RotateDialog::updatePreview);
    updatePreview();
}

RotateDialog::~RotateDialog() = default;

double RotateDialog::Degree() const
{
    return ui_->degEdit->value();
}

bool RotateDialog::crops() const
{
    // A disabled box keeps its tick, so the tick alone does not mean that cropping is possible.
    return ui_->cropBox->isEnabled() && ui_->cropBox->isChecked();
}

void RotateDialog::accept()
{
    globalConfig.rotCrop = ui_->cropBox->isChecked();
    globalConfig.rotShowRaster = ui_->rasterBox->isChecked();
    QDialog::accept();
}

void RotateDialog::updatePreview()
{
    QImage preview(ui_->preview->minimumSize(), QImage::Format_RGB32);
    preview.fill(palette().color(QPalette::Window));

    const QRectF source = picture_.rect();
    const QRectF turned = QTransform().rotate(Degree()).mapRect(source);
    // Leaves one pixel on each side for the panel's border and never enlarges the picture.
    const double scale =
        std::min({1.0, (preview.width() - 2) / turned.width(), (preview.height() - 2) / turned.height()});
    QTransform placement;
    // Read from the bottom up: the picture's centre moves to the origin, then it is turned, scaled
    // and moved to the middle of the preview.
    placement.translate(preview.width() / 2.0, preview.height() / 2.0)
        .scale(scale, scale)
        .rotate(Degree())
        .translate(-source.width() / 2, -source.height() / 2);
    const QRect box = placement.mapRect(source).toRect();
    const QRect kept = innerBox(placement.map(QPolygonF(source)));
    // Cropping is offered only if it keeps more than about a quarter of the surrounding box: for
    // 400 by 300 the area must exceed 30001. A square turned by 45 degrees has an inner box of
    // almost no size and fails.
    ui_->cropBox->setEnabled(kept.width() * kept.height() > box.width() * box.height() / 4 + 1);

    QPainter painter(&preview);
    const QBrush background(QColor(QRgb{EditorColors::editor_background}));
    qDrawShadePanel(&painter, box.adjusted(-1, -1, 1, 1), palette(), /*sunken=*/true, 1, &background);
    painter.setClipRect(box);
    painter.setTransform(placement);
    painter.drawImage(0, 0, picture_);
    // The guides are given in preview pixels, so they must not be turned with the picture.
    painter.resetTransform();
    if (ui_->rasterBox->isChecked()) {
        QList<int> lines;
        for (int position = 0; position < preview.width(); position += gridSpacing)
            lines << position;
        drawGuides(painter, lines, lines, /*dash=*/1);
    }
    // The margin of one pixel absorbs rounding, so an unturned picture gets no crop lines.
    if (crops() && !kept.adjusted(-1, -1, 1, 1).contains(box))
        drawGuides(painter, {kept.left(), kept.right()}, {kept.top(), kept.bottom()}, /*dash=*/4);
    painter.end();
    ui_->preview->setPixmap(QPixmap::fromImage(preview));
}
