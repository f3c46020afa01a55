// The image manager's tool bar, menus, links and check boxes.

#include "model/multi_row/panorama_multi_row.h"
#include "ui/image_manager/image_manager.h"
#include "ui/lenses/lens_parameters_dialog.h"
#include "ui/services/project_host.h"
#include "ui/services/project_view.h"
#include "ui/toolboxes/toolbox_base.h"
#include "ui/widgets/appearance/dpi_scale.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/notices/popup_notification.h"
#include "ui_image_manager.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolBar>

using namespace vlx;

namespace {

/// The toolbox field that each link of an image's row leads to.
const QMap<QString, tToolControl> alignmentLinks{
    {"yaw", ToolControl::yaw},         {"pitch", ToolControl::pitch},      {"roll", ToolControl::roll},
    {"vp", ToolControl::viewpointYaw}, {"vp1", ToolControl::viewpointYaw}, {"vp2", ToolControl::viewpointPitch},
    {"vp3", ToolControl::viewpointX},  {"vp4", ToolControl::viewpointY},   {"vp5", ToolControl::viewpointZ}};
// The two maps have no key in common, so the order in which onItemLinkActivated searches them does
// not matter. Links of a group's row are in neither.
const QMap<QString, tToolControl> exposureLinks{
    {"exposure", ToolControl::brightness}, {"wbred", ToolControl::red}, {"wbblue", ToolControl::blue}};

// The actions are looked up by name and remain the host's property. Adding them to a menu or tool
// bar shares their text, icon and state, and deleting the holder does not delete them.
void addCommands(QWidget& holder, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        holder.addAction(projectHost()->action(name));
}

// Any column other than the alignment and viewpoint columns is taken for the exposure, so callers
// must pass a column that has check boxes.
void switchParameter(VxRegistration::tImgStitchParameters& parameters, int column, bool on)
{
    if (column == IMTreeModel::alignmentColumn)
        parameters.enableAlignAutomatic(on);
    else if (column == IMTreeModel::viewpointColumn)
        parameters.enableAlignViewpointCorrection(on);
    else
        parameters.enableExposureAutomatic(on);
}

} // namespace

void ImageManageWidget::buildToolBar()
{
    auto* bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize({dpiScaled(20), dpiScaled(20)});
    bar->setStyleSheet("QToolBar QToolButton { padding: 6px 0; font-size: 9pt; }");
    addCommands(*bar, {"actionImportImages2", "actionRemoveSelectedImages", "actionReplaceImages"});

    // The empty widget takes up the free width and so pushes the parameters button to the far end
    // of the bar.
    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);

    QAction* parameters = ui_->actionSelectiveParameters;
    parameters->setIcon(IconList::get(tIcons::nut));
    parameters->setMenu(buildParametersMenu());
    bar->addAction(parameters);
    // The bar creates the button when the action is added, so it can be fetched only afterwards.
    // InstantPopup opens the menu on a plain click.
    static_cast<QToolButton*>(bar->widgetForAction(parameters))->setPopupMode(QToolButton::InstantPopup);
    ui_->horizontalLayout->addWidget(bar);
}

QMenu* ImageManageWidget::buildParametersMenu()
{
    auto* menu = new QMenu(this);
    const auto add = [&](PanoramaStatus::AlignFlag feature, const QString& text, const QString& tip) {
        // The handler hangs on the triggered signal, which setChecked does not send. Updating the
        // tick when the menu opens therefore does not switch the feature.
        QAction* action = menu->addAction(text, this, [this, feature](bool on) { switchFeature(feature, on); });
        action->setCheckable(true);
        action->setStatusTip(tip);
        // Entries are brought up to date each time the menu opens, as the panorama and its flags
        // may have changed meanwhile. The viewpoint correction can be chosen before the alignment,
        // the other two only after it. A disabled entry shows no tick even if its flag is set, and
        // testing isEnabled first also protects the access to a null panorama.
        connect(menu, &QMenu::aboutToShow, this, [this, action, feature] {
            action->setEnabled(panorama_ && (aligned_ || feature == PanoramaStatus::viewpointCorrection));
            action->setChecked(action->isEnabled() && (panorama_->status.alignFlags & feature));
        });
    };
    add(PanoramaStatus::viewpointCorrection, tr("Viewpoint-Korrektur"), {});
    add(PanoramaStatus::selectiveAlignment, tr("Selektive Ausrichtung"),
        tr("Die automatische Bild-Ausrichtung selektiv für einzelne Bilder aktivieren oder deaktivieren. So können "
           "z.B. einzelne Bilder von der automatischen Ausrichtung ausgeschlossen werden."));
    add(PanoramaStatus::selectiveExposure, tr("Selektive Belichtungskorrektur"),
        tr("Die automatische Belichtungskorrektur selektiv für einzelne Bilder aktivieren oder deaktivieren. So können "
           "z.B. einzelne Bilder von der automatischen Belichtungskorrektur ausgeschlossen werden."));
    return menu;
}

