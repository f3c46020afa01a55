/*
 * Lets the user name a preset and tick its categories. Changes to a category box or the name lead
 * to followSelection, which derives the state of the group box and of the OK button from the
 * boxes, so neither is kept separately.
 */
#include "ui/toolboxes/tone/save_post_processing_dialog.h"

#include "ui_save_post_processing_dialog.h"

namespace {

// What the group box switches together; tone mapping and fusion stay outside it.
constexpr ppCategories postProcessingCategories = ppLight | ppColor | ppClarity | ppCurves | ppBalance;

} // namespace

SavePostProcessingDialog::SavePostProcessingDialog(QWidget* parent, ppCategories available)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui_SavePostProcessingDialog>()), available_(available)
{
    ui_->setupUi(this);
    boxes_ = {{ppTonemapping, ui_->tonemappingBox},
              {ppFusion, ui_->fusionBox},
              {ppLight, ui_->lightBox},
              {ppColor, ui_->colorBox},
              {ppClarity, ui_->clarityBox},
              {ppCurves, ui_->curvesBox},
              {ppBalance, ui_->balanceBox}};
    // Boxes of categories that are not available are hidden but stay in the map, which is why
    // getSelected masks its result.
    for (const auto& [category, box] : boxes_) {
        box->setVisible(available.testFlag(category));
        connect(box, &QCheckBox::toggled, this, &SavePostProcessingDialog::followSelection);
    }
    connect(ui_->nameEdit, &QLineEdit::textChanged, this, &SavePostProcessingDialog::followSelection);
    // Uses clicked, which Qt emits for the user's action only. With toggled, the state that
    // followSelection sets would come back here and change the category boxes.
    connect(ui_->postProcessingBox, &QCheckBox::clicked, this,
            [this](bool checked) { check(postProcessingCategories, checked); });
    connect(ui_->selectAllButton, &QPushButton::clicked, this, [this] { check(available_, true); });
    connect(ui_->selectNoneButton, &QPushButton::clicked, this, [this] { check(available_, false); });
    check(available, true);
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
SavePostProcessingDialog::~SavePostProcessingDialog() = default;

QString SavePostProcessingDialog::getNameAndCategories(QWidget* parent, ppCategories available, ppCategories& selected)
{
    SavePostProcessingDialog dialog(parent, available);
    // OK is disabled while the name is empty, so an empty result can only mean that the user
    // cancelled.
    if (dialog.exec() != Accepted)
        return {};
    selected = dialog.getSelected();
    return dialog.ui_->nameEdit->text();
}

ppCategories SavePostProcessingDialog::getSelected() const
{
    ppCategories selected;
    for (const auto& [category, box] : boxes_)
        selected.setFlag(category, box->isChecked());
    return selected & available_;
}

void SavePostProcessingDialog::check(ppCategories categories, bool checked)
{
    for (const auto& [category, box] : boxes_)
        if (categories.testFlag(category))
            box->setChecked(checked);
    // Boxes that change have already triggered this through toggled; the call covers the case
    // where none did.
    followSelection();
}

void SavePostProcessingDialog::followSelection()
{
    const ppCategories selected = getSelected();
    const ppCategories offered = available_ & postProcessingCategories, chosen = selected & offered;
    // With light, color and curves available and only light ticked, the group box is partially
    // checked. A click then takes it to checked, and `check` ticks the other two.
    const Qt::CheckState state = chosen == offered ? Qt::Checked : chosen ? Qt::PartiallyChecked : Qt::Unchecked;
    ui_->postProcessingBox->setCheckState(state);
    // The user never steps into the third state, only out of it.
    ui_->postProcessingBox->setTristate(state == Qt::PartiallyChecked);

    ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(selected && !ui_->nameEdit->text().isEmpty());
}
