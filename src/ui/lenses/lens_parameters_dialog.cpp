/*
 * Edits the focal length, field of view, lens type and coefficients of a group, with values_ as
 * the master copy behind the controls. An edit of a value control goes into values_, then
 * acceptSettings() passes values_ and the two automatic flags to lens_ and repaints the project.
 * In the other direction updateValueControls() writes values_ into the controls, at the start and
 * after an entry is loaded from the database. restoreSettings() leaves values_ alone and has lens_
 * undo what was applied.
 */
#include "ui/lenses/lens_parameters_dialog.h"

#include "ui/lenses/lens_database_dialog.h"
#include "ui/lenses/lens_summary.h"
#include "ui/services/project_host.h"
#include "ui/widgets/appearance/theme.h"
#include "ui/widgets/numbers/show_value.h"
#include "ui_lens_parameters_dialog.h"

namespace {

// Draws the check mark of a group box as a tree branch, so that checked reads as open and
// unchecked as closed.
constexpr auto collapsibleStyle = R"(
QGroupBox { border: none; padding-top: 1.3em; }
QGroupBox::indicator { width: 16px; height: 16px; }
QGroupBox::indicator:unchecked { image: url(:/treeBranch/BMPS/png/branchClosed.png); }
QGroupBox::indicator:unchecked:hover { image: url(:/treeBranch/BMPS/png/branchClosedHover.png); }
QGroupBox::indicator:checked { image: url(:/treeBranch/BMPS/png/branchOpen.png); }
QGroupBox::indicator:checked:hover { image: url(:/treeBranch/BMPS/png/branchOpenHover.png); }
)";

constexpr auto valueChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);

void repaintProject()
{
    if (ProjectHost* host = projectHost())
        host->redrawActiveProject();
}

} // namespace

// values_ is read from lens_, so lens_ must stay declared before it in the class.
LensParametersDialog::LensParametersDialog(QWidget* parent, vlx::PanoramaBase* panorama, int group)
    : QDialog(parent, Qt::Tool), ui_(std::make_unique<Ui_LensParametersDialog>()), lens_(*panorama, group),
      values_(lens_.values())
{
    ui_->setupUi(this);
    ui_->Desc->setText(
        QObject::tr("Ändern oder Laden/Speichern Sie Brennweite, Objektiv- und "
                    "Vignettierungsparameter.<br/><b>Vorsicht</b>: Deaktivieren der Automatischen Ermittlung der "
                    "Parameter verhindert, dass diese Parameter optimiert werden können."));
    addDropShadow(ui_->Desc);
    makeCollapsible(ui_->distortionBox, ui_->distortionEdits, ui_->distortionLabel, ui_->distortionCheck);
    makeCollapsible(ui_->vignettingParametersBox, ui_->vignettingEdits, ui_->vignettingLabel, ui_->vignettingCheck);

    ui_->distortionCheck->setChecked(lens_.automatic().distortion);
    ui_->vignettingCheck->setChecked(lens_.automatic().vignetting);
    // The controls are filled before they are connected, so that opening the dialog does not apply
    // anything to the project.
    updateValueControls();
    connectValueControls();
    connect(ui_->databaseButton, &QPushButton::clicked, this, &LensParametersDialog::openDatabase);
}

LensParametersDialog::~LensParametersDialog() = default;

// The box's own check mark works as the expander: checked shows the edits, unchecked shows the
// summary in their place. Switching the automatic on folds the box; switching it off leaves the
// box as it is.
void LensParametersDialog::makeCollapsible(QGroupBox* box, QWidget* edits, QWidget* summary, QCheckBox* automatic)
{
    box->setStyleSheet(collapsibleStyle);
    connect(box, &QGroupBox::toggled, edits, &QWidget::setVisible);
    connect(box, &QGroupBox::toggled, summary, &QWidget::setHidden);
    connect(automatic, &QCheckBox::toggled, box, [box](bool on) {
        if (on)
            box->setChecked(false);
    });
    // Comes after the connections, so that a box that starts out checked emits toggled and its
    // edits are hidden.
    box->setChecked(false);
}

