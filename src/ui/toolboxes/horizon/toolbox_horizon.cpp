/*
 * Turns the panorama by buttons, levels it automatically or applies the pose from its metadata. A
 * multi-row engine turns its whole sphere, while otherwise the orientation of the first image is
 * changed. Such edits are followed by a redraw at image level; for an imported panorama they
 * change the orientation alone, until readyClicked() works it into the pixels.
 */
#include "ui/toolboxes/horizon/toolbox_horizon.h"

#include "ui_toolbox_horizon.h"

#include "geometry/camera/virtual_camera.h"
#include "model/multi_row/panorama_multi_row.h"
#include "model/project/panorama_project.h"
#include "model/single_row/panorama_single_row.h"
#include "registration/placement/xmp_parse.h"
#include "ui/services/progress.h"
#include "ui/services/project_view.h"
#include "ui/widgets/icons/icon_list.h"

#include <cmath>
#include <optional>

using namespace vlx;

namespace {

/// The orientation that an imported panorama has by its metadata. Its heading is left as it is.
std::optional<_ImageOrientation> metadataPose(const PanoramaBase& engine)
{
    if (!engine.importedPano() || engine.images.empty())
        return std::nullopt;
    // Starts from the current orientation, so the yaw survives: the heading from the metadata goes
    // into a variable of its own that is not used further.
    _ImageOrientation pose = engine.images[0]->projection.orientation;
    double heading = 0;
    if (!XmpParse::getGPanoPose(engine.images[0]->metadata.text, heading, pose.pitch, pose.roll))
        return std::nullopt;
    VirtualCamera::normalizeYPR_deg(pose.yaw, pose.pitch, pose.roll);
    return pose;
}

// Ties a button to its icon and to both ways of carrying out the same turn.
struct Turn {
    QPushButton* button;
    tIcons icon;
    int clockwiseDegrees;
    void (PanoramaMultiRow::*turnSphere)(); ///< the engine counts the other way round
};

void apply(const Turn& turn, ProjectView& window)
{
    if (PanoramaMultiRow* engine = window.multiRow()) {
        engine->cancelPreview();
        (engine->*turn.turnSphere)();
    } else if (const InputImages& images = window.panorama()->images; !images.empty()) {
        double& roll = images[0]->projection.orientation.roll;
        // Keeps the roll within a full turn: 300 plus 90 gives 30. fmod() keeps the sign, so -100
        // plus 90 stays -10.
        roll = std::fmod(roll + turn.clockwiseDegrees, 360);
    }
}

} // namespace

ToolboxHorizon::ToolboxHorizon(ToolPageHost* dialog)
    : ToolboxBase(dialog, {}), ui_(std::make_unique<Ui_horizonWidget>())
{
    ui_->setupUi(getWidget());
    addSection(ui_->horizonAccordion, ui_->horizonContentWidget);

    for (const Turn& turn : {Turn{ui_->horRot90Item, tIcons::rotateRight, 90, &PanoramaMultiRow::rotate270_3d},
                             Turn{ui_->horRot180Item, tIcons::rotate180, 180, &PanoramaMultiRow::rotate180_3d},
                             Turn{ui_->horRot270Item, tIcons::rotateLeft, 270, &PanoramaMultiRow::rotate90_3d}}) {
        turn.button->setIcon(IconList::get(turn.icon));
        // The turn is captured by value, because the list that the loop runs over is gone when a
        // button is clicked.
        onEdit(turn.button, &QPushButton::clicked, [turn](ProjectView* window) {
            apply(turn, *window);
            redraw(window, UpdateLevel::images);
        });
    }

    ui_->horRotAutoItem->setIcon(IconList::get(tIcons::horizon));
    onEdit(ui_->horRotAutoItem, &QPushButton::clicked, [](ProjectView* window) {
        if (PanoramaMultiRow* engine = window->multiRow()) {
            engine->cancelPreview();
            engine->horizonHeuristic3D(/*fixedOrientation=*/false);
            redraw(window, UpdateLevel::images);
        }
    });
    onEdit(ui_->horMetadataItem, &QPushButton::clicked, [](ProjectView* window) {
        // Read again at the click, and nothing happens if there is no pose; formUpdate() uses the
        // same function to decide whether the button is visible.
        if (const auto pose = metadataPose(*window->panorama())) {
            window->panorama()->images[0]->projection.orientation = *pose;
            redraw(window, UpdateLevel::images);
        }
    });
    // Connected to clicked, which setChecked() does not emit, so formUpdate() can set the box
    // without starting another update.
    connect(ui_->horMoveHorizontallyBox, &QCheckBox::clicked, this, [this](bool on) {
        globalConfig.horizonDragHorizontal = on;
        parentFormUpdate();
    });
}

ToolboxHorizon::~ToolboxHorizon() = default;

void ToolboxHorizon::formUpdate(PanoramaProject* project)
{
    const PanoramaBase& engine = *project->panorama();
    ui_->horMoveHorizontallyBox->setChecked(globalConfig.horizonDragHorizontal);
    ui_->horizonBox->setEnabled(!globalConfig.horizonDragHorizontal);
    ui_->horRotAutoItem->setVisible(engine.isMultiRow());
    ui_->horMetadataItem->setVisible(!engine.status.rendered && metadataPose(engine));
}

void ToolboxHorizon::readyClicked()
{
    ProjectView* window = activeWindow();
    // For a multi-row engine it is enough to invalidate the blend layers. The cast in the other
    // branch relies on an imported panorama being a PanoramaSingleRow.
    if (PanoramaMultiRow* engine = window->multiRow()) {
        engine->invalidateBlendLayers();
    } else if (window->panorama()->importedPano()) {
        // Lives to the end of the branch and so spans the whole straightening.
        const ProgressScope progress;
        Progress::setStatusMsg(tr("Projektion anwenden..."));
        static_cast<singlerow::PanoramaSingleRow*>(window->panorama())->straightenImportedPano();
    }
}
