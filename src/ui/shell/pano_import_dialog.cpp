/*
 * Lets the user describe what an imported panorama covers and applies each change to the project
 * immediately. The constructor guesses a first extent from the image's proportions. After that,
 * the angle, tilt and horizon fields are converted to a horizontal angle and a horizon, which pass
 * through `setExtent`; it updates the project, refreshes the other fields and repaints. `done` is
 * the common way out: it unfreezes the commands, returns the window to normal and starts the next
 * tool.
 */
#include "ui/shell/pano_import_dialog.h"

#include "geometry/field_of_view.h"
#include "model/single_row/panorama_single_row.h"
#include "ui/shell/command_steps.h"
#include "ui/shell/main_window.h"
#include "ui/toolboxes/dialog/tool_dialog.h"
#include "ui/widgets/appearance/tool_window.h"
#include "ui/widgets/numbers/show_value.h"
#include "ui_pano_import_dialog.h"

using namespace vlx;

namespace {

constexpr double fullCircle = 360;
constexpr double halfCircle = 180;
// Keeps the tilts at least one degree apart. If the lower one is set to 10 while the upper is 5,
// the upper becomes 11.
constexpr double leastTiltRange = 1;

} // namespace

PanoImportDialog::PanoImportDialog(MDIChildWin* window)
    : QDialog(DavoRado, toolWindowFlags), ui_(std::make_unique<Ui_PanoImportDialog>()), window_(window)
{
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Undone by `EnableAll` in `done`, so every way of closing has to go through there.
    DavoRado->DisableAll();

    // A ratio of 2:1 is taken as a whole sphere: 8000 x 4000 starts with 360 degrees, spherical.
    // An image of 6000 x 2000 has ratio 3 and starts with 180 degrees, cylindrical.
    const double aspect = imageSize().width() / imageSize().height();
    const bool wholeSphere = aspect > 1.999 && aspect < 2.001;
    row().options.config.is360 = row().options.config.spherical = wholeSphere;
    setExtent(wholeSphere ? fullCircle : halfCircle, /*horizon=*/0.5);
    connectControls();
    connect(window, &QObject::destroyed, this, [this] {
        window_.clear(); // a widget announces its end before the pointers to it are cleared
        abandon();
    });
}

PanoImportDialog::~PanoImportDialog() = default;

PanoImportDialog* PanoImportDialog::current()
{
    // A closed dialog remains a child of the main window until its deferred deletion, so hidden
    // ones are skipped.
    if (DavoRado)
        for (PanoImportDialog* dialog :
             DavoRado->findChildren<PanoImportDialog*>(QString(), Qt::FindDirectChildrenOnly))
            if (dialog->isVisible())
                return dialog;
    return nullptr;
}

singlerow::PanoramaSingleRow& PanoImportDialog::row() const
{
    // Needs a living window with a single-row project. The cast is to a reference and throws for
    // any other kind.
    return dynamic_cast<singlerow::PanoramaSingleRow&>(*window_->panorama());
}

tTransformType PanoImportDialog::projection() const
{
    return row().options.config.spherical ? tTransformType::spherical : tTransformType::cylindrical;
}

QSizeF PanoImportDialog::imageSize() const
{
    const PanoImage* image = row().images.workImg(0);
    return QSize(image->width(), image->height());
}

void PanoImportDialog::connectControls()
{
    constexpr auto changed = qOverload<double>(&QDoubleSpinBox::valueChanged);
    // `clicked` comes from the user only, so the `setChecked` in `FormUpdate` doesn't lead back
    // here.
    for (QRadioButton* button : {ui_->typeButton1, ui_->typeButton2})
        connect(button, &QRadioButton::clicked, this, [this] {
            const bool is360 = row().options.config.is360 = ui_->typeButton1->isChecked();
            setExtent(is360 ? fullCircle : halfCircle, row().importedHorizon);
        });
    connect(ui_->projectionBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        row().options.config.spherical = index == 1;
        setExtent(row().importedHFov, row().importedHorizon);
    });
    connect(ui_->hfovEdit, changed, this,
            [this](double angle) { setExtent(angle, row().importedHorizon, ui_->hfovEdit); });
    connect(ui_->vfovEdit, changed, this, [this](double angle) {
        const double horizon = row().importedHorizon;
        setExtent(tMath::hFovFromvFov(angle, horizon, imageSize().width(), imageSize().height(), projection()), horizon,
                  ui_->vfovEdit);
    });
    connect(ui_->minTiltEdit, changed, this, [this](double low) {
        setTilts(low, std::max(row().renderedSection.vEnd, low + leastTiltRange), ui_->minTiltEdit);
    });
    connect(ui_->maxTiltEdit, changed, this, [this](double high) {
        setTilts(std::min(row().renderedSection.vStart, high - leastTiltRange), high, ui_->maxTiltEdit);
    });
    // The field shows the complement of the stored fraction: 30 percent is stored as 0.7, and
    // `FormUpdate` turns 0.7 back into 30.
    connect(ui_->horizonEdit, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int percent) { setExtent(row().importedHFov, (100 - percent) / 100.0, ui_->horizonEdit); });
    connect(ui_->horizonButton, &QPushButton::clicked, this, [this] { done(straighten); });
}