// The pointers lead into values_, and the handlers made in connectValueControls() keep them as
// long as the dialog lives. The arrays must therefore stay at the same address when values_ is
// assigned.
std::vector<LensParametersDialog::Coefficient> LensParametersDialog::coefficients()
{
    std::vector<Coefficient> all;
    // Pairs edits and numbers by position, so the order of the edits must be that of the array:
    // aEdit gets distortion[0], yShiftEdit gets distortion[5].
    const auto add = [&](std::initializer_list<QDoubleSpinBox*> edits, double* value, QCheckBox* automatic) {
        for (QDoubleSpinBox* edit : edits)
            all.push_back({edit, value++, automatic});
    };
    add({ui_->aEdit, ui_->bEdit, ui_->cEdit, ui_->dEdit, ui_->xShiftEdit, ui_->yShiftEdit}, values_.distortion.data(),
        ui_->distortionCheck);
    add({ui_->v1Edit, ui_->v2Edit, ui_->v3Edit}, values_.vignetting.data(), ui_->vignettingCheck);
    return all;
}

void LensParametersDialog::connectValueControls()
{
    connect(ui_->focalLength, valueChanged, this, [this](double focalLength) {
        values_.focalLength = focalLength;
        updateHFovEdit();
        acceptSettings();
    });
    connect(ui_->hfovEdit, valueChanged, this, [this](double fov) {
        // The field of view is not stored but converted into a focal length; where the angle has
        // none for this lens type, the previous focal length stays.
        values_.focalLength = lens_.focalLengthOf(fov, values_.lensType).value_or(values_.focalLength);
        showValue(ui_->focalLength, values_.focalLength);
        acceptSettings();
    });
    connect(ui_->lensCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int type) {
        values_.lensType = type;
        // A new lens type keeps the focal length, so it is the field of view that has to be worked
        // out again.
        updateHFovEdit();
        acceptSettings();
    });
    for (const Coefficient& coefficient : coefficients()) {
        connect(coefficient.edit, valueChanged, this, [this, coefficient](double value) {
            *coefficient.value = value;
            // Must precede acceptSettings(), which reads the check box: the edited number is then
            // applied with the automatic already off.
            coefficient.automatic->setChecked(false);
            updateSummaries();
            acceptSettings();
        });
    }
}

void LensParametersDialog::updateValueControls()
{
    // Otherwise setting the index would run the handler of the combo box, which applies the
    // settings before the remaining controls are filled.
    const QSignalBlocker quiet(ui_->lensCombo);
    ui_->lensCombo->setCurrentIndex(values_.lensType);
    showValue(ui_->focalLength, values_.focalLength);
    updateHFovEdit();
    for (const Coefficient& coefficient : coefficients())
        showValue(coefficient.edit, *coefficient.value);
    updateSummaries();
}

// If the focal length gives no field of view for this lens type, the edit keeps its earlier
// number.
void LensParametersDialog::updateHFovEdit()
{
    if (const std::optional<double> fov = lens_.fovOf(values_.focalLength, values_.lensType))
        showValue(ui_->hfovEdit, *fov);
}

void LensParametersDialog::updateSummaries()
{
    ui_->distortionLabel->setText(captionText(tr("Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:")) + "<br/>" +
                                  coefficientsText(values_.distortion));
    ui_->vignettingLabel->setText(captionText(tr("Vignettierung [v1, v2, v3]:")) + "<br/>" +
                                  coefficientsText(values_.vignetting));
}

void LensParametersDialog::openDatabase()
{
    LensDatabaseDialog database(this, values_);
    if (database.exec() != Accepted || !database.selectedEntry())
        return;
    // The entry is as the file holds it, so it passes through checkedEntry(), along with the
    // present values, before it reaches values_.
    values_ = checkedEntry(*database.selectedEntry(), values_);
    updateValueControls();
    // Loaded coefficients count as entered by hand, so the automatic goes off as it does after an
    // edit.
    ui_->distortionCheck->setChecked(false);
    ui_->vignettingCheck->setChecked(false);
}

void LensParametersDialog::acceptSettings()
{
    lens_.apply(values_, {ui_->distortionCheck->isChecked(), ui_->vignettingCheck->isChecked()});
    repaintProject();
}

void LensParametersDialog::restoreSettings()
{
    lens_.restore();
    repaintProject();
}
