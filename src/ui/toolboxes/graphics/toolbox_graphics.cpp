/*
 * Adds graphics to the panorama and edits the one selected. The project's current index names that
 * layer, and currentLayer turns it into a pointer or null, which is why the handlers look it up
 * afresh. A layer is either flat, placed by fractions of the panorama, or spherical, placed by
 * angles in degrees; the same fields serve both, and showPlacement changes their units and ranges
 * to match. Changes made through the buttons, the size field and the type boxes end in
 * layerChanged, which refreshes the form and repaints, while position and roll only repaint.
 */
#include "ui/toolboxes/graphics/toolbox_graphics.h"

#include "ui_toolbox_graphics.h"

#include "geometry/mapping/mapper.h"
#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "ui/preview/renderer_3d.h"
#include "ui/services/folders.h"
#include "ui/services/project_host.h"
#include "ui/services/project_view.h"
#include "ui/toolboxes/graphics/layer_placement.h"
#include "ui/toolboxes/last_used_files.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/language/formatted.h"

#include <QMenu>

using namespace vlx;

namespace {

constexpr double zenith = 90;
// The horizontal angle, in degrees, that a layer receives when it is moved to a pole.
constexpr double poleLayerFov = 20;

_LayerImage* currentLayer(PanoramaProject& project)
{
    LayerImages::List& layers = project.panorama()->layerImages->getImageList();
    const int index = project.edit()->currentIndex();
    // The pointer leads into the list itself, so it should not be kept across adding or deleting a
    // layer. An index outside the list, such as -1 for no selection, gives null.
    return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr;
}

bool showsPoles(const PanoramaBase& engine)
{
    // Slightly less than 180, so a full vertical view still counts when its computed angle falls
    // short by rounding.
    constexpr double poleToPole = 179.9;
    return engine.isMultiRow() ||
           (engine.panoType() == tPanoramaType::singleRow && engine.options.config.is360 && engine.vFov() > poleToPole);
}

void setSphericalDisplay(ProjectView& window, bool spherical)
{
    PanoramaMultiRow* engine = window.multiRow();
    // Returning when nothing changes spares the renderer from being invalidated for no reason. A
    // single-row project has no such display to switch.
    if (!engine || engine->getSphericalDisplay() == spherical)
        return;
    engine->layerImages->setSpherical2D(spherical);
    engine->setSphericalDisplay(spherical);
    window.UpdateScrollBars();
    window.renderer()->setInvalid();
}

void showInRange(QDoubleSpinBox* box, double least, double greatest, const QString& unit, double value)
{
    box->setSuffix(unit);
    // The range must be set before the value, because a spin box holds values to its current
    // range: a yaw of 270° would end up as 100 if the percent range were still in force.
    box->setRange(least, greatest);
    box->setValue(value);
}

} // namespace

ToolboxGraphics::ToolboxGraphics(ToolPageHost* dialog)
    : ToolboxBase(dialog, {}), ui_(std::make_unique<Ui_insertGraphicsWidget>())
{
    ui_->setupUi(getWidget());
    addSection(ui_->insertGraphicsAccordion, ui_->insertGraphicsContentWidget);
    ui_->addLayerButton->setIcon(IconList::get(tIcons::open));
    ui_->delLayerButton->setIcon(IconList::get(tIcons::trash));
    ui_->zenithButton->setIcon(IconList::get(tIcons::arrowUp));
    ui_->nadirButton->setIcon(IconList::get(tIcons::arrowDown));

    onEdit(ui_->addLayerButton, &QToolButton::clicked, [this](ProjectView* window) { addLayerFile(window, {}); });
    onEdit(ui_->delLayerButton, &QToolButton::clicked, [this](ProjectView* window) {
        window->panorama()->layerImages->delImage(window->edit()->currentIndex());
        // Without this reset the old index would point to the layer that has moved up into the
        // gap, or past the end of the list.
        window->edit()->setCurrentIndex(-1);
        layerChanged(window);
    });
    onEdit(ui_->zenithButton, &QToolButton::clicked, [this](ProjectView* window) { moveToPole(window, zenith); });
    onEdit(ui_->nadirButton, &QToolButton::clicked, [this](ProjectView* window) { moveToPole(window, -zenith); });

    constexpr auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    onEdit(ui_->typeBox, indexChanged,
           [this](ProjectView* window, int row) { changeLayerType(window, /*spherical=*/row == 1); });
    // The rows run the other way round from the type box above: here row 0 is spherical, there row
    // 1.
    onEdit(ui_->graphicsProjBox, indexChanged, [this](ProjectView* window, int row) {
        setSphericalDisplay(*window, row == 0);
        layerChanged(window);
    });
    connectPlacement();
    buildLastUsedMenu();
}

