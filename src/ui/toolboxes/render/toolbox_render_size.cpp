/*
 * Connects the controls for output size, projection and section with the active panorama. The
 * handlers that setUpSize installs change renderScale, the projection or cropSection in the engine
 * and then call parentFormUpdate, while showSize and showSection carry values the other way, from
 * engine to widgets. Pixel sizes are not stored here: the engine computes them for the present
 * renderScale, and an entered pixel count is turned into a scale. For multi-row panoramas,
 * openedSection_ and the chosen-section fields of the status tell a section that the user set from
 * one that was fitted to the images.
 */
#include "ui/toolboxes/render/toolbox_render.h"

#include "ui_toolbox_render.h"

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/panorama_project.h"
#include "model/single_row/panorama_single_row.h"
#include "ui/services/project_view.h"
#include "ui/toolboxes/render/output_shape.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/icons/svg_icon.h"
#include "ui/widgets/language/formatted.h"
#include "ui/widgets/numbers/show_value.h"

#include <QScopedValueRollback>

using namespace vlx;
using singlerow::PanoramaSingleRow;

namespace {

/// The rows of the aspect-ratio box before the fixed ratios.
enum AspectRow { presentRatioRow, greatestCoverageRow };
// Bounds both loops of fillAspectRatios, so the fixed ratios run from 10:1 to 1:10.
constexpr int longestRatio = 10;

// Appends the fixed ratios behind the rows of AspectRow, with width divided by height as item
// data: "4:1" carries 4.0 and "1:4" carries 0.25. setAspectRatio reads only this number, never the
// text. The first loop starts at 2 so that 1:1 appears once, as the last row.
void fillAspectRatios(QComboBox& box)
{
    for (int side = 2; side <= longestRatio; ++side)
        box.addItem(QString("%1:1").arg(side), double(side));
    for (int side = longestRatio; side >= 1; --side)
        box.addItem(QString("1:%1").arg(side), 1.0 / side);
}

// Scales the shorter side to 1, so 6000 x 4000 gives "1.5:1.0". An empty size gives an empty text
// instead of a division by zero.
QString ratioText(tSize size)
{
    if (size.width < 1 || size.height < 1)
        return {};
    // Held as a double so that the divisions below keep their fraction.
    const double shorter = std::min(size.width, size.height);
    return formatted("%.1f:%.1f", size.width / shorter, size.height / shorter);
}

/// The page shows the projection that it renders.
void chooseProjection(PanoramaBase& engine, OutputProjection projection)
{
    engine.options.config.mrOutputProjection = projection;
    if (auto* sphere = dynamic_cast<PanoramaMultiRow*>(&engine))
        sphere->setSphericalDisplay(projection == OutputProjection::spherical);
}

// Puts back the projection and the section or crop of the last render, so that the page opens on
// what was rendered. For a single row, the crop and the seam offset are restored together.
void takeUpLastRender(PanoramaBase& engine)
{
    const PanoramaStatus& status = engine.status;
    chooseProjection(engine, status.lastRenderCropMode);
    if (auto* sphere = dynamic_cast<PanoramaMultiRow*>(&engine)) {
        sphere->cropSection = status.lastRenderSection;
    } else if (auto* row = dynamic_cast<PanoramaSingleRow*>(&engine)) {
        row->cropRect = status.lastRenderCrop;
        row->seamOffset = status.lastRenderShift;
    }
}

void startSpherical(PanoramaBase& engine)
{
    chooseProjection(engine, OutputProjection::spherical);
}

} // namespace

tSize ToolboxRender::outputSize(PanoramaBase& engine)
{
    tSize size;
    engine.projectedRenderSize(size.width, size.height);
    return size;
}

// The size at scale 1, whatever scale is set. The rollback writes 1.0 into the engine's own config
// and restores the user's value on return, after the size has been computed; the engine must
// therefore not be read from elsewhere in the meantime.
tSize ToolboxRender::fullSize(PanoramaBase& engine)
{
    const QScopedValueRollback unscaled(engine.options.config.renderScale, 1.0);
    return outputSize(engine);
}

