/*
 * Shifts the tiles of the current overlap by hand, or returns them to their automatic state. Every
 * change goes through one of two templates, for the active tiles or for all, which apply a small
 * function to each tile, renew its preview and then update form and picture. The selected tiles
 * belong to the overlap, so the form is filled from there each time.
 */
#include "ui/toolboxes/details/toolbox_details.h"

#include "ui_toolbox_details.h"

#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "model/single_row/overlap/overlap.h"
#include "ui/preview/display_props.h"
#include "ui/services/project_view.h"
#include "ui/services/shell_events.h"
#include "ui/widgets/appearance/theme.h"
#include "ui/widgets/language/formatted.h"

using namespace vlx;
using singlerow::Overlap;

namespace {

/// The tile that follows or precedes the first active one in reading order, -1 when there is none.
int neighbourTile(const Overlap& overlap, int direction)
{
    // Without an active tile there is no starting point, and the comparison below would index with
    // a negative number.
    if (overlap.activeTiles.empty())
        return -1;
    const auto rank = [&](int tile) {
        const trect& area = overlap.tiles[tile].tile;
        // Sorts by row, then by column. A direction of -1 negates both, so the same search for the
        // smallest larger rank finds the predecessor. From a tile at top 100, left 200, the
        // successor is one at 100, 300 before one at 200, 0.
        return std::pair(area.top * direction, area.left * direction);
    };
    int nearest = -1;
    for (int tile = 0; tile < std::ssize(overlap.tiles); ++tile)
        if (rank(tile) > rank(overlap.first_active_tile()) && (nearest < 0 || rank(tile) < rank(nearest)))
            nearest = tile;
    return nearest;
}

void takeBack(Overlap& overlap, int tile)
{
    // Tiles without an automatic counterpart stay as they are. Otherwise the whole entry is
    // replaced, not just its offset.
    if (tile < std::ssize(overlap.autoTiles))
        overlap.tiles[tile] = overlap.autoTiles[tile];
}

} // namespace

ToolboxDetails::ToolboxDetails(ToolPageHost* dialog)
    : ToolboxBase(dialog, {}), ui_(std::make_unique<Ui_detailsWidget>())
{
    ui_->setupUi(getWidget());
    addSection(ui_->detailsAccordion, ui_->detailsContentWidget);

    connect(ui_->tileLeftButton, &QPushButton::clicked, this, &ToolboxDetails::tileLeftButtonClicked);
    connect(ui_->tileRightButton, &QPushButton::clicked, this, &ToolboxDetails::tileRightButtonClicked);
    connect(ui_->tileUpButton, &QPushButton::clicked, this, &ToolboxDetails::tileUpButtonClicked);
    connect(ui_->tileDownButton, &QPushButton::clicked, this, &ToolboxDetails::tileDownButtonClicked);
    connect(ui_->tileResetButton, &QPushButton::clicked, this, &ToolboxDetails::tileResetButtonClicked);
    connect(ui_->tileNextButton, &QPushButton::clicked, this, &ToolboxDetails::tileNextButtonClicked);
    connect(ui_->tilePrevButton, &QPushButton::clicked, this, &ToolboxDetails::tilePrevButtonClicked);

    connect(ui_->tilesResetButton, &QPushButton::clicked, this, [this] { changeAllTiles(takeBack); });
    connect(ui_->tilesNullButton, &QPushButton::clicked, this,
            [this] { changeAllTiles([](Overlap& overlap, int tile) { overlap.tiles[tile].offset = {}; }); });
    // clicked() fires for the user alone, so setChecked() in formUpdate() does not set off this
    // costly pass. The empty change still renews every tile's preview, now with the new setting.
    connect(ui_->tileDiffBox, &QCheckBox::clicked, this, [this](bool on) {
        globalConfig.tileDifferenceView = on;
        changeAllTiles([](Overlap&, int) {});
    });
}

ToolboxDetails::~ToolboxDetails() = default;