void PanoImportDialog::setTilts(double low, double high, const QWidget* typedInto)
{
    // The section and the horizon go in with the current values and are read back after the call,
    // as a change of tilt affects both the angle and the horizon.
    tFOVSection section{0, row().hFov(), low, high};
    double horizon = row().importedHorizon;
    tMath::hFovAndHorizonFromTilts(section, horizon, imageSize().width(), imageSize().height(), projection());
    setExtent(section.hEnd, horizon, typedInto);
}

void PanoImportDialog::setExtent(double hFov, double horizon, const QWidget* typedInto)
{
    // Conversions from half-typed values may yield no usable number. Such input leaves the project
    // and the fields untouched.
    if (!std::isfinite(hFov) || !std::isfinite(horizon) || hFov <= 0)
        return;
    row().importedHFov = std::min(hFov, fullCircle);
    row().importedHorizon = row().options.config.horizon = horizon;
    // The section starts again with both tilts at zero. `CalcFOV` must run before `FormUpdate`,
    // which reads the section and the angles.
    row().renderedSection = {0, row().importedHFov, 0, 0};
    row().CalcFOV(tPanoEditMode::none);
    FormUpdate(typedInto);
    window_->repaintPano();
}

void PanoImportDialog::FormUpdate(const QWidget* typedInto)
{
    const _panoconfig& config = row().options.config;
    (config.is360 ? ui_->typeButton1 : ui_->typeButton2)->setChecked(true);
    ui_->hfovEdit->setEnabled(!config.is360);
    // Without the blocker, a changed index would call `setExtent`, which calls this method again.
    const QSignalBlocker blocker(ui_->projectionBox);
    ui_->projectionBox->setCurrentIndex(config.spherical);

    // The field being typed into is left out, because rewriting it would disturb the user's input.
    const auto show = [typedInto](auto* box, auto value) {
        if (box != typedInto)
            showValue(box, value);
    };
    show(ui_->hfovEdit, row().hFov());
    show(ui_->vfovEdit, row().vFov());
    show(ui_->minTiltEdit, row().renderedSection.vStart);
    show(ui_->maxTiltEdit, row().renderedSection.vEnd);
    show(ui_->horizonEdit, qRound(100 - 100 * config.horizon));
}

void PanoImportDialog::done(int result)
{
    // Lets the closing steps run once. A second call, such as `abandon` when the window is
    // destroyed before this dialog is deleted, finds it hidden.
    if (!isVisible())
        return;
    QDialog::done(result);
    if (DavoRado)
        DavoRado->EnableAll();
    if (!window_)
        return;

    window_->operationRunning = false;
    row().CalcFOV(tPanoEditMode::none);
    _ImageOrientation& orientation = row().images[0]->projection.orientation;
    // Looks at the middle of the panorama: 180 degrees wide gives a yaw of 90. The field of view
    // is kept, and the remaining members return to their defaults.
    orientation = {.yaw = row().hFov() / 2, .fov = orientation.fov};
    window_->enterEditMode(tPanoEditMode::none, 0);
    refreshViews(window_);
    DavoRado->UpdateControls();

    // Accepting and rejecting both lead on to `on_actionRender_triggered`. Only `abandoned` ends
    // without another tool.
    if (result == straighten) {
        DavoRado->on_actionEditMRHorizon_triggered();
        Toolbox->setAction(toolboxAction::stitchAndRender);
    } else if (result != abandoned) {
        DavoRado->on_actionRender_triggered();
    }
}
