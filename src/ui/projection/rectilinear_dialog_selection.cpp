// Choosing a projection: from the box, with the floating buttons, from the presets and from the last-used list.

#include "photo/options/global_config.h"
#include "ui/projection/projection_catalog.h"
#include "ui/projection/rectilinear_dialog.h"
#include "ui_rectilinear_dialog.h"

using namespace vlx;
using enum tTransformType;

namespace {

constexpr auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);

// For changes made by the program: the slots on the box, which would alter the settings, do not
// run.
void selectSilently(QComboBox* box, int index)
{
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

void addRow(QComboBox* box, const QString& text, const QString& toolTip, const QVariant& data = {})
{
    box->addItem(text, data);
    box->setItemData(box->count() - 1, toolTip, Qt::ToolTipRole);
}

} // namespace

// Fills the box before connecting it. The first row added to an empty box becomes the current one,
// and that would already call followProjectionBox.
void RectilinearDialog::populateProjectionsBox()
{
    for (const projectionEntry& entry : projectionEntries())
        addRow(ui_->projectionBox, entry.name, entry.explanation(), int(entry.type));
    connect(ui_->projectionBox, indexChanged, this, &RectilinearDialog::followProjectionBox);
}

void RectilinearDialog::populatePresetsBox()
{
    for (const projectionExample& preset : projectionPresets())
        ui_->presetsBox->addItem(preset.name);
    // No row stays selected, so the box works like a menu. The slots are connected afterwards and
    // do not see this change.
    ui_->presetsBox->setCurrentIndex(-1);
    connect(ui_->presetsBox, indexChanged, this, &RectilinearDialog::choosePreset);
    connect(ui_->lastUsedBox, indexChanged, this, &RectilinearDialog::chooseLastUsed);
}

void RectilinearDialog::populateLastUsedBox()
{
    // Clearing and filling change the current row, which would otherwise call chooseLastUsed.
    const QSignalBlocker blocker(ui_->lastUsedBox);
    validateLastUsedList();
    ui_->lastUsedBox->clear();
    // Unset slots get no row, yet chooseLastUsed takes the row as an index into this same list.
    // The set slots must therefore stand in front of the unset ones.
    for (const ProjectionSettings& slot : globalConfig.lastUsedProjections)
        if (slot.isSet)
            addRow(ui_->lastUsedBox, describeSettings(slot, /*html=*/false), describeSettings(slot, /*html=*/true));
    ui_->lastUsedBox->setCurrentIndex(-1);
}

tTransformType RectilinearDialog::getTransformTypeFromProjectionBox() const
{
    if (fovPreviewMode_)
        return rectilinear;
    const auto type = tTransformType(ui_->projectionBox->currentData().toInt());
    // The row for rectilinear stands for two types, and the keystoning box decides between them.
    // For other rows that box has no effect.
    return type == rectilinear && ui_->keystoningBox->isChecked() ? keystone : type;
}

void RectilinearDialog::followProjectionBox()
{
    // Noted before the type changes below, for the decision on the output size further down.
    const bool fromOverview = overviewMode();
    settings_.type = getTransformTypeFromProjectionBox();
    if (settings_.type == fisheyeOrthographic)
        settings_.fisheyeFov = 180;
    limitFieldOfView(settings_);

    // Whatever the other projections looked at, a perspective view starts inside the panorama.
    if (isPerspective(settings_.type)) {
        // Tests the view as a rectilinear one limited to the valid area, then puts type and flag
        // back. What remains is the corrected pan, tilt and field of view. Both fields must be
        // restored before the page is shown.
        const tTransformType type = std::exchange(settings_.type, rectilinear);
        const bool validAreaOnly = std::exchange(settings_.validAreaOnly, true);
        testConstraints();
        settings_.type = type;
        settings_.validAreaOnly = validAreaOnly;
    }
    if (fromOverview)
        resetOutputSize();
    showProjectionPage();
    refresh();
}

// Goes round in a circle through the rows from perspectiveRow on. Adding the count keeps the
// remainder from going negative: with 10 projections, a step of -1 from the first gives (0 - 1 +
// 10) % 10 = 9, the last.
void RectilinearDialog::stepProjection(int step)
{
    const int projections = ui_->projectionBox->count() - perspectiveRow;
    const int current = ui_->projectionBox->currentIndex() - perspectiveRow;
    ui_->projectionBox->setCurrentIndex(perspectiveRow + (current + step + projections) % projections);
}

void RectilinearDialog::choosePreset(int index)
{
    // Clears the selection at once, so that choosing the same preset again is a change and sends
    // its signal. The row itself is still in index.
    selectSilently(ui_->presetsBox, -1);
    if (index < 0)
        return;
    ProjectionSettings preset = projectionPresets()[index].settings;
    // A pan of 0 stands for the middle of the panorama, which is 180 for a span of 360 degrees.
    // Maps are left out.
    if (preset.pan == 0 && !isMapProjection(preset.type))
        preset.pan = source_.section.hSpan() / 2;
    adoptSettings(preset);
    // Must follow adoptSettings, which replaces all settings including the size. chooseLastUsed
    // leaves this step out and so keeps the stored size.
    resetOutputSize();
    refresh();
}

