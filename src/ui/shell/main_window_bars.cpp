/*
 * Builds the toolbars, gives the commands their icons and arranges the bars in two rows.
 * buildMainToolBar() creates the popup commands for input images, aligning and exporting, so it
 * has to run before setActionIcons(), which uses them unchecked. The task and view bars are filled
 * with plain widgets, whose pointers or actions are kept in members for the later state updates.
 * arrangeToolBars() finally moves three of the bars into one widget and creates the overview,
 * which must exist before its popup signal can be connected.
 */
#include "ui/preview/display_props.h"
#include "ui/shell/main_window.h"
#include "ui/shell/pano_preview_thumb.h"
#include "ui/shell/project_window.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui_main_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr QSize overviewSize(480, 64);
constexpr int groupWidth = 460; ///< room for the view bar in all its states, so that the overview stays in place
constexpr int smallestThumbnail = 32;
constexpr int largestThumbnail = 512;

// A box with a border from a style sheet is no longer drawn natively, so the drop-down and its
// arrow need rules of their own. This sheet is also the reason for fitItems().
constexpr char modeBoxStyle[] =
    "QComboBox { border-radius: 7px; border: 1px solid #b9b9b9; padding: 0px 18px 0px 3px; }"
    "QComboBox::drop-down { border-radius: 5px; background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #6baffa, stop: 1.0 #0f58ff); }"
    "QComboBox::down-arrow { width: 12px; height: 22px; image: url(:/treeBranch/BMPS/png/upDown.png); }";

/// Widens `box` until its field holds the picture and the whole text of every item. Under a style sheet the box
/// draws its text six pixels after the picture, more than its size hint allows for, so that the longest task would
/// lose its last letters.
void fitItems(QComboBox& box)
{
    constexpr int spacing = 6;
    // The style sheet takes effect when the box is polished. Measured earlier, font and field
    // would be those of an unstyled box.
    box.ensurePolished();
    int needed = 0;
    for (int item = 0; item < box.count(); ++item) {
        // An item can carry its own font, as the bold first task does, and bold text is wider than
        // the box's font would suggest.
        const QVariant font = box.itemData(item, Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : box.font());
        needed = std::max(needed, box.iconSize().width() + spacing + metrics.horizontalAdvance(box.itemText(item)));
    }
    QStyleOptionComboBox option;
    // The box may not have been laid out yet, so its current size says nothing. The field is
    // therefore measured as it would be at the size hint. If the hint is 300 wide and leaves a
    // field of 250 while 270 are needed, the minimum width becomes 300 + 20 = 320. A field that is
    // wide enough adds nothing.
    option.initFrom(&box);
    option.rect.setSize(box.sizeHint());
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    box.setMinimumWidth(option.rect.width() + std::max(0, needed - field.width()));
}

// The arguments come in the opposite order to the style sheet, which names the vertical padding
// first: buttonPadding(4, 6) yields "padding: 6px 4px".
QString buttonPadding(int sides, int topAndBottom)
{
    return QString("QToolBar QToolButton { padding: %1px %2px; }").arg(topAndBottom).arg(sides);
}

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

/// Inserts a button that opens the menu of `action`, if it has one, as soon as it is pressed.
QToolButton* insertPopupButton(QToolBar* bar, QAction* before, QAction* action)
{
    // The bar creates a QToolButton for an ordinary action, which the cast relies on; an action
    // that brings its own widget must not be passed. The highlight is cleared through the menu
    // that the action has at this moment, so a different menu set later would not be covered.
    bar->insertAction(before, action);
    auto* button = static_cast<QToolButton*>(bar->widgetForAction(action));
    button->setPopupMode(QToolButton::InstantPopup);
    // The button misses its leave event when a menu entry opens a dialog, and would stay highlighted.
    QObject::connect(action->menu(), &QMenu::aboutToHide, button,
                     [button] { button->setAttribute(Qt::WA_UnderMouse, false); });
    return button;
}

} // namespace