ToolboxGraphics::~ToolboxGraphics() = default;

void ToolboxGraphics::connectPlacement()
{
    constexpr auto valueChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);
    // Each field gets two targets, an angle for spherical layers and a placement value for flat
    // ones, and the layer's type at the time of the edit decides. The unit factor applies to flat
    // layers alone, as the angles are stored in degrees as entered.
    const auto connectField = [&](QDoubleSpinBox* box, double _ImageOrientation::*angle, double LayerPlacement::*flat,
                                  double flatUnit) {
        // Captures by value, because the parameters of connectField are gone by the time the
        // signal arrives.
        onEdit(box, valueChanged, [=](ProjectView* window, double value) {
            _LayerImage* layer = currentLayer(*window->project());
            if (!layer)
                return;
            if (layer->isSpherical)
                layer->image->projection.orientation.*angle = value;
            else
                layer->*flat = value * flatUnit;
            window->repaintPano();
        });
    };
    // Turns percent into a fraction, so 25 is stored as 0.25. The rotation of a flat layer is kept
    // in radians, hence the other factor two lines down.
    connectField(ui_->mrYawEdit, &_ImageOrientation::yaw, &LayerPlacement::x, 0.01);
    connectField(ui_->mrPitchEdit, &_ImageOrientation::pitch, &LayerPlacement::y, 0.01);
    connectField(ui_->mrRollEdit, &_ImageOrientation::roll, &LayerPlacement::rotation, toRadians(1.0));

    onEdit(ui_->mrSizeEdit, valueChanged, [this](ProjectView* window, double size) {
        if (_LayerImage* layer = currentLayer(*window->project())) {
            setLayerSize(*layer, size, *window->panorama());
            // setLayerSize may store less than was entered, so the form has to be refreshed here
            // as well.
            layerChanged(window);
        }
    });
}

void ToolboxGraphics::buildLastUsedMenu()
{
    auto* menu = new QMenu(getWidget());
    ui_->addLayerButton->setMenu(menu);

    QAction* heading = menu->addAction(tr("zuletzt verwendet:"));
    QFont italic = heading->font();
    italic.setItalic(true);
    heading->setFont(italic);
    heading->setEnabled(false);

    // The handlers keep references to the elements of the list, so these must stay in place for as
    // long as the menu exists. In return, the entries need not be rebuilt when the list changes.
    for (const std::wstring& path : globalConfig.graphicsLastUsed) {
        QAction* entry = menu->addAction(QString());
        connect(menu, &QMenu::aboutToShow, entry, [entry, &path] {
            // The text is read when the menu opens and so reflects the latest list. Ampersands are
            // doubled because a single one would mark a shortcut key: "A&B.png" becomes
            // "A&&B.png". Unused places are hidden.
            entry->setText(QString::fromStdWString(ExtractFileName(path)).replace('&', "&&"));
            entry->setVisible(!path.empty());
        });
        onEdit(entry, &QAction::triggered, [this, &path](ProjectView* window) { addLayerFile(window, path); });
    }
}

// The path is taken by value because the menu passes an element of the very list that is changed
// below. A reference could change its content halfway through.
void ToolboxGraphics::addLayerFile(ProjectView* window, std::wstring path)
{
    LayerImages& layers = *window->panorama()->layerImages;
    const LayerPlacement place = placementInView(*window);
    window->edit()->setCurrentIndex(layers.addImage(place.x, place.y, place.scale, path));
    layers.DeselectAll();

    // The new index leads to a layer only if the graphic was added. Otherwise its path is taken
    // off the list of recent files.
    if (_LayerImage* layer = currentLayer(*window->project())) {
        layer->image->selected = true;
        // The scale proposed for the view ignores the picture's proportions, so it is passed
        // through the size limits once, converted to percent as setLayerSize expects.
        setLayerSize(*layer, layer->scale * 100, *window->panorama());
        addLastUsed(globalConfig.graphicsLastUsed, path);
    } else {
        removeLastUsed(globalConfig.graphicsLastUsed, path);
    }
    layerChanged(window);
}