void ToolboxRender::setUpSize()
{
    ui_->resetFOVButton->setIcon(SvgIcon::icon(svgPath("reset")));
    fillAspectRatios(*ui_->aspectRatioBox);

    // Picks the int form of signals that Qt may overload, where the bare address would be
    // ambiguous.
    constexpr auto valueChanged = qOverload<int>(&QSpinBox::valueChanged);
    constexpr auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    // Shared by slider and spin box, so both store the same fraction: 25 becomes 0.25.
    const auto setPercent = [this](ProjectView* window, int percent) {
        window->panorama()->options.config.renderScale = percent / 100.0;
        parentFormUpdate();
    };
    onEdit(ui_->cropSizeBar, &QSlider::valueChanged, setPercent);
    onEdit(ui_->cropSizeEdit, valueChanged, setPercent);
    onEdit(ui_->pixelXEdit, valueChanged,
           [this](ProjectView* window, int pixels) { setPixels(window, &tSize::width, pixels); });
    onEdit(ui_->pixelYEdit, valueChanged,
           [this](ProjectView* window, int pixels) { setPixels(window, &tSize::height, pixels); });
    // What is being typed stays as typed; once the box is left, it shows the size that the render will have, which
    // a row's scaled work images may give only to a pixel or two.
    for (QSpinBox* field : {ui_->pixelXEdit, ui_->pixelYEdit})
        onEdit(field, &QSpinBox::editingFinished, [this](ProjectView* /*window*/) { parentFormUpdate(); });
    onEdit(ui_->aspectRatioBox, indexChanged, [this](ProjectView* window, int row) { setAspectRatio(window, row); });

    // The row number is cast straight to OutputProjection, so the order of the box's entries must
    // follow that enum and the indices that showSection sets. Only multi-row panoramas take the
    // choice over.
    onEdit(ui_->cropProjectionBox, indexChanged, [this](ProjectView* window, int row) {
        if (window->multiRow())
            chooseProjection(*window->panorama(), OutputProjection(row));
        window->UpdateScrollBars();
        window->repaintPano(UpdateLevel::projections);
        parentFormUpdate();
    });
    onEdit(ui_->equirectangularButton, &QPushButton::clicked, [this](ProjectView* window) {
        if (PanoramaMultiRow* engine = window->multiRow())
            engine->cropSection = tFOVSection::fullSphere();
        window->repaintPano(UpdateLevel::everything);
        parentFormUpdate();
    });
    // The section is fitted first. initCropSize with recompute then neither returns to the last
    // render nor touches the new section, but it clears the renewal notice; without proposeScale
    // the user's scale survives.
    onEdit(ui_->resetFOVButton, &QPushButton::clicked, [this](ProjectView* window) {
        resetFOV(*window->panorama());
        initCropSize(*window->panorama(), /*recompute=*/true, /*proposeScale=*/false);
        window->UpdateScrollBars();
        window->repaintPano(UpdateLevel::projections);
        parentFormUpdate();
    });
}

// Chooses the state in which the page starts. A valid last render whose alignment still holds
// wins, unless recompute is set. Otherwise an imported single row takes its angle and horizon from
// the import, a multi-row panorama keeps its projection and may announce a renewed section, and
// the rest start spherical.
void ToolboxRender::initCropSize(PanoramaBase& engine, bool recompute, bool proposeScale)
{
    PanoramaStatus& status = engine.status;
    sectionRenewed_ = false;
    if (!recompute && status.rendered && !status.alignmentChanged && status.lastRenderValid)
        return takeUpLastRender(engine);

    _panoconfig& config = engine.options.config;
    if (proposeScale)
        config.renderScale = engine.proposeRenderScale(globalConfig.proposedRenderSize);
    if (auto* row = dynamic_cast<PanoramaSingleRow*>(&engine); row && row->importedPano()) {
        row->renderedSection.hEnd = config.is360 ? 360 : row->importedHFov;
        config.horizon = row->importedHorizon;
    } else if (auto* sphere = dynamic_cast<PanoramaMultiRow*>(&engine); sphere && !recompute) {
        // The projection is the user's choice, which an edit of the alignment leaves alone; the section is set anew
        // to what the images now cover, and a section that a render used or the user set is not dropped without a
        // word. That is said once: the user's section is gone.
        chooseProjection(engine, config.mrOutputProjection);
        // True only if the user's section was recorded, the alignment changed after that, and the
        // present section differs from the recorded one. A new fit that happens to give the same
        // section is thus no loss to report.
        const bool chosenReplaced =
            status.chosenSectionKept && status.realignedSinceChosen && sphere->cropSection != status.chosenSection;
        if (chosenReplaced)
            status.chosenSectionKept = false;
        // Example: after a render and a new alignment, the first call sets both flags and the
        // notice shows; the next call finds sectionRenewalSaid set and leaves sectionRenewed_
        // false.
        sectionRenewed_ = (status.rendered || chosenReplaced) && !status.sectionRenewalSaid;
        status.sectionRenewalSaid = status.sectionRenewalSaid || sectionRenewed_;
    } else {
        startSpherical(engine);
    }
}

void ToolboxRender::resetFOV(PanoramaBase& engine)
{
    startSpherical(engine);
    engine.calcCrop(engine.options.config.is360);
    // What the images cover is no choice of the user's that a later fit could replace.
    engine.status.chosenSectionKept = false;
    // Taken after the fit, so that keepChosenSection does not mistake the fitted section for one
    // that the user set.
    if (const auto* sphere = dynamic_cast<PanoramaMultiRow*>(&engine))
        openedSection_ = sphere->cropSection;
}

// Records the section as the user's choice if it differs from openedSection_. Clearing
// realignedSinceChosen matters: initCropSize reports a replaced choice only for an alignment that
// came later.
void ToolboxRender::keepChosenSection(PanoramaBase& engine) const
{
    const auto* sphere = dynamic_cast<PanoramaMultiRow*>(&engine);
    if (!sphere || sphere->cropSection == openedSection_)
        return;
    engine.status.chosenSection = sphere->cropSection;
    engine.status.chosenSectionKept = true;
    engine.status.realignedSinceChosen = false;
}