void VexloraQT::setActionIcons()
{
    const Ui_VexloraQTClass& ui = *ui_;
    // The HDR entry consults hdrIconActive_, so fetching all icons afresh keeps the state that
    // updateHDRIconState() last showed. Each action listed must already exist, as the loop does
    // not check for null.
    const std::pair<QAction*, tIcons> icons[] = {
        {ui.actionNewProject, tIcons::fileNew},
        {ui.actionOpenProject, tIcons::open},
        {ui.actionSaveProject, tIcons::save},
        {ui.actionImportImages, tIcons::importImages},
        {ui.actionImportImages2, tIcons::importImages},
        {ui.actionSingleImages, tIcons::inputImages},
        {ui.actionPresets, tIcons::lens},
        {ui.actionStitch360, tIcons::stitch360},
        {ui.actionStitchPartial, tIcons::align},
        {ui.actionPrintPanorama, tIcons::printer},
        {ui.actionPerspectiveProjection, tIcons::projection},
        {ui.actionOpenManual, tIcons::questionMark},
        {ui.actionImgPanoInfo, tIcons::exclamationMark},
        {ui.actionImageProperties, tIcons::exclamationMark},
        {ui.actionPanoProps, tIcons::exclamationMark},
        {ui.previewNonBlendedImages, tIcons::blendOverlap},
        {ui.previewBlendedImageLinear, tIcons::blendLinear},
        {ui.previewBlendedImagesMB, tIcons::blendMultiband},
        {ui.actionReverseOrder, tIcons::reverseOrder},
        {ui.actionHotspots, tIcons::hotspot},
        {ui.actionShowImgNumbers, tIcons::hashNumber},
        {ui.actionGeotag, tIcons::gps},
        {ui.menuBearbeiten->menuAction(), tIcons::edit},
        {ui.actionHDRTonemapping, hdrIconActive_ ? tIcons::hdrActive : tIcons::hdr},
        {ui.actionRender, tIcons::crop},
        {ui.actionScalePano, tIcons::resize},
        {ui.actionZoomOriginal, tIcons::fullSize},
        {ui.actionOverview, tIcons::fitWindow},
        {ui.actionZoomIn, tIcons::zoomIn},
        {ui.actionZoomOut, tIcons::zoomOut},
        {ui.actionReplaceImages, tIcons::replace},
        {ui.actionRemoveSelectedImages, tIcons::trash},
        {ui.actionMoveLeft, tIcons::arrowUp},
        {ui.actionMoveRight, tIcons::arrowDown},
        {ui.actionImgManage2, tIcons::list},
        {ui.actionDesignMode, tIcons::moon},
        {ui.actionSaveAsImage, tIcons::saveImage},
        {ui.actionRotate270, tIcons::rotateLeft},
        {ui.actionRotate90, tIcons::rotateRight},
        {ui.actionRotate180, tIcons::rotate180},
        {ui.menuOptimize->menuAction(), tIcons::sliders},
        {inputImagesAction_, tIcons::inputImages},
        {stitchTBAction, tIcons::stitch360},
        {exportAction_, tIcons::save},
    };
    for (const auto& [command, icon] : icons)
        command->setIcon(IconList::get(icon));
}

