/*
 * Runs the panel that places, edits and deletes hotspots and lens flares. A symbol picked in a
 * menu either replaces that of the selected hotspot or starts a placement, which the mouse handler
 * of the view completes at a later click. Edits go straight into the selected hotspot, which is
 * looked up in the active window each time, and formUpdate() carries its values back to the
 * controls. onShow() takes a backup of the hotspots and of the defaults for new ones, which
 * cancelClicked() restores. Mouse actions are interrupted before hotspots are replaced, deleted or
 * restored, because the view holds a pointer to the one under the mouse.
 */
#include "ui/toolboxes/hotspots/toolbox_hotspots.h"

#include "ui_toolbox_hotspots.h"

#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "photo/options/global_config.h"
#include "ui/mouse/flat_view/hotspots_handler.h"
#include "ui/preview/display_props.h"
#include "ui/services/project_view.h"
#include "ui/source_view/thumb_image.h"
#include "ui/toolboxes/hotspots/hs_config_widget.h"
#include "ui/toolboxes/hotspots/last_used_graphics.h"
#include "ui/widgets/controls/popup_menu.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/notices/popup_notification.h"

#include <QColorDialog>
#include <QScopedValueRollback>
#include <QWidgetAction>

using namespace vlx;
using namespace std::chrono_literals;

namespace {

constexpr int maxHotspots = 250;
constexpr auto animationTick = 40ms;

/// The click effect of each row of the effect box.
constexpr std::array<int32_t, 4> effectRows = {0, clickZoomIn, clickCrossFade, clickZoomIn | clickCrossFade};

Hotspots& hotspotsOf(const ProjectView& window)
{
    return *window.panorama()->hotspots;
}

/// Null in other edit modes.
HotspotsMouseHandler* handlerOf(const ProjectView* window)
{
    return window ? dynamic_cast<HotspotsMouseHandler*>(window->mouseHandler()) : nullptr;
}

/// Ends whatever the mouse is in the middle of, and has the view forget the hotspot under it, which may be freed next.
void interruptMouse(ProjectView& window)
{
    trect unused;
    if (HotspotsMouseHandler* handler = handlerOf(&window))
        handler->Deactivate(unused);
    if (DisplayProps* view = window.displayProps())
        view->hoverHotspot = nullptr;
}

// A lens flare only changes its type in place. A graphic goes through replace(), which returns a
// negative index if there is nothing to record; otherwise the hotspot is fetched by that index, as
// `active` need not be the same object any more.
void changeSymbol(Hotspots& hotspots, const HotspotSymbol& symbol)
{
    hotSpotv3* active = hotspots.active();
    if (!active)
        return;
    Hotspots::updateDimensions(active);
    if (isLensFlare(symbol.type))
        active->type = symbol.type;
    else if (const int index = hotspots.replace(active, symbol.type, symbol.file.toStdWString(), symbol.anchor);
             index >= 0)
        LastUsedGraphics::add(*hotspots.at(index));
}

// A preview that is a PNG file is loaded by its path. For other formats the icon is drawn from the
// image the hotspot already holds.
QIcon graphicIcon(const hotSpotv3& hotspot, QSize size)
{
    const QString file = HotspotSymbol{hotspot.type, QString::fromStdWString(hotspot.imagePath)}.previewFile();
    if (file.endsWith(".png", Qt::CaseInsensitive))
        return QIcon(file);
    QImage thumbnail(size, QImage::Format_ARGB32);
    createThumbImage(nullptr, hotspot.image ? hotspot.image->fullImage.get() : nullptr, thumbnail, 0xffffff);
    return QPixmap::fromImage(thumbnail);
}

// Returns a tuple of references into the settings. Assigning it to savedDefaults_ copies the
// values out, and assigning to it writes them back, so both directions share one list of fields.
auto defaultsOfNewHotspots()
{
    return std::tie(globalConfig.hotspotBlendFX, globalConfig.hotspotColor, globalConfig.hotspotBorderColor);
}

} // namespace