// Turns a side length into the scale that yields it: with 12000 pixels at full size, 3000 gives
// 0.25, while 15000 is capped at scale 1. The comparison also avoids dividing by a full size of
// zero, as no count from zero up is below it.
void ToolboxRender::setPixels(ProjectView* window, int tSize::*side, int pixels)
{
    PanoramaBase& engine = *window->panorama();
    const int greatest = fullSize(engine).*side;
    engine.options.config.renderScale = pixels < greatest ? double(pixels) / greatest : 1;

    const QSpinBox* field = side == &tSize::width ? ui_->pixelXEdit : ui_->pixelYEdit;
    // While typedField_ points at a box, showSize leaves that box alone, so the update does not
    // overwrite half-typed digits. For a number at or above the limit it stays null, and the box
    // is corrected to the full size.
    const QScopedValueRollback<const QWidget*> typing(typedField_, pixels < greatest ? field : nullptr);
    parentFormUpdate();
}

void ToolboxRender::setAspectRatio(ProjectView* window, int index)
{
    // The first row only displays the current ratio and has no effect when chosen.
    PanoramaMultiRow* engine = window->multiRow();
    if (!engine || index == presentRatioRow)
        return;

    if (index == greatestCoverageRow) {
        // resetFOV switches to spherical, so the user's projection is saved here and put back
        // afterwards.
        const OutputProjection projection = engine->options.config.mrOutputProjection;
        resetFOV(*engine);
        chooseProjection(*engine, projection);
    } else {
        tFOVSection covered = tFOVSection::fullSphere();
        engine->calcCrop(covered, /*detect=*/true);
        // The section that the user set keeps its place; it may grow into what the images cover, or into what the
        // user chose beyond that, but no further.
        const tFOVSection& chosen = engine->cropSection;
        // Without a result the section stays as it was.
        if (const auto shaped =
                cropToAspectRatio(chosen, enclosingSection(covered, chosen),
                                  ui_->aspectRatioBox->itemData(index).toDouble(), engine->getSphericalDisplay()))
            engine->cropSection = *shaped;
    }
    window->repaintPano();
    parentFormUpdate();
}

// Shows the size, the scale in percent and the ratio that the engine now has. The box named by
// typedField_ is skipped.
void ToolboxRender::showSize(PanoramaProject& project)
{
    const tSize size = outputSize(*project.panorama());
    ui_->renderSizeAccordion->setText(tr("Ausgabegröße:") + ' ' + formatted(tr("%.2f Megapixel"), megapixels(size)));
    if (typedField_ != ui_->pixelXEdit)
        ui_->pixelXEdit->setValue(size.width);
    if (typedField_ != ui_->pixelYEdit)
        ui_->pixelYEdit->setValue(size.height);

    // Rounded down, except that 0.29 times 100 must not come out as 28.
    constexpr double roundingSlack = 1e-9;
    const int percent = int(project.options().config.renderScale * 100 + roundingSlack);
    ui_->cropSizeBar->setValue(percent);
    showValue(ui_->cropSizeEdit, percent);

    ui_->aspectRatioBox->setItemText(presentRatioRow, ratioText(size));
    // Going back to the first row lets the user pick the same fixed ratio twice in a row, since
    // the box signals only a change of index.
    ui_->aspectRatioBox->setCurrentIndex(presentRatioRow);

    ui_->sizeInfoLabel->setVisible(exceedsInternalRenderSize(size));
    ui_->sizeInfoLabel->setText(
        formatted(tr("Größen über %d Megapixel können nur direkt auf Festplatte ausgegeben werden!"),
                  globalConfig.maxInternalRenderSize));
}

// Shows projection, notice and field of view. Anything but a multi-row panorama counts as not
// cylindrical and gets no full-sphere button.
void ToolboxRender::showSection(PanoramaBase& engine)
{
    const auto* sphere = dynamic_cast<PanoramaMultiRow*>(&engine);
    const bool cylindrical = sphere && !sphere->getSphericalDisplay();
    ui_->cropProjectionBox->setCurrentIndex(cylindrical ? 1 : 0);
    ui_->equirectangularButton->setVisible(sphere && !cylindrical);

    ui_->sectionNoticeLabel->setVisible(sectionRenewed_);
    ui_->sectionNoticeLabel->setText(tr("Die Ausrichtung wurde seit der letzten Berechnung geändert. Der Ausschnitt "
                                        "wurde daher neu an die Bilder angepasst."));

    const bool document = engine.panoType() == tPanoramaType::document;
    ui_->cropFovInfo->setVisible(!document);
    if (document)
        return;
    engine.CalcFOV(tPanoEditMode::finish);
    // Multi-row panoramas show the section to be cut out, others renderedSection, whose end
    // initCropSize sets for an imported row.
    const tFOVSection& section = sphere ? sphere->cropSection : engine.renderedSection;
    ui_->cropFovInfo->setText(formatted(tr("Sichtfeld: %.1f° x %.1f°"), section.hSpan(), section.vSpan()));
}