void VexloraQT::buildMainToolBar()
{
    const Ui_VexloraQTClass& ui = *ui_;
    QToolBar* bar = ui.mainToolBar;

    // A toolbar button shows the tips of the menu's action, not those of the menu, so they are
    // copied over.
    for (QMenu* subMenu : {ui.menuBearbeiten, ui.menuOptimize, ui.menuImportExport, ui.menuExportSingleImages}) {
        subMenu->menuAction()->setToolTip(subMenu->toolTip());
        subMenu->menuAction()->setStatusTip(subMenu->statusTip());
    }
    ui.menuDesign->menuAction()->setVisible(false);

    // The popup shares its entries with the other menus and bars: a command disabled in one place
    // is disabled in all. The menu is parented to the window because an action does not own the
    // menu it is given.
    const auto addPopup = [this](const char* name, const QString& text, const QList<QAction*>& entries) {
        auto* command = new QAction(text, this);
        command->setObjectName(name);
        command->setMenu(new QMenu(this));
        command->menu()->addActions(entries);
        return command;
    };

    // The entries are taken as they are now. One that is added to the input image menu later would
    // not appear in this popup.
    inputImagesAction_ = addPopup("inputImagesAction", ui.menuInputImages->title(), ui.menuInputImages->actions());
    insertPopupButton(bar, ui.actionPresets, inputImagesAction_);
    bar->insertSeparator(ui.actionPresets);

    stitchTBAction =
        addPopup("stitchTBAction", QObject::tr("Ausrichten"), {ui.actionStitchPartial, ui.actionStitch360});
    stitchTBAction->setStatusTip(QObject::tr("4. Schritt: Bilder ausrichten und angleichen"));
    stitchTBAction->setToolTip(QObject::tr("Bilder ausrichten"));
    // Kept separately because updateProjectCommands() takes the menu off the action for projects
    // that are not single-row, and needs it to put it back.
    stitchPopup_ = stitchTBAction->menu();
    insertPopupButton(bar, ui.actionRender, stitchTBAction);

    // Everything is inserted directly before the render command, so the order of the calls is the
    // order on the bar: align, edit, HDR, render.
    editButton = insertPopupButton(bar, ui.actionRender, ui.menuBearbeiten->menuAction());
    bar->insertAction(ui.actionRender, ui.actionHDRTonemapping);
    insertPopupButton(bar, ui.actionHotspots, ui.menuOptimize->menuAction());

    exportAction_ = addPopup("exportAction", QObject::tr("Exportieren"),
                             {ui.actionSaveAsImage, ui.actionSaveAsFlash, ui.actionSaveProjectAs});
    exportAction_->menu()->insertSeparator(ui.actionSaveProjectAs);
    exportAction_->setToolTip(QObject::tr("Panorama als Bild, interaktives 3D-Panorama oder Projektdatei ausgeben."));
    insertPopupButton(bar, ui.actionPrintPanorama, exportAction_);

    // An empty widget that expands pushes what follows to the far end of the bar.
    auto* gap = new QWidget;
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    bar->addWidget(gap);
    bar->addAction(ui.actionImgManage2);
    // This has to follow addAction(), since setTBTextVisible() finds the button through the bar
    // and does nothing when there is none.
    setTBTextVisible(ui.actionImgManage2, false);

    for (QAction* mainStep : {stitchTBAction, ui.actionRender, ui.actionStitchPartial, ui.actionStitch360})
        mainStep->setFont(bold(mainStep->font()));
    bar->setStyleSheet(buttonPadding(4, 6));
}

void VexloraQT::buildTaskBar()
{
    modeBox_ = new QComboBox;
    modeBox_->setObjectName("modeBox");
    modeBox_->setIconSize({64, 32});
    modeBox_->setMinimumHeight(48);
    modeBox_->setStyleSheet(modeBoxStyle);
    const auto addTask = [this](const QString& picture, const QString& text) {
        modeBox_->addItem(QIcon(":/taskTypes/BMPS/png/" + picture), text);
    };
    // The items must stay in the order of the Task enum, because its values serve as indexes of
    // this box, here for the bold font and in updateTaskControls() for the selection.
    addTask("multirow32.png", QObject::tr("Panorama erstellen"));
    addTask("singlerow32.png", QObject::tr("Klassisches, einreihiges Panorama erstellen"));
    addTask("dokument32.png", QObject::tr("Dokument zusammenfügen"));
    modeBox_->setItemData(panoramaTask, bold(font()), Qt::FontRole);
    // Comes after all items and the bold font are set, as both enter into the measured width.
    fitItems(*modeBox_);

    modeLabel_ = new QLabel(QObject::tr("Aufgabe:"));
    modeLabel_->setMargin(8);
    ui_->taskToolBar->addWidget(modeLabel_);
    ui_->taskToolBar->addWidget(modeBox_);
}