void ImageManageWidget::switchFeature(PanoramaStatus::AlignFlag feature, bool on)
{
    PanoramaStatus& status = panorama_->status;
    // Changes the one flag and keeps the others. If the flags were 5 and the feature 4, switching
    // off would give 1, and switching on would leave 5.
    status.alignFlags = on ? status.alignFlags | feature : status.alignFlags & ~feature;
    // Switching on the viewpoint correction merely offers the check boxes; the flag for it is set
    // in onCheckStateChanged, when an image's box changes.
    if (feature != PanoramaStatus::viewpointCorrection)
        status.lensSettingsChanged = true;
    // The reset comes before rearrangeItems, so the rebuilt rows already show its effect.
    if (feature == PanoramaStatus::selectiveAlignment && !on && window_->multiRow())
        window_->multiRow()->resetAlignAutomatic();
    rearrangeItems();
}

void ImageManageWidget::buildThumbMenu()
{
    auto* menu = new QMenu(this);
    auto* sizes = new QActionGroup(menu);
    for (const QString& text :
         {tr("kleine Miniaturbilder"), tr("mittlere Miniaturbilder"), tr("große Miniaturbilder")}) {
        // The number of entries added so far serves as the size: 0, 1, 2 in the order of the
        // texts. Reordering them would change what iconSizeOf makes of each. The group is
        // exclusive, so one entry is ticked at a time.
        const int size = sizes->actions().size();
        QAction* action = sizes->addAction(menu->addAction(text, this, [this, size] { chooseThumbSize(size); }));
        action->setCheckable(true);
        action->setChecked(size == thumbSize_);
    }
    ui_->thumbButton->setIcon(IconList::get(tIcons::squaresFour));
    ui_->thumbButton->setMenu(menu);
}

void ImageManageWidget::buildOptimizeMenu()
{
    auto* menu = new QMenu(this);
    const auto add = [&](QAction* action, tOptimizeAlignMode mode) {
        menu->addAction(action);
        connect(action, &QAction::triggered, this, [this, mode] {
            // The state is checked when the action is triggered, not when the menu is built,
            // because the connection outlives many changes of the panorama.
            if (aligned_ && projectHost()->commandView())
                projectHost()->RealignMultirowPano(mode);
        });
    };
    add(ui_->actionOneStepOptimize, tOptimizeAlignMode::readjust);
    add(ui_->actionTwoStepOptimize, tOptimizeAlignMode::redistribute);
    add(ui_->actionFullRealign, tOptimizeAlignMode::realign);
    menu->setDefaultAction(ui_->actionTwoStepOptimize);
    ui_->optimizeButton->setMenu(menu);
}

