/*
 * Edits the grid that describes how the images were shot, and previews the result. Control signals
 * pass through onGridEdit, which changes the GridAlign, refreshes the form from the stored values
 * and lays the images out again; only switching the grid on or off takes a path of its own,
 * enableGrid. The preview needs a project below the aligned step, so onInit asks the focal page to
 * suspend the alignment. OK and Cancel are handed to that page, which also holds the suspended
 * step.
 */
#include "ui/toolboxes/focal/toolbox_grid_align.h"

#include "ui_toolbox_grid_align.h"

#include "geometry/field_of_view.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "ui/services/project_view.h"
#include "ui/toolboxes/focal/toolbox_focal.h"
#include "ui/toolboxes/slider_link.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/language/formatted.h"
#include "ui/widgets/numbers/show_value.h"

#include <QMenu>

#include <optional>

using namespace vlx;

namespace {

/// The layout menu offers every combination of order, direction and start corner.
constexpr int cornerCount = 4;
// Two directions with four corners each make 8 layouts per order, and the two orders make 16 in
// all.
constexpr int layoutsPerOrder = 2 * cornerCount;
constexpr int layoutCount = 2 * layoutsPerOrder;

int layoutIndex(const GridAlign& grid)
{
    // Packs the three choices into one number, with the order weighing 8, the direction 4 and the
    // corner 1. Order 1, direction 0 and corner 2 give 10.
    return int(grid.order()) * layoutsPerOrder + int(grid.direction()) * cornerCount + int(grid.start());
}

// The inverse of layoutIndex. For 13, the order is 13 / 8 = 1, the direction is 13 % 8 / 4 = 1 and
// the corner is 13 % 4 = 1.
void setLayout(GridAlign& grid, int index)
{
    grid.setOrder(tLayoutOrder(index / layoutsPerOrder));
    grid.setDirection(tLayoutDirection(index % layoutsPerOrder / cornerCount));
    grid.setStart(tLayoutStart(index % cornerCount));
}

QIcon layoutIcon(int index)
{
    // The corners must stand in the order of tLayoutStart, as the index is split in the same way
    // as in setLayout. Index 13 leads to grid_bl_alt_col.
    constexpr const char* corners[] = {"tl", "bl", "tr", "br"};
    return QIcon(QString(":/gridIcons/BMPS/png/grid_%1_%2_%3.png")
                     .arg(corners[index % cornerCount], index % layoutsPerOrder < cornerCount ? "uni" : "alt",
                          index < layoutsPerOrder ? "line" : "col"));
}

/// Of the grid's first image, in degrees.
std::optional<QSizeF> fieldOfView(const PanoramaBase& engine)
{
    const InputImages& images = engine.images;
    // The start index is held to the list, so index 5 with three images picks the last one. The
    // empty test must come first, because clamp needs an upper bound that is not below the lower
    // one.
    const PanoImage* image =
        images.empty() ? nullptr : images.workImg(std::clamp(engine.gridAlign.startIndex(), 0, images.size() - 1));
    if (!image)
        return std::nullopt;

    const _panoconfig& config = engine.options.config;
    // Past the started step the engine's current focal length is used, before that the preset one.
    // A value of 0 or less falls back on the default below.
    double focal =
        engine.status.processingStep > ProcessingStep::started ? config.focalLength : config.presetFocalLength;
    if (focal <= 0)
        focal = _CONFIG::defaultFocalLength;
    // Both angle functions take the same arguments, so the lambda receives the function itself and
    // the two calls cannot drift apart.
    const auto angle = [&](auto fromFocalLength) {
        return fromFocalLength(focal, config.filmWidth, config.filmHeight, image->width(), image->height(),
                               tLens(config.mrBarrelMode));
    };
    return QSizeF(angle(tMath::hfovFromFocalLength), angle(tMath::vfovFromFocalLength));
}

QString countText(const GridAlign& grid, int images)
{
    if (images == 1)
        return ToolboxGridAlign::tr("1 Bild in");
    const int stack = grid.exposureStackSize();
    // With stacks, the numbers count exposure series instead of images: 24 of 30 images in stacks
    // of 3 read as 8 of 10. A stack size of 1 leaves the image numbers as they are.
    return formatted(stack > 1 ? ToolboxGridAlign::tr("%d von insgesamt %d Belichtungsreihen in")
                               : ToolboxGridAlign::tr("%d von insgesamt %d Bildern in"),
                     grid.totalGridImages(images) / stack, images / stack);
}

// One spin box serves two quantities, an overlap in percent or a spacing in degrees. For a full
// circle there is nothing to enter, so the box is hidden and its label disabled.
void showDistance(QDoubleSpinBox* box, SliderPopupLabel* label, tGridDistance type, double overlap, double spacing,
                  double imageAngle)
{
    box->setVisible(type != tGridDistance::fullCircle);
    label->setEnabled(type != tGridDistance::fullCircle);

    const bool percent = type == tGridDistance::overlap;
    const QString unit = percent ? "%" : "°";
    // The suffix records which unit the box was last set up for, so range and slider are rebuilt
    // only when the unit changes. This happens before the value is shown, because a spacing of
    // 120° would not fit the percent range.
    if (box->suffix() != unit) {
        box->setSuffix(unit);
        box->setMaximum(percent ? 100 : 180);
        label->unitText = unit;
        label->setRange(box->minimum(), box->maximum(), percent ? overlap : spacing, 100, 1000);
    }
    showValue(box, percent ? overlap : spacing);
    // Both defaults mean the same overlap: half the image angle as spacing, such as 30° for a 60°
    // image, leaves neighbouring images overlapping by 50%.
    label->setDefaultValue(percent ? 50 : imageAngle / 2);
}

} // namespace