void VexloraQT::buildViewBar()
{
    const Ui_VexloraQTClass& ui = *ui_;
    QToolBar* bar = ui.viewToolBar;

    viewLabel_ = new QLabel;
    viewLabel_->setIndent(4);
    // Label, box and slider each go directly before the zoom-in command and so appear in the order
    // in which they are inserted.
    bar->insertWidget(ui.actionZoomIn, viewLabel_);

    viewBox_ = new QComboBox;
    viewBox_->setObjectName("viewBox");
    viewBox_->setToolTip(QObject::tr("Ansicht"));
    // The three named views take the indexes 0 to 2 and the zoom levels follow from the largest
    // down. The largest level is thus at index 3, and any level at 3 + maxZoomLevel - level. Code
    // that turns an index into a level depends on this.
    viewBox_->addItems({QObject::tr("Originalgröße"), QObject::tr("Optimale Höhe"), QObject::tr("Übersicht")});
    for (int level = vlx::DisplayProps::maxZoomLevel; level >= vlx::DisplayProps::minZoomLevel; --level)
        viewBox_->addItem(zoomText(level));
    // A widget on a toolbar is shown or hidden through the action that the bar returns for it, so
    // the action is kept along with the widget.
    viewBoxAction_ = bar->insertWidget(ui.actionZoomIn, viewBox_);

    viewSlider = new QSlider(Qt::Horizontal);
    viewSlider->setRange(smallestThumbnail, largestThumbnail);
    viewSlider->setMaximumWidth(256);
    viewSliderAction_ = bar->insertWidget(ui.actionZoomIn, viewSlider);

    // An action group is exclusive by default, so of its checkable actions no more than one is
    // checked at a time.
    previewGroup_ = new QActionGroup(this);
    for (QAction* type : {ui.previewNonBlendedImages, ui.previewBlendedImageLinear, ui.previewBlendedImagesMB})
        previewGroup_->addAction(type);
    previewButton_ = new QToolButton;
    previewButton_->setText(QObject::tr("Vorschau"));
    previewButton_->setPopupMode(QToolButton::InstantPopup);
    previewButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    previewButton_->setMenu(new QMenu(this));
    previewButton_->menu()->addActions(previewGroup_->actions());
    previewButtonAction_ = bar->addWidget(previewButton_);
}

/// First row: the project and arrange bars above the view bar, and the overview. Second row: the work steps.
void VexloraQT::arrangeToolBars()
{
    const Ui_VexloraQTClass& ui = *ui_;

    // The main window lays out its toolbars itself and cannot put two of them above a third within
    // one row. They are therefore nested in a plain widget, which sits in a toolbar of its own.
    auto* group = new QWidget;
    group->setMinimumWidth(groupWidth);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    for (QToolBar* bar : {ui.projectBar, ui.arrangeToolBar, ui.viewToolBar}) {
        // Removing a bar from the main window hides it, as does giving it a new parent, so show()
        // is needed at the end.
        removeToolBar(bar);
        bar->setParent(group);
        bar->setStyleSheet("QToolBar { border: none; }" + buttonPadding(2, 2));
        bar->show();
    }
    grid->addWidget(ui.projectBar, 0, 0);
    grid->addWidget(ui.arrangeToolBar, 0, 1);
    // The view bar spans both columns below the other two. The second column takes all spare
    // width, so the project bar stays as narrow as its buttons.
    grid->addWidget(ui.viewToolBar, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    ui.groupToolBar->addWidget(group);

    thumbnail = new PanoPreviewThumb(ui.thumbnailToolBar, /*opensPopup=*/true);
    thumbnail->setFixedSize(overviewSize);
    thumbnail->setToolTip(QObject::tr("Übersicht"));
    thumbnail->setStatusTip(QObject::tr("Übersicht - Bei gedrückter linker Maustaste im Bild navigieren"));
    ui.thumbnailToolBar->addWidget(thumbnail);

    // The break goes in front of the main toolbar, which makes it start the second row.
    insertToolBarBreak(ui.mainToolBar);
}

void VexloraQT::setTBTextVisible(QAction* command, bool shown)
{
    // A command without a button on the main toolbar yields null here and is passed over.
    if (auto* button = qobject_cast<QToolButton*>(ui_->mainToolBar->widgetForAction(command)))
        button->setToolButtonStyle(shown ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}