ToolboxHotspots::ToolboxHotspots(ToolPageHost* dialog)
    : ToolboxBase(dialog, {.okCancel = true, .reset = false}), ui_(std::make_unique<Ui_hotspotsWidget>()),
      menus_(getWidget())
{
    ui_->setupUi(getWidget());
    ui_->hsTargetEdit->addItems({"myself", "_blank", "_parent", "_top", "_self"});
    // Filling an empty combo box selects its first entry, which would show "myself" as a target
    // nobody chose. This happens before connectProperties(), so it cannot count as an edit.
    ui_->hsTargetEdit->setCurrentIndex(-1);
    addSection(ui_->hotspotsAccordion, ui_->hotspotsContentWidget);

    setUpSymbolButtons();
    setUpConfigPopup();
    connectProperties();

    animationTimer_.setInterval(animationTick);
    connect(&animationTimer_, &QTimer::timeout, this, &ToolboxHotspots::playAnimations);
}

ToolboxHotspots::~ToolboxHotspots() = default;

// Asks for the selected hotspot at each signal instead of keeping a pointer, so the connection
// stays valid when hotspots come and go. Without a selection the edit is dropped.
template <class Control, class Signal, class Edit>
void ToolboxHotspots::onHotspotEdit(Control* control, Signal signal, Edit edit)
{
    onEdit(control, signal, [edit](ProjectView* window) {
        if (hotSpotv3* active = hotspotsOf(*window).active())
            edit(*active);
    });
}

void ToolboxHotspots::setUpSymbolButtons()
{
    ui_->newHSButton->setIcon(IconList::get(tIcons::hotspot));
    ui_->newLFButton->setIcon(IconList::get(tIcons::flare));
    ui_->delHSButton->setIcon(IconList::get(tIcons::trash));
    connect(ui_->delHSButton, &QPushButton::clicked, this, &ToolboxHotspots::delHSButtonClicked);

    // One menu serves two buttons: the first opens it for a new hotspot, the second to change the
    // selected one. The interruption hangs on the menu itself and so covers both ways.
    const auto attach = [this](QMenu* menu, QPushButton* newButton, QPushButton* changeButton) {
        newButton->setMenu(menu);
        onEdit(menu, &QMenu::aboutToShow, [](ProjectView* window) { interruptMouse(*window); });
        connect(changeButton, &QPushButton::clicked, this, [this, menu, changeButton] {
            // exec() blocks until the menu has closed, and a choice is signalled before it
            // returns. The flag is therefore still set when symbolChosen() reads it, and it is
            // reset even if the user picks nothing.
            const QScopedValueRollback changing(changingSymbol_, true);
            menu->exec(changeButton->mapToGlobal(QPoint(0, changeButton->height())));
        });
    };
    attach(menus_.graphics(), ui_->newHSButton, ui_->hsFormButton);
    attach(menus_.lensFlares(), ui_->newLFButton, ui_->lfFormButton);
    onEdit(&menus_, &SymbolMenus::chosen,
           [this](ProjectView* window, const HotspotSymbol& symbol) { symbolChosen(window, symbol); });
}

void ToolboxHotspots::setUpConfigPopup()
{
    configPopup_ = new PopupMenu(getWidget());
    configWidget_ = new HsConfigWidget(configPopup_);
    auto* entry = new QWidgetAction(configPopup_);
    // The action takes ownership of the widget and shows it as the menu's only entry.
    entry->setDefaultWidget(configWidget_);
    configPopup_->addAction(entry);

    ui_->hsConfigButton->setIcon(IconList::get(tIcons::nut));
    onEdit(ui_->hsConfigButton, &QPushButton::clicked, [this](ProjectView* window) {
        // The controls are filled before the menu appears, and from then on they write to this
        // hotspot directly.
        configWidget_->initControls(hotspotsOf(*window).active());
        configPopup_->popup(ui_->hsConfigButton->mapToGlobal(QPoint()), nullptr, window->canvasViewport());
    });
    // Ends the loan of the hotspot however the menu closes, so the widget holds no pointer to it
    // once it may be deleted.
    connect(configPopup_, &QMenu::aboutToHide, this, [this] { configWidget_->initControls(nullptr); });
    onEdit(configWidget_, &HsConfigWidget::appearanceChanged, [](ProjectView* window) { window->repaintPano(); });
}