// layoutIcons_ takes layoutMenu_ in the initializer list, so the menu must stay declared before it
// in the class.
ToolboxGridAlign::ToolboxGridAlign(ToolPageHost* dialog)
    : ToolboxBase(dialog, {.wide = true, .okCancel = true, .reset = false}),
      ui_(std::make_unique<Ui_gridAlignWidget>()), layoutMenu_(new QMenu(getWidget())), layoutIcons_(layoutMenu_)
{
    ui_->setupUi(getWidget());
    addSection(ui_->gridAccordion, ui_->gridEnableBox, /*collapsible=*/false);
    ui_->presetsAccordion->setIconType(AccordionIconType::doubleLeft);
    ui_->rotateLeftButton->setIcon(IconList::get(tIcons::rotateLeft));
    ui_->rotateRightButton->setIcon(IconList::get(tIcons::rotateRight));

    makeSliderLink(ui_->horzEditLabel, ui_->horzEdit);
    makeSliderLink(ui_->vertEditLabel, ui_->vertEdit);
    makeSliderLink(ui_->horzCenterLabel, ui_->horzCenterEdit);
    makeSliderLink(ui_->vertCenterLabel, ui_->vertCenterEdit);
    makeSliderLink(ui_->rotateLabel, ui_->rotateEdit);
    buildLayoutMenu();
    connectControls();
}

// Defined here and not in the header, where Ui_gridAlignWidget is only declared: the unique_ptr
// needs the complete type to delete it.
ToolboxGridAlign::~ToolboxGridAlign() = default;

template <class Control, class Signal, class Change>
void ToolboxGridAlign::onGridEdit(Control* control, Signal signal, Change change)
{
    onEdit(control, signal, [this, change](ProjectView* window, auto value) {
        // std::invoke lets the change be a member function of GridAlign or a lambda taking the
        // grid. The form is refreshed afterwards, so the controls show what the grid stored even
        // if that differs from what was entered.
        std::invoke(change, window->panorama()->gridAlign, value);
        parentFormUpdate();
        updatePreview(window);
    });
}