// Expects `change` to take the overlap and a tile index and to alter that tile in place. Does
// nothing without a selection.
template <class Change>
void ToolboxDetails::changeActiveTiles(Change change)
{
    ProjectView* window = activeWindow();
    Overlap* overlap = window ? currentOverlap(*window->project()) : nullptr;
    if (!overlap || overlap->activeTiles.empty())
        return;

    QRect touched;
    for (const int tile : overlap->activeTiles) {
        // A copy, since the change overwrites the entry. The clip rectangle needs both states to
        // cover where the tile was and where it is now.
        const _tileoffset before = overlap->tiles[tile];
        change(*overlap, tile);
        overlap->tile_preview(tile);
        const trect area =
            window->displayProps()->tileClipRect(overlap->left, overlap->right, overlap, before, overlap->tiles[tile]);
        // Built from width and height because a QRect made of two corners would count the last row
        // and column as well. Uniting with the initially null rectangle yields the first area.
        touched |= QRect(area.left, area.top, area.right - area.left, area.bottom - area.top);
    }
    parentFormUpdate();
    window->canvasViewport()->repaint(touched);
    ShellEvent::send(ShellEvent::panoramaChanged);
}

// Needs no selection. It redraws the entire view instead of collecting the areas touched.
template <class Change>
void ToolboxDetails::changeAllTiles(Change change)
{
    ProjectView* window = activeWindow();
    Overlap* overlap = window ? currentOverlap(*window->project()) : nullptr;
    if (!overlap)
        return;

    const WaitCursor waiting;
    for (int tile = 0; tile < std::ssize(overlap->tiles); ++tile) {
        change(*overlap, tile);
        overlap->tile_preview(tile);
    }
    parentFormUpdate();
    redraw(window, UpdateLevel::nothing);
}

void ToolboxDetails::moveActiveTiles(tpoint step)
{
    // Steps add up on each tile's own offset, so selected tiles keep their differences.
    changeActiveTiles([step](Overlap& overlap, int tile) {
        overlap.tiles[tile].offset.x += step.x;
        overlap.tiles[tile].offset.y += step.y;
    });
}

void ToolboxDetails::tileResetButtonClicked()
{
    changeActiveTiles(takeBack);
}

void ToolboxDetails::activateNeighbour(int direction)
{
    ProjectView* window = activeWindow();
    Overlap* overlap = window ? currentOverlap(*window->project()) : nullptr;
    // There is no wrap-around: past the first or last tile the selection stays.
    const int tile = overlap ? neighbourTile(*overlap, direction) : -1;
    if (tile < 0)
        return;
    overlap->set_active_tile(tile);
    parentFormUpdate();
    window->repaintPano();
}

void ToolboxDetails::formUpdate(PanoramaProject* project)
{
    // Set before the early return, as this option is global and holds without an overlap too.
    ui_->tileDiffBox->setChecked(globalConfig.tileDifferenceView);
    const Overlap* overlap = currentOverlap(*project);
    if (!overlap)
        return;

    const int active = overlap->first_active_tile();
    for (QPushButton* button : crossButtons())
        button->setEnabled(active >= 0);
    ui_->tileLabel->setEnabled(active >= 0);
    // Asks the same function as activateNeighbour(), so a button is enabled exactly when it has a
    // tile to go to.
    ui_->tileNextButton->setEnabled(neighbourTile(*overlap, +1) >= 0);
    ui_->tilePrevButton->setEnabled(neighbourTile(*overlap, -1) >= 0);

    // Counted from 1 for display: overlap 0 lies between images 1 and 2.
    const int left = project->edit()->currentOverlap() + 1;
    // Several tiles may have different offsets, so dashes stand in for the numbers.
    if (overlap->activeTiles.size() > 1) {
        ui_->tileLabel->setText(tr("Offset X: -  Y: - Pixel"));
        ui_->tileLabel2->setText(formatted(tr("Bild %d und %d"), left, left + 1));
        return;
    }
    const tpoint offset = active >= 0 ? overlap->tiles[active].offset : tpoint{};
    ui_->tileLabel->setText(formatted(tr("Offset X: %d  Y: %d Pixel"), offset.x, offset.y));
    ui_->tileLabel2->setText(
        formatted(tr("Bild %d und %d, Kachel %d"), left, left + 1, overlap->getOrderedTileNum(active) + 1));
}

std::array<QPushButton*, 5> ToolboxDetails::crossButtons() const
{
    return {ui_->tileUpButton, ui_->tileDownButton, ui_->tileLeftButton, ui_->tileRightButton, ui_->tileResetButton};
}

void ToolboxDetails::updateStyle()
{
    // Inverting twice would restore the old icons, so it happens only when the theme differs from
    // the one recorded at the last call.
    if (std::exchange(iconsInverted_, isDarkTheme()) != isDarkTheme())
        for (QPushButton* button : crossButtons())
            ThemeHelpers::invertIcon(button);
}