void ToolboxGraphics::moveToPole(ProjectView* window, double pitch)
{
    _LayerImage* layer = currentLayer(*window->project());
    if (!layer)
        return;
    // Replaces the whole orientation, so an earlier roll does not survive the move.
    const _ImageOrientation atPole{.yaw = 180, .pitch = pitch, .fov = poleLayerFov};
    layer->isSpherical = true;
    layer->image->projection.orientation = atPole;

    // The view follows the layer where a 3D renderer exists: in 3D mode the camera turns to the
    // pole, in other modes the overview is opened instead.
    if (Renderer3D* renderer = window->renderer3D()) {
        setSphericalDisplay(*window, true);
        // The layer's angles are in degrees, whereas the camera is turned in radians.
        if (window->edit()->displayMode() == tDisplayMode::view3D)
            renderer->viewTo(toRadians(atPole.yaw), toRadians(atPole.pitch), window->displayProps());
        else
            projectHost()->run(ProjectHost::Command::overview);
    }
    layerChanged(window);
}

void ToolboxGraphics::changeLayerType(ProjectView* window, bool spherical)
{
    PanoramaBase& engine = *window->panorama();
    // A single-row project takes its projection from the options and its section from what was
    // rendered. A multi-row one replaces both, using the greatest section that its present display
    // can show.
    bool sphericalDisplay = engine.options.config.spherical;
    tFOVSection shown = engine.renderedSection;
    if (const PanoramaMultiRow* sphere = window->multiRow()) {
        sphericalDisplay = sphere->getSphericalDisplay();
        shown = sphericalDisplay ? VxRenderer::Mapper::maxSphericalViewDeg : VxRenderer::Mapper::maxCylindricalViewDeg;
    }
    engine.layerImages->changeLayerType(window->edit()->currentIndex(), spherical, sphericalDisplay, shown);
    layerChanged(window);
}

void ToolboxGraphics::layerChanged(ProjectView* window)
{
    parentFormUpdate();
    window->repaintPano();
}

void ToolboxGraphics::formUpdate(PanoramaProject* project)
{
    const PanoramaBase& engine = *project->panorama();
    const auto* sphere = dynamic_cast<const PanoramaMultiRow*>(&engine);
    // The pointer serves as the condition: the choice of display is shown only for a multi-row
    // engine.
    ui_->graphicsPrBox->setVisible(sphere);
    ui_->graphicsProjBox->setCurrentIndex(sphere && !sphere->getSphericalDisplay() ? 1 : 0);
    ui_->zenithButton->setVisible(showsPoles(engine));
    ui_->nadirButton->setVisible(showsPoles(engine));

    const _LayerImage* layer = currentLayer(*project);
    for (QWidget* control : std::initializer_list<QWidget*>{ui_->projectionLabel, ui_->typeBox}) {
        // Visibility depends on the kind of panorama and enabling on the selection, so the
        // controls stay in place but greyed out while no layer is selected.
        control->setVisible(engine.panoType() != tPanoramaType::document);
        control->setEnabled(layer);
    }
    ui_->delLayerButton->setEnabled(layer);
    ui_->placementFields->setEnabled(layer);
    // Layers are counted from 1 for the user, so index 0 reads as number 1.
    ui_->grapicsNameLabel->setText(layer ? formatted(tr("Grafik %d:"), project->edit()->currentIndex() + 1)
                                         : QString());

    // Without a selection an empty layer stands in, so the disabled fields are filled by the same
    // code. Its missing picture counts as square in greatestScale.
    const _LayerImage shown = layer ? *layer : _LayerImage{};
    showPlacement(shown, greatestScale(shown, engine));
}

void ToolboxGraphics::showPlacement(const _LayerImage& layer, double greatestScale)
{
    ui_->typeBox->setCurrentIndex(layer.isSpherical ? 1 : 0);
    ui_->mrYawLabel->setText(layer.isSpherical ? "Pan:" : "X:");
    ui_->mrPitchLabel->setText(layer.isSpherical ? "Tilt:" : "Y:");

    if (layer.isSpherical) {
        const _ImageOrientation& angles = layer.image->projection.orientation;
        showInRange(ui_->mrYawEdit, 0, 360, "°", angles.yaw);
        showInRange(ui_->mrPitchEdit, -90, 90, "°", angles.pitch);
        // The field allows the general maximum, but a tall picture may be held to less by
        // setLayerSize.
        showInRange(ui_->mrSizeEdit, 0, _LayerImage::maxFov, "°", angles.fov);
        ui_->mrRollEdit->setValue(angles.roll);
    } else {
        showInRange(ui_->mrYawEdit, 0, 100, "%", layer.x * 100);
        showInRange(ui_->mrPitchEdit, 0, 100, "%", layer.y * 100);
        // The limit arrives as a fraction, so 0.5 lets the field go up to 50%.
        showInRange(ui_->mrSizeEdit, 0, greatestScale * 100, "%", layer.scale * 100);
        ui_->mrRollEdit->setValue(toDegrees(layer.rotation));
    }
}