void ToolboxGridAlign::connectControls()
{
    // These signals share their names with other overloads in some Qt versions, so the parameter
    // type selects the one to connect.
    constexpr auto index = qOverload<int>(&QComboBox::currentIndexChanged);
    constexpr auto count = qOverload<int>(&QSpinBox::valueChanged);
    constexpr auto number = qOverload<double>(&QDoubleSpinBox::valueChanged);

    onEdit(ui_->gridEnableBox, &QGroupBox::toggled, [this](ProjectView* window, bool on) { enableGrid(window, on); });
    onGridEdit(ui_->rowsEdit, count, &GridAlign::setRows);
    onGridEdit(ui_->columnsEdit, count, &GridAlign::setColumns);
    // The user counts images from 1 and the grid from 0, so an entry of 3 is stored as 2.
    // formUpdate adds the 1 back.
    onGridEdit(ui_->startImgEdit, count, [](GridAlign& grid, int image) {
        grid.setStartIndex(image - 1, activeWindow()->panorama()->images.size());
    });
    onGridEdit(ui_->bracketedHDRBox, &QCheckBox::toggled, &GridAlign::enableHDRStacks);
    onGridEdit(ui_->hdrEdit, count, &GridAlign::setExposureStackSize);
    onGridEdit(ui_->controlPointsCheck, &QCheckBox::toggled, &GridAlign::setStrictOverlaps);

    onGridEdit(ui_->orderBox, index, [](GridAlign& grid, int i) { grid.setOrder(tLayoutOrder(i)); });
    onGridEdit(ui_->startBox, index, [](GridAlign& grid, int i) { grid.setStart(tLayoutStart(i)); });
    onGridEdit(ui_->directionBox, index, [](GridAlign& grid, int i) { grid.setDirection(tLayoutDirection(i)); });
    // The three layout boxes and this menu edit the same three settings. Each entry carries its
    // layout number as data, which setLayout takes apart.
    onGridEdit(layoutMenu_, &QMenu::triggered,
               [](GridAlign& grid, QAction* entry) { setLayout(grid, entry->data().toInt()); });

    onGridEdit(ui_->horzTypeBox, index, [](GridAlign& grid, int i) { grid.setHorzType(tGridDistance(i)); });
    onGridEdit(ui_->vertTypeBox, index, [](GridAlign& grid, int i) { grid.setVertType(tGridDistance(i)); });
    // The current type decides which quantity the number belongs to. Overlap and spacing are
    // stored separately, so switching the type does not overwrite the other value.
    onGridEdit(ui_->horzEdit, number, [](GridAlign& grid, double value) {
        return grid.horzType() == tGridDistance::overlap ? grid.setHorzOverlap(value) : grid.setHorzSpacing(value);
    });
    onGridEdit(ui_->vertEdit, number, [](GridAlign& grid, double value) {
        return grid.vertType() == tGridDistance::overlap ? grid.setVertOverlap(value) : grid.setVertSpacing(value);
    });
    onGridEdit(ui_->horzCenterEdit, number, &GridAlign::setHorzCenter);
    onGridEdit(ui_->vertCenterEdit, number, &GridAlign::setVertCenter);
    onGridEdit(ui_->rotateEdit, number, &GridAlign::setRotate);
    // The buttons turn relative to the present rotation, so repeated clicks add up in steps of
    // 90°.
    onGridEdit(ui_->rotateLeftButton, &QToolButton::clicked,
               [](GridAlign& grid, bool) { grid.setRotate(grid.rotate() - 90); });
    onGridEdit(ui_->rotateRightButton, &QToolButton::clicked,
               [](GridAlign& grid, bool) { grid.setRotate(grid.rotate() + 90); });

    connect(ui_->presetsAccordion, &QToolButton::clicked, this,
            [this] { dialog()->focal()->showGridAssistant(false); });
}

void ToolboxGridAlign::buildLayoutMenu()
{
    layoutMenu_->setObjectName("layoutMenu");
    // An entry's position in the menu equals its layout number, and formUpdate relies on this to
    // find the current icon. An extra entry in front or between would shift the icons.
    for (int index = 0; index < layoutCount; ++index)
        layoutMenu_->addAction(layoutIcon(index), {})->setData(index);

    QPushButton* button = ui_->layoutButton;
    connect(button, &QPushButton::clicked, this, [this, button] {
        layoutMenu_->popup(button->mapToGlobal({0, button->height()}));
    });
}