void RectilinearDialog::chooseLastUsed(int index)
{
    selectSilently(ui_->lastUsedBox, -1);
    if (index < 0)
        return;
    adoptSettings(globalConfig.lastUsedProjections[index]);
    refresh();
}

// Replaces the settings as a whole and brings the boxes in line without running their slots, since
// followProjectionBox would limit and change what was just taken over. The caller has to refresh
// afterwards.
void RectilinearDialog::adoptSettings(const ProjectionSettings& settings)
{
    // Drops a size that was typed but not yet taken. The next refresh would otherwise put it over
    // the adopted one.
    editTimer_.stop();
    settings_ = settings;
    selectSilently(ui_->projectionBox, projectionRow(settings.type));
    if (isPerspective(settings.type)) {
        const QSignalBlocker blocker(ui_->keystoningBox);
        ui_->keystoningBox->setChecked(settings.type == keystone);
    }
    // The settings file may name a type that the box lacks.
    settings_.type = getTransformTypeFromProjectionBox();
    showProjectionPage();
}

// Shows the page and the controls that suit settings_.type, so it has to run after each change of
// the type. It does not draw; callers refresh afterwards.
void RectilinearDialog::showProjectionPage()
{
    const tTransformType type = settings_.type;
    setOverviewMode(overviewMode());
    updateDialogTitle();

    if (isPerspective(type)) {
        ui_->projectionWidget->setCurrentWidget(ui_->perspectiveWidgetPage);
        ui_->planarValidBox->setVisible(type == rectilinear && !fovPreviewMode_);
    } else if (type == pannini) {
        ui_->projectionWidget->setCurrentWidget(ui_->paniniWidgetPage);
    } else if (isMapProjection(type)) {
        ui_->projectionWidget->setCurrentWidget(ui_->mapWidgetPage);
        ui_->mapValidButton->setVisible(!isTransverse(type));
        ui_->mapFovLabel->disabledCaption =
            isTransverse(type) ? tr("Vert. Sichtfeld (VFoV):") : tr("Horz. Sichtfeld (HFoV):");
        updateStyle();
    } else if (!overviewMode()) {
        ui_->projectionWidget->setCurrentWidget(ui_->fisheyeWidgetPage);
        // A lower maximum can cut the shown value and send valueChanged, which would write to the
        // settings and refresh while the page is half set up.
        const QSignalBlocker blocker(ui_->fisheyeFovEdit);
        ui_->fisheyeFovEdit->setMaximum(type == fisheyeOrthographic ? 180 : 360);
        // The current field of view becomes the default of the slider, in place of the fixed value
        // from setUpParameters.
        ui_->fisheyeFovLabel->setRange(1, ui_->fisheyeFovEdit->maximum(), settings_.*fovField(type), 1, 10);
        // Reads the default tilt from fresh settings, as the field behind this edit depends on the
        // type.
        ui_->fisheyeTiltLabel->setDefaultValue(ProjectionSettings{}.*tiltField(type));
        ui_->fisheyeFullframe->setVisible(type == fisheyeEquidistant);
        ui_->fisheyeEffectLabel->setVisible(isFisheye(type));
        ui_->fisheyeEffectEdit->setVisible(isFisheye(type));
    }
}

void RectilinearDialog::setOverviewMode(bool on)
{
    // False in the overview and in the field of view preview alike: neither offers transformation,
    // output or rendering.
    const bool editing = !on && !fovPreviewMode_;
    ui_->viewAccordion->setVisible(!on);
    ui_->viewContentWidget->setVisible(!on);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui_->transformationAccordion, ui_->transformationContentWidget, ui_->outputAccordion,
             ui_->outputContentWidget, backButton_, previousButton_, nextButton_})
        widget->setVisible(editing);
    for (QWidget* button : resetButtons_)
        button->setVisible(editing);
    ui_->renderButton->setEnabled(editing);
    // Stays hidden until renderOverview finds a thumbnail under the pointer.
    ui_->projectionDescription->hide();
    ui_->previewCanvas->setToolTip(
        on ? QString()
           : tr("Wählen Sie per Maus den gewünschten Bildausschnitt. Mit dem Mausrad kann im Bild gezoomt werden."));
    // Forgets the old position, so no thumbnail counts as hovered until the next mouse event.
    overviewPointer_.reset();
}

void RectilinearDialog::updateDialogTitle()
{
    if (!fovPreviewMode_)
        setWindowTitle(tr("Projektion erstellen") + (overviewMode() ? "" : " - " + ui_->projectionBox->currentText()));
}