void ToolboxHotspots::connectProperties()
{
    onHotspotEdit(ui_->hsUrlEdit, &QLineEdit::textChanged,
                  [this](hotSpotv3& hotspot) { hotspot.url = ui_->hsUrlEdit->text().toStdString(); });
    onHotspotEdit(ui_->hsTargetEdit, &QComboBox::editTextChanged,
                  [this](hotSpotv3& hotspot) { hotspot.target = ui_->hsTargetEdit->currentText().toStdString(); });
    onHotspotEdit(ui_->hsTooltipEdit, &QPlainTextEdit::textChanged,
                  [this](hotSpotv3& hotspot) { hotspot.tooltip = ui_->hsTooltipEdit->toPlainText().toStdString(); });
    onHotspotEdit(ui_->hsInfoBoxEdit, &QPlainTextEdit::textChanged,
                  [this](hotSpotv3& hotspot) { hotspot.infoText = ui_->hsInfoBoxEdit->toPlainText().toStdString(); });

    // The bool of the signal serves as the page number: false shows page 0 for a link, true page 1
    // for an info box. Connected directly, so the page changes even without a selected hotspot.
    connect(ui_->hsTypeInfo, &QRadioButton::toggled, ui_->stackedHsTypes, &QStackedWidget::setCurrentIndex);
    onHotspotEdit(ui_->hsTypeInfo, &QRadioButton::toggled, [this](hotSpotv3& hotspot) {
        hotspot.kind = ui_->hsTypeInfo->isChecked() ? HotspotKind::info : HotspotKind::link;
    });

    constexpr auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    // The choice also becomes the default for new hotspots. Row 3, for example, stores clickZoomIn
    // | clickCrossFade. The box must not have more rows than effectRows, as at() throws beyond its
    // end.
    onHotspotEdit(ui_->hsEffectBox, indexChanged, [this](hotSpotv3& hotspot) {
        globalConfig.hotspotBlendFX = hotspot.clickEffect = effectRows.at(ui_->hsEffectBox->currentIndex());
    });
    // A hotspot that was never embedded may have no usable size and would be too small to see: 0
    // becomes 0.1, while an existing 0.05 is kept.
    onHotspotEdit(ui_->hsProjectionBox, indexChanged, [this](hotSpotv3& hotspot) {
        constexpr float leastSize = 0.001f, initialSize = 0.1f;
        hotspot.embedded = ui_->hsProjectionBox->currentIndex() != 0;
        if (hotspot.embedded && hotspot.embedSize < leastSize)
            hotspot.embedSize = initialSize;
        activeWindow()->repaintPano();
    });
    connectColor(ui_->hsColorButton, &hotSpotv3::fillColor, &globalConfig.hotspotColor);
    connectColor(ui_->hsBorderButton, &hotSpotv3::borderColor, &globalConfig.hotspotBorderColor);
}

// Handles the fill and the border colour alike: `color` names the member to change in the hotspot
// and `defaultColor` the setting that new hotspots start with.
void ToolboxHotspots::connectColor(QPushButton* button, uint32_t hotSpotv3::*color, int32_t* defaultColor)
{
    onEdit(button, &QPushButton::clicked, [=, this](ProjectView* window) {
        interruptMouse(*window);
        hotSpotv3* active = hotspotsOf(*window).active();
        // A missing selection and a cancelled dialog both give an invalid colour, so one check
        // covers the two.
        const QColor chosen = active ? QColorDialog::getColor(QColor(active->*color), getWidget()) : QColor();
        if (!chosen.isValid())
            return;
        // rgb() sets the alpha byte to 0xff, which is not part of the stored value: pure red
        // arrives as 0xffff0000 and is kept as 0x00ff0000.
        active->*color = chosen.rgb() & RGB_MASK;
        *defaultColor = int32_t(active->*color);
        UpdateColorButton(button, chosen);
        window->repaintPano();
    });
}