void ToolboxGridAlign::enableGrid(ProjectView* window, bool on)
{
    PanoramaBase& engine = *window->panorama();
    GridAlign& grid = engine.gridAlign;
    grid.setGridEnabled(on);

    // A grid of one row and one column starting at the first image counts as not yet described. A
    // proposal is made only then, so switching the grid off and on keeps a layout that the user
    // has entered.
    const bool untouched = grid.rows() == 1 && grid.columns() == 1 && grid.startIndex() == 0;
    if (const auto angles = fieldOfView(engine); on && untouched && angles && engine.images.size() > 1)
        grid.proposeGrid(engine.images.size(), angles->width(), angles->height());

    parentFormUpdate();
    // Called here as well as in updatePreview, because that one returns early for an aligned
    // project and the connections would then stay as they were.
    engine.updateConnectedImagesFromGrid();
    window->gridAlignChanged(on);
    updatePreview(window);
}

void ToolboxGridAlign::updatePreview(ProjectView* window)
{
    // An aligned project shows its computed positions, which a layout by the grid would replace.
    if (window->processingStep() >= ProcessingStep::aligned)
        return;
    window->panorama()->updateConnectedImagesFromGrid();
    window->UpdateScrollBars();
    redraw(window, UpdateLevel::nothing);
}

void ToolboxGridAlign::formUpdate(PanoramaProject* project)
{
    const PanoramaBase& engine = *project->panorama();
    const GridAlign& grid = engine.gridAlign;

    ui_->gridEnableBox->setChecked(grid.gridEnabled());
    ui_->gridSizeLabel->setText(countText(grid, engine.images.size()));
    showValue(ui_->rowsEdit, grid.rows());
    showValue(ui_->columnsEdit, grid.columns());
    showValue(ui_->startImgEdit, grid.startIndex() + 1);
    ui_->bracketedHDRBox->setChecked(grid.hdrStacksEnabled());
    ui_->hdrEdit->setVisible(grid.hdrStacksEnabled());
    if (grid.hdrStacksEnabled())
        showValue(ui_->hdrEdit, grid.exposureStackSize());
    ui_->controlPointsCheck->setChecked(grid.strictOverlaps());

    ui_->orderBox->setCurrentIndex(int(grid.order()));
    ui_->startBox->setCurrentIndex(int(grid.start()));
    ui_->directionBox->setCurrentIndex(int(grid.direction()));
    // The icon comes from the menu entry itself, so button and menu show the same picture.
    ui_->layoutButton->setIcon(layoutMenu_->actions()[layoutIndex(grid)]->icon());

    // Without an image the angles are 0, which makes 0° the default spacing.
    const QSizeF angles = fieldOfView(engine).value_or(QSizeF(0, 0));
    // The vertical type is capped at spacing for display, so a full circle is not offered for the
    // rows. The stored type is not changed.
    const tGridDistance vertType = std::min(grid.vertType(), tGridDistance::spacing);
    ui_->horzTypeBox->setCurrentIndex(int(grid.horzType()));
    ui_->vertTypeBox->setCurrentIndex(int(vertType));
    showDistance(ui_->horzEdit, ui_->horzEditLabel, grid.horzType(), grid.horzOverlap(), grid.horzSpacing(),
                 angles.width());
    showDistance(ui_->vertEdit, ui_->vertEditLabel, vertType, grid.vertOverlap(), grid.vertSpacing(), angles.height());
    showValue(ui_->horzCenterEdit, grid.horzCenter());
    showValue(ui_->vertCenterEdit, grid.vertCenter());
    showValue(ui_->rotateEdit, grid.rotate());
}

void ToolboxGridAlign::updateStyle()
{
    layoutIcons_.updateStyle();
    for (SliderPopupLabel* label : getWidget()->findChildren<SliderPopupLabel*>())
        restyleSliderLink(label);
}

void ToolboxGridAlign::onInit()
{
    // Runs before any editing, so that the previews are not blocked by an alignment already made.
    // Without an open project there is nothing to suspend.
    if (ProjectView* window = activeWindow())
        dialog()->focal()->suspendAlignment(window);
}

bool ToolboxGridAlign::okClicked(ProjectView* window)
{
    // The focal page restores the suspended step itself, so nothing may be put back here
    // beforehand.
    return dialog()->focal()->okClicked(window);
}

void ToolboxGridAlign::cancelClicked(ProjectView* window)
{
    dialog()->focal()->cancelClicked(window);
}