void ImageManageWidget::showContextMenu(QPoint position)
{
    if (!panorama_)
        return;
    // The tree is a scroll area, whose context menu position counts from the viewport, not from
    // the outer frame.
    const QPoint onScreen = ui_->imageTree->viewport()->mapToGlobal(position);
    if (window_->imageContextMenuEnabled)
        return projectHost()->menu("menuInputImages")->popup(onScreen);

    // Comes before the menu is filled, so that the shared commands match the present selection
    // when they appear.
    projectHost()->updateImageCommands();
    auto* menu = new QMenu(this);
    // popup returns at once, so the menu cannot live on the stack. It deletes itself on closing,
    // while the host's actions in it live on.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    addCommands(*menu, {"actionImgSelectAll", "actionSelectedAllBracketed", "actionDeselectAll"});
    menu->addSeparator();
    if (panorama_->isMultiRow())
        addCommands(*menu, {"actionEditMask", "actionEditKeyPoints", "actionEditImgAlignment", "actionEditExposure"});
    else
        addCommands(*menu, {"actionEditMask", "actionEditImgAlignment", "actionEditDetails", "actionEditBlendings",
                            "actionEditExposure"});
    menu->addSeparator();
    addCommands(*menu, {"actionImageProperties", "actionOpenContainingFolder"});
    menu->addSeparator();
    addCommands(*menu, {"actionReplaceImages"});
    menu->popup(onScreen);
}

// Image links need the index behind the cell. The lens links belong to a group's row, where the
// row number is the group's index. Any link starting with "focal" opens the presets, and an
// unknown link does nothing.
void ImageManageWidget::onItemLinkActivated(const QModelIndex& cell, const QString& link)
{
    if (window_->operationRunning)
        return;
    const int image = ui_->imageTree->rows().imageAt(cell);
    if (alignmentLinks.contains(link))
        projectHost()->openImageAlign(window_, image, alignmentLinks[link]);
    else if (exposureLinks.contains(link))
        projectHost()->openExposureCorrect(window_, image, exposureLinks[link]);
    else if (link == "lens" || link == "vign")
        lensParametersTriggered(cell.row());
    else if (link.startsWith("focal"))
        projectHost()->action("actionPresets")->trigger();
}

// Anything but acceptance goes back through restoreSettings and leaves the status and the rows
// alone. After acceptance the flag is set before rearrangeItems, because updateOptimizeButton
// reads it there to turn the button bold.
void ImageManageWidget::lensParametersTriggered(int group)
{
    LensParametersDialog dialog(this, panorama_, group);
    if (dialog.exec() != QDialog::Accepted)
        return dialog.restoreSettings();
    dialog.acceptSettings();
    panorama_->status.lensSettingsChanged = true;
    panorama_->status.modified = true;
    rearrangeItems();
}

void ImageManageWidget::onCheckStateChanged(int image, int column, bool checked)
{
    if (column == IMTreeModel::viewpointColumn && checked)
        viewpointNotice();

    // The clicked box carries the whole selection with it, even when its own image is not
    // selected. With 2 and 5 selected, a click on image 3 switches 2, 5 and 3; a click on image 5
    // switches 5 twice, to the same value.
    std::vector<int> images = ui_->imageTree->selectedImages();
    images.push_back(image);
    for (const int index : images) {
        switchParameter(panorama_->images[index]->stitchParams, column, checked);
        ui_->imageTree->rows().setImageRow(imageRow(index));
    }
    // Before the alignment this stores false, as there is no result yet to optimise. Clearing an
    // alignment or exposure box leaves the flag as it was.
    if (checked || column == IMTreeModel::viewpointColumn)
        panorama_->status.lensSettingsChanged = aligned_;
    panorama_->status.modified = true;
    updateOptimizeButton();
}

void ImageManageWidget::viewpointNotice()
{
    // The exchange marks the notice as shown and returns the earlier mark, so it appears once per
    // panorama. If the notice is switched off in the settings, the mark is not touched.
    if (!globalConfig.showViewpointNotice || std::exchange(panorama_->options.config.viewpointNoticeShown, true))
        return;
    // The answer is inverted: a true result from the box turns the notice off for all projects.
    globalConfig.showViewpointNotice = !NotificationBox::show(
        this, tr("Hinweis"),
        tr("Die Viewpoint- oder Standpunkt-Korrektur ermöglicht es Bilder zu optimieren, die nicht exakt aus dem "
           "Mittelpunkt der Szene (Nodalpunkt) aufgenommen wurden.\nSie sollte nur für ausgewählte Bilder eines "
           "Panoramas aktiviert werden.\nInsbesondere bei Aufnahmen mit Stativ lässt sich mit der Viewpoint-Korrektur "
           "ein weiteres, freihand aufgenommenes Nadirbild (Bodenbild) sehr gut ins Panorama einpassen."));
}