void ToolboxHotspots::updateStyle()
{
    menus_.updateStyle();
    configWidget_->updateStyle();
}

void ToolboxHotspots::formUpdate(PanoramaProject* project)
{
    const PanoramaBase& engine = *project->panorama();
    // With 250 hotspots the button for new ones is off, but the existing ones can still be
    // changed.
    ui_->newHSButton->setEnabled(engine.hotspots->size() < maxHotspots);
    ui_->newLFButton->setEnabled(engine.panoType() != tPanoramaType::document);

    const hotSpotv3* active = engine.hotspots->active();
    showButtons(active);
    // Without a selection, or for a lens flare, the fields show a default hotspot, so no values of
    // the previous one remain in them.
    showProperties(active && !isLensFlare(active->type) ? *active : hotSpotv3());

    // symbolChosen() updates the form right after a placement begins. Without the isPlacing()
    // check, that update could replace the hint that has just been shown.
    if (const HotspotsMouseHandler* handler = handlerOf(activeWindow()); handler && !handler->isPlacing())
        dialog()->restoreHelpText();
}

// Sorts the selection into lens flare, graphic or outline. A flare can only change its form or be
// deleted, a graphic also has projection and appearance, and an outline has two colours instead.
// With nothing selected all three are false.
void ToolboxHotspots::showButtons(const hotSpotv3* active)
{
    const bool flare = active && isLensFlare(active->type);
    const bool graphic = active && hasImagePath(active->type);
    const bool outline = active && isOutline(active->type);

    ui_->delHSButton->setEnabled(active);
    ui_->lfFormButton->setEnabled(flare);
    ui_->lfFormButton->setIcon(flare ? SymbolMenus::lensFlareIcon(active->type) : QIcon());
    ui_->hsFormButton->setEnabled(graphic || outline);
    ui_->hsFormButton->setIcon(graphic ? graphicIcon(*active, ui_->hsFormButton->iconSize()) : QIcon());
    ui_->hsConfigButton->setEnabled(graphic);

    ui_->hotspotPropBox->setEnabled(graphic || outline);
    for (QWidget* control : QWidgetList{ui_->hsProjectionLabel, ui_->hsProjectionBox})
        control->setVisible(graphic);
    for (QWidget* control : QWidgetList{ui_->hsColorLabel, ui_->hsColorButton, ui_->hsBorderLabel, ui_->hsBorderButton})
        control->setVisible(outline);
}

void ToolboxHotspots::showProperties(const hotSpotv3& hotspot)
{
    (hotspot.kind == HotspotKind::link ? ui_->hsTypeLink : ui_->hsTypeInfo)->setChecked(true);
    ui_->hsUrlEdit->setText(QString::fromStdString(hotspot.url));
    ui_->hsTargetEdit->setEditText(QString::fromStdString(hotspot.target));
    ui_->hsTooltipEdit->setPlainText(QString::fromStdString(hotspot.tooltip));
    ui_->hsInfoBoxEdit->setPlainText(QString::fromStdString(hotspot.infoText));

    // Translates the flags back into a row, the reverse of the edit in connectProperties(). A
    // combination that is not in the table shows as row 0; the hotspot itself is only read here.
    const auto effect = std::ranges::find(effectRows, hotspot.clickEffect);
    ui_->hsEffectBox->setCurrentIndex(effect != effectRows.end() ? int(effect - effectRows.begin()) : 0);
    ui_->hsProjectionBox->setCurrentIndex(hotspot.embedded ? 1 : 0);
    UpdateColorButton(ui_->hsColorButton, QColor(hotspot.fillColor));
    UpdateColorButton(ui_->hsBorderButton, QColor(hotspot.borderColor));
}

void ToolboxHotspots::symbolChosen(ProjectView* window, const HotspotSymbol& symbol)
{
    interruptMouse(*window);
    if (changingSymbol_)
        changeSymbol(hotspotsOf(*window), symbol);
    else
        beginPlacement(*window, symbol);
    parentFormUpdate();
    window->repaintPano();
}

// Hands the symbol to the mouse handler and returns at once; the hotspot comes into being later,
// at the click. In another edit mode there is no such handler and nothing happens.
void ToolboxHotspots::beginPlacement(ProjectView& window, const HotspotSymbol& symbol)
{
    HotspotsMouseHandler* handler = handlerOf(&window);
    if (!handler)
        return;
    // Runs after this function has returned, so it keeps its own copy of the file name. A null
    // hotspot takes the file off the recent list.
    const auto noteUse = [file = symbol.file](const hotSpotv3* placed) {
        if (placed)
            LastUsedGraphics::add(*placed);
        else
            LastUsedGraphics::remove(file);
    };
    // With nothing selected, the property fields cannot change the previous hotspot while the new
    // one waits for its click.
    hotspotsOf(window).setActive(nullptr);
    handler->beginPlacement({symbol.type, symbol.file.toStdWString(), symbol.anchor, noteUse}, Qt::OpenHandCursor);
    dialog()->showHint(
        isLensFlare(symbol.type)
            ? tr("Zum Einfügen des Lens Flares an die gewünschte Stelle im Bild klicken.\nHinweis: Lens Flares sind im "
                 "interaktiven Panorama nur dann sichtbar, wenn der Browser WebGL unterstützt und nicht blockiert.")
            : tr("Zum Einfügen des Hotspots an die gewünschte Stelle im Bild klicken."));
}

void ToolboxHotspots::delHSButtonClicked()
{
    ProjectView* window = activeWindow();
    if (!window)
        return;
    // The timer passes hoverHotspot to updateAnimations() at every tick, so that pointer has to be
    // cleared before the hotspot is deleted.
    interruptMouse(*window);
    if (Hotspots& hotspots = hotspotsOf(*window); hotspots.removeAndDeleteHS(hotspots.active())) {
        window->repaintPano();
        parentFormUpdate();
    }
}

// Called every 40 ms, 25 times a second, and therefore repaints only if updateAnimations() reports
// a change.
void ToolboxHotspots::playAnimations()
{
    ProjectView* window = activeWindow();
    if (window && window->displayProps() && hotspotsOf(*window).updateAnimations(window->displayProps()->hoverHotspot))
        window->repaintPano();
}

void ToolboxHotspots::onShow()
{
    // Taken before any edit, because edits of effect and colours overwrite these settings at once.
    savedDefaults_ = defaultsOfNewHotspots();
    if (ProjectView* window = activeWindow()) {
        window->panorama()->backupHotspots();
        Hotspots& hotspots = hotspotsOf(*window);
        hotspots.setActive(nullptr);
        hotspots.resetAnimations();
        // A true result from the notice switches it off for good; otherwise it returns the next
        // time the panel is shown.
        if (hotspots.containsPolyHotspots() && globalConfig.showPolygonHotspotsNotice)
            globalConfig.showPolygonHotspotsNotice = !NotificationBox::show(
                dialog()->widget(), tr("Hinweis"),
                tr("Das Projekt enthält Polygon-Hotspots. Diese werden in der aktuellen HTML5-Ausgabe nicht "
                   "unterstützt. Bitte verwenden Sie Bitmap-Hotspots (PNG-, JPG-, oder GIF-Dateien) als Hotspots."));
    }
    animationTimer_.start();
}

void ToolboxHotspots::onHide()
{
    if (HotspotsMouseHandler* handler = handlerOf(activeWindow()))
        handler->cancelPlacement();
    // Hiding an open pop-up emits aboutToHide, which also makes its widget let go of the hotspot.
    configPopup_->hide();
    animationTimer_.stop();
}

void ToolboxHotspots::cancelClicked(ProjectView* window)
{
    interruptMouse(*window);
    window->panorama()->restoreHotspots();
    // Writes through the references into the settings, undoing the defaults that were changed
    // along with the hotspots.
    defaultsOfNewHotspots() = savedDefaults_;
    leaveEditMode(*window);
}
